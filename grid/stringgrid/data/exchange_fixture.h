#pragma once

#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/testkit/exception_message.h"
#include "platform/testkit/temp_folder.h"

#include <QFile>

#include <functional>

// A grid of 5 columns and 6 rows (one fixed row and column) on a form, and a folder for files.
class ExchangeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 800, 600);
        grid = makeGrid();
        form->HandleNeeded();
    }
    void TearDown() override { delete form; }

    TTestStringGrid* makeGrid() {
        auto* g = new TTestStringGrid(form);
        g->SetParent(form);
        g->SetColCount(5);
        g->SetRowCount(6);
        return g;
    }
    // Every stored cell of the shown rows, "c,r=text" for the non-empty ones, in row order.
    static QString cells(TExStringGrid& g) {
        QStringList out;
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.TotalColCount(); ++c)
                if (!g.GetGridCell(c, r).isEmpty()) out << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(g.GetGridCell(c, r));
        return QStringLiteral("%1x%2 ").arg(g.ColCount()).arg(g.RowCount()) + out.join(u'|');
    }
    QString cells() { return cells(*grid); }
    // A grid worth saving: a header row, markup, a two-line text, a merged range and a hidden row.
    void fillRich() {
        grid->SetCells(1, 0, "Name");
        grid->SetCells(2, 0, "Note");
        grid->SetCells(1, 1, "<b>bold</b> & co");
        grid->SetCells(2, 1, "first\r\nsecond");
        grid->SetCells(1, 2, "a,b;\"c\"");
        grid->SetCells(3, 2, "merged");
        grid->MergeCells(3, 2, 2, 1);
        grid->SetCells(1, 4, "stays hidden");
        grid->SetCells(2, 5, QString::fromUtf8("M\xC3\xBCller \xE2\x82\xAC"));
        grid->HideRow(4);
    }
    QByteArray fileBytes(const QString& name) {
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    struct AppendCase {
        const char* what;
        QByteArray old;
        bool unicode;
        QByteArray added;
    };
    // Each append, with or without Unicode, adds its bytes after the old ones, kept as they are.
    void expectAppends(std::initializer_list<AppendCase> Cases, const std::function<void(const QString&, bool)>& Append) {
        for (const AppendCase& c : Cases) {
            const QString name = folder.write("append.txt", c.old);
            Append(name, c.unicode);
            EXPECT_EQ(fileBytes(name), c.old + c.added) << c.what;
        }
    }
    // An append that cannot keep the old file refuses and leaves it as it was: after a
    // Windows-1252 file, with the cell Col, Row set to a CJK letter; after a UTF-8 file with a
    // damaged byte.
    void expectAppendRefusals(int Col, int Row, const std::function<void(const QString&)>& Append) {
        grid->SetCells(Col, Row, QString::fromUtf8("\xE6\x97\xA5"));
        const QString cp = folder.write("cp.txt", "caf\xE9\r\n");
        EXPECT_EQ(messageOf([&] { Append(cp); }),
                  "Cannot write file \"" + cp + "\". The character U+65e5 cannot be written in the file's encoding, Windows-1252");
        EXPECT_EQ(fileBytes(cp), QByteArray("caf\xE9\r\n"));
        const QByteArray privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 ";
        const QByteArray damaged = privet + privet + "\xE4\r\n";
        const QString bad = folder.write("bad.txt", damaged);
        EXPECT_EQ(messageOf([&] { Append(bad); }), "Cannot read file \"" + bad +
                                                        "\". The text is not valid UTF-8: byte 0xE4 at line 1, column 23 (byte 40 of the file)");
        EXPECT_EQ(fileBytes(bad), damaged);
    }

    TempFolder folder;
    TForm* form = nullptr;
    TTestStringGrid* grid = nullptr;
};
