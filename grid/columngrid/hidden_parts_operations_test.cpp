// Every operation that takes a column or a row from the screen (a press, a key, a clipboard
// command, an editing check, a hint, an event it fires), run on a grid with a column hidden to
// the left and a row hidden above, against the same operation on a grid where nothing is hidden.
#include "grid/columngrid/column_grid_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/hint_window.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/popup_menu.h"
#include "platform/testkit/scripted_screen.h"
#include "platform/testkit/testkit.h"

#include <functional>
#include <memory>

namespace {

// The shown columns, each unlike its neighbours in every answer the operations ask of it. The
// grid with hidden parts stores a column "Ghost", unlike all of them, between Nr and Name, and a
// row between the header and the first data row.
enum { Nr, Name, Mode, Lock, Flag, Note };
constexpr int DataRows = 5;

struct TDefinition {
    QString Header;
    TEditorType Editor = edNormal;
    QStringList Items = {};
    bool ReadOnly = false, Fixed = false;
    int EditLength = 0, MinSize = 0, AutoMinSize = 0;
};

const TDefinition Ghost{"Ghost", edComboList, {"G1", "G2"}, true, false, 9, 89, 99};
const TDefinition Shown[] = {{"Nr"},
                             {"Name", edNormal, {}, false, false, 5, 71, 81},
                             {"Mode", edComboList, {"Off", "On"}, false, false, 0, 72, 82},
                             {"Lock", edNormal, {}, false, true, 0, 73, 83},
                             {"Flag", edDataCheckBox, {}, false, false, 0, 74, 84},
                             {"Note", edNormal, {}, false, false, 3, 75, 85}};

// One grid on its own form, the table windows' way (a fixed column and header row), with the
// events the operations fire written to its log by the names of the columns and rows they mean.
class TTwin {
public:
    TTwin(bool HiddenColumn, bool HiddenRow) : hiddenColumn(HiddenColumn), hiddenRow(HiddenRow) {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 900, 400);
        grid = new TTestColumnGrid(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 850, 300);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        std::vector<TDefinition> definitions(std::begin(Shown), std::end(Shown));
        if (HiddenColumn) definitions.insert(definitions.begin() + 1, Ghost);
        grid->SetColCount(int(definitions.size()));
        grid->SetRowCount(1 + DataRows + (HiddenRow ? 1 : 0));
        for (size_t i = 0; i < definitions.size(); ++i) {
            const TDefinition& d = definitions[i];
            TGridColumnItem& item = *grid->Columns().Items(int(i));
            item.SetHeader(d.Header);
            item.SetEditor(d.Editor);
            item.ComboItems().Assign(d.Items);
            item.ReadOnly = d.ReadOnly;
            item.SetFixed(d.Fixed);
            item.EditLength = d.EditLength;
            item.MinSize = d.MinSize;
            item.AutoMinSize = d.AutoMinSize;
            auto& menu = menus.emplace_back(std::make_unique<TPopupMenu>(nullptr));
            menu->Items = {d.Header};
            item.ColumnPopup = menu.get();
            item.ColumnPopupType = cpAllCellsRClick;
        }
        grid->Loaded();
        grid->SetOptions(grid->Options() | goEditing | goColSizing);
        grid->ShowHint = true;
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetColWidths(c, 100);
        int shownRow = 1;
        for (int r = 1; r < grid->RowCount(); ++r) {
            const bool ghostRow = HiddenRow && r == 1;
            for (int c = 0; c < int(definitions.size()); ++c) {
                const QString& header = definitions[c].Header;
                QString text = ghostRow ? "ghost" : header.left(1).toLower() + QString::number(shownRow);
                if (c == 0) text = ghostRow ? "g" : QString::number(shownRow);
                if (header == "Mode") text = ghostRow ? "G1" : shownRow % 2 ? "Off" : "On";
                if (header == "Flag") text = shownRow % 2 ? "Y" : "N";
                grid->SetCells(c, r, text);
            }
            if (!ghostRow) ++shownRow;
        }
        if (HiddenColumn) grid->HideColumn(1);
        if (HiddenRow) grid->HideRow(1);
        form->HandleNeeded();
        grid->SetFocus();
        grid->OnColumnPopup = [this](TObject*, int ACol, int ARow, TPopupMenu*) { note("popup", stored(ACol), ARow); };
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note("click", shown(ACol), ARow); };
        grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool State) {
            // A press names the shown column, the Space key the stored one.
            note(QStringLiteral("box %1 %2").arg(State).arg(byKey ? stored(ACol) : shown(ACol)), "", ARow);
        };
        grid->OnCellsChanged = [this](TObject*, TRect R) {
            log << QStringLiteral("changed %1..%2 rows %3..%4").arg(stored(R.Left), stored(R.Right), row(R.Top), row(R.Bottom));
        };
        // As the table windows answer: the hint of the stored column.
        grid->OnGridHint = [this](TObject*, int ARow, int ACol, QString& Hint) {
            if (ARow == 0) Hint = "hint of " + shown(ACol);
        };
    }
    ~TTwin() { delete form; }

    // The header of a stored column; an index of none names itself.
    QString stored(int ACol) const {
        return ACol >= 0 && ACol < grid->TotalColCount() ? grid->Cells(ACol, 0) : QString("#%1").arg(ACol);
    }
    QString shown(int ACol) const { return stored(grid->RealColIndex(ACol)); }
    // A shown row by the number in its first cell.
    QString row(int ARow) const {
        return ARow >= 0 && ARow < grid->RowCount() ? "r" + grid->Cells(0, ARow) : QString("#%1").arg(ARow);
    }
    void note(const QString& What, const QString& Column, int ARow) { log << What + " " + Column + " " + row(ARow); }

    // Every shown cell, by shown column and row.
    QString cells() const {
        QStringList rows;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QStringList line;
            for (int c = 0; c < grid->ColCount(); ++c) line << grid->Cells(grid->RealColIndex(c), r);
            rows << line.join(',');
        }
        return rows.join('|');
    }
    // Which shown cells keep a look of their own.
    QString looks() const {
        QString out;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c) out += grid->HasCellProperties(grid->RealColIndex(c), r) ? 'x' : '.';
        return out;
    }
    QString widths() const {
        QStringList out;
        for (int c = 0; c < grid->ColCount(); ++c) out << QString::number(grid->ColWidths(c));
        return out.join(',');
    }
    // The hidden column and row, shown again: nothing may have reached them.
    QString hiddenParts() const {
        grid->UnHideRowsAll();
        grid->UnHideColumnsAll();
        QStringList out;
        for (int c = 0; hiddenRow && c < grid->ColCount(); ++c) out << grid->Cells(c, 1);
        for (int r = 0; hiddenColumn && r < grid->RowCount(); ++r) out << grid->Cells(1, r);
        return out.join(',');
    }
    TPoint middle(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    TForm* form = nullptr;
    TTestColumnGrid* grid = nullptr;
    std::vector<std::unique_ptr<TPopupMenu>> menus;
    QStringList log;
    bool byKey = false;
    const bool hiddenColumn, hiddenRow;
};

// What one operation does, told by shown columns and rows.
using TOperation = std::function<QStringList(TTwin&)>;

// Opens what F2 opens on a cell and tells it, then leaves it with Esc.
QString openWithF2(TTwin& t, int ACol, int ARow) {
    t.grid->FocusCell(ACol, ARow);
    keyPress(*t.grid, VK_F2);
    QString opened = "nothing";
    if (t.grid->InplaceEditor() && t.grid->InplaceEditor()->Visible()) opened = "text";
    else if (t.grid->EditCtrl() == t.grid->Combobox() && t.grid->Combobox()->Visible())
        opened = "combo " + t.grid->Combobox()->Items().join('/');
    if (opened != "nothing") keyPress(*FocusedControl(), VK_ESCAPE);
    return opened;
}

const struct {
    const char* name;
    TOperation run;
} Operations[] = {
    {"cut of a selection",
     [](TTwin& t) {
         t.grid->SetSelection({Name, 2, Flag, 3});
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()} + t.log;
     }},
    {"cut of the save range",
     [](TTwin& t) {
         t.grid->CutToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()} + t.log;
     }},
    {"cut of a selection that takes the cells' looks",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         for (int r = 1; r <= DataRows; ++r)
             for (int c = Name; c <= Note; ++c) t.grid->SetColors(t.grid->RealColIndex(c), r, clYellow);
         t.grid->SetSelection({Name, 2, Mode, 3});
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells(), t.looks()};
     }},
    {"cut of selected columns",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctColSelect(true);
         t.grid->SetColSelect(Mode, true);
         t.grid->SetColSelect(Note, true);
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()};
     }},
    {"copy of a selection",
     [](TTwin& t) {
         t.grid->SetSelection({Mode, 1, Note, 4});
         t.grid->CopySelectionToClipboard();
         return QStringList{Clipboard().AsText()};
     }},
    {"copy of a selection that starts with rich text",
     [](TTwin& t) {
         t.grid->Navigation().AllowRTFClipboard = true;
         t.grid->SetCells(t.grid->RealColIndex(Mode), 2, "{\\rtf1 \\b On\\b0}");
         t.grid->SetSelection({Mode, 2, Lock, 2});
         t.grid->CopySelectionToClipboard();
         return QStringList{Clipboard().AsText(), RichTextFromClipboardData(Clipboard().FormatData(RichTextClipboardFormat))};
     }},
    {"copy and paste of the cell block",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetColors(t.grid->RealColIndex(Name), 2, clYellow);
         t.grid->SetSelection({Name, 2, Mode, 3});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Flag, 4, Flag, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells(), t.looks()};
     }},
    {"paste of a cell block from a grid with nothing hidden",
     [](TTwin& t) {
         TTwin source(false, false);
         source.grid->Navigation().AllowFmtClipboard = true;
         source.grid->SetColors(Mode, 3, clYellow);
         source.grid->SetSelection({Name, 2, Mode, 3});
         source.grid->CopySelectionToClipboard();
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetSelection({Flag, 4, Flag, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells(), t.looks()};
     }},
    {"paste into a selection",
     [](TTwin& t) {
         Clipboard().SetContent("p\tq\tr\ts\r\nt\tu\tv\tw\r\n", {});
         t.grid->SetSelection({Name, 2, Name, 2});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells()} + t.log;
     }},
    {"one value pasted over a selection",
     [](TTwin& t) {
         t.grid->Navigation().AllowSmartClipboard = true;
         Clipboard().SetContent("x", {});
         t.grid->SetSelection({Flag, 2, Flag, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells()};
     }},
    {"editability of every data cell",
     [](TTwin& t) {
         QStringList out;
         for (int r = 1; r <= DataRows; ++r)
             for (int c = Name; c <= Note; ++c) out << QString::number(t.grid->CellEditable(c, r));
         return out;
     }},
    {"F2 on every data cell of a row",
     [](TTwin& t) {
         QStringList out;
         for (int c = Name; c <= Note; ++c) out << openWithF2(t, c, 2);
         return out;
     }},
    {"typing into every data cell of a row",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) {
             t.grid->SetFocus();
             t.grid->FocusCell(c, 3);
             for (QChar ch : QString("abcdefghijk")) typeChar(*FocusedControl(), ch);
             keyPress(*FocusedControl(), VK_RETURN);
         }
         return QStringList{t.cells()};
     }},
    {"press on a check box",
     [](TTwin& t) {
         const TPoint p = t.middle(Flag, 2);
         click(*t.grid, p.X, p.Y);
         return QStringList{t.cells()} + t.log;
     }},
    {"Space on a check box",
     [](TTwin& t) {
         t.grid->FocusCell(Flag, 4);
         t.byKey = true;
         keyPress(*t.grid, VK_SPACE);
         return QStringList{t.cells()} + t.log;
     }},
    {"click on every data cell of a row",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) {
             const TPoint p = t.middle(c, 5);
             click(*t.grid, p.X, p.Y);
         }
         return t.log;
     }},
    {"right press on every header",
     [](TTwin& t) {
         QStringList out;
         for (int c = Nr; c <= Note; ++c) {
             driver().reset();
             const TPoint p = t.middle(c, 0);
             t.grid->MouseDown(mbRight, 0, p.X, p.Y);
             for (const auto& menu : driver().menus()) out << menu.Items.join('/');
         }
         return out + t.log;
     }},
    {"hint over every header",
     [](TTwin& t) {
         TScriptedScreen screen;
         screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
         QStringList out;
         for (int c = Name; c <= Note; ++c) {
             const TPoint p = t.middle(c, 0);
             mouseMove(*t.grid, p.X, p.Y);
             advance(HintPause);
             out << (t.grid->CellHintWindow() && t.grid->CellHintWindow()->Showing() ? t.grid->CellHintWindow()->Caption()
                                                                                     : QString("no hint"));
             mouseMove(*t.form, 880, 380);
         }
         return out;
     }},
    {"automatic width of every column",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) t.grid->AutoSizeCol(c, 0);
         return QStringList{t.widths()};
     }},
    {"border of every column dragged narrow",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) {
             const int border = t.grid->CellRect(c, 0).Right;
             mouseMessage(*t.grid, WM_LBUTTONDOWN, border - 1, 5, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, border - 90, 5, MK_LBUTTON);
             mouseMessage(*t.grid, WM_LBUTTONUP, border - 90, 5);
         }
         return QStringList{t.widths()};
     }},
};

// A column hidden to the left, a row hidden above, and both.
TEST(HiddenPartsOperations, EachActsAsOnTheGridWithNothingHidden) {
    const std::pair<bool, bool> hiddenParts[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& op : Operations) {
        ScriptedClipboard clipboard;
        QStringList expected;
        {
            TTwin plain(false, false);
            expected = op.run(plain);
        }
        for (const auto& [column, row] : hiddenParts) {
            SCOPED_TRACE(QStringLiteral("%1, hidden %2%3").arg(op.name, column ? "column " : "", row ? "row" : "").toStdString());
            const QString untouched = TTwin(column, row).hiddenParts();
            TTwin hidden(column, row);
            EXPECT_EQ(op.run(hidden), expected);
            EXPECT_EQ(hidden.hiddenParts(), untouched);
        }
    }
}

}  // namespace
