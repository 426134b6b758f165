#pragma once

// The string grid's side of the desktop's drag and drop: the drop target that writes what is
// dropped into the cells (text, rich text, URLs, a CSV or spreadsheet file, cell blocks of its
// own format, columns) and the drop source that moves the picture of the dragged cells.

#include "platform/controls/drag_drop_objects.h"
#include "platform/controls/string_grid.h"

#include <optional>

class TExStringGrid;
class TPasteRecord;

class TGridDropTarget : public TASGDropTarget {
public:
    explicit TGridDropTarget(TExStringGrid& Grid) : FGrid(Grid) {}

    // Cells and text that landed nowhere, or that a handler refused, answer no effect, and those
    // that landed in part, or a column the grid does not move, a copy: a move keeps them at their
    // source.
    HRESULT Drop(IDataObject& DataObj, uint32_t KeyState, TPoint Pt, uint32_t& Effect) override;
    void DropText(TPoint Pt, const QString& Text) override;
    void DropStream(TPoint Pt, TMemoryStream& Stream) override;
    void DropCol(TPoint Pt, int Col) override;
    void DropRTF(TPoint Pt, const QString& RTF) override;
    bool TakesRTF(const QString& RTF, const QString& Text) override;
    void DropFiles(TPoint Pt, const QStringList& Files) override;
    void DropURL(TPoint Pt, const QString& URL) override;
    void DragMouseMove(TPoint Pt, bool& Allow, TDropFormats DropFormats) override;
    void DragMouseLeave() override;

    // The shown cells the last drop wrote, until forgotten: a move within the grid clears its
    // source but for them.
    const std::optional<TGridRect>& Landing() const { return FLanding; }
    void ForgetLanding() {
        FLanding.reset();
        FNewRows = false;
    }
    // The last drop's cells went into rows it put in, which held nothing before.
    bool LandedInNewRows() const { return FLanding && FNewRows; }
    // The real column whose header drag this grid runs, -1 between such drags: a column number
    // another grid's drag carries names none of this grid's columns.
    void SetOwnColumnDrag(int Col) { FOwnColumn = Col; }

private:
    // The display cell under the screen point; below the last row with OleEntireRows and
    // OleAppendRows (and not for a column), the first normal cell of the last row, Append set.
    void targetCell(TPoint Pt, bool Column, int& ACol, int& ARow, bool& Append) const;
    void scrollTowards(int ACol, int ARow, TPoint Client);
    // A covered part of a merged range stands for the range's cell, where its text shows: what
    // lands there and the cells a move spares are the range's.
    void toRangeCell(int& ACol, int& ARow) const;
    // Row 0 is the only row, a fixed one the grid keeps: what is dropped there goes under it.
    bool onLoneFixedRow(int ARow) const;
    // The open edit goes into its cell before a drop writes, as at a press: left open, it would
    // write its text back over the drop's. False when its value was refused and the edit goes on.
    bool editPutAway();
    void showMarks(int ACol, int ARow, TDropFormats Formats, bool Append);
    // Over the floating footer's row of a grid that may not grow, the drop finds no row.
    bool footerRowRefuses(int ARow, TDropFormats Formats, bool Append) const;
    // The column dropped text is written from: the first column (with OleEntireRows) or the
    // first normal one where the grid selects whole rows, else ACol.
    int textColumn(int ACol) const;
    // The grid's own column, dragged by its header, moves where it is dropped.
    bool ownColumnMoves() const;
    // Moved right, that column lands after the display column it is dropped on; left, before it.
    bool landsAfter(int ACol) const;
    void hideMarks();
    template <class Event>
    // Appends: below the last row, the text takes a row of its own. PutsRowIn: where drops put
    // rows in, a row is put in for the text.
    void dropIntoCell(TPoint Pt, const QString& Text, Event& Ask, bool Appends, bool PutsRowIn);
    // Count rows put in at ARow for a drop, the dragged rows below moving down with them.
    void putRowsIn(int ARow, int Count);
    // The rows made for the text's lines from ARow on, past the last one it wrote, go again, as a
    // paste's do; the dragged rows below come back up. The text's extra rows that stay.
    int takeBackUnwrittenRows(const TPasteRecord& Record, int ARow, int ExtraRows);
    TExStringGrid& FGrid;
    std::optional<TGridRect> FLanding;
    // The last drop left some of its cells unwritten: past the grid's last column or row, or on
    // cells the grid keeps.
    bool FCutShort = false;
    bool FNewRows = false;
    int FOwnColumn = -1;
    // The last drop was a column that stays where it was, in another grid or this one.
    bool FColumnStays = false;
};

class TGridDropSource : public TASGDropSource {
public:
    explicit TGridDropSource(TExStringGrid& Grid) : FGrid(Grid) {}

    void CurrentEffect(uint32_t Effect) override;
    void QueryDrag() override;
    void DragEnded() override;
    // The last copy or move the desktop reported; 0 before any.
    uint32_t LastEffect() const { return FLastEffect; }

private:
    TExStringGrid& FGrid;
    uint32_t FLastEffect = 0;
};
