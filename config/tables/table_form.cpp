/*
 * Implements the window shared by the tables. Loaded builds the frame, the row buttons, the XML
 * document and the grid, and hooks up the grid's events. FormCreate then sizes and labels the
 * window. FormShow resets every row, loads the file and records the rows as shown, and
 * Rows_Changed compares against that record when the window closes. OK runs the key-gap check and
 * the window's own checks, then writes only the rows up to the first empty key. The free helpers
 * at the end set up grid editing and fonts, and close open editors before the close question is
 * asked.
 */
#include "config/tables/table_form.h"

#include "config/tables/row_operations.h"
#include "config/tables/table_frame.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/application.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/core/exception.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/files.h"
#include "platform/xml/xml_document.h"
#include "common/buttons/lb_button.h"
#include "common/state/program_state.h"

// Grid column 0 holds the row number, so data column i sits in grid column i + 1: a Key of 1 makes
// grid column 2 the key column.
TTableForm::TTableForm(TComponent* AOwner, const TTable_Texts& Texts, const TTable_File& File_Shape, int Client_Width,
                       int Client_Height)
    : TForm(AOwner), texts_(Texts), file_(File_Shape), keyColumn_(File_Shape.Key + 1), clientWidth_(Client_Width),
      clientHeight_(Client_Height) {}

void TTableForm::Loaded() {
    const TRow_Buttons buttons = Build_Table_Frame(
        *this, *this, clientWidth_, clientHeight_, [this] { Btn_OKClick(this); },
        [this](int k) { Row_Button_Click(*this, k); });
    Btn_DelRow = buttons[0];
    Btn_InsRow = buttons[1];
    Btn_CopyRow = buttons[2];
    Btn_PasteRow = buttons[3];
    // This is registered before Close_Grid_Edits_On_Close wraps OnCloseQuery, so open edits close
    // before the discard question compares rows.
    Confirm_Discard_On_Close(*this, [this] { return Rows_Changed(); }, texts_.Leave_Question_Id);

    XML1 = new TXMLDocument(this);
    XML1->Name = "XML1";

    // The grid fills the space between the title panel and the button panel.
    const int top = P_Title->Height();
    grid_ = Build_Grid(0, top, clientWidth_, clientHeight_ - top - P_Button->Height());
    grid_->Anchors = akLeft | akTop | akRight | akBottom;
    Set_Grid_Editing(*grid_);
    // The header cells tell what each column holds.
    grid_->ShowHint = true;
    grid_->OnDblClickCell = [this](TObject* s, int r, int c) { DblClickCell(s, r, c); };
    grid_->OnKeyPress = [this](TObject* s, QChar& k) { KeyPress(s, k); };
    grid_->OnGridHint = [this](TObject* s, int r, int c, QString& h) { GridHint(s, r, c, h); };
    grid_->OnClickCell = [this](TObject* s, int r, int c) { ClickCell(s, r, c); };
    Close_Grid_Edits_On_Close(*this, {grid_});
    Buttons_Last_In_Tab_Order();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TTableForm::FormCreate(TObject*) {
    Init_Table();
    L_SW_Code->SetCaption(SW_Code);
    SetClientWidth(clientWidth_);
    SetClientHeight(clientHeight_);
    Set_Lang();
}

void TTableForm::Set_Lang() {
    Set_Table_Frame_Texts(*this, *this, {Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow}, texts_.First_Id,
                          texts_.Button_Hint_Id);
    QStringList headers;
    for (int id : texts_.Header_Ids) headers << Lang(id);
    Set_Headers(headers);
    Hint_List.clear();
    for (int id : texts_.Hint_Ids) Hint_List << Lang(id);
}

// Row 0 is the header. Every data row gets its number in grid column 0, "Y" in the first data
// column and empty text elsewhere. This needs at least one column in the shape.
void TTableForm::Reset_Rows() {
    QStringList reset;
    for (size_t c = 0; c < file_.Columns.size(); ++c) reset << QString();
    reset[0] = QStringLiteral("Y");
    for (int r = 1; r < grid_->RowCount(); ++r) {
        grid_->SetCellEx(0, r, QString::number(r));
        Set_Row_Texts(r, reset);
    }
}

void TTableForm::Load_File() {
    // Clearing first keeps a mark from an earlier showing from carrying over. A file that does not
    // exist leaves the reset rows and gives no warning.
    Unread.Clear();
    const QString file = File_Name();
    if (!FileExists(file)) return;
    TTable_Rows rows;
    TLeftovers leftovers;
    // A read failure has already been reported here, and the rows stay as Reset_Rows left them.
    if (!Read_Or_Report(Unread, file, [&] { rows = Read_Table_File(*XML1, file, file_, &leftovers); })) return;
    // This counts the data rows, without the header. With RowCount 11 and a file of 12 rows, the
    // warning names 12 against 10, and rows 1 to 10 are shown.
    const size_t shown = size_t(grid_->RowCount() - 1);
    QString problem = leftovers.Empty() ? QString() : leftovers.Report(file);
    if (rows.size() > shown) {
        problem = Too_Many_Rows_Text(file, rows.size(), shown) + (problem.isEmpty() ? QString() : QStringLiteral("\n\n") + problem);
        rows.resize(shown);
    }
    if (!problem.isEmpty()) {
        // The mark keeps the file as read, beside it, before OK writes over what the window could
        // not show.
        Unread.Mark(file);
        MessageDlg(Unread.Report(problem), mtWarning, mbOK);
    }
    for (size_t i = 0; i < rows.size(); ++i) Set_Row_Texts(int(i) + 1, rows[i]);
}

void TTableForm::FormShow(TObject*) {
    Reset_Rows();
    // The lists are filled before the file is read, because Set_Row_Texts may rely on them.
    Prepare_Show();
    Load_File();
    Do_Copy = false;
    // The rows are recorded only after loading, so loaded content alone does not count as a
    // change.
    shownRows_ = All_Rows();
}

TTable_Rows TTableForm::All_Rows() {
    TTable_Rows rows;
    // Shown_Row_Texts makes a never-clicked box and a ticked-then-unticked box compare equal.
    for (int r = 1; r < grid_->RowCount(); ++r) rows.push_back(Shown_Row_Texts(*grid_, r, Row_Texts(r)));
    return rows;
}

bool TTableForm::Rows_Changed() { return All_Rows() != shownRows_; }

TTable_Rows TTableForm::Used_Rows() {
    TTable_Rows rows;
    for (int r = 1; r < grid_->RowCount(); ++r) {
        // With keys "a", "" and "c", only the first row is returned. Check_Key_Gap stops OK before
        // such a row is lost.
        if (grid_->GetCellEx(keyColumn_, r).trimmed().isEmpty()) break;
        rows.push_back(Row_Texts(r));
    }
    return rows;
}

bool TTableForm::Check_Key_Gap() {
    return Check_Grid_Key_Gap(*grid_, keyColumn_, Row_Prefix(), Lang(texts_.Header_Ids.at(size_t(keyColumn_))));
}

void TTableForm::Btn_OKClick(TObject*) {
    if (!Check_Key_Gap() || !Controllo_dati()) return;
    try {
        // The unread file is kept before the write replaces it.
        Unread.Keep();
        Write_Table_File(*XML1, File_Name(), file_, Used_Rows());
    } catch (const std::exception& e) {
        // A failed write leaves the modal result unset, so the window stays open with its rows.
        Application->HandleException(e);
        return;
    }
    SetModalResult(mrOk);
}

QString TTableForm::Row_Prefix() const {
    // Windows that give no prefix id fall back to the untranslated text.
    return texts_.Error_Prefix_Id ? Lang(texts_.Error_Prefix_Id) : QStringLiteral("Error row ");
}

bool TTableForm::Row_Error(int Row, int Fault_Id, const QString& Suffix) const {
    MessageDlg(Row_Prefix() + QString::number(Row) + Lang(Fault_Id) + Suffix, mtError, mbOK);
    return false;
}

void TTableForm::Delete_Row(int Row) { Grid_Delete_Row(Row, *grid_); }
void TTableForm::Insert_Row(int Row) { Grid_Insert_Row(Row, *grid_, true); }
void TTableForm::Copy_Row(int Row) { Grid_Copy_Row(*grid_, Row); }

void TTableForm::Btn_DelRowClick(TObject*) {
    const int row = grid_->Row();
    if (MessageDlg(Lang(texts_.Delete_Question_Id) + QString::number(row), mtConfirmation, mbYes | mbNo) == mrYes)
        Delete_Row(row);
}

void TTableForm::Btn_InsRowClick(TObject*) { Insert_Row(grid_->Row()); }

void TTableForm::Btn_CopyRowClick(TObject*) {
    Copy_Row(grid_->Row());
    Do_Copy = true;
}

void TTableForm::Btn_PasteRowClick(TObject*) { Paste_Row(grid_->Row()); }

void TTableForm::DblClickCell(TObject*, int ARow, int ACol) { Grid_DblClick_AutoSize(*grid_, ARow, ACol); }

void TTableForm::KeyPress(TObject*, QChar& Key) { Grid_Enter_Jump(*grid_, Key); }

void TTableForm::GridHint(TObject*, int ARow, int ACol, QString& Hint) {
    Hint.clear();
    // RealColIndex maps the displayed column to its data column. Hint_List starts at column 1, so
    // column 1 takes Hint_List[0]. A missing entry gives an empty hint.
    if (ARow == 0 && ACol > 0) Hint = Hint_List.value(grid_->RealColIndex(ACol) - 1);
}

void TTableForm::ClickCell(TObject*, int ARow, int ACol) {
    // A press that grabbed the row's lower border sizes the row; it does not select it.
    if (ACol == 0 && grid_->GridState() != gsRowSizing) grid_->SelectRows(ARow, 1);
}

void Set_Grid_Editing(TExStringGrid& Grid) {
    Grid.SetOptions(Grid.Options() | goTabs);
    Grid.Navigation().TabToNextAtEnd = true;
    Grid.Navigation().AutoComboDropSize = true;
    // The tables hold plain text: a "<" in a name is no tag for the cell to show as markup or the
    // editor to drop.
    Grid.EnableHTML = false;
    Grid.EditWithTags = true;
}

bool Close_Grid_Edit(TExStringGrid& Grid) {
    if (!Grid.EditMode()) return true;
    TInplaceEdit* text = Grid.InplaceEditor();
    // Only a visible text editor is validated. Any other editor closes without a check.
    if (text && text->Visible() && !Grid.ValidateCell(EditorValue(Grid, text->MaskedText()))) {
        // As after Enter: the editor stays open on what its cell holds now.
        text->SetText(Grid.GetCurrentCell());
        return false;
    }
    // No key: the edit ends where it stands.
    uint16_t key = 0;
    Grid.DoneInplaceEdit(key, 0);
    return true;
}

void Close_Grid_Edits_On_Close(TForm& Form, std::vector<TExStringGrid*> Grids) {
    // True when every edit closed; Discard throws a refused text away and closes its edit.
    const auto closeEdits = [Grids = std::move(Grids)](bool Discard) {
        bool refused = false;
        for (TExStringGrid* grid : Grids) {
            if (Close_Grid_Edit(*grid)) continue;
            if (!Discard) {
                refused = true;
                continue;
            }
            // A discarded edit reverts to the cell's value before the editor is closed.
            CancelEditorValue(*grid);
            uint16_t key = 0;
            grid->DoneInplaceEdit(key, 0);
        }
        return !refused;
    };
    // Before the question: text typed into an open editor is a change the user may keep. OK
    // keeps the window open on a refused text; the ways out that throw changes away drop it.
    Form.OnCloseQuery = [&Form, closeEdits, ask = Form.OnCloseQuery](TObject* Sender, bool& CanClose) {
        // Only OK keeps a refused text open. Every other way out discards it.
        if (!closeEdits(Form.ModalResult() != mrOk)) {
            CanClose = false;
            return;
        }
        // The earlier close query, if any, runs only once every edit has closed.
        if (ask) ask(Sender, CanClose);
    };
    // Edits are closed again on close, discarding any refused text, in case the close query did
    // not run for this way out.
    Form.OnClose = [closeEdits](TObject*, TCloseAction&) { closeEdits(true); };
}

QStringList Shown_Row_Texts(TExStringGrid& Grid, int Row, QStringList Texts) {
    for (int i = 0; i < Texts.size(); ++i) {
        bool checked = false;
        // Only an empty text in a cell that has a check box is read as "N". Empty text in other
        // cells stays empty.
        if (Texts[i].isEmpty() && Grid.GetCheckBoxState(i + 1, Row, checked)) Texts[i] = QStringLiteral("N");
    }
    return Texts;
}

void Set_Grid_Fonts(TExStringGrid& Grid) {
    Grid.SetParentFont(false);
    for (TFont* font : {&Grid.Font(), &Grid.FixedFont()}) {
        font->SetName(QStringLiteral("Tahoma"));
        // The negative height gives the size in pixels rather than points: 11 pixels, as the
        // column widths assume.
        font->SetHeight(-11);
    }
}
