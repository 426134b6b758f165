#pragma once

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/data/exchange_fixture.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "platform/system/clipboard.h"

#include <functional>

// A clipboard that keeps what it is given, as the desktop would.
class ScriptedClipboard : public TClipboard {
public:
    ScriptedClipboard() { SetClipboard(this); }
    ~ScriptedClipboard() override { SetClipboard(nullptr); }
    void SetContent(const QString& t, const std::vector<TClipboardFormat>& f) override {
        text = t;
        formats = f;
    }
    QString AsText() override { return text; }
    QByteArray FormatData(const QString& name) override {
        for (const auto& [n, data] : formats)
            if (n == name) return data;
        return {};
    }
    QString text;
    std::vector<TClipboardFormat> formats;
};

// The exchange fixture's grid made editable, with the scripted clipboard installed.
class ClipboardFixture : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        grid->SetOptions(grid->Options() | goEditing);
    }
    TTestStringGrid* makeEditableGrid() {
        TTestStringGrid* g = makeGrid();
        g->SetOptions(g->Options() | goEditing);
        return g;
    }
    void select(int Left, int Top, int Right, int Bottom) { grid->SetSelection({Left, Top, Right, Bottom}); }
    // The texts of rows Top..Bottom of columns Left..Right, cells by "," and rows by "|".
    QString block(int Left, int Top, int Right, int Bottom, TExStringGrid* g = nullptr) {
        TExStringGrid& on = g ? *g : *grid;
        QStringList rows;
        for (int r = Top; r <= Bottom; ++r) {
            QStringList cells;
            for (int c = Left; c <= Right; ++c) cells << on.Cells(c, r);
            rows << cells.join(u',');
        }
        return rows.join(u'|');
    }
    void fill(int Left, int Top, const QList<QStringList>& Rows) {
        for (int r = 0; r < Rows.size(); ++r)
            for (int c = 0; c < Rows[r].size(); ++c) grid->SetCells(Left + c, Top + r, Rows[r][c]);
    }

    // The grid's own cell block of a,b over c,d at column 1, row 1, copied to the clipboard.
    void copyOwnBlock() {
        grid->Navigation().AllowFmtClipboard = true;
        fill(1, 1, {{"a", "b"}, {"c", "d"}});
        select(1, 1, 2, 2);
        grid->CopySelectionToClipboard();
    }
    // An editable grid of its own whose Rows rows hold r1, r2 .. in column 1 below the header, and
    // with Footer the floating footer's row below them: set as Settings says, then filtered by a
    // condition no row passes. Fixed cells are not pasted.
    TTestStringGrid* noRowPassesGrid(int Rows, bool Footer, const std::function<void(TTestStringGrid&)>& Settings) {
        TTestStringGrid* g = makeEditableGrid();
        g->SetRowCount(Rows + (Footer ? 1 : 0));
        for (int r = 1; r < Rows; ++r) g->SetCells(1, r, QStringLiteral("r%1").arg(r));
        g->SaveFixedCells = false;
        g->FloatingFooter().Visible = Footer;
        Settings(*g);
        TFilterData& item = *g->Filter().Add();
        item.Column = 1;
        item.Condition = "none";
        g->SetFilterActive(true);
        return g;
    }

    ScriptedClipboard clipboard;
};
