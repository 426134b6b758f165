/*
 * Checks that the grid's settings survive being written out and read back in three stores: column
 * widths and column order (in an ini file or in the registry), the visual properties text file,
 * and the print settings section of an ini file. Each test sets the grid through the shared
 * fixture, saves, disturbs the state, loads, and compares. The failure cases matter as much as the
 * round trips. Damaged numbers, foreign column orders and undecodable bytes must leave the grid's
 * current values in place, or stop at a known point, and refusals must reach the user as an
 * exception or a message box.
 */
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/paint/progress_and_background.h"
#include "grid/stringgrid/persist/persist_fixture.h"
#include "platform/core/exception.h"
#include "platform/system/ini_files.h"
#include "platform/system/registry.h"
#include "platform/system/text_file.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/text_byte_cases.h"

#include <QFile>

namespace {

using SettingsFiles = PersistFixture;

// An unopenable file yields an empty array, so a file that was never created compares equal to
// empty content rather than failing the read.
QByteArray contentOf(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- column widths and positions

TEST_F(SettingsFiles, ColumnWidthsRoundTripInAnIniFileAndInTheRegistry) {
    // Both stores run through the same steps. Setting every width to 33 between the save and the
    // load proves the load restores the saved widths, {64, 80, 120, 40}, instead of just leaving
    // them alone.
    for (TColumnSizeLocation location : {clIniFile, clRegistry}) {
        TColumnSize& size = grid->ColumnSize();
        size.Location = location;
        // For the ini store the key is a file path; for the registry store it is a key path.
        size.Key = location == clIniFile ? folder.file("cols.ini") : QStringLiteral("Software\\Loomwright\\Test");
        size.Section = "Grid";
        grid->SaveColSizes();
        for (int c = 0; c < 4; ++c) grid->SetColWidths(c, 33);
        grid->LoadColSizes();
        EXPECT_EQ(widths(), (std::vector<int>{64, 80, 120, 40})) << location;
    }
    // The ini entry for each column is named Col<index>, so the third column's width of 120 sits
    // under Col2.
    EXPECT_EQ(TMemIniFile(folder.file("cols.ini")).ReadInteger("Grid", "Col2", 0), 120);
}

TEST_F(SettingsFiles, NoKeyOrSectionMeansNoStore) {
    grid->ColumnSize().Location = clIniFile;
    grid->ColumnSize().Key = folder.file("none.ini");
    // With a key but an empty section the save writes nothing, so the file must not even be
    // created.
    grid->SaveColSizes();  // no section
    EXPECT_FALSE(QFile::exists(folder.file("none.ini")));
}

TEST_F(SettingsFiles, DamagedWidthsKeepTheColumns) {
    // Three entries are unusable: text, zero and a negative number. Those columns keep their
    // current widths of 64, 80 and 120, and only Col3=55 is taken.
    folder.write("bad.ini", "[Grid]\nCol0=abc\nCol1=0\nCol2=-40\nCol3=55\n");
    grid->ColumnSize().Location = clIniFile;
    grid->ColumnSize().Key = folder.file("bad.ini");
    grid->ColumnSize().Section = "Grid";
    grid->LoadColSizes();
    EXPECT_EQ(widths(), (std::vector<int>{64, 80, 120, 55}));
}

// A grid that saves its columns gets them back when it is made again, here through the
// registry store's file.
TEST_F(SettingsFiles, SavedColumnsComeBackAtTheNextStart) {
    // Both grids are built identically, with Save on, so the second one reads from the same
    // registry key the first one wrote to.
    const auto make = [&] {
        auto* g = new TExStringGrid(form);
        g->ColumnSize().Save = true;
        g->ColumnSize().Key = "Software\\Loomwright\\Next";
        g->ColumnSize().Section = "Cols";
        g->SetParent(form);
        g->SetColCount(3);
        return g;
    };
    TExStringGrid* first = make();
    first->Loaded();
    // No explicit save is called: the width of 99 is set after loading, and destroying the grid is
    // what stores it.
    first->SetColWidths(1, 99);
    delete first;
    SetRegistryFile(RegistryFile());  // read the file anew, as a new run does
    TExStringGrid* second = make();
    second->Loaded();
    EXPECT_EQ(second->ColWidths(1), 99);
    delete second;
}

// Resizing a grid that scales its columns keeps the proportions of the saved widths, not of the
// designed ones.
TEST_F(SettingsFiles, ScalingWithTheGridStartsFromTheSavedWidths) {
    // The file holds 100 for every column, while the designed widths are 50 each at a grid width
    // of 400.
    folder.write("scale.ini", "[Grid]\nCol0=100\nCol1=100\nCol2=100\nCol3=100\n");
    TColumnSize& size = grid->ColumnSize();
    size.Save = true;
    size.Location = clIniFile;
    size.Key = folder.file("scale.ini");
    size.Section = "Grid";
    size.SynchWithGrid = true;
    for (int c = 0; c < 4; ++c) grid->SetColWidths(c, 50);
    grid->SetWidth(400);
    grid->Loaded();
    ASSERT_EQ(widths(), (std::vector<int>{100, 100, 100, 100}));
    // After the load the widths are 100 each at width 400. Scaling to 600 gives 100 × 600 / 400 =
    // 150 per column; starting from the designed 50s would give 75.
    grid->SetWidth(600);
    EXPECT_EQ(widths(), (std::vector<int>{150, 150, 150, 150}));
}

// A grid that saves its columns takes the saved widths when its window is made, also without
// a completed load.
TEST_F(SettingsFiles, SavedWidthsComeWithTheWindow) {
    // Loaded is never called here. Creating the window in HandleNeeded is the only thing that can
    // bring in the widths 30, 70 and 110.
    folder.write("window.ini", "[Grid]\nCol0=30\nCol1=70\nCol2=110\n");
    auto* other = new TExStringGrid(form);
    other->SetColCount(3);
    TColumnSize& size = other->ColumnSize();
    size.Save = true;
    size.Location = clIniFile;
    size.Key = folder.file("window.ini");
    size.Section = "Grid";
    other->SetParent(form);
    other->HandleNeeded();
    EXPECT_EQ(other->ColWidths(0), 30);
    EXPECT_EQ(other->ColWidths(1), 70);
    EXPECT_EQ(other->ColWidths(2), 110);
}

// Saved widths in a file that cannot be read right are not used when the window is made, and
// the user is told which byte is at fault; the file is not written over when the grid goes.
TEST_F(SettingsFiles, SavedWidthsThatCannotBeReadRightAreNotUsedAndTheUserIsTold) {
    // Builds valid UTF-8 text and then swaps one three-byte sequence for a lone 0xE9 byte. The
    // reader has to refuse the file and name that byte.
    const QByteArray damaged = QString::fromUtf8("[Grid]\r\n; Привет мир – Grüße – 5 € caf\xEE\x80\x80\r\nCol0=30\r\n")
                                   .toUtf8()
                                   .replace("\xEE\x80\x80", "\xE9");
    const QString file = folder.write("window.ini", damaged);
    auto* other = new TExStringGrid(form);
    other->SetColCount(3);
    TColumnSize& size = other->ColumnSize();
    size.Save = true;
    size.Location = clIniFile;
    size.Key = file;
    size.Section = "Grid";
    other->SetParent(form);
    // The width is captured before the window exists, so the later check proves the refused file
    // changed nothing.
    const int width = other->ColWidths(0);
    other->HandleNeeded();
    EXPECT_EQ(other->ColWidths(0), width);
    // Exactly one message box is shown; the refusal is reported to the user, not thrown.
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_TRUE(driver().boxes()[0].text.startsWith(TextRefusal(TextFileSource(file), QString()))) << driver().boxes()[0].text.toStdString();
    EXPECT_TRUE(driver().boxes()[0].text.contains("byte 0xE9 at ")) << driver().boxes()[0].text.toStdString();
    delete other;
    // A grid with Save on stores its widths when destroyed. Here the damaged file must still be
    // byte for byte what was written.
    EXPECT_EQ(contentOf(file), damaged);
}

TEST_F(SettingsFiles, ColumnOrderRoundTripsAndForeignOrdersAreIgnored) {
    TColumnSize& size = grid->ColumnSize();
    size.Location = clIniFile;
    size.Key = folder.file("pos.ini");
    size.Section = "Grid";
    grid->Loaded();
    grid->MoveColumn(2, 0);  // H2 H0 H1 H3
    grid->SaveColPositions();
    // Pos<n> holds the original index of the column shown at position n. After moving column 2 to
    // the front, Pos0 is 2.
    EXPECT_EQ(TMemIniFile(size.Key).ReadInteger("Grid", "Pos0", -1), 2);
    grid->ResetColumnOrder();
    ASSERT_EQ(headers(), QStringList({"H0", "H1", "H2", "H3"}));
    grid->LoadColPositions();
    EXPECT_EQ(headers(), QStringList({"H2", "H0", "H1", "H3"}));

    // Three stored orders that do not fit the four columns: only two entries, a repeated index 0,
    // and an out-of-range index 9. Each is ignored, so the order loaded before stays.
    for (const char* stored : {"[Grid]\nPos0=1\nPos1=0\n", "[Grid]\nPos0=0\nPos1=0\nPos2=1\nPos3=2\n",
                               "[Grid]\nPos0=9\nPos1=0\nPos2=1\nPos3=2\n"}) {
        folder.write("pos.ini", stored);
        grid->LoadColPositions();
        EXPECT_EQ(headers(), QStringList({"H2", "H0", "H1", "H3"})) << stored;
    }
}

// ---- the visual properties file

TEST_F(SettingsFiles, VisualPropertiesRoundTrip) {
    // Sets non-default values across colours, the font, the fixed font, bands, control look,
    // background and grouping, so the round trip exercises each kind of line.
    grid->SetColor(clYellow);
    grid->SetSelectionColor(0x123456);
    grid->Font().SetName("DejaVu Serif");
    grid->Font().SetStyle(fsBold | fsItalic);
    grid->Font().SetSize(14);
    grid->FixedFont().SetColor(clRed);
    grid->Bands().SetActive(true);
    grid->ControlLook().SetControlStyle(csFlat);
    grid->BackGround().SetDisplay(bdGradientVert);
    grid->BackGround().SetTop(7);
    grid->Grouping().SummaryLineWidth = 3;
    const QString file = folder.file("looks.txt");
    grid->SaveVisualProps(file);
    const QByteArray text = contentOf(file);
    // Lines follow the table's order and end in CRLF. HintColor is written at its default,
    // clInfoBk, because every property is saved.
    EXPECT_TRUE(text.startsWith("Color=clYellow\r\nHintColor=clInfoBk\r\n"));
    EXPECT_TRUE(text.contains("\r\nFont.Style=fsBold,fsItalic\r\n"));
    EXPECT_TRUE(text.contains("\r\nSelectionColor=$00123456\r\n"));

    // A new grid proves the values come from the file and not from leftover state.
    TExStringGrid fresh(form);
    fresh.SetParent(form);
    fresh.LoadVisualProps(file);
    EXPECT_EQ(fresh.Color(), clYellow);
    EXPECT_EQ(fresh.SelectionColor(), 0x123456);
    EXPECT_EQ(fresh.Font().Name(), "DejaVu Serif");
    EXPECT_EQ(fresh.Font().Style(), fsBold | fsItalic);
    EXPECT_EQ(fresh.Font().Size(), 14);
    EXPECT_EQ(fresh.FixedFont().Color(), clRed);
    EXPECT_TRUE(fresh.Bands().Active());
    EXPECT_EQ(fresh.ControlLook().ControlStyle, csFlat);
    EXPECT_EQ(fresh.BackGround().Display, bdGradientVert);
    EXPECT_EQ(fresh.BackGround().Top, 7);
    EXPECT_EQ(fresh.Grouping().SummaryLineWidth, 3);
    fresh.SaveVisualProps(folder.file("again.txt"));
    // Saving again gives byte-identical text, which shows every line read back to the value it was
    // written from.
    EXPECT_EQ(contentOf(folder.file("again.txt")), text);
}

TEST_F(SettingsFiles, VisualPropertiesFileErrors) {
    const QString missing = folder.file("missing.txt");
    try {
        grid->LoadVisualProps(missing);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Cannot open file " + missing + ": No such file or directory");
    }
    // Because "plain" is a regular file, a path beneath it cannot be created, and the operating
    // system's reason ends up in the message.
    folder.write("plain", "x");
    const QString unwritable = folder.file("plain/looks.txt");
    try {
        grid->SaveVisualProps(unwritable);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Cannot Create " + unwritable + ": Not a directory");
    }
    // A bad value stops the load there; what came before it stays applied.
    folder.write("bad.txt", "Color=clRed\r\nBalloon.Transparency=lots\r\nGridLineColor=clBlue\r\nLook=glNone\r\n");
    // Properties are applied in the table's order, not the file's. Color comes before
    // Balloon.Transparency and is set; the failing integer read throws, so GridLineColor, which
    // comes later in the table, is never reached.
    EXPECT_THROW(grid->LoadVisualProps(folder.file("bad.txt")), Exception);
    EXPECT_EQ(grid->Color(), clRed);
    EXPECT_NE(grid->GridLineColor(), clBlue);
    // The key is matched without regard to case and so is the choice value, so "look=GLVISTA"
    // still selects glVista.
    folder.write("look.txt", "look=GLVISTA\r\n");
    grid->LoadVisualProps(folder.file("look.txt"));
    EXPECT_EQ(grid->Look, glVista);
}

// A grid settings file decides on the byte cases as every text reader does: the text, or a
// refusal naming the byte, with no property changed.
TEST_F(SettingsFiles, VisualPropertiesReadTheSameTextOrRefuseTheSameByte) {
    // Each shared byte case writes the two-line text into its own encoding. Read tells whether the
    // bytes should decode to the case's Text or be refused.
    for (const TTextByteCase& c : TextByteCases()) {
        const QByteArray bytes = c.Write(QStringLiteral("Color=clRed\r\nFont.Name=%1\r\n"));
        const QString file = folder.write("looks.txt", bytes);
        // Known starting values are reset before each case, so a refusal can be checked as
        // "nothing changed".
        grid->SetColor(clWhite);
        grid->Font().SetName("Before");
        if (c.Read()) {
            grid->LoadVisualProps(file);
            EXPECT_EQ(grid->Color(), clRed) << c.What;
            EXPECT_EQ(grid->Font().Name(), c.Text) << c.What;
            continue;
        }
        QString message;
        try {
            grid->LoadVisualProps(file);
        } catch (const Exception& e) {
            message = e.Message;
        }
        EXPECT_TRUE(message.startsWith(TextRefusal(TextFileSource(file), QString()))) << c.What << ": " << message.toStdString();
        // The refusal must name the same faulty byte parts that every text reader reports for this
        // case.
        for (const QString& part : TextByteFault(c, bytes)) EXPECT_TRUE(message.contains(part)) << c.What << ": " << message.toStdString();
        EXPECT_EQ(grid->Color(), clWhite) << c.What;
        EXPECT_EQ(grid->Font().Name(), "Before") << c.What;
    }
}

// ---- print settings

TEST_F(SettingsFiles, PrintSettingsRoundTrip) {
    // Non-default values for numbers, booleans, enums, colours, fonts, strings and the title
    // lines, so each kind of ini entry is checked.
    TPrintSettings& ps = grid->PrintSettings();
    ps.ColumnSpacing = 7;
    ps.Centered = false;
    ps.RepeatFixedRows = true;
    ps.Borders = pbAround;
    ps.BorderColor = clRed;
    ps.PageNr = ppBottomCenter;
    ps.DateFormat = "yyyy-mm-dd";
    ps.LeftSize = 150;
    ps.FitToPage = fpShrink;
    ps.Font.SetName("DejaVu Serif");
    ps.Font.SetSize(12);
    ps.HeaderFont.SetStyle(fsItalic);
    ps.Orientation = poLandscape;
    ps.TitleLines->Assign(QStringList{"A", "B"});
    ps.PageNumSep = "of";
    ps.PrintGraphics = true;
    const QString ini = folder.file("print.ini");
    grid->SavePrintSettings(ini, "Print");
    // The title lines are stored as one value joined with a literal backslash-n, and booleans are
    // stored as the letters Y and N.
    EXPECT_EQ(TMemIniFile(ini).ReadString("Print", "TitleLines", ""), "A\\nB");
    EXPECT_EQ(TMemIniFile(ini).ReadString("Print", "Centered", ""), "N");

    TExStringGrid fresh(form);
    fresh.LoadPrintSettings(ini, "Print");
    const TPrintSettings& got = fresh.PrintSettings();
    EXPECT_EQ(got.ColumnSpacing, 7);
    EXPECT_FALSE(got.Centered);
    EXPECT_TRUE(got.RepeatFixedRows);
    EXPECT_EQ(got.Borders, pbAround);
    EXPECT_EQ(got.BorderColor, clRed);
    EXPECT_EQ(got.PageNr, ppBottomCenter);
    EXPECT_EQ(got.DateFormat, "yyyy-mm-dd");
    EXPECT_EQ(got.LeftSize, 150);
    EXPECT_EQ(got.FitToPage, fpShrink);
    EXPECT_EQ(got.Font.Name(), "DejaVu Serif");
    EXPECT_EQ(got.Font.Size(), 12);
    EXPECT_EQ(got.HeaderFont.Style(), fsItalic);
    EXPECT_EQ(got.Orientation, poLandscape);
    EXPECT_EQ(got.TitleLines->Count(), 2);
    EXPECT_EQ(got.TitleLines->Strings(1), "B");
    EXPECT_EQ(got.PageNumSep, "of");
    EXPECT_TRUE(got.PrintGraphics);
    EXPECT_TRUE(got.UseDisplayFont);
}

TEST_F(SettingsFiles, PrintSettingsOfAnEmptySectionTakeTheDefaultsAndKeepStyles) {
    TPrintSettings& ps = grid->PrintSettings();
    ps.Font.SetStyle(fsBold);
    ps.Borders = pbDouble;
    // The section has only invalid values. Borders=99 is not a valid ordinal, so the earlier
    // pbDouble stays, and RowSpacing=many falls back to 20. Keys that are absent, such as
    // LeftSize, take the defaults checked below.
    folder.write("print.ini", "[Print]\nBorders=99\nDate=9\nFontStyle=0\nRowSpacing=many\n");
    grid->LoadPrintSettings(folder.file("print.ini"), "Print");
    EXPECT_EQ(ps.LeftSize, 100);
    EXPECT_EQ(ps.FooterSize, 100);
    EXPECT_EQ(ps.ColumnSpacing, 20);
    EXPECT_EQ(ps.RowSpacing, 20);
    EXPECT_TRUE(ps.Centered);
    EXPECT_FALSE(ps.UseDisplayFont);
    EXPECT_EQ(ps.Borders, pbDouble);  // not an ordinal of the borders
    EXPECT_EQ(ps.Date, ppNone);
    for (const TFont* f : {&ps.Font, &ps.HeaderFont, &ps.FooterFont}) {
        EXPECT_EQ(f->Name(), "Arial");
        EXPECT_EQ(f->Size(), 10);
    }
    // FontStyle=0 does not clear the bold style that was set before the load.
    EXPECT_EQ(ps.Font.Style(), fsBold);
}

// A column hidden at 510 that columns put in before it pushed on past 511 stays hidden when the
// positions are read back.
TEST_F(SettingsFiles, ColumnPositionsKeepAColumnHiddenPast511Hidden) {
    TColumnSize& size = grid->ColumnSize();
    size.Location = clIniFile;
    size.Key = folder.file("pos.ini");
    size.Section = "Grid";
    // With 600 columns, column 510 is hidden. Inserting four columns at 0 pushes it to 514, past
    // 511, before the positions are saved and read back.
    grid->SetColCount(600);
    grid->HideColumn(510);
    grid->InsertCols(0, 4);
    grid->MoveColumn(2, 0);
    grid->SaveColPositions();
    grid->LoadColPositions();
    EXPECT_EQ(grid->NumHiddenColumns(), 1);
    EXPECT_TRUE(grid->IsHiddenColumn(514));
}

}  // namespace
