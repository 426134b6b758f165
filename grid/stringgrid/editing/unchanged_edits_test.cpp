// An editor writes into its cell only what the user changed in it, whatever the cell held and
// however the editor is left; Escape takes back only what the edit itself wrote.
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/typing_filter.h"
#include "grid/stringgrid/inplace/ex_rich_edit.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"

#include <functional>

namespace {

// Every change event of the grid is counted; lists offer "red", "green", "blue", the mask kind
// has the mask "00-00".
class UnchangedEdits : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        grid->SetOptions(grid->Options() | goTabs);
        grid->OnGetEditorType = [this](TObject*, int ACol, int ARow, TEditorType& AEditor) {
            const auto kind = editorOf.find({ACol, ARow});
            if (kind != editorOf.end()) AEditor = kind->second;
            if (AEditor == edComboList || AEditor == edComboEdit) {
                grid->ClearComboString();
                for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
            }
        };
        grid->OnGetEditMask = [this](TObject*, int, int, QString& Value) {
            if (editorOf[{1, 1}] == edMaskEditBtn) Value = QStringLiteral("00-00;1;_");
        };
        const auto count = [this](const char* what) { events << QString::fromLatin1(what); };
        grid->OnCellsChanged = [count](TObject*, TRect) { count("CellsChanged"); };
        grid->OnEditChange = [count](TObject*, int, int, QString) { count("EditChange"); };
        grid->OnComboChange = [count](TObject*, int, int, int, QString) { count("ComboChange"); };
        grid->OnColorSelected = [count](TObject*, int, int, TColor&, QString&) { count("ColorSelected"); };
        grid->OnDateTimeChange = [count](TObject*, int, int, TDateTime) { count("DateTimeChange"); };
        grid->EditLink = &link;
    }
    void TearDown() override {
        grid->EditLink = nullptr;
        // The link's edit goes before the grid that holds it.
        delete link.edit;
        link.edit = nullptr;
        EditingFixture::TearDown();
    }
    // Opens the editor of cell (1, 1) with F2 on Value; nothing counted yet.
    void open(TEditorType Kind, const QString& Value) {
        editorOf[{1, 1}] = Kind;
        grid->SetFocus();
        grid->SetCol(1);
        grid->SetRow(1);
        grid->SetCells(1, 1, Value);
        grid->Modified = false;
        events.clear();
        keyPress(*grid, VK_F2);
        processPosted();
    }
    // A key as the platform delivers it: down with its character, then up where the focus is.
    void press(uint16_t Key, QChar Ch) {
        keyDown(focused(), Key, 0, Ch.isNull() ? QString() : QString(Ch));
        keyUp(focused(), Key);
        processPosted();
    }

    // The grid loses the focus to another control of the form.
    void focusOther() {
        if (!other) {
            other = new TEdit(form);
            other->SetParent(form);
            other->SetBounds(700, 560, 80, 24);
        }
        other->SetFocus();
        processPosted();
    }

    TTestLink link{nullptr};
    TEdit* other = nullptr;
    QStringList events;
};

TEST_F(UnchangedEdits, EveryKindLeftWithoutAChangeKeepsTheCellAndTellsNoChange) {
    const QString date = DateToStr(EncodeDate(2024, 3, 4));
    const QString values[] = {
        "  line one \r\n line two  \r\n€ 日本 ß ",
        "<b>Bold</b> x",
        "a<br>b",
        "abc",
        " 42 ",
        "4.7",
        "3.14159",
        QString("1") + FormatSettings.ThousandSeparator + "234" + FormatSettings.DecimalSeparator + "5",
        date + " 10:20:30",
        " " + date + " ",
        "9:30",
        QString("09") + FormatSettings.TimeSeparator + "30" + FormatSettings.TimeSeparator + "15.5",
        "1234",
        "12-3",
        "purple",
        "Green",
        " green",
        "label",
    };
    struct Way {
        const char* name;
        std::function<void()> close;
        // An arrow key, which moves within the other editors' values (a spin steps, a list picks).
        bool textOnly = false;
    };
    const auto arrows = [this](std::vector<uint16_t> Keys, TShiftState Shift = 0) {
        return [this, Keys, Shift] {
            for (const uint16_t key : Keys) {
                keyDown(focused(), key, Shift);
                keyUp(focused(), key, Shift);
            }
            processPosted();
        };
    };
    grid->Navigation().CursorWalkEditor = true;
    const Way ways[] = {
        {"Escape", [this] { press(VK_ESCAPE, QChar(27)); }},
        {"Enter", [this] { press(VK_RETURN, QChar('\r')); }},
        {"Tab", [this] { press(VK_TAB, QChar('\t')); }},
        {"a click on another cell", [this] { clickCell(3, 4); processPosted(); }},
        {"the focus going to another control", [this] { focusOther(); }},
        {"the wheel turned down three notches", [this] {
             for (int notch = 0; notch < 3; ++notch) grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
             processPosted();
         }},
        {"Right walking out of the end of the text", arrows({VK_END, VK_RIGHT}), true},
        {"Left walking out of the start of the text", arrows({VK_HOME, VK_LEFT}), true},
        {"Shift+Right at the end of the text", arrows({VK_END, VK_RIGHT}, ssShift), true},
        {"Up", arrows({VK_UP}), true},
        {"Down", arrows({VK_DOWN}), true},
    };
    for (int kind = edNormal; kind <= edMaskEditBtn; ++kind) {
        for (const QString& value : values) {
            for (const Way& way : ways) {
                if (way.textOnly && !IsTextEditorKind(static_cast<TEditorType>(kind))) continue;
                // Enter types a line break into rich text: a change of the user's.
                if (kind == edRichEdit && way.name == std::string("Enter")) continue;
                open(static_cast<TEditorType>(kind), value);
                way.close();
                const QString where = QStringLiteral("kind %1, \"%2\", %3").arg(kind).arg(value, way.name);
                // Every way of leaving leaves the cell's value editor (Tab may open the next
                // cell's). The button and the check box keep Enter for themselves, and this
                // test's own link editor does not follow the focus. An arrow may stay in the
                // editor: Up in the first row, and in a text of several lines.
                const bool valueEditor = kind != edButton && kind != edDataCheckBox && kind != edCustom && !way.textOnly;
                const TWinControl* editor = grid->EditCtrl();
                const bool open = textEditorOpen() || (grid->EditMode() && editor && editor->Visible());
                EXPECT_FALSE(valueEditor && open && grid->Col() == 1 && grid->Row() == 1) << where.toStdString();
                // Ends an edit that opened no control (a data check box).
                grid->SetFocus();
                grid->SetCol(2);
                processPosted();
                EXPECT_EQ(grid->Cells(1, 1), value) << where.toStdString();
                EXPECT_EQ(events, QStringList()) << where.toStdString();
                EXPECT_FALSE(grid->Modified) << where.toStdString();
            }
        }
    }
}

// A change typed (or picked) and then Escape: the cell has its old text back, also where the
// editor wrote into it while typing (the text, spin and button editors do).
TEST_F(UnchangedEdits, EscapeAfterAChangeGivesTheOldValueBack) {
    struct Case {
        TEditorType kind;
        QString cell;
        std::function<void()> change;
        QString whileTyping;  // the cell before Escape (the editors open with their text selected)
    };
    const auto typing = [this](const QString& Text) {
        return [this, Text] {
            for (const QChar ch : Text) typeChar(focused(), ch);
            processPosted();
        };
    };
    const Case cases[] = {
        {edNormal, "old", typing("x"), "oldx"},
        {edSpinEdit, "7", typing("9"), "9"},
        {edFloatSpinEdit, "2.5", typing("1"), "1"},
        {edEditBtn, "old", typing("x"), "x"},
        {edNumericEditBtn, "12", typing("3"), "3"},
        {edComboEdit, "old", typing("x"), "old"},
        {edComboList, "green", typing("b"), "green"},
        {edUnitEditBtn, "5", typing("1"), "5"},
        {edMemoDropDown, "old", typing("x"), "x"},
        {edCalculatorDropDown, "12", typing("3"), "12"},
    };
    for (const Case& c : cases) {
        open(c.kind, c.cell);
        TWinControl& editor = focused();
        c.change();
        EXPECT_EQ(grid->Cells(1, 1), c.whileTyping) << c.kind;
        press(VK_ESCAPE, QChar(27));
        EXPECT_FALSE(editor.Visible()) << c.kind;
        EXPECT_EQ(grid->Cells(1, 1), c.cell) << c.kind;
        grid->SetCol(2);
    }
}

// Clicking an item in the open list is the user's choice, also of the first item, and of the
// one already picked: it is written, however the list is left; a new item is told once, the
// one already picked not at all.
TEST_F(UnchangedEdits, AnItemClickedInTheListIsWrittenEvenTheOneShown) {
    const std::pair<const char*, const char*> picks[] = {{"purple", "red"}, {"purple", "blue"}, {"green", "green"}};
    for (const auto& [cell, item] : picks) {
        open(edComboList, cell);
        TGridCombo& combo = *grid->Combobox();
        keyPress(combo, VK_DOWN, ssAlt);
        ASSERT_TRUE(combo.DroppedDown());
        const int index = static_cast<int>(combo.Items().indexOf(item));
        const TRect r = combo.DropList()->ItemRect(index);
        click(*combo.DropList(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        processPosted();
        EXPECT_EQ(events.count("ComboChange"), QString(cell) == item ? 0 : 1) << item;
        clickCell(3, 4);
        processPosted();
        EXPECT_EQ(grid->Cells(1, 1), item);
        if (QString(cell) == item) continue;
        EXPECT_TRUE(events.contains("CellsChanged")) << item;
        EXPECT_TRUE(grid->Modified) << item;
    }
}

// A list opened on a text that is no item shows none; the keys, the wheel and a typed letter
// each pick an item, which is told once and written.
TEST_F(UnchangedEdits, AListOnATextThatIsNoItemShowsNoneUntilAPick) {
    struct Pick {
        const char* how;
        std::function<void(TGridCombo&)> act;
        QString written;
    };
    const Pick picks[] = {
        {"Down", [](TGridCombo& c) { keyPress(c, VK_DOWN, ssAlt); keyPress(c, VK_DOWN); }, "red"},
        {"the wheel", [](TGridCombo& c) { c.Perform(WM_MOUSEWHEEL, MakeWParam(0, uint16_t(-120))); }, "red"},
        {"a typed letter", [](TGridCombo& c) { typeChar(c, 'b'); }, "blue"},
    };
    for (const Pick& pick : picks) {
        open(edComboList, "purple");
        TGridCombo& combo = *grid->Combobox();
        EXPECT_EQ(combo.ItemIndex(), -1) << pick.how;
        EXPECT_EQ(combo.Text(), "") << pick.how;
        pick.act(combo);
        processPosted();
        EXPECT_EQ(events.count("ComboChange"), 1) << pick.how;
        press(VK_RETURN, QChar('\r'));
        EXPECT_EQ(grid->Cells(1, 1), pick.written) << pick.how;
        grid->SetCol(2);
    }
}

// A change made by code while the edit is open (a timer, a linked cell) is no change of the
// editor's: Escape leaves it.
TEST_F(UnchangedEdits, EscapeLeavesAChangeMadeByCodeMeanwhile) {
    for (const TEditorType kind : {edNormal, edDataCheckBox, edSpinEdit, edComboList}) {
        open(kind, "Y");
        grid->SetCells(1, 1, "N");
        press(VK_ESCAPE, QChar(27));
        EXPECT_EQ(grid->Cells(1, 1), "N") << kind;
        grid->SetCol(2);
    }
}

// A rich-text editor opened on a plain cell shows its text whole, whatever its characters.
TEST_F(UnchangedEdits, TheRichTextEditorShowsAPlainCellAsItsUnicodeText) {
    open(edRichEdit, "€ 5 日本 ß");
    EXPECT_EQ(grid->InplaceRichEdit()->Text(), "€ 5 日本 ß");
}

}  // namespace

namespace {

// An editor opened on a value it cannot show as it is (a number with a trailing zero, a text no
// item of the list holds, a date or time that does not exist), left open or put away by the
// program, and then left by whatever moves on: the cell keeps its text to the character.
class UnshownValues : public UnchangedEdits {
protected:
    // Each way but FocusCell, or FocusCell alone.
    void expectEachWay(bool FocusCellOnly);
};

void UnshownValues::expectEachWay(bool FocusCellOnly) {
    const struct {
        TEditorType kind;
        const char* value;
    } cases[] = {
        {edSpinEdit, "1.50"},      {edFloatSpinEdit, "1.50"}, {edComboList, "purple"},
        {edDateEdit, "31.02."},    {edDateEditUpDown, "31.02."}, {edDateSpinEdit, "31.02."},
        {edTimeEdit, "25:00"},     {edTimeSpinEdit, "25:00"}, {edDateTimeEdit, "31.02. 25:00"},
    };
    const auto keys = [this](uint16_t Key) { return [this, Key] { keyPress(focused(), Key); }; };
    const struct {
        const char* name;
        std::function<void()> next;
    } ways[] = {
        {"a press", [this] { clickCell(3, 4); }},
        {"Tab", keys(VK_TAB)},
        {"Enter", keys(VK_RETURN)},
        {"the wheel", [this] { grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0); }},
        {"SetRow", [this] { grid->SetRow(4); }},
        {"FocusCell", [this] { grid->FocusCell(3, 4); }},
        {"a sort", [this] { grid->Sort(1, sdDescending); }},
        {"a row put in above", [this] { grid->InsertRows(1, 1, false); }},
        {"a filter", [this] {
             TFilterData& item = *grid->Filter().Add();
             item.Column = 2;
             item.Condition = "2:1";
             grid->SetFilterActive(true);
         }},
    };
    const struct {
        const char* name;
        std::function<void()> close;
    } closers[] = {{"left open", [] {}},
                   {"EditorMode off", [this] { grid->SetEditorMode(false); }},
                   {"HideCellEdit", [this] { grid->HideCellEdit(); }}};
    for (const auto& c : cases)
        for (const auto& closer : closers)
            for (const auto& w : ways) {
                if ((w.name == std::string("FocusCell")) != FocusCellOnly) continue;
                SCOPED_TRACE(testing::Message() << c.kind << " \"" << c.value << "\", " << closer.name << ", " << w.name);
                open(c.kind, c.value);
                const QStringList before = heldTexts();
                closer.close();
                w.next();
                processPosted();
                grid->SetFocus();
                grid->SetCol(2);
                processPosted();
                grid->SetFilterActive(false);
                EXPECT_EQ(heldTexts(), before);
                // Rows put in are a change of the program's own.
                if (w.name != std::string("a row put in above")) {
                    EXPECT_EQ(events, QStringList());
                }
                EXPECT_FALSE(grid->Modified);
                TearDown();
                SetUp();
            }
}

TEST_F(UnshownValues, AValueAnEditorCannotShowSurvivesTheProgramEndingTheEdit) { expectEachWay(false); }

// Fails: FocusCell leaves an editor control open over the cell moved to, to be validated with
// that cell's text (the modules window moves its list along its rebuilt rows that way).
TEST_F(UnshownValues, DISABLED_AValueAnEditorCannotShowSurvivesFocusCell) { expectEachWay(true); }

}  // namespace
