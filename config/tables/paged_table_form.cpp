/*
 * Runs a configuration window whose tables sit on tab pages, with one column grid per TTable_Page.
 * Loaded builds the button frame, the page control, the sheets and the grids, and hooks the grid
 * events. FormCreate sizes the grids and sets the texts. Each FormShow resets every grid, reads
 * the file into it through Read_Table_Groups, and snapshots all rows in shownRows_. Rows_Changed
 * compares against that snapshot to decide whether closing asks to discard changes. OK checks key
 * gaps and Controllo_dati, then writes each page's used rows, restricted to its stored columns.
 * Grid events are routed back to their page by Page_Of.
 */
#include "config/tables/paged_table_form.h"

#include "config/tables/row_operations.h"
#include "config/tables/table_form.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/controls/application.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panel.h"
#include "platform/core/exception.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/files.h"
#include "platform/xml/xml_document.h"
#include "common/buttons/lb_button.h"
#include "common/state/program_state.h"

TPagedTableForm::TPagedTableForm(TComponent* AOwner, const TPaged_Texts& Texts, const TTable_Groups_File& File_Shape,
                                 std::vector<TTable_Page> Pages, int Client_Width, int Client_Height,
                                 bool Enable_Column, const char* Font_Name)
    : TForm(AOwner), texts_(Texts), file_(File_Shape), pages_(std::move(Pages)), clientWidth_(Client_Width),
      clientHeight_(Client_Height), enableColumn_(Enable_Column), fontName_(Font_Name), hints_(pages_.size()) {
    // A page without Stored maps its attributes to grid columns 1 to n in order. For example,
    // columns 0 to 4 give Stored {1, 2, 3, 4}.
    for (TTable_Page& page : pages_)
        if (page.Stored.empty())
            for (int c = 1; c < int(page.Columns.size()); ++c) page.Stored.push_back(c);
}

void TPagedTableForm::Loaded() {
    const TRow_Buttons buttons = Build_Table_Frame(
        *this, *this, clientWidth_, clientHeight_, [this] { Btn_OKClick(this); },
        [this](int k) { Row_Button_Click(*this, k); }, fontName_);
    // Build_Table_Frame returns the four row buttons in the order delete, insert, copy, paste.
    // Set_Lang passes them back in that same order.
    Btn_DelRow = buttons[0];
    Btn_InsRow = buttons[1];
    Btn_CopyRow = buttons[2];
    Btn_PasteRow = buttons[3];
    // Closing asks Discard_Question_Id only when Rows_Changed reports a difference from what the
    // window showed.
    Confirm_Discard_On_Close(*this, [this] { return Rows_Changed(); }, Discard_Question_Id);

    XML1 = new TXMLDocument(this);
    XML1->Name = "XML1";

    const int top = P_Title->Height();
    // The page control fills the height between the title panel and the button panel:
    // clientHeight_ minus both panels' heights.
    PageControl1 = Place_Control<TPageControl>(*this, this, "PageControl1", 0, top, clientWidth_,
                                               clientHeight_ - top - P_Button->Height());
    PageControl1->Anchors = akLeft | akTop | akRight | akBottom;
    for (const TTable_Page& page : pages_) {
        auto* sheet = new TTabSheet(this);
        sheet->Name = QString::fromLatin1(page.Sheet_Name);
        sheet->SetPageControl(PageControl1);
        auto* grid = Place_Control<TExColumnGrid>(*this, sheet, page.Grid_Name, 0, 0, sheet->Width(), sheet->Height());
        grid->Anchors = akLeft | akTop | akRight | akBottom;
        Set_Grid_Columns(*grid, page.Columns);
        Set_Grid_Fonts(*grid);
        Set_Grid_Editing(*grid);
        // The header cells tell what each column holds.
        grid->ShowHint = !page.Hint_Ids.empty();
        // Every grid shares these handlers. Each receives its grid as the sender, and Page_Of
        // turns that back into a page index.
        grid->OnDblClickCell = [this](TObject* s, int r, int c) { DblClickCell(s, r, c); };
        grid->OnKeyPress = [this](TObject* s, QChar& k) { KeyPress(s, k); };
        grid->OnGridHint = [this](TObject* s, int r, int c, QString& h) { GridHint(s, r, c, h); };
        sheets_.push_back(sheet);
        grids_.push_back(grid);
    }
    Close_Grid_Edits_On_Close(*this, std::vector<TExStringGrid*>(grids_.begin(), grids_.end()));
    Buttons_Last_In_Tab_Order();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TPagedTableForm::FormCreate(TObject*) {
    // Each grid gets its header row plus the page's data rows before the first showing.
    for (int p = 0; p < Page_Count(); ++p) Set_Data_Rows(p, pages_[size_t(p)].Rows);
    L_SW_Code->SetCaption(SW_Code);
    SetClientWidth(clientWidth_);
    SetClientHeight(clientHeight_);
    PageControl1->SetActivePage(sheets_.front());
    Set_Lang();
}

void TPagedTableForm::Set_Lang() {
    Set_Table_Frame_Texts(*this, *this, {Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow}, texts_.First_Id,
                          texts_.Button_Hint_Id);
    for (int p = 0; p < Page_Count(); ++p) {
        const TTable_Page& page = pages_[size_t(p)];
        sheets_[size_t(p)]->SetCaption(Lang(page.Tab_Id));
        TGridColumnCollection& columns = grids_[size_t(p)]->Columns();
        // Stops at the shorter of Header_Ids and the grid's columns, so columns beyond Header_Ids
        // keep their earlier headers.
        for (int c = 0; c < int(page.Header_Ids.size()) && c < columns.Count(); ++c)
            columns.Items(c)->SetHeader(Lang(page.Header_Ids[size_t(c)]));
        // The hints are rebuilt on each call, so a change of language replaces them rather than
        // appending.
        QStringList& hints = hints_[size_t(p)];
        hints.clear();
        for (int id : page.Hint_Ids) hints << Lang(id);
    }
}

// ActivePageIndex can be -1 when no page is active; clamping to 0 keeps the result usable as an
// index into grids_.
int TPagedTableForm::Active_Page() const { return std::max(0, PageControl1->ActivePageIndex()); }

int TPagedTableForm::Page_Of(TObject* Sender) const {
    for (int p = 0; p < Page_Count(); ++p)
        if (Sender == grids_[size_t(p)]) return p;
    return -1;
}

void TPagedTableForm::Set_Data_Rows(int Page, int Rows) {
    pages_[size_t(Page)].Rows = Rows;
    // Adds 1 for the header row. Later loops read RowCount, so they follow this count.
    grids_[size_t(Page)]->SetRowCount(Rows + 1);
}

void TPagedTableForm::Fill_Positions(int Page, int Col, int Size) {
    QStringList items;
    items.reserve(Size);
    // Size 3 gives the items "0", "1", "2"; Size 0 gives an empty list.
    for (int i = 0; i < Size; ++i) items << QString::number(i);
    grids_[size_t(Page)]->Columns().Items(Col)->ComboItems().Assign(items);
}

void TPagedTableForm::Reset_Rows(int Page) {
    TExColumnGrid& grid = *grids_[size_t(Page)];
    const int columns = int(pages_[size_t(Page)].Columns.size());
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.SetCellEx(0, r, QString::number(r));
        for (int c = 1; c < columns; ++c)
            grid.SetCellEx(c, r, c == 1 && enableColumn_ ? QStringLiteral("Y") : QString());
    }
}

void TPagedTableForm::Load_File() {
    Unread.Clear();
    const QString file = File_Name();
    // A missing file leaves the reset rows as they are, with no message and with Unread cleared.
    if (!FileExists(file)) return;
    TTable_Groups_Read read;
    if (!Read_Or_Report(Unread, file, [&] { read = Read_Table_Groups(*XML1, file, file_); })) return;
    QString problem = read.Error;
    for (int p = 0; p < Page_Count(); ++p) {
        TTable_Rows& rows = read.Rows[size_t(p)];
        const TTable_Page& page = pages_[size_t(p)];
        const size_t shown = size_t(page.Rows);
        // Extra rows are dropped, and only the first problem found is kept. For example, 60 rows
        // read for a page of 50 lose the last 10 and give the too-many-rows text.
        if (rows.size() > shown) {
            if (problem.isEmpty()) problem = Too_Many_Rows_Text(file, rows.size(), shown);
            rows.resize(shown);
        }
        TExColumnGrid& grid = *grids_[size_t(p)];
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r = int(i) + 1;
            // Attribute a goes to grid column Stored[a]. A short row leaves cells empty through
            // value(), and Unstored_Read fills the fixed texts of the columns that are not stored.
            for (size_t a = 0; a < page.Stored.size(); ++a) grid.SetCellEx(page.Stored[a], r, rows[i].value(int(a)));
            for (const auto& [column, text] : page.Unstored_Read) grid.SetCellEx(column, r, QString::fromLatin1(text));
        }
    }
    // The leftovers report follows any read problem after a blank line, so both appear in one
    // warning.
    if (!read.Leftovers.Empty()) problem += (problem.isEmpty() ? QString() : QStringLiteral("\n\n")) + read.Leftovers.Report(file);
    if (problem.isEmpty()) return;
    // The file is marked only when something was lost or dropped; OK's Unread.Keep acts on this
    // mark.
    Unread.Mark(file);
    MessageDlg(Unread.Report(problem), mtWarning, mbOK);
}

void TPagedTableForm::FormShow(TObject*) {
    // Prepare_Show runs first so that limits, layout and lists are in place. Set_Data_Rows then
    // reapplies each page's row count before the rows are reset.
    Prepare_Show();
    for (int p = 0; p < Page_Count(); ++p) {
        Set_Data_Rows(p, pages_[size_t(p)].Rows);
        Reset_Rows(p);
    }
    if (First_Page_On_Show) PageControl1->SetActivePage(sheets_.front());
    Load_File();
    After_Load();
    Copied_Page = -1;
    // The snapshot is taken after loading and After_Load, so what the file and After_Load put in
    // the grids does not count as a change.
    shownRows_ = All_Rows();
}

std::vector<TTable_Rows> TPagedTableForm::All_Rows() const {
    std::vector<TTable_Rows> pages;
    for (int p = 0; p < Page_Count(); ++p) {
        TTable_Rows& rows = pages.emplace_back();
        TExColumnGrid& grid = *grids_[size_t(p)];
        // Each row is compared as Shown_Row_Texts makes it from the grid and its column 1 to n
        // texts.
        for (int r = 1; r < grid.RowCount(); ++r) rows.push_back(Shown_Row_Texts(grid, r, Row_Texts(p, r)));
    }
    return pages;
}

QStringList TPagedTableForm::Row_Texts(int Page, int Row) const {
    TExColumnGrid& grid = *grids_[size_t(Page)];
    QStringList texts;
    for (int c = 1; c < int(pages_[size_t(Page)].Columns.size()); ++c) texts << grid.GetCellEx(c, Row);
    return texts;
}

bool TPagedTableForm::Rows_Changed() const { return All_Rows() != shownRows_; }

TTable_Rows TPagedTableForm::Used_Rows(int Page) const {
    TExColumnGrid& grid = *grids_[size_t(Page)];
    const TTable_Page& page = pages_[size_t(Page)];
    TTable_Rows rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        // Rows after the first empty key are left out. This is why OK checks for key gaps before
        // it uses these rows.
        if (grid.GetCellEx(page.Key, r).trimmed().isEmpty()) break;
        rows.push_back(Row_Texts(Page, r));
    }
    return rows;
}

QString TPagedTableForm::Row_Prefix() const { return Lang(texts_.Error_Prefix_Id); }

bool TPagedTableForm::Report(const std::optional<TRow_Fault>& Fault) const {
    if (!Fault) return true;
    // Row 0 means the whole table and gets no prefix. Row 3, for example, shows the prefix text
    // followed by 3.
    const QString prefix = Fault->Row > 0 ? Row_Prefix() + QString::number(Fault->Row) : QString();
    MessageDlg(prefix + Lang(Fault->Text_Id) + Fault->Suffix, mtError, mbOK);
    return false;
}

void TPagedTableForm::Btn_OKClick(TObject*) {
    for (int p = 0; p < Page_Count(); ++p) {
        const TTable_Page& page = pages_[size_t(p)];
        // Pages are checked in order. The first page with a gap is brought to the front and OK
        // stops there; Header_Ids.at throws if Key has no header id.
        if (!Check_Grid_Key_Gap(*grids_[size_t(p)], page.Key, Row_Prefix(),
                                Lang(page.Header_Ids.at(size_t(page.Key))))) {
            PageControl1->SetActivePage(sheets_[size_t(p)]);
            return;
        }
    }
    if (!Controllo_dati()) return;
    std::vector<TTable_Rows> groups;
    for (int p = 0; p < Page_Count(); ++p) {
        const TTable_Page& page = pages_[size_t(p)];
        TTable_Rows& stored = groups.emplace_back();
        for (const QStringList& row : Used_Rows(p)) {
            QStringList cells;
            // Row texts start at grid column 1, so column c is at index c - 1. For example, Stored
            // {1, 3} writes row[0] and row[2].
            for (int column : page.Stored) cells << row.value(column - 1);
            stored.push_back(cells);
        }
    }
    try {
        // The unreadable file is kept before the write replaces it.
        Unread.Keep();
        Write_Table_Groups(*XML1, File_Name(), file_, groups);
    } catch (const std::exception& e) {
        // On a failed write the error is shown and no modal result is set, so the window stays
        // open with its rows.
        Application->HandleException(e);
        return;
    }
    SetModalResult(mrOk);
}

void TPagedTableForm::Btn_DelRowClick(TObject*) {
    TExColumnGrid& grid = Grid(Active_Page());
    const int row = grid.Row();
    // The question text is followed by the current row number.
    if (MessageDlg(Lang(texts_.Delete_Question_Id) + QString::number(row), mtConfirmation, mbYes | mbNo) == mrYes)
        Grid_Delete_Row(row, grid);
}

void TPagedTableForm::Btn_InsRowClick(TObject*) {
    TExColumnGrid& grid = Grid(Active_Page());
    Grid_Insert_Row(grid.Row(), grid, enableColumn_);
}

void TPagedTableForm::Btn_CopyRowClick(TObject*) {
    TExColumnGrid& grid = Grid(Active_Page());
    Grid_Copy_Row(grid, grid.Row());
    Copied_Page = Active_Page();
}

void TPagedTableForm::Btn_PasteRowClick(TObject*) {
    TExColumnGrid& grid = Grid(Active_Page());
    // The flag is true only when the copy came from the active page. Since FormShow sets
    // Copied_Page to -1, it stays false until a copy is made in this showing.
    Grid_Paste_Row(grid, grid.Row(), Copied_Page == Active_Page());
}

void TPagedTableForm::DblClickCell(TObject* Sender, int ARow, int ACol) {
    const int page = Page_Of(Sender);
    if (page >= 0) Grid_DblClick_AutoSize(Grid(page), ARow, ACol);
}

void TPagedTableForm::KeyPress(TObject* Sender, QChar& Key) {
    const int page = Page_Of(Sender);
    if (page >= 0) Grid_Enter_Jump(Grid(page), Key);
}

void TPagedTableForm::GridHint(TObject* Sender, int ARow, int ACol, QString& Hint) {
    const int page = Page_Of(Sender);
    // Hints belong only to header cells of data columns. RealColIndex maps the displayed column to
    // the real one, and value() gives an empty hint past the list.
    if (page < 0 || ARow != 0 || ACol < 1) return;
    Hint = hints_[size_t(page)].value(Grid(page).RealColIndex(ACol) - 1);
}
