// Enter, Escape and Tab leaving every kind of cell editor, as the window system sends them: the
// key-down with its character after it and the key-up where the keyboard then is. Each is heard
// once by the grid's key events, by the editor or the grid as the editor's rules name it, and
// never reaches the window's default or cancel button.
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/inplace/typed_burst.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/keyboard.h"

namespace {

// A window button that takes Enter (the default) or Escape (the cancel) and counts them.
class WindowButton : public TWinControl {
public:
    WindowButton(TComponent* AOwner, uint16_t Key) : TWinControl(AOwner), key_(Key) {}
    int clicks = 0;
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_DIALOGKEY && m.WParam == key_) {
            ++clicks;
            m.Result = 1;
            return;
        }
        TWinControl::WndProc(m);
    }

private:
    uint16_t key_;
};

class LeavingKeys : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        grid->SetOptions(grid->Options() | goTabs);
        grid->OnGetEditorType = [this](TObject*, int, int, TEditorType& AEditor) {
            AEditor = kind;
            if (kind == edComboEdit || kind == edComboList) {
                grid->ClearComboString();
                for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
            }
        };
        defaultButton = new WindowButton(form, VK_RETURN);
        defaultButton->SetParent(form);
        cancelButton = new WindowButton(form, VK_ESCAPE);
        cancelButton->SetParent(form);
        const auto sender = [this](TObject* Sender) {
            if (Sender == grid) return QStringLiteral("grid");
            return Sender == editor ? QStringLiteral("editor") : QStringLiteral("other");
        };
        grid->OnKeyDown = [this, sender](TObject* Sender, uint16_t& Key, TShiftState) {
            if (Key == pressed) heard << "KeyDown " + sender(Sender);
        };
        grid->OnKeyPress = [this, sender](TObject* Sender, QChar& Key) {
            if (Key == character) heard << "KeyPress " + sender(Sender);
        };
    }

    // Opens the editor of kind on cell (2, 3) by F2.
    void open(TEditorType Kind) {
        kind = Kind;
        grid->SetCol(2);
        grid->SetRow(3);
        grid->SetFocus();
        keyPress(*grid, VK_F2);
        processPosted();
    }

    // Opens the editor of kind on cell (2, 3) and leaves it with key.
    void leave(TEditorType Kind, uint16_t Key, QChar Character) {
        open(Kind);
        editor = grid->EditCtrl() ? grid->EditCtrl() : &focused();
        heard.clear();
        pressed = Key;
        character = Character;
        keyDown(focused(), Key, 0, QString(Character));
        keyUp(focused(), Key);
        processPosted();
        pressed = 0;
        character = QChar();
    }

    // Takes the Tab option off and puts a focusable edit after the grid, where Tab moves on to.
    TEdit* tabOutOfTheGrid() {
        grid->SetOptions(grid->Options() & ~goTabs);
        auto* next = new TEdit(form);
        next->SetParent(form);
        next->TabStop = true;
        form->Show();
        return next;
    }

    TEditorType kind = edNormal;
    WindowButton* defaultButton = nullptr;
    WindowButton* cancelButton = nullptr;
    TWinControl* editor = nullptr;
    uint16_t pressed = 0;
    QChar character;
    QStringList heard;
};

TEST_F(LeavingKeys, EveryEditorHearsEachLeavingKeyOnce) {
    // The combo and the drop-down editors report a typed character as theirs; the others hand
    // it to the grid.
    struct Case {
        TEditorType kind;
        const char* name;
        bool editorSends;
    };
    const Case kinds[] = {
        {edNormal, "text", false},
        {edComboEdit, "combo", true},
        {edComboList, "combo list", true},
        {edSpinEdit, "spin", false},
        {edCheckBox, "check box", false},
        {edEditBtn, "edit button", false},
        {edUnitEditBtn, "unit", false},
        {edDateEdit, "date", false},
        {edTimeEdit, "time", false},
        {edDateTimeEdit, "date and time", false},
        {edButton, "button", false},
        {edTrackbarDropDown, "track bar", true},
        {edMemoDropDown, "memo", true},
        {edCalculatorDropDown, "calculator", true},
        {edTimePickerDropDown, "time picker", true},
        {edDetailDropDown, "detail picker", true},
        {edGridDropDown, "grid drop-down", true},
        {edColorPickerDropDown, "colour picker", true},
        {edImagePickerDropDown, "image picker", true},
        {edExGridDropDown, "string grid drop-down", true},
    };
    struct Key {
        uint16_t key;
        QChar character;
        const char* name;
    };
    const Key keys[] = {{VK_RETURN, QChar('\r'), "Enter"}, {VK_ESCAPE, QChar(0x1B), "Escape"}, {VK_TAB, QChar('\t'), "Tab"}};
    for (const Case& c : kinds) {
        for (const Key& k : keys) {
            const QString what = QStringLiteral("%1, %2").arg(c.name, k.name);
            leave(c.kind, k.key, k.character);
            if (k.key != VK_TAB) {
                EXPECT_FALSE(grid->EditMode()) << what.toStdString();
                EXPECT_TRUE(grid->Focused()) << what.toStdString();
            }
            const QString press = c.editorSends ? QStringLiteral("KeyPress editor") : QStringLiteral("KeyPress grid");
            if (k.key == VK_TAB) {
                // Tab moves on through the grid's Tab step, which hears it as a key; the editor
                // open on the next cell may hear its character.
                EXPECT_EQ(heard.count("KeyDown grid"), 1) << what.toStdString();
                const QStringList presses = heard.filter("KeyPress");
                EXPECT_LE(presses.size(), 1) << what.toStdString();
                for (const QString& p : presses) EXPECT_EQ(p, press) << what.toStdString();
            } else {
                EXPECT_EQ(heard, QStringList{press}) << what.toStdString();
            }
            EXPECT_EQ(grid->Col(), k.key == VK_TAB ? 3 : 2) << what.toStdString();
            EXPECT_EQ(defaultButton->clicks, 0) << what.toStdString();
            EXPECT_EQ(cancelButton->clicks, 0) << what.toStdString();
            defaultButton->clicks = cancelButton->clicks = 0;
            grid->SetCol(2);
        }
    }
}

TEST_F(LeavingKeys, EscapeOnACellThatAlwaysShowsItsEditorClosesItAsItsRulesSay) {
    // The grid keeps an editor open on a cell that always shows one. The editors that close where
    // they stand on Escape leave it to the grid taking the focus, which shows the editor again;
    // those that close as by any leaving key hold that off. Either way the cell keeps its text.
    grid->Navigation().AlwaysEdit = true;
    grid->OnHasComboBox = [](TObject*, int, int, bool& Has) { Has = true; };
    struct Case {
        TEditorType kind;
        const char* name;
        bool shownAgain;
    };
    const Case kinds[] = {
        {edComboList, "combo list", true},     {edComboEdit, "combo", true},
        {edTrackbarDropDown, "track bar", true}, {edCheckBox, "check box", true},
        {edDateTimeEdit, "date and time", true}, {edButton, "button", true},
        {edSpinEdit, "spin", false},           {edEditBtn, "edit button", false},
        {edUnitEditBtn, "unit", false},        {edDateEdit, "date", false},
    };
    for (const Case& c : kinds) {
        kind = c.kind;
        grid->SetCol(2);
        grid->SetRow(3);
        grid->SetFocus();
        if (!grid->EditMode()) keyPress(*grid, VK_F2);
        processPosted();
        ASSERT_TRUE(grid->EditMode()) << c.name;
        keyDown(focused(), VK_ESCAPE, 0, QString(QChar(0x1B)));
        keyUp(focused(), VK_ESCAPE);
        processPosted();
        EXPECT_EQ(grid->Col(), 2) << c.name;
        EXPECT_EQ(grid->Cells(2, 3), "2:3") << c.name;
        EXPECT_EQ(grid->EditMode(), c.shownAgain) << c.name;
        EXPECT_EQ(cancelButton->clicks, 0) << c.name;
        // The next case opens its own kind.
        TExStringGridPrivate::of(*grid).hideInplaceEdit();
        grid->SetCol(0);
    }
}

// Tab handed on to the window while the grid takes no Tab itself moves the focus on at once:
// keys typed in one burst behind it go to the next control, not to an editor they would open
// again on the cell just left.
TEST_F(LeavingKeys, KeysTypedInOneBurstBehindTabWithoutTheTabOptionGoToTheNextControl) {
    QStringList validated;
    grid->OnCellValidate = [&validated](TObject*, int, int, QString& Value, bool&) { validated << Value; };
    TEdit* next = tabOutOfTheGrid();
    const TEditorType kinds[] = {edNormal,      edComboEdit,      edSpinEdit,    edEditBtn,
                                 edUnitEditBtn, edDetailDropDown, edGridDropDown};
    for (const TEditorType k : kinds) {
        SCOPED_TRACE(int(k));
        grid->SetCells(2, 3, "7");
        open(k);
        ASSERT_TRUE(grid->EditMode());
        next->SetText(QString());
        validated.clear();
        queueTyped("9\t56");
        processPosted();
        EXPECT_FALSE(grid->EditMode());
        // The digit before the Tab reached the cell (after its text, or over it where the
        // editor selects it all), validated before the Tab left; the ones behind it did not.
        const QString cell = grid->Cells(2, 3);
        EXPECT_TRUE(cell == "79" || cell == "9") << cell.toStdString();
        EXPECT_TRUE(validated.contains(cell)) << validated.join(',').toStdString();
        EXPECT_TRUE(next->Focused());
        EXPECT_EQ(next->Text(), "56");
    }
}

// An editor left by Escape or Enter tells the grid its character, and the combo its OnReturnKey,
// before the keys typed behind it in one burst, which open the editor again on the cell.
TEST_F(LeavingKeys, ALeavingKeyIsHeardBeforeTheKeysTypedBehindIt) {
    QStringList order;
    grid->OnKeyPress = [&](TObject*, QChar& Key) {
        if (Key == QChar(0x1B)) order << QStringLiteral("Escape");
        else if (Key == QChar('\r')) order << QStringLiteral("Enter");
        else order << QString(Key);
    };
    grid->Combobox()->OnReturnKey = [&](TObject*) { order << QStringLiteral("Return"); };
    TTestLink link(nullptr);
    grid->EditLink = &link;
    // Enter in the rich edit starts a new line.
    const std::vector<TEditorType> escapeKinds{edNormal,    edSpinEdit,  edEditBtn,      edRichEdit,      edCustom,
                                               edComboEdit, edComboList, edMemoDropDown, edExGridDropDown};
    const std::vector<TEditorType> enterKinds{edNormal,    edSpinEdit,     edEditBtn,       edComboEdit,
                                              edComboList, edMemoDropDown, edExGridDropDown};
    for (const char* leaving : {"Escape", "Enter"}) {
        const bool enter = leaving == std::string("Enter");
        for (const TEditorType k : enter ? enterKinds : escapeKinds) {
            SCOPED_TRACE(std::string(leaving) + " " + std::to_string(int(k)));
            grid->SetCells(2, 3, "7");
            open(k);
            ASSERT_TRUE(grid->EditMode());
            order.clear();
            queueTyped(enter ? QStringLiteral("\r5") : QStringLiteral("\x1b" "5"));
            processPosted();
            QStringList expected{leaving};
            if (enter && (k == edComboEdit || k == edComboList)) expected << "Return";
            EXPECT_EQ(order, expected << "5");
            EXPECT_TRUE(grid->EditMode());
            TExStringGridPrivate::of(*grid).hideInplaceEdit();
        }
    }
    grid->EditLink = nullptr;
}

// A Tab no editor claims (no Tab option, no validation) is the window's, in every kind of editor:
// it moves the focus on at once, the edit ends with what was typed (over the text where the editor
// selects it all as it opens), and keys typed behind it go to the next control.
TEST_F(LeavingKeys, ATabTheGridDoesNotTakeMovesTheFocusOn) {
    TEdit* next = tabOutOfTheGrid();
    const struct {
        TEditorType kind;
        const char* name;
        const char* typed;
        const char* cell;
    } cases[] = {
        {edNormal, "text", "9", "79"},
        {edSpinEdit, "spin", "9", "9"},
        {edComboEdit, "combo", "9", "79"},
        {edComboList, "combo list", "b", "blue"},
        {edCheckBox, "check box", "", "7"},
        {edEditBtn, "edit button", "9", "9"},
        {edUnitEditBtn, "unit", "9", "9"},
        {edDateEdit, "date", "", "7"},
        {edButton, "button", "", "7"},
        {edTrackbarDropDown, "track bar", "9", "9"},
        {edMemoDropDown, "memo", "9", "9"},
        {edCalculatorDropDown, "calculator", "9", "9.00"},
        {edTimePickerDropDown, "time picker", "", "7"},
        {edDetailDropDown, "detail picker", "9", "9"},
        {edGridDropDown, "grid drop-down", "9", "9"},
        {edColorPickerDropDown, "colour picker", "", "7"},
        {edImagePickerDropDown, "image picker", "", "7"},
        {edExGridDropDown, "string grid drop-down", "9", "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetCells(2, 3, "7");
        open(c.kind);
        ASSERT_TRUE(grid->EditMode());
        next->SetText(QString());
        queueTyped(QString::fromLatin1(c.typed) + "\t56");
        processPosted();
        EXPECT_FALSE(grid->EditMode());
        EXPECT_EQ(grid->Cells(2, 3), c.cell);
        EXPECT_TRUE(next->Focused());
        EXPECT_EQ(next->Text(), "56");
        EXPECT_EQ(grid->Col(), 2);
        // A case that failed leaves no editor open for the next.
        TExStringGridPrivate::of(*grid).hideInplaceEdit();
    }
}

// From an open list or a picker's open pop-up as well: a Tab the grid does not take closes it,
// keeping what the field shows, and moves on; the edit ends. (A pop-up that holds the keyboard
// itself, a track bar's or a memo's, takes its Tab as its own.)
TEST_F(LeavingKeys, ATabTheGridDoesNotTakeClosesAnOpenListAndMovesOn) {
    TEdit* next = tabOutOfTheGrid();
    const struct {
        TEditorType kind;
        const char* name;
    } cases[] = {{edComboEdit, "combo"},
                 {edComboList, "combo list"},
                 {edColorPickerDropDown, "colour picker"},
                 {edImagePickerDropDown, "image picker"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetCells(2, 3, "7");
        open(c.kind);
        ASSERT_TRUE(grid->EditMode());
        auto* editor = grid->EditCtrl();
        keyDown(*editor, VK_DOWN, ssAlt);
        keyUp(*editor, VK_DOWN);
        processPosted();
        next->SetText(QString());
        queueTyped("\t56");
        processPosted();
        EXPECT_FALSE(grid->EditMode());
        EXPECT_FALSE(editor->Visible());
        if (auto* dropDown = dynamic_cast<TExCustomDropDown*>(editor)) EXPECT_FALSE(dropDown->DroppedDown());
        else EXPECT_FALSE(grid->Combobox()->DroppedDown());
        EXPECT_EQ(grid->Cells(2, 3), "7");
        EXPECT_TRUE(next->Focused());
        EXPECT_EQ(next->Text(), "56");
        TExStringGridPrivate::of(*grid).hideInplaceEdit();
    }
}

}  // namespace
