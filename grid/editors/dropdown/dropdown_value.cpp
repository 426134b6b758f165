/*
 * Reads and writes the value that sits between a fixed prefix and suffix in the drop-down's edit
 * text, formatted by the edit type and precision. SetText wraps the value in prefix and suffix and
 * clears the modified flags. SetFloatValue and SetIntValue format a number, go through SetText,
 * and then mark the value modified; money is regrouped afterwards by FormatThousands. Changing the
 * type or precision reclassifies the current text and rewrites it, as zero when it does not fit.
 * Change counts notices, and blockChange_ lets FormatThousands swallow the one its own rewrite
 * raises.
 */
#include "grid/editors/dropdown/dropdown_numbers.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "platform/system/number_format.h"
#include "platform/system/regional.h"

#include <cmath>

// The value between the prefix and the suffix: its reading, writing and formatting.

namespace {
bool zeroWhenEmpty(TDropDownEditType Type) {
    return Type == etNumeric || Type == etFloat || Type == etMoney || Type == etHex;
}
QString hexDigits(int64_t Value) { return QString::number(static_cast<uint32_t>(Value), 16).toUpper(); }
}  // namespace

int TExCustomDropDown::ValueStart() const {
    // The prefix is skipped only while the edit text still starts with it; otherwise the value is
    // read from position 0.
    return !Prefix.isEmpty() && EditText().startsWith(Prefix) ? static_cast<int>(Prefix.size()) : 0;
}

QString TExCustomDropDown::Text() const {
    QString text = EditText().mid(ValueStart());
    // The suffix is cut by its length, whatever the user made of it.
    if (!Suffix.isEmpty()) text.chop(Suffix.size());
    return text;
}

void TExCustomDropDown::SetText(const QString& Value) {
    QString value = Value;
    // Numeric-like types never show an empty value: an empty etMoney write becomes "0", and at
    // precision 2 then "0.00".
    if (value.isEmpty() && zeroWhenEmpty(editType_)) value = "0";
    // Precision 0 or below leaves the written text as it is, and the literal "Error" is kept
    // rather than parsed.
    if (precision_ > 0 && !value.isEmpty() && value != "Error") {
        if (editType_ == etMoney) value = FormatNumber(DropDownTextToFloat(value), precision_);
        else if (editType_ == etFloat) value = FormatFixed(DropDownTextToFloat(value), precision_);
    }
    if (editType_ == etHex) value = value.toUpper();
    SetEditText(Prefix + value + Suffix);
    oldText_ = value;
    SetIsModified(false);
}

void TExCustomDropDown::SetTextDirect(const QString& Value) { SetEditText(Value); }

void TExCustomDropDown::SetEditText(const QString& Value) {
    TCustomEdit::SetText(Value);
    // Change sets editModified_, so clearing it after the base write keeps a write by code from
    // counting as a user edit.
    editModified_ = false;
}

double TExCustomDropDown::FloatValue() const {
    const QString value = Text();
    switch (editType_) {
    case etString:
        return ValNumber(value);
    case etNumeric:
    case etFloat:
        // A lone "-", as left by typing a sign before any digit, reads as 0.
        if (value.isEmpty() || value == "Error" || value == "-") return 0;
        return DropDownTextToFloat(value);
    case etMoney: {
        // Thousand separators and a trailing decimal separator are removed before parsing, so
        // "1,234." reads as 1234.
        QString v = StripThousandSeparators(value);
        if (v.endsWith(FormatSettings.DecimalSeparator)) v.chop(1);
        return v.isEmpty() || v == "-" ? 0 : DropDownTextToFloat(v);
    }
    case etHex:
        return value.isEmpty() ? 0 : HexToInt(value);
    default:
        return 0;
    }
}

void TExCustomDropDown::SetFloatValue(double Value) {
    const QString general = FormatGeneral(Value);
    switch (editType_) {
    case etString:
    case etFloat:
        SetText(precision_ < 0 ? general : FormatFixed(Value, precision_));
        break;
    case etNumeric:
        SetText(precision_ < 0 ? general : FormatNumber(Value, precision_));
        break;
    case etMoney:
        SetText(precision_ < 0 ? general : FormatFixed(Value, precision_));
        FormatThousands();
        break;
    case etHex:
        // The value is truncated toward zero and only its low 32 bits are written, e.g. 255.9
        // gives "FF".
        SetText(hexDigits(static_cast<int64_t>(std::trunc(Value))));
        break;
    default:
        break;
    }
    SetIsModified(true);
}

void TExCustomDropDown::SetIntValue(int Value) {
    switch (editType_) {
    case etNumeric:
    case etFloat:
    case etMoney:
        SetText(QString::number(Value));
        if (editType_ == etMoney) FormatThousands();
        break;
    case etHex:
        SetText(hexDigits(Value));
        break;
    default:
        break;
    }
    SetIsModified(true);
}

void TExCustomDropDown::SetIsModified(bool Value) {
    // Non-editable or read-only edits keep both flags as they are, whatever the caller asks.
    if (!Editable() || ReadOnly()) return;
    editModified_ = Value;
    isModified_ = Value;
}

void TExCustomDropDown::SetEditType(TDropDownEditType Value) {
    if (editType_ == Value) return;
    editType_ = Value;
    if (Value == etPassword) {
        SetPasswordChar(u'*');
        CanUndo = false;
    } else {
        SetPasswordChar(QChar());
    }
    // The text is kept only when ClassifyNumber returns a kind the new type accepts: 0 for
    // numeric, 0 or 5 for hex, 0 or 1 for float and money. Any other kind resets the value to
    // zero.
    const int kind = ClassifyNumber(Text());
    if ((Value == etNumeric && kind != 0) || (Value == etHex && kind != 0 && kind != 5)) SetIntValue(0);
    else if ((Value == etFloat || Value == etMoney) && kind != 0 && kind != 1) SetFloatValue(0);
}

void TExCustomDropDown::SetPrecision(int Value) {
    // Precision applies only to the string, float and money types; other types ignore it. The
    // current value is then rewritten at the new precision, or as 0 when it does not classify as 0
    // or 1.
    if (precision_ == Value || (editType_ != etString && editType_ != etFloat && editType_ != etMoney)) return;
    precision_ = Value;
    const int kind = ClassifyNumber(Text());
    SetFloatValue(kind != 0 && kind != 1 ? 0 : FloatValue());
}

// Rebuilds the whole part from the absolute FloatValue, while the sign and the typed decimals are
// kept as text. The caret is then moved by the change in length: with the caret at 4 in "1234",
// the result "1,234" is one character longer, so the caret moves to 5.
void TExCustomDropDown::FormatThousands() {
    QString s = Text();
    if (s.isEmpty()) return;
    const int lengthBefore = static_cast<int>(s.size());
    const int caret = SelStart();
    const QString sign = s.startsWith(u'-') ? "-" : "";
    if (!sign.isEmpty()) s.remove(0, 1);
    const qsizetype at = s.indexOf(FormatSettings.DecimalSeparator);
    const QString decimals = at >= 0 ? s.mid(at, 255) : QString();
    const double whole = std::trunc(std::fabs(FloatValue()));
    // Formatting with two decimals and cutting at the separator leaves only the whole digits,
    // grouped when AutoThousandSeparator is set: 1234 gives "1,234.00" and then "1,234".
    QString digits = AutoThousandSeparator ? FormatNumber(whole, 2) : FormatFixed(whole, 2);
    digits.truncate(digits.indexOf(FormatSettings.DecimalSeparator));
    // Regrouping is part of the change that caused it: its own notice is swallowed.
    const QString text = Prefix + sign + digits + decimals + Suffix;
    // The block is armed only when the text really differs, so it is spent on the notice that this
    // write raises and not on a later one.
    blockChange_ = text != EditText();
    SetEditText(text);
    SetSelStart(caret + static_cast<int>(Text().size()) - lengthBefore);
}

void TExCustomDropDown::SelectAll() {
    // The selection covers only the value, never the prefix or the suffix.
    SetSelStart(valueStart());
    SetSelLength(static_cast<int>(Text().size()));
}

void TExCustomDropDown::SelectAfterDecimal() {
    const qsizetype at = Text().indexOf(FormatSettings.DecimalSeparator);
    // Puts the caret just after the decimal separator, or at the start of the value when there is
    // none.
    SetSelStart(valueStart() + (at < 0 ? 0 : static_cast<int>(at) + 1));
}

void TExCustomDropDown::SelectBeforeDecimal() {
    const qsizetype at = Text().indexOf(FormatSettings.DecimalSeparator);
    SetSelStart(valueStart() + (at < 0 ? 0 : static_cast<int>(at)));
}

void TExCustomDropDown::Change() {
    editModified_ = true;
    // A blocked notice still marks the edit as modified, but it is neither counted nor passed to
    // the base Change.
    if (blockChange_) {
        blockChange_ = false;
        return;
    }
    ++changeCount_;
    TCustomMaskEdit::Change();
}
