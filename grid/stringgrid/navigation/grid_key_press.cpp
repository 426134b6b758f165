// The grid's character keys: Escape restores an edit, Enter advances, typing on a sorted grid
// jumps to the first row that starts with what was typed (IncrSearchText).
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/inplace_edit.h"

// LastRow: the last row the keys step onto; a footer row below it never becomes current.
static void incrementalJump(TExStringGrid& Grid, TExStringGridPrivate& p, QChar Key, int LastRow) {
    QString& text = Grid.IncrSearchText;
    if (Grid.Navigation().AutoGotoIncremental) {
        if (Key == QChar('\b')) text.chop(1);
        else text += Key;
        p.SearchTics = 0;
    } else {
        text = Key;
    }
    const int row = Grid.Search(text.toUpper());
    // The search reaches the footer rows too.
    if (row < 0 || row > LastRow) text.clear();
    else Grid.SetRow(row);
}

void TExStringGrid::KeyPress(QChar& Key) { p->charKey(Key, TKeySource::Grid); }

void TExStringGrid::CharFromEditor(QChar& Key) { p->charKey(Key, TKeySource::TextEditor); }

void TExStringGridPrivate::charKey(QChar& Key, TKeySource From) {
    TNavigation& nav = *Navigation;
    if (Key == QChar(0x1B)) {
        if ((q.Options() & goEditing) && (Editing.onCell() || Editing.AwaitsValidation)) q.RestoreEditCell();
        q.OnKeyPress(&q, Key);
        Key = QChar();
        return;
    }
    const bool enter = Key == QChar('\r');
    if (enter && !nav.AdvanceOnEnter && !q.IsEditable(q.Col(), q.Row())) {
        q.OnKeyPress(&q, Key);
        Key = QChar();
        return;
    }
    const bool fromEditor = From == TKeySource::TextEditor;
    const bool controlCell = isControlCell(currentCol(), currentRow());
    if (enter && (fromEditor || controlCell)) {
        // An open edit goes on at a control cell reached; the text editor opens again through
        // the platform grid's Enter toggle below.
        const TAfterAdvance then = Editing.onCell() ? TAfterAdvance::OpenControlCell : TAfterAdvance::Nothing;
        q.AdvanceCell(q.Col(), q.Row(), {.Then = then});
        if (!nav.AdvanceAutoEdit || controlCell) {
            q.OnKeyPress(&q, Key);
            if (nav.AdvanceAutoEdit && nav.AdvanceOnEnter) q.ShowInplaceEdit();
            Key = QChar();
            return;
        }
    }
    if (!(q.Options() & goEditing) && nav.AutoGotoWhenSorted) incrementalJump(q, *this, Key, q.LastKeyRow());
    q.TBaseGrid::KeyPress(Key);
    if (Key.isNull()) return;
    if (enter) {
        // Enter toggles the editor: it closes, or opens on the cell the advance reached.
        const bool mayEdit = (q.Options() & goEditing) || fromEditor;
        TInplaceEdit* text = q.InplaceEditor();
        if (mayEdit && !(q.Options() & goAlwaysShowEditor)) q.SetEditorMode(!(text && text->Visible()));
        Key = QChar();
        return;
    }
    // The character that starts an edit is typed into the control the edit opens.
    const bool starts = (q.Options() & goEditing) && !Editing.onCell() && (Key == QChar('\b') || Key.unicode() >= 0x20);
    if (starts) FStartEditChar = Key;
}
