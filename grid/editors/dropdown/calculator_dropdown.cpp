/*
 * A numeric edit works as a calculator display. Keypad clicks, keys typed in the open pop-up, and
 * characters typed in the closed edit all drive one small state machine. That state is the pending
 * operation with its left operand (prevop_, prevval_), whether the next digit starts a new number
 * (newval_), the decimal place value (decim_) and the memory (mval_). Results are written to the
 * edit's text, and the text is read back as the right operand, so the shown, rounded number is
 * what the next operation uses. Calls into the base class can destroy this object, so each is
 * wrapped in an alive_ watch before it touches members.
 */
#include "grid/editors/dropdown/calculator_dropdown.h"

#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/dropdown_numbers.h"
#include "platform/core/exception.h"
#include "platform/system/number_format.h"
#include "platform/system/regional.h"

#include <cmath>

namespace {
// Only ASCII 0 to 9 count, so digits of other scripts are neither entered nor limited by
// MaxLength.
bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
// The same literal setError writes. Comparing the text against it is how the error state is
// detected.
const QString ErrorText = QStringLiteral("Error");
// A number typed with more significant digits than a double holds exactly (15) would show
// other digits than the ones typed.
constexpr long double MaxExactNumber = 1e15L;
}  // namespace

TExCalculatorDropdown::TExCalculatorDropdown(TComponent* AOwner) : TExCustomDropDown(AOwner) {
    // The base made its pop-up before this class existed: the keypad joins it now.
    CreateDropDownForm();
    // The base set its style before the keypad's colours existed.
    SetComponentStyle(GetComponentStyle());
    // The defaults for a new calculator are a white pop-up 230 wide with no header or footer, and
    // a float edit showing 2 decimals, as in "5.00".
    SetDropDownColor(clWhite);
    SetDropDownWidth(230);
    DropDownHeader().SetVisible(false);
    DropDownFooter().SetVisible(false);
    SetEditType(etFloat);
    SetPrecision(2);
}

// The base may create the form again. The panel is made once, owned by this object, and reparented
// only the first time, while SetControl and the click handler are applied on every call.
void TExCalculatorDropdown::CreateDropDownForm() {
    TExCustomDropDown::CreateDropDownForm();
    if (!DropDownForm()) return;
    if (!panel_) {
        panel_ = new TCustomButtonPanel(this);
        panel_->SetExDropDown(this);
        panel_->SetParent(DropDownForm());
        panel_->SetHeight(150);
        panel_->BuildButtons();
    }
    SetControl(panel_);
    panel_->OnButtonClick = [this](TObject* Sender, int Index) { CalcButtonClick(Sender, Index); };
}

// Entry state is reset on every opening, so the first digit replaces the shown number. The pending
// operation and prevval_ are kept across openings: a Escape leaves the operation pending for
// CalcResult.
void TExCalculatorDropdown::BeforeDropDown() {
    TExCustomDropDown::BeforeDropDown();
    if (!DropDownForm() || !panel_) return;
    // A click elsewhere closes the pop-up keeping the result.
    DropDownForm()->CancelOnDeActivate = false;
    // Copied on each opening so that appearance changes made while the pop-up is closed take
    // effect.
    panel_->ButtonAppearance() = calcAppearance_;
    panel_->SetColor(DropDownColor());
    panel_->LayoutButtons();
    newval_ = true;
    decim_ = 0;
    calcClosed_ = false;
    textAtOpening_ = Text();
}

// The open state is read before the base call because that call closes the pop-up. The text is put
// back only for a cancel that really closed it, and only if this object still exists.
void TExCalculatorDropdown::DoHideDropDown(bool Cancel) {
    const bool open = DroppedDown();
    const auto alive = alive_.Watch();
    TExCustomDropDown::DoHideDropDown(Cancel);
    if (*alive && open && Cancel && !DroppedDown()) SetText(textAtOpening_);
}

// This is false when no form exists, so a missing pop-up does not count as a hidden one.
bool TExCalculatorDropdown::popupHidden() const { return DropDownForm() && !DropDownForm()->Visible(); }

// ---- the number in the edit

void TExCalculatorDropdown::setNumber(long double Value) {
    // The check is done at double precision, so a long double result outside double's range, such
    // as 1e200 squared, shows the error.
    if (!std::isfinite(static_cast<double>(Value))) {
        setError();
        return;
    }
    SetFloatValue(static_cast<double>(Value));
}

// Thousand separators are stripped, so "1,234.00" reads as 1234. A text that still fails to parse
// throws before any state changes: a text of "abc" stays as it is.
long double TExCalculatorDropdown::parsedText() const {
    const QString text = Text();
    double value = 0;
    if (!TryStrToFloat(StripThousandSeparators(text), value))
        throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// Lets an error or empty display act as 0: "5 / 0 = + 2 =" gives 2.
void TExCalculatorDropdown::zeroWhenEmptyOrError() {
    if (Text().isEmpty() || Text() == ErrorText) SetText(QStringLiteral("0"));
}

// Unlike parsedText, this never throws. An empty text is first written as "0", and an unparsable
// one returns 0.
double TExCalculatorDropdown::Value() {
    if (Text().isEmpty()) SetText(QStringLiteral("0"));
    double value = 0;
    return TryStrToFloat(StripThousandSeparators(Text()), value) ? value : 0;
}

void TExCalculatorDropdown::SetValue(double Value) { SetText(FormatGeneral(Value)); }

// Changing the edit type and writing the value back reformats the current number with or without
// separators.
void TExCalculatorDropdown::SetShowThousandSeparator(bool Value) {
    if (showThousandSeparator_ == Value) return;
    showThousandSeparator_ = Value;
    SetEditType(Value ? etMoney : etFloat);
    SetFloatValue(FloatValue());
}

// ---- the operations

void TExCalculatorDropdown::DoCalc() {
    zeroWhenEmptyOrError();
    const long double x = parsedText();
    long double result = 0;
    switch (prevop_) {
    case opAdd:
        result = prevval_ + x;
        break;
    case opMul:
        result = prevval_ * x;
        break;
    case opSub:
        result = prevval_ - x;
        break;
    case opDiv:
        // Division by zero also resets the left operand, so the next operation starts from 0.
        if (x == 0) {
            prevval_ = 0;
            setError();
            return;
        }
        result = prevval_ / x;
        break;
    case opNone:
        result = x;
        break;
    }
    // The next digit starts a new number whatever the outcome.
    newval_ = true;
    // A result beyond the range shows the error rather than a number it is not.
    if (!std::isfinite(static_cast<double>(result))) {
        prevval_ = 0;
        setError();
        return;
    }
    // The result is kept as an unrounded long double. DoEquals later replaces it with the shown
    // value.
    prevval_ = result;
    setNumber(prevval_);
}

// The pending operation is applied before the new one is stored, giving left-to-right order
// without precedence. For "2 + 3 * 4", the "*" computes 5 and the "=" computes 5 * 4 = 20.
void TExCalculatorDropdown::doOperation(TCalcOperation Operation) {
    DoCalc();
    prevop_ = Operation;
}

// The pending operation is cleared, so a second "=" only reapplies nothing. prevval_ becomes the
// shown, formatted number unless the display is the error.
void TExCalculatorDropdown::DoEquals() {
    DoCalc();
    if (Text().isEmpty()) SetText(QStringLiteral("0"));
    prevop_ = opNone;
    if (Text() != ErrorText) prevval_ = parsedText();
}

// The percent is taken of the left operand and leaves the pending operation in place: "200 + 10 %"
// shows 20, and a following "=" gives 220.
void TExCalculatorDropdown::DoPercent() {
    zeroWhenEmptyOrError();
    const long double result = prevval_ * parsedText() / 100;
    if (!std::isfinite(static_cast<double>(result))) setError();
    else SetText(FormatGeneral(static_cast<double>(result)));
}

// Memory is untouched, so "5 MS C MR" shows 5.
void TExCalculatorDropdown::clear() {
    SetText(QStringLiteral("0"));
    prevval_ = 0;
    prevop_ = opNone;
}

// ---- the keypad

void TExCalculatorDropdown::digitKey(int Digit) {
    // A digit replaces the text after a result or operator, or when the display is 0 and no
    // decimal has been started.
    if ((FloatValue() == 0 && decim_ == 0) || newval_) {
        SetText(QString::number(Digit));
        newval_ = false;
        return;
    }
    const double v = FloatValue();
    // The digit goes in at the place it was typed, away from zero for a negative number; one
    // that would give the number more significant digits than it holds exactly is ignored.
    const long double digit = std::signbit(v) ? -Digit : Digit;
    if (decim_ == 0) {
        const long double next = static_cast<long double>(v) * 10 + digit;
        // The 16th integer digit is dropped: 123456789012345 * 10 + 6 is at least 1e15, so the
        // display stays unchanged.
        if (std::fabs(next) < MaxExactNumber) setNumber(next);
    } else {
        // With decim_ 10, 12 plus 5/10 gives 12.5 and decim_ becomes 100. The limit scales the
        // value by decim_, so it counts significant digits on both sides of the point.
        const long double next = v + digit / decim_;
        if (std::fabs(next) * decim_ >= MaxExactNumber) return;
        setNumber(next);
        decim_ *= 10;
    }
}

void TExCalculatorDropdown::CalcButtonClick(TObject*, int Index) {
    // Indexes outside the keys are ignored before the hook runs and before the text is marked as
    // modified.
    if (!panel_ || Index < 0 || Index >= static_cast<int>(panel_->Buttons().size())) return;
    CalcKeyHook();
    const int tag = panel_->Buttons()[static_cast<size_t>(Index)].Tag;
    // Operators, sign, clear, equals and percent end decimal entry. Digits, the decimal key and
    // the remaining tags leave the place value as it is.
    if ((tag >= 10 && tag <= 14) || (tag >= 16 && tag <= 18)) decim_ = 0;
    // With MaxLength reached, digits, the sign key and the decimal key do nothing, while operators
    // still act.
    if ((tag <= 9 || tag == 14 || tag == 15) && lengthFull()) return;
    switch (tag) {
    case 10:
        doOperation(opAdd);
        break;
    case 11:
        doOperation(opSub);
        break;
    case 12:
        doOperation(opMul);
        break;
    case 13:
        doOperation(opDiv);
        break;
    case 14: {
        QString text = Text();
        // The sign is toggled on the text: any '-' present makes the first character go, and
        // otherwise one is prepended.
        if (text.contains(u'-')) text.remove(0, 1);
        else text.prepend(u'-');
        SetText(text);
        break;
    }
    case 15: {
        const QChar decimal = FormatSettings.DecimalSeparator;
        // After an operator, the text becomes "0" with decim_ 10. The next digit, on a zero
        // display with decim_ set, then goes to the decimal branch: 0 + d/10.
        if (!Text().contains(decimal)) SetText(Text() + decimal);
        decim_ = 10;
        if (newval_) SetText(QStringLiteral("0"));
        newval_ = false;
        break;
    }
    case 16:
    case 30:
    case 32:
        clear();
        break;
    case 17:
        DoEquals();
        break;
    case 18:
        DoPercent();
        break;
    case 31:
        // The general-format value loses its last character only when no operation is pending: "12
        // . 5" becomes "12", shown as 12.00.
        if (prevop_ == opNone) SetText(FormatGeneral(FloatValue()).chopped(1));
        break;
    case 33:
        mval_ = 0;
        break;
    case 34:
        setNumber(mval_);
        break;
    case 35:
        mval_ = parsedText();
        break;
    case 36:
        mval_ += parsedText();
        break;
    case 37:
        // A negative number gives the error instead of a root.
        if (FloatValue() >= 0) setNumber(std::sqrt(static_cast<long double>(FloatValue())));
        else setError();
        break;
    case 38:
        if (FloatValue() != 0) setNumber(1 / static_cast<long double>(FloatValue()));
        else setError();
        break;
    default:
        if (tag >= 0 && tag <= 9) digitKey(tag);
        break;
    }
    // Only clicks that reached the switch mark the edit as changed.
    SetIsModified(true);
}

// ---- keys

void TExCalculatorDropdown::CalcKeyPress(QChar Key) {
    // The separator is appended here when absent. Digits are refused once the text is full, while
    // operators are not.
    CalcKeyHook();
    const QChar decimal = FormatSettings.DecimalSeparator;
    if (Key == decimal && !Text().contains(decimal)) SetText(Text() + decimal);
    if (isDigit(Key) && lengthFull()) return;
    const auto alive = alive_.Watch();
    if (operatorChar(Key)) return;
    switch (Key.unicode()) {
    case u'\r':
        DoEquals();
        // DoEquals can lead to this object's destruction, so the pop-up is hidden only if it is
        // still alive.
        if (*alive) HideDropDown(false);
        break;
    case 27:
        // Cancel makes DoHideDropDown restore the text from the opening.
        HideDropDown(true);
        break;
    case u'C':
    case u'c':
        clear();
        newval_ = true;
        break;
    default:
        if (isDigit(Key) && (Text() == QStringLiteral("0") || newval_)) newval_ = false;
        break;
    }
}

bool TExCalculatorDropdown::operatorChar(QChar Key) {
    switch (Key.unicode()) {
    case u'%':
        DoPercent();
        return true;
    case u'*':
        doOperation(opMul);
        return true;
    case u'+':
        doOperation(opAdd);
        return true;
    case u'-':
        doOperation(opSub);
        return true;
    case u'/':
        doOperation(opDiv);
        return true;
    case u'=':
        DoEquals();
        return true;
    default:
        return false;
    }
}

// The base handles the key first. The calculator sees it only if this object survived that call.
void TExCalculatorDropdown::DropDownFormKeyPress(QChar& Key) {
    const auto alive = alive_.Watch();
    TExCustomDropDown::DropDownFormKeyPress(Key);
    if (*alive) CalcKeyPress(Key);
}

void TExCalculatorDropdown::DropDownFormKeyDown(uint16_t& Key, TShiftState Shift) {
    const auto alive = alive_.Watch();
    TExCustomDropDown::DropDownFormKeyDown(Key, Shift);
    if (!*alive) return;
    if (Key == VK_TAB || Key == VK_F4) {
        HideDropDown(false);
    } else if (Key == VK_BACK) {
        // The min() keeps an empty text from being chopped below zero length. An emptied or error
        // text becomes "0": "225.00" loses its last character, and the result is shown again as
        // 225.00.
        const QString rest = Text().chopped(std::min<qsizetype>(1, Text().size()));
        SetText(rest.isEmpty() || rest == ErrorText ? QStringLiteral("0") : rest);
    }
}

bool TExCalculatorDropdown::editKeyPress(QChar& Key) {
    // Operators act only while the pop-up is closed, and short-circuiting skips operatorChar
    // otherwise. Enter and C act only for non-operator characters, and C also drops the pending
    // operation.
    if ((calcClosed_ || popupHidden()) && !operatorChar(Key)) {
        if (Key == u'\r') {
            DoEquals();
        } else if (Key == u'C' || Key == u'c') {
            SetText(QStringLiteral("0"));
            newval_ = true;
            prevop_ = opNone;
        }
    }
    const QChar decimal = FormatSettings.DecimalSeparator;
    // Only digits, the decimal separator, backspace and '-' reach the edit. Returning false for
    // the rest drops them, such as letters and the other operators.
    if (!isDigit(Key) && Key != decimal && Key != u'\b' && Key != u'-') return false;
    // The digit replaces the whole text, and the caret goes after the prefix plus one character.
    if (isDigit(Key) && (Text() == QStringLiteral("0") || newval_)) {
        SetText(Key);
        SetSelStart(static_cast<int>(Prefix.size()) + 1);
        newval_ = false;
        return false;
    }
    if (Key == u'\b' && Text().size() == 1) {
        SetText(QStringLiteral("0"));
        SetSelStart(static_cast<int>(Prefix.size()) + 1);
        return false;
    }
    // A typed thousand separator is dropped. A second decimal separator is dropped by the next
    // check.
    if (Key == FormatSettings.ThousandSeparator) return false;
    if (Key == decimal && Text().contains(decimal)) return false;
    return true;
}

// editKeyPress may change the character by reference, so WParam is written back. A dropped key, or
// a destroyed object, stops the message before the base sees it.
void TExCalculatorDropdown::WndProc(TMessage& Message) {
    if (Message.Msg == WM_CHAR) {
        QChar key(static_cast<char16_t>(Message.WParam));
        const auto alive = alive_.Watch();
        if (!editKeyPress(key) || !*alive) return;
        Message.WParam = key.unicode();
    }
    TExCustomDropDown::WndProc(Message);
    // Delete can leave an empty or error text, which is replaced by "0".
    if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_DELETE && (Text().isEmpty() || Text() == ErrorText))
        SetText(QStringLiteral("0"));
}

// ---- styles

void TExCalculatorDropdown::SetComponentStyle(TExStyle AStyle) {
    // The keypad's appearance follows the drop-down's button colours. Checked colours borrow the
    // disabled and hot ones. Office 2010 styles glow with the hot colour, and other styles use a
    // fixed down-glow colour.
    TExCustomDropDown::SetComponentStyle(AStyle);
    const TExButtonAppearance& b = ButtonAppearance();
    TButtonAppearance& a = calcAppearance_;
    a.SetBorderColor(b.BorderColor());
    a.SetBorderColorHot(b.BorderColorHot());
    a.SetBorderColorDown(b.BorderColorDown());
    a.SetColor(b.Color());
    a.SetColorTo(b.ColorTo());
    a.SetColorDown(b.ColorDown());
    a.SetColorDownTo(b.ColorDownTo());
    a.SetColorHot(b.ColorHot());
    a.SetColorHotTo(b.ColorHotTo());
    a.SetColorDisabled(b.ColorDisabled());
    a.SetColorDisabledTo(b.ColorDisabledTo());
    a.SetBorderColorChecked(b.BorderColorDisabled());
    a.SetColorChecked(b.ColorDisabledTo());
    a.SetColorCheckedTo(b.ColorHotTo());
    if (AStyle == tsOffice2010Blue || AStyle == tsOffice2010Silver || AStyle == tsOffice2010Black) {
        a.GlowColorDown = b.ColorHot();
        a.GlowColorHot = b.ColorHot();
    } else {
        a.GlowColorDown = 0xD5C244;
        a.GlowColorHot = b.ColorDownTo();
    }
}
