/*
 * Tests for the grid's in-place date and time editors. Each test puts text in a cell, opens the
 * editor through the fixture with F2 or a click, drives it with keys, posted messages or mouse
 * clicks, and then checks the cell text, the editor's visibility, the grid's edit mode and the
 * event log. FormatSettings is global, so the fixture swaps it for the whole test and puts it back
 * in TearDown. Tests that loop over cases call TearDown and then SetUp between cases, so each case
 * runs the fixture's whole setup again.
 */
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/month_calendar.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"

namespace {

// Editing cells of the date and time kinds with dates written "dd.mm.yyyy" and times "hh:nn";
// OnEditChange, OnDateTimeChange and the calendar events join the log.
class DateEditors : public EditingFixture {
protected:
    // The formats are saved first and changed before EditingFixture::SetUp, so the fixture's setup
    // already runs under the test formats and TearDown can restore the originals.
    void SetUp() override {
        saved = FormatSettings;
        FormatSettings.DateSeparator = u'.';
        FormatSettings.TimeSeparator = u':';
        // The slash in the format stands for DateSeparator, so the dates read and written here
        // look like "15.01.2024", as the expected texts in every test show.
        FormatSettings.ShortDateFormat = "dd/mm/yyyy";
        FormatSettings.ShortTimeFormat = "hh:nn";
        EditingFixture::SetUp();
        grid->OnEditChange = [this](TObject*, int ACol, int ARow, QString Value) {
            log << QStringLiteral("EditChange %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        grid->OnDateTimeChange = [this](TObject*, int ACol, int ARow, TDateTime) { note("DateTimeChange", ACol, ARow); };
        // The calendar events take ARow before ACol; they are passed to note as ACol, ARow so
        // their log lines read column first, like the other events.
        grid->OnDatePickerDropDown = [this](TObject*, int ARow, int ACol) { note("DropDown", ACol, ARow); };
        grid->OnDatePickerCloseUp = [this](TObject*, int ARow, int ACol) { note("CloseUp", ACol, ARow); };
    }
    // Formats are restored only after the fixture's teardown, so that teardown still runs under
    // the test formats.
    void TearDown() override {
        EditingFixture::TearDown();
        FormatSettings = saved;
    }
    // Records the editor kind for the cell in editorOf, moves the current cell there and clears
    // the log, so later checks see only what happens after the selection.
    void select(TEditorType kind, int ACol = 1, int ARow = 1) {
        editorOf[{ACol, ARow}] = kind;
        grid->SetCol(ACol);
        grid->SetRow(ARow);
        log.clear();
    }
    // F2 opens the editor; processPosted lets the posted part of the opening finish before the
    // focused control is returned as the editor.
    TWinControl& openWith(TEditorType kind, int ACol = 1, int ARow = 1) {
        select(kind, ACol, ARow);
        keyPress(*grid, VK_F2);
        processPosted();
        return focused();
    }
    TFormatSettings saved;
};

TEST_F(DateEditors, EachKindOpensChangesCommitsAndCancels) {
    struct Case {
        TEditorType kind;
        QString cell;
        QString shown;      // the editor's text as it opens
        QString committed;  // the cell after Up and Enter
        QString change;     // the event a change fires
    };
    // Up acts on the first part: the day goes from 15 to 16, the hour from 10 to 11. The date and
    // time editor shows only its date part, "15.01.2024", and keeps the time, so it writes
    // "16.01.2024 10:30". The date kinds log EditChange with the new text; the date and time kind
    // logs DateTimeChange.
    const Case cases[] = {
        {edDateEdit, "15.01.2024", "15.01.2024", "16.01.2024", "EditChange 1,1 16.01.2024"},
        {edDateEditUpDown, "15.01.2024", "15.01.2024", "16.01.2024", "EditChange 1,1 16.01.2024"},
        {edTimeEdit, "10:30", "10:30:00", "11:30:00", "EditChange 1,1 11:30:00"},
        {edDateTimeEdit, "15.01.2024 10:30", "15.01.2024", "16.01.2024 10:30", "DateTimeChange 1,1"},
    };
    for (const Case& c : cases) {
        // Both ways of opening are checked: F2 on the grid and a click on the cell.
        for (const bool byMouse : {false, true}) {
            grid->SetCells(1, 1, c.cell);
            select(c.kind);
            if (byMouse) clickCell(1, 1);
            else keyPress(*grid, VK_F2);
            processPosted();
            auto& picker = dynamic_cast<TDateTimePicker&>(focused());
            EXPECT_TRUE(picker.Visible()) << c.kind << byMouse;
            EXPECT_EQ(picker.DisplayText(), c.shown) << c.kind << byMouse;
            // The editor covers the cell less its last column and row of pixels.
            EXPECT_EQ(picker.BoundsRect(), (TRect{grid->CellRect(1, 1).Left, grid->CellRect(1, 1).Top,
                                                  grid->CellRect(1, 1).Right - 1, grid->CellRect(1, 1).Bottom - 1}))
                << c.kind;
            EXPECT_TRUE(log.contains("GetEditorType 1,1")) << c.kind;
            EXPECT_EQ(picker.FieldIndex(), 0) << c.kind;
            keyPress(picker, VK_UP);
            EXPECT_TRUE(log.contains(c.change)) << c.kind << log.join('|').toStdString();
            // Up changes only the editor; the cell keeps its old text until Enter.
            EXPECT_EQ(grid->Cells(1, 1), c.cell) << c.kind;
            keyPress(picker, VK_RETURN);
            processPosted();
            EXPECT_FALSE(picker.Visible()) << c.kind;
            EXPECT_TRUE(grid->Focused()) << c.kind;
            EXPECT_EQ(grid->Cells(1, 1), c.committed) << c.kind;
            // EditingDone is logged once, with the committed text, and EditCellDone is the last
            // entry.
            EXPECT_EQ(log.filter("EditingDone"), QStringList{"EditingDone " + c.committed}) << c.kind;
            EXPECT_EQ(log.last(), "EditCellDone 1,1") << c.kind;
        }

        // Escape gives the cell its text back.
        grid->SetCells(1, 1, c.cell);
        TWinControl& picker = openWith(c.kind);
        keyPress(picker, VK_UP);
        keyPress(picker, VK_ESCAPE);
        processPosted();
        EXPECT_FALSE(picker.Visible()) << c.kind;
        EXPECT_EQ(grid->Cells(1, 1), c.cell) << c.kind;
        // The fixture is rebuilt between kinds so each kind starts from the same state.
        TearDown();
        SetUp();
    }
}

TEST_F(DateEditors, ACellWithoutADateOpensOnNowAndEscapeKeepsItsText) {
    for (TEditorType kind : {edDateEdit, edTimeEdit, edDateTimeEdit}) {
        for (const QString& cell : {QString("soon"), QString()}) {
            grid->SetCells(1, 1, cell);
            auto& picker = dynamic_cast<TDateTimePicker&>(openWith(kind));
            // TDateTime counts days, so 1.0 / 24 is one hour: with nothing readable in the cell,
            // the editor opens within an hour of now.
            EXPECT_LT(std::abs(picker.DateTime() - Now()), 1.0 / 24) << kind;
            keyPress(picker, VK_UP);
            keyPress(picker, VK_ESCAPE);
            processPosted();
            EXPECT_FALSE(grid->EditMode()) << kind;
            EXPECT_EQ(grid->Cells(1, 1), cell) << kind;
            EXPECT_TRUE(log.contains("EditCellDone 1,1")) << kind;
        }
    }
}

// Under every regional format each editor opens on the value its cell holds and writes what it
// reads back again: opened and left with Enter, the cell keeps its value, and stays so.
TEST_F(DateEditors, EveryEditorReadsBackWhatItWritesInEveryRegionalFormat) {
    TDateTime time = 0;
    ASSERT_TRUE(TryEncodeTime(15, 4, 0, 0, time));
    // The value is 2 February 2024 at 15:04; day and month are equal, so a reader that swapped
    // them would still get the date right.
    const TDateTime value = EncodeDate(2024, 2, 2) + time;
    struct Case {
        const char* locale;
        const char* dateFormat;  // replaces the locale's own where set
    };
    const Case cases[] = {{"C", nullptr},     {"en_GB", nullptr}, {"en_US", nullptr},           {"de_DE", nullptr},
                          {"ja_JP", nullptr}, {"ko_KR", nullptr}, {"fr_FR", "dddd d mmmm yyyy"}, {"es_ES", "d mmm yy"}};
    for (const Case& c : cases) {
        FormatSettings = GetLocaleFormatSettings(c.locale);
        if (c.dateFormat) FormatSettings.ShortDateFormat = c.dateFormat;
        const TFormatSettings& fs = FormatSettings;
        const struct {
            TEditorType kind;
            QString cell;
            TDateTime value;
        } kinds[] = {{edDateEdit, DateToStr(value), DateOf(value)},
                     {edTimeEdit, FormatDateTime(fs.ShortTimeFormat, value), TimeOf(value)},
                     {edDateTimeEdit, FormatDateTime(fs.ShortDateFormat + " " + fs.ShortTimeFormat, value), value}};
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(k.kind) + " " + k.cell.toStdString());
            grid->SetCells(1, 1, k.cell);
            QString written;
            // Round 0 lets Enter write the editor's own text; round 1 opens on that text and must
            // write the same again, so the form is stable.
            for (int round = 0; round < 2; ++round) {
                auto& picker = dynamic_cast<TDateTimePicker&>(openWith(k.kind));
                // Only the part the kind edits is compared, since the picker's DateTime may carry
                // a part the kind does not show; 1e-9 of a day allows for rounding.
                const TDateTime shown = k.kind == edTimeEdit ? TimeOf(picker.DateTime())
                                        : k.kind == edDateEdit ? DateOf(picker.DateTime())
                                                               : picker.DateTime();
                EXPECT_NEAR(shown, k.value, 1e-9) << "round " << round;
                keyPress(picker, VK_RETURN);
                processPosted();
                EXPECT_FALSE(grid->EditMode());
                if (round == 0) written = grid->Cells(1, 1);
                else EXPECT_EQ(grid->Cells(1, 1), written);
            }
        }
    }
}

// A text the editor cannot read is kept unless the user changes the value the editor opened on:
// Enter, Tab or leaving the cell never write the date or time of now over it.
TEST_F(DateEditors, ACellTheEditorCannotReadIsKeptUnlessTheValueIsChanged) {
    for (TEditorType kind : {edDateEdit, edTimeEdit, edDateTimeEdit}) {
        // "31.02.2024" has the right form but names no real date, so it is unreadable as well.
        for (const QString& cell : {QString("soon"), QString(), QString("31.02.2024")}) {
            SCOPED_TRACE(std::to_string(kind) + " " + cell.toStdString());
            grid->SetCells(1, 1, cell);
            auto& picker = dynamic_cast<TDateTimePicker&>(openWith(kind));
            // Enter with nothing changed leaves the cell as it was, even though the editor opened
            // on now.
            keyPress(picker, VK_RETURN);
            processPosted();
            EXPECT_FALSE(grid->EditMode());
            EXPECT_EQ(grid->Cells(1, 1), cell);

            auto& again = dynamic_cast<TDateTimePicker&>(openWith(kind));
            // After Up the value counts as changed, so Enter writes a date or time that reads
            // back.
            keyPress(again, VK_UP);
            keyPress(again, VK_RETURN);
            processPosted();
            TDateTime read = 0;
            EXPECT_TRUE(kind == edTimeEdit ? TryStrToTime(grid->Cells(1, 1), read) : TryStrToDateTime(grid->Cells(1, 1), read))
                << grid->Cells(1, 1).toStdString();
        }
    }
}

TEST_F(DateEditors, TheDateIsConvertedByTheEventOrKeptWithinThePickersBounds) {
    TGridDatePicker& picker = *grid->DateTimePicker();
    // The picker's bounds are the 10th and the 20th of January 2024.
    picker.SetMinDate(EncodeDate(2024, 1, 10));
    picker.SetMaxDate(EncodeDate(2024, 1, 20));
    struct Case {
        QString cell;
        TDateTime opened;
    };
    // As the cases expect, a date past the upper bound opens on the 19th, a date on the lower
    // bound opens on the 11th, and a date inside the bounds opens unchanged.
    for (const Case& c : {Case{"25.01.2024", EncodeDate(2024, 1, 19)}, Case{"10.01.2024", EncodeDate(2024, 1, 11)},
                          Case{"15.01.2024", EncodeDate(2024, 1, 15)}}) {
        grid->SetCells(1, 1, c.cell);
        openWith(edDateEdit);
        EXPECT_EQ(picker.Date(), c.opened) << c.cell.toStdString();
        keyPress(picker, VK_ESCAPE);
    }
    // The event sets ADate only for its own text; other texts leave ADate as it is.
    grid->OnCustomStrToDate = [](TObject*, QString Value, TDateTime& ADate) {
        if (Value == "new year") ADate = EncodeDate(2025, 1, 1);
    };
    grid->SetCells(1, 1, "new year");
    openWith(edDateEdit);
    EXPECT_EQ(picker.Date(), EncodeDate(2025, 1, 1));
}

TEST_F(DateEditors, EnterCompletesThePartBeingTypedAndARefusalKeepsTheEditorOpen) {
    grid->SetCells(1, 1, "15.01.2024");
    auto& picker = dynamic_cast<TGridDatePicker&>(openWith(edDateEdit));
    // With '2' typed, the day part is still waiting. Enter first sends Right to complete it, which
    // makes "02.01.2024", the text the validator then sees.
    typeChar(picker, '2');  // could become 20..29: waits for a second digit
    // The validator refuses "02.01.2024" and puts "03.01.2024" in its place; the editor stays open
    // showing that text, and FNoAutoAdvance is set.
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) {
        Valid = Value != "02.01.2024";
        if (!Valid) Value = "03.01.2024";
    };
    keyPress(picker, VK_RETURN);
    processPosted();
    EXPECT_TRUE(picker.Visible());
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(picker.Text(), "03.01.2024");
    EXPECT_TRUE(grid->Private().FNoAutoAdvance);
    // The second Enter commits "03.01.2024", which the validator accepts.
    keyPress(picker, VK_RETURN);
    processPosted();
    EXPECT_FALSE(picker.Visible());
    EXPECT_EQ(grid->Cells(1, 1), "03.01.2024");
}

TEST_F(DateEditors, TypedDigitsMoveOnToTheNextPartUnlessTheFormatEndsWithIt) {
    struct Case {
        TEditorType kind;
        QString format;
        QString typed;
        int moves;  // Right keys the picker sent itself
    };
    // Traced through shiftFocus: with "yyyy.MM.dd", the year and month changes each move on, but
    // the day change does not, because 'd' ends the format, giving 2. With no format, only day and
    // month changes count, so the year adds nothing.
    const Case cases[] = {
        {edDateEdit, "", "05", 1},                    // the day changed
        {edDateEdit, "", "0507", 2},                  // and then the month
        {edDateEdit, "", "05072023", 2},              // a changed year alone does not move on
        {edDateEdit, "yyyy.MM.dd", "2023", 1},        // with a format of its own it does...
        {edDateEdit, "yyyy.MM.dd", "20230705", 2},    // ...unless it is the format's last part
        {edDateEdit, "dd.MM.yyyy", "05072023", 2},
        {edTimeEdit, "", "11", 1},
    };
    for (const Case& c : cases) {
        grid->SetCells(1, 1, c.kind == edTimeEdit ? "10:30" : "15.01.2024");
        select(c.kind);
        TGridDatePicker& picker = *grid->DateTimePicker();
        picker.SetFormat(c.format);
        int moves = 0;
        // Digits are counted only when they lead the picker to send itself Right; no other key
        // here is Right.
        picker.OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { moves += Key == VK_RIGHT; };
        keyPress(*grid, VK_F2);
        processPosted();
        for (QChar ch : c.typed) {
            typeChar(picker, ch);
            processPosted();
        }
        EXPECT_EQ(moves, c.moves) << c.format.toStdString() << " " << c.typed.toStdString();
        TearDown();
        SetUp();
    }
}

// A burst of keys (a fast typist, a scanner) is queued whole before the first is handled: each
// digit still lands in the part the ones before it left the caret in, and Enter after them
// writes the date typed.
TEST_F(DateEditors, DigitsQueuedInOneBurstFillThePartsInTurn) {
    // The picker moves the caret with a direct call rather than a posted message, so a burst
    // queued before any of it is handled still fills the parts in turn.
    struct Case {
        TEditorType kind;
        QString format;
        QString typed;
        QString committed;
    };
    const Case cases[] = {
        {edDateEdit, "", "05072023", "05.07.2023"},
        {edDateEdit, "", "572023", "05.07.2023"},  // a digit no day or month goes on with completes it
        {edDateEdit, "yyyy.MM.dd", "20230705", "2023.07.05"},
        {edDateEditUpDown, "", "31122024", "31.12.2024"},
        {edTimeEdit, "", "114559", "11:45:59"},
    };
    for (const Case& c : cases) {
        grid->SetCells(1, 1, c.kind == edTimeEdit ? "10:30" : "15.01.2024");
        select(c.kind);
        TGridDatePicker& picker = *grid->DateTimePicker();
        picker.SetFormat(c.format);
        keyPress(*grid, VK_F2);
        processPosted();
        ASSERT_TRUE(picker.Visible());
        // All characters and the Enter are posted before processPosted, so the queue holds the
        // whole burst when the first key is handled.
        for (QChar ch : c.typed) PostMessage(&picker, WM_CHAR, ch.unicode());
        PostMessage(&picker, WM_KEYDOWN, VK_RETURN);
        processPosted();
        EXPECT_FALSE(grid->EditMode()) << c.typed.toStdString();
        EXPECT_EQ(grid->Cells(1, 1), c.committed) << c.format.toStdString() << " " << c.typed.toStdString();
        TearDown();
        SetUp();
    }
}

TEST_F(DateEditors, TheCalendarDropsInThePickersStyleAndMayEndTheEditOnClosing) {
    grid->SetCells(1, 1, "15.01.2024");
    TGridDatePicker& picker = *grid->DateTimePicker();
    // Weeknumbers on and ShowToday off make the calendar style MCS_WEEKNUMBERS | MCS_NOTODAY;
    // ShowTodayCircle keeps its default of true, so MCS_NOTODAYCIRCLE is not set.
    picker.SetWeeknumbers(true);
    picker.SetShowToday(false);
    // DirectDateDrop drops the calendar as the editor opens; DirectDateClose lets a click on a day
    // end the edit and write that day.
    grid->MouseActions().DirectDateDrop = true;
    grid->MouseActions().DirectDateClose = true;
    openWith(edDateEdit);
    ASSERT_TRUE(picker.DroppedDown());
    TMonthCalendar& calendar = *picker.Calendar();
    EXPECT_EQ(calendar.CalendarStyle(), unsigned(MCS_WEEKNUMBERS | MCS_NOTODAY));
    EXPECT_EQ(calendar.Width(), calendar.MinReqRect().Width() + 2);
    EXPECT_EQ(log.filter("DropDown"), QStringList{"DropDown 1,1"});
    const TRect day = calendar.DayRect(EncodeDate(2024, 1, 20));
    // The click lands a few pixels inside the day's rectangle, so it hits the 20th and not its
    // border.
    click(calendar, day.Left + 3, day.Top + 3);
    processPosted();
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), "20.01.2024");
    EXPECT_TRUE(log.contains("CloseUp 1,1"));
}

TEST_F(DateEditors, TheDateAndTimeEditorMovesOnAfterEnterAndTakesTabToTheGrid) {
    // Enter moves down a row, and goTabs lets Tab move across columns; row 2 has the same editor
    // kind, so the edit can go on there.
    grid->Navigation().AdvanceOnEnter = true;
    grid->Navigation().SetAdvanceDirection(adTopBottom);
    grid->SetOptions(grid->Options() | goTabs);
    grid->SetCells(1, 1, "15.01.2024 10:30");
    editorOf[{1, 2}] = edDateTimeEdit;
    TWinControl& picker = openWith(edDateTimeEdit);
    // An unchanged value keeps the cell text and still moves on to row 2, where the editor opens
    // again.
    keyPress(picker, VK_RETURN);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), "15.01.2024 10:30");
    EXPECT_EQ(grid->Row(), 2);
    // The editor opens on the cell reached.
    EXPECT_TRUE(grid->EditMode());
    EXPECT_TRUE(picker.Visible());
    keyPress(picker, VK_ESCAPE);

    grid->SetCells(1, 1, "15.01.2024 10:30");
    TWinControl& again = openWith(edDateTimeEdit);
    keyPress(again, VK_UP);
    // Tab writes the changed date, the 16th, and moves to column 2.
    keyPress(again, VK_TAB);
    processPosted();
    EXPECT_EQ(grid->Cells(1, 1), "16.01.2024 10:30");
    EXPECT_EQ(grid->Col(), 2);
}

// Enter and Tab validate the date and time changed; a refusal keeps the editor open on the
// validator's value, and the key does not move on.
TEST_F(DateEditors, TheDateAndTimeEditorValidatesItsValueAndARefusalKeepsItOpen) {
    grid->Navigation().AdvanceOnEnter = true;
    grid->SetOptions(grid->Options() | goTabs);
    QStringList validated;
    // The validator refuses the 16th and offers the 20th. The editor reads that text back with
    // TryStrToDateTime and shows it, and the key does not move on.
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool& Valid) {
        validated << Value;
        Valid = Value != "16.01.2024 10:30";
        if (!Valid) Value = "20.01.2024 10:30";
    };
    for (const uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_TAB)}) {
        validated.clear();
        grid->SetCells(1, 1, "15.01.2024 10:30");
        auto& picker = dynamic_cast<TGridDateTimePicker&>(openWith(edDateTimeEdit));
        keyPress(picker, VK_UP);
        keyPress(picker, key);
        processPosted();
        EXPECT_TRUE(picker.Visible()) << key;
        EXPECT_EQ(picker.CellText(), "20.01.2024 10:30") << key;
        EXPECT_EQ(grid->Col(), 1) << key;
        // The second press writes the 20th without asking the validator again, so the validator
        // sees exactly one value.
        keyPress(picker, key);
        processPosted();
        EXPECT_FALSE(picker.Visible()) << key;
        EXPECT_EQ(grid->Cells(1, 1), "20.01.2024 10:30") << key;
        // The validator's own value stands in the cell already: it is not asked again.
        EXPECT_EQ(validated, QStringList{"16.01.2024 10:30"}) << key;
        // If the key opened the editor on the next cell, Escape closes it before the next round.
        if (grid->EditMode()) keyPress(focused(), VK_ESCAPE);
    }
}

TEST_F(DateEditors, TheValueIsCommittedBeforeTheGridSortsScrollsSizesOrGoes) {
    // Column 2 holds the 17th of January 2024 and earlier days downwards; the edit of row 1
    // turns the 17th into the 18th.
    enum Action { sort, scroll, size, destroy };
    for (TEditorType kind : {edDateEdit, edDateEditUpDown, edDateTimeEdit}) {
        for (Action action : {sort, scroll, size, destroy}) {
            grid->SetRowCount(60);
            // Rows 1 to 7 of column 2 hold the 17th down to the 11th of January; Up turns row 1
            // into the 18th. The date and time kind writes the time too, 00:00, because the cell
            // held none.
            for (int r = 1; r < 8; ++r) grid->SetCells(2, r, QString("%1.01.2024").arg(18 - r));
            TWinControl& picker = openWith(kind, 2, 1);
            keyPress(picker, VK_UP);
            const QString edited = kind == edDateTimeEdit ? "18.01.2024 00:00" : "18.01.2024";
            QString written;
            // EditingDone takes the cell as it stands when the edit is committed, so written shows
            // whether the commit came before the action changed the grid.
            grid->OnEditingDone = [&](TObject*) { written = grid->Cells(2, 1); };
            switch (action) {
            case sort: grid->Sort(2, sdAscending); break;
            case scroll: grid->SetTopRow(30); break;
            case size: grid->SetRowCount(3); grid->SetRowCount(1); break;
            case destroy:
                // grid is set to null after the delete so the checks below skip the grid that is
                // gone.
                delete grid;
                grid = nullptr;
                break;
            }
            processPosted();
            EXPECT_EQ(written, edited) << kind << " " << action;
            if (grid) {
                EXPECT_FALSE(grid->EditMode()) << kind << " " << action;
                EXPECT_FALSE(picker.Visible()) << kind << " " << action;
            }
            TearDown();
            SetUp();
        }
    }
}

TEST_F(DateEditors, TheDateAndTimeEditorReportsItsWholeValue) {
    QList<TDateTime> values;
    grid->OnDateTimeChange = [&](TObject*, int, int, TDateTime Value) { values << Value; };
    grid->SetCells(1, 1, "15.01.2024 10:30");
    auto& picker = dynamic_cast<TGridDateTimePicker&>(openWith(edDateTimeEdit));
    // Up on the date part changes the day, and every event still carries the time, giving 16
    // January at 10:30.
    keyPress(picker, VK_UP);
    ASSERT_FALSE(values.isEmpty());
    TDateTime time = 0;
    TryEncodeTime(10, 30, 0, 0, time);
    for (TDateTime value : values) EXPECT_DOUBLE_EQ(value, EncodeDate(2024, 1, 16) + time);
    values.clear();
    // Up in the time part changes the hour, and every event still carries the date, giving 16
    // January at 11:30.
    keyPress(*picker.TimePart(), VK_UP);
    ASSERT_FALSE(values.isEmpty());
    TryEncodeTime(11, 30, 0, 0, time);
    for (TDateTime value : values) EXPECT_DOUBLE_EQ(value, EncodeDate(2024, 1, 16) + time);
}

}  // namespace
