/*
 * Copies, cuts and pastes the selected part of the drop-down's value, asking the OnClipboardCopy,
 * OnClipboardCut and OnClipboardPaste handlers first; each handler can refuse through its allow
 * flag. Copy and cut then pass WM_COPY or WM_CUT to the mask edit, while paste builds the
 * resulting value itself and takes it only if the edit type's rules accept it. A cut sets
 * blockCopy_ so that a copy arriving during it skips the copy handler. Each handler call watches
 * alive_ and returns at once if the control is gone.
 */
#include "grid/editors/dropdown/dropdown_numbers.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/foundation/text_routines.h"
#include "platform/system/clipboard.h"
#include "platform/system/regional.h"

#include <algorithm>

// Copy, cut and paste of the value: the handlers may refuse, and a paste passes the edit
// type's rules.

void TExCustomDropDown::copyToClipboard() {
    bool allow = true;
    // While a cut has set blockCopy_, the copy handler is not asked, and the flag is cleared below
    // either way.
    if (OnClipboardCopy && !blockCopy_) {
        const auto alive = alive_.Watch();
        // SelStart counts from the edit's start, so valueStart() is subtracted to give the
        // selected part of the value alone.
        FireEvent(OnClipboardCopy, this, Text().mid(SelStart() - valueStart(), SelLength()), allow);
        // The handler may have destroyed the control, so no member is touched after that.
        if (!*alive) return;
    }
    blockCopy_ = false;
    if (!allow) return;
    TMessage copy{WM_COPY, 0, 0, 0};
    TCustomMaskEdit::WndProc(copy);
}

void TExCustomDropDown::cutToClipboard() {
    if (!Editable() || ReadOnly()) return;
    bool allow = true;
    blockCopy_ = true;
    const auto alive = alive_.Watch();
    FireEvent(OnClipboardCut, this, Text().mid(SelStart() - valueStart(), SelLength()), allow);
    if (!*alive) return;
    if (allow) {
        TMessage cut{WM_CUT, 0, 0, 0};
        TCustomMaskEdit::WndProc(cut);
    }
    blockCopy_ = false;
}

QString TExCustomDropDown::pastedValue(const QString& Pasted, int& Caret, int& Length) const {
    QString value = Text();
    // A selection reaching outside the value is clamped to it.
    const int at = std::clamp(SelStart() - valueStart(), 0, static_cast<int>(value.size()));
    const int selected = std::clamp(SelLength(), 0, static_cast<int>(value.size()) - at);
    value.replace(at, selected, Pasted);
    // With a selection, the pasted text ends up selected; without one, the caret follows it. For
    // example, with value "abcd", SelStart 1, SelLength 2 and "XY" pasted, the result is "aXYd"
    // with caret 1 and length 2; with SelLength 0 it is "aXYbcd" with caret 3 and length 0.
    Caret = valueStart() + at + (selected > 0 ? 0 : static_cast<int>(Pasted.size()));
    Length = selected > 0 ? static_cast<int>(Pasted.size()) : 0;
    return value;
}

void TExCustomDropDown::pasteFromClipboard() {
    if (ReadOnly()) return;
    const QString pasted = Clipboard().AsText();
    if (pasted.isEmpty()) return;
    int caret = 0, length = 0;
    const QString v = pastedValue(pasted, caret, length);
    bool allow = true;
    const auto alive = alive_.Watch();
    FireEvent(OnClipboardPaste, this, v, allow);
    if (!*alive || !allow) return;
    // MaxLength is checked only after the handler has agreed.
    if (MaxLength > 0 && pasted.size() + Text().size() - SelLength() > MaxLength) return;
    const QChar decimal = FormatSettings.DecimalSeparator;
    // A minus anywhere in the value is refused unless Signed is set.
    const bool signOk = Signed || !v.contains(u'-');
    const auto allIn = [&v](const auto& accepts) { return std::all_of(v.begin(), v.end(), accepts); };
    switch (editType_) {
    case etString:
    case etPassword:
        SetText(v);
        break;
    case etNumeric:
        if (ClassifyNumber(v) == 0 && signOk) {
            SetText(v);
            SetIsModified(true);
        }
        break;
    case etFloat:
    case etMoney:
        // With precision_ 0, a paste that contains the decimal separator is refused.
        if (ClassifyNumber(v) <= 1 && (precision_ != 0 || !pasted.contains(decimal)) && signOk) {
            SetText(v);
            SetFloatValue(FloatValue());
            SetIsModified(true);
        }
        break;
    case etUppercase: SetText(v.toUpper()); break;
    case etMixedCase: SetText(NameCase(v)); break;
    case etLowerCase: SetText(v.toLower()); break;
    case etAlphaNumeric:
        // Only ASCII letters and digits are accepted.
        if (allIn([](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); })) {
            SetText(v);
            SetIsModified(true);
        }
        break;
    case etValidChars:
        if (allIn([this](QChar c) { return ValidChars.contains(c); })) {
            SetText(v);
            SetIsModified(true);
        }
        break;
    // These types never take a paste.
    case etRange:
    case etHex:
        break;
    }
    // The caret moves as if the text was pasted, whether or not it was taken.
    if (editType_ == etMoney && Text().size() > 3) {
        // A money value longer than 3 characters is selected whole instead.
        SelectAll();
    } else {
        SetSelStart(caret);
        SetSelLength(length);
    }
    // This relies on the declaration order of the edit types: every type from etUppercase to
    // etPassword is marked modified, even when the paste was refused.
    if (editType_ == etString || (editType_ >= etUppercase && editType_ <= etPassword)) SetIsModified(true);
}
