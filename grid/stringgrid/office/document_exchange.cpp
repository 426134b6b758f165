// The grid as a table of a word processor's document, through its automation server.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/office/office_calls.h"

namespace {

const QString WordID = QStringLiteral("word.application");
const QString NoWord = QStringLiteral("Word OLE server not found");

// Every cell of the grid, fixed ones included, into a table added at Range.
void writeTable(TExStringGrid& Grid, const OleVariant& Document, const OleVariant& Range) {
    // The table has the grid's rows and columns; its cells count from 1, so table cell (d, g)
    // holds grid row d - 1 of the stored column behind shown column g - 1.
    OleVariant table = Document.Get(QStringLiteral("Tables")).Call(QStringLiteral("Add"), {Range, Grid.RowCount(), Grid.ColCount()});
    // The notifications go: start with 0, one per row with the table's row number, then done with
    // -1.
    Grid.ExportNotification(esExportStart, 0);
    for (int d = 1; d <= Grid.RowCount(); ++d) {
        Grid.ExportNotification(esExportNextRow, d);
        for (int g = 1; g <= Grid.ColCount(); ++g) {
            const int col = TExStringGridPrivate::of(Grid).real(TShownCol(g - 1)).Value;
            OleVariant cell = table.Call(QStringLiteral("Cell"), {d, g}).Get(QStringLiteral("Range"));
            cell.Call(QStringLiteral("InsertAfter"), {Grid.SaveCell(col, d - 1)});
            // Left and top are the defaults in case GetCellAlignment leaves them as they are. Only
            // right and centred cells set the paragraph's Alignment; left ones keep the document's
            // own.
            TAlignment ha = taLeftJustify;
            TVAlignment va = vtaTop;
            Grid.GetCellAlignment(col, d - 1, ha, va);
            if (ha == taRightJustify) cell.Get(QStringLiteral("ParagraphFormat")).Set(QStringLiteral("Alignment"), 2);
            else if (ha == taCenter) cell.Get(QStringLiteral("ParagraphFormat")).Set(QStringLiteral("Alignment"), 1);
        }
    }
    Grid.ExportNotification(esExportDone, -1);
}

// Where the table goes: a new document, the open one, or the file FileName opened to append to.
enum class TDocTarget { NewDocument, ActiveDocument, Append };

void exportToWord(TExStringGrid& Grid, const QString& FileName, TDocTarget Target, const QString& Bookmark) {
    TBusyCursor busy(Grid);
    // created tells whether this call started the server, so it is quit only then, after success
    // or on any exception.
    bool created = false;
    OleVariant word = AttachOfficeObject(WordID, NoWord, created);
    try {
        OleVariant doc;
        OleVariant documents = word.Get(QStringLiteral("Documents"));
        // An ActiveDocument target with no document open gets a new one.
        if (Target == TDocTarget::Append) doc = documents.Call(QStringLiteral("Open"), {FileName});
        else if (Target == TDocTarget::NewDocument || documents.Get(QStringLiteral("Count")).ToInt() == 0)
            doc = documents.Call(QStringLiteral("Add"));
        else doc = word.Get(QStringLiteral("ActiveDocument"));
        doc.Set(QStringLiteral("ShowSpellingErrors"), false);

        OleVariant selection = word.Get(QStringLiteral("Selection"));
        // The grid's Caption is typed at the selection and ended with a paragraph before the table
        // is placed.
        selection.Call(QStringLiteral("TypeText"), {Grid.Caption()});
        selection.Call(QStringLiteral("TypeParaGraph"));

        OleVariant range;
        // The table goes at the start of a new or active document. On append it goes at the
        // bookmark when that exists, else in an empty range at the selection's End after a
        // paragraph is added.
        if (Target != TDocTarget::Append) range = doc.Call(QStringLiteral("Range"), {0, 0});
        else if (!Bookmark.isEmpty() && doc.Get(QStringLiteral("Bookmarks")).Call(QStringLiteral("Exists"), {Bookmark}).ToBool())
            range = doc.Call(QStringLiteral("Goto"), {-1, OleVariant(), OleVariant(), Bookmark});
        else {
            doc.Get(QStringLiteral("Paragraphs")).Call(QStringLiteral("Add"));
            word.Get(QStringLiteral("Selection")).Call(QStringLiteral("Goto"), {3, -1});
            const OleVariant end = word.Get(QStringLiteral("Selection")).Get(QStringLiteral("End"));
            range = doc.Call(QStringLiteral("Range"), {end, end});
        }
        writeTable(Grid, doc, range);
        // Every target is saved as FileName, so an appended file is written back in place.
        doc.Call(QStringLiteral("SaveAs"), {FileName});
    } catch (...) {
        if (created) word.Call(QStringLiteral("Quit"));
        throw;
    }
    if (created) word.Call(QStringLiteral("Quit"));
}

}  // namespace

void TExStringGrid::SaveToDOC(const QString& FileName, bool CreateNewDocument) {
    // With CreateNewDocument false, the table is written into the active document.
    exportToWord(*this, FileName, CreateNewDocument ? TDocTarget::NewDocument : TDocTarget::ActiveDocument, QString());
}

void TExStringGrid::AppendToDoc(const QString& FileName, const QString& Bookmark) {
    exportToWord(*this, FileName, TDocTarget::Append, Bookmark);
}
