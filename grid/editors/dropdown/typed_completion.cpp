#include "grid/editors/dropdown/typed_completion.h"

#include "grid/editors/dropdown/ex_custom_dropdown.h"

namespace {

// Writes Value between the edit's prefix and suffix as they stand.
void setValueDirect(TExCustomDropDown& Edit, const QString& Value) {
    const QString text = Edit.EditText();
    const int start = Edit.ValueStart();
    const QString tail = text.mid(start + Edit.Text().size());
    Edit.SetTextDirect(text.left(start) + Value + tail);
}

}  // namespace

int CompleteTypedStart(TExCustomDropDown& Edit, int Count, const std::function<QString(int)>& Entry,
                       const std::function<QString(int)>& Upper, bool MatchCase, int& Typed) {
    const QString value = Edit.Text();
    const int start = Edit.ValueStart();
    // A caret in the prefix has typed nothing of the value; one in the suffix all of it.
    const int typed = std::clamp(Edit.SelStart() - start, 0, static_cast<int>(value.size()));
    // A value written whole has nothing typed before the caret: it is no start to complete.
    if (typed == 0) {
        Typed = 0;
        return -1;
    }
    const QString key = (MatchCase ? value : value.toUpper()).left(typed);
    for (int i = 0; i < Count; ++i) {
        if (!(MatchCase ? Entry(i) : Upper(i)).startsWith(key)) continue;
        // The typed start keeps its letters; the entry completes it.
        setValueDirect(Edit, value.left(typed) + Entry(i).mid(typed, 255));
        SelectAfterTyped(Edit, typed);
        // Set last: writing the value ran the change handling again, which may have used it.
        Typed = typed;
        return i;
    }
    setValueDirect(Edit, value.left(typed));
    Edit.SetSelStart(start + typed);
    Typed = typed;
    return -1;
}

void SelectAfterTyped(TExCustomDropDown& Edit, int Typed) {
    Edit.SetSelStart(Edit.ValueStart() + Typed);
    Edit.SetSelLength(std::max(0, static_cast<int>(Edit.Text().size()) - Typed));
}
