/*
 * Draws native-looking controls (push buttons, check boxes, radio buttons, header items, progress
 * bars, combo-box drop-down buttons and spin buttons) through the application's current QStyle.
 * OpenThemeData turns a semicolon-separated class list into a handle that remembers one class and
 * the control's backing widget. DrawThemeBackground then sends each part and state number to a
 * helper for that class. Each helper turns the numbers into QStyleOption flags and calls
 * drawPrimitive or drawControl. When the running instance is not a QApplication there is no style,
 * and every entry point reports failure.
 */
#include "platform/controls/style_theme_service.h"

#include "platform/controls/control.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_watch.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// The five drawable classes; each handle opened by OpenThemeData holds exactly one.
enum class ThemeClass { Button, ComboBox, Spin, Header, Progress };

// Handle handed out by OpenThemeData; kind selects the drawing helper, and the QPointer turns null
// if the widget is destroyed, after which prepare falls back to the application palette.
class StyleThemeData : public TThemeData {
public:
    StyleThemeData(ThemeClass kind, QWidget* widget) : kind(kind), widget(widget) {}
    ThemeClass kind;
    QPointer<QWidget> widget;
};

QStyle* currentStyle() {
    // qobject_cast yields null for a missing instance or a plain QCoreApplication, where
    // QApplication::style is not available.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}

bool classNamed(const QString& name, ThemeClass& kind) {
    // Matching ignores case and surrounding spaces, so " ComboBox " matches; an unknown name
    // leaves kind untouched and returns false.
    const QString n = name.trimmed().toLower();
    if (n == "button") kind = ThemeClass::Button;
    else if (n == "combobox") kind = ThemeClass::ComboBox;
    else if (n == "spin") kind = ThemeClass::Spin;
    else if (n == "header") kind = ThemeClass::Header;
    else if (n == "progress") kind = ThemeClass::Progress;
    else return false;
    return true;
}

// States come in groups of four: normal, hot, pressed, disabled.
QStyle::State interaction(int state) {
    // States are 1-based, so (state - 1) % 4 is the position in the group: state 6 gives 1 (hot),
    // state 8 gives 3 (disabled, with no Enabled flag); zero or negative states give a negative
    // remainder and fall to normal.
    switch ((state - 1) % 4) {
    case 1: return QStyle::State_Enabled | QStyle::State_MouseOver;
    case 2: return QStyle::State_Enabled | QStyle::State_Sunken;
    case 3: return QStyle::State_None;
    default: return QStyle::State_Enabled | QStyle::State_Raised;
    }
}

// initFrom copies palette, font and direction from the widget, and without a widget the
// application palette is used; the rectangle is rebuilt from Left, Top, Width and Height.
void prepare(QStyleOption& option, const QWidget* widget, const TRect& r, QStyle::State state) {
    if (widget) option.initFrom(widget);
    else option.palette = QApplication::palette();
    option.rect = QRect(r.Left, r.Top, r.Width(), r.Height());
    // Assigned after initFrom so the widget's own enabled and hover flags are replaced by the
    // requested state.
    option.state = state;
}

// A button face with an arrow on it, as combo-box and spin buttons are.
void arrowButton(QStyle& style, QPainter& painter, const QWidget* widget, const TRect& r, QStyle::State state,
                 QStyle::PrimitiveElement glyph) {
    // The panel is drawn before the arrow on the same rectangle; reversing the order would paint
    // the face over the glyph.
    QStyleOptionButton face;
    prepare(face, widget, r, state);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &face, &painter, widget);
    QStyleOption mark;
    prepare(mark, widget, r, state);
    style.drawPrimitive(glyph, &mark, &painter, widget);
}

// Push buttons take PBS_NORMAL through PBS_DEFAULTED. Check boxes take three groups of four states
// (off, on, mixed) and radio buttons take two. For example, check-box state 7 gives group (7 - 1)
// / 4 = 1, which is State_On, and position 6 % 4 = 2, which is sunken. Any other part or state
// draws nothing and returns false.
bool drawButtonPart(QStyle& style, QPainter& painter, const QWidget* widget, int part, int state, const TRect& r) {
    if (part == BP_PUSHBUTTON && state >= PBS_NORMAL && state <= PBS_DEFAULTED) {
        QStyleOptionButton option;
        // The defaulted state is drawn as normal, and the DefaultButton feature set below carries
        // the difference.
        prepare(option, widget, r, interaction(state == PBS_DEFAULTED ? PBS_NORMAL : state));
        if (state == PBS_DEFAULTED) option.features |= QStyleOptionButton::DefaultButton;
        style.drawControl(QStyle::CE_PushButtonBevel, &option, &painter, widget);
        return true;
    }
    const int groups = part == BP_CHECKBOX ? 3 : part == BP_RADIOBUTTON ? 2 : 0;
    // Valid states are 1 to 12 for check boxes and 1 to 8 for radio buttons.
    if (groups == 0 || state < 1 || state > 4 * groups) return false;
    const int group = (state - 1) / 4;
    QStyleOptionButton option;
    prepare(option, widget, r,
            interaction(state) | (group == 0 ? QStyle::State_Off : group == 1 ? QStyle::State_On : QStyle::State_NoChange));
    style.drawPrimitive(part == BP_CHECKBOX ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, &option,
                        &painter, widget);
    return true;
}

bool drawHeaderPart(QStyle& style, QPainter& painter, const QWidget* widget, int part, int state, const TRect& r) {
    // Every part from HP_HEADERITEM to HP_HEADERITEMRIGHT is accepted, and any state outside
    // HIS_NORMAL to HIS_PRESSED is rejected.
    if (part < HP_HEADERITEM || part > HP_HEADERITEMRIGHT || state < HIS_NORMAL || state > HIS_PRESSED) return false;
    QStyleOptionHeader option;
    prepare(option, widget, r, interaction(state) | QStyle::State_Horizontal);
    option.orientation = Qt::Horizontal;
    // Left and right items are marked as the first and last sections; every other accepted part
    // counts as a middle section.
    option.position = part == HP_HEADERITEMLEFT ? QStyleOptionHeader::Beginning
                      : part == HP_HEADERITEMRIGHT ? QStyleOptionHeader::End
                                                   : QStyleOptionHeader::Middle;
    style.drawControl(QStyle::CE_HeaderSection, &option, &painter, widget);
    return true;
}

// The state number is ignored here. Progress is set to 100 of 100 so the contents fill the whole
// rectangle, and a vertical bar is drawn by leaving out State_Horizontal. Chunk parts draw the
// contents and bar parts draw the groove.
bool drawProgressPart(QStyle& style, QPainter& painter, const QWidget* widget, int part, const TRect& r) {
    if (part < PP_BAR || part > PP_CHUNKVERT) return false;
    const bool vertical = part == PP_BARVERT || part == PP_CHUNKVERT;
    QStyleOptionProgressBar option;
    prepare(option, widget, r, QStyle::State_Enabled | (vertical ? QStyle::State_None : QStyle::State_Horizontal));
    option.minimum = 0;
    option.maximum = 100;
    option.progress = 100;
    const bool chunk = part == PP_CHUNK || part == PP_CHUNKVERT;
    style.drawControl(chunk ? QStyle::CE_ProgressBarContents : QStyle::CE_ProgressBarGroove, &option, &painter, widget);
    return true;
}

}  // namespace

bool TStyleThemeService::IsThemeActive() { return currentStyle() != nullptr; }

// Returns a handle for the first recognised name, so "Foo;Spin;Button" yields Spin. Each
// successful call allocates a new handle. With no style or no recognised name the result is null.
// A window that is not a TWinControl gets a handle with no widget.
HTHEME TStyleThemeService::OpenThemeData(HWND window, const QString& classList) {
    if (!currentStyle()) return nullptr;
    auto* control = dynamic_cast<TWinControl*>(window);
    // BackendData is taken to be the control's QWidget.
    QWidget* widget = control ? static_cast<QWidget*>(control->BackendData) : nullptr;
    for (const QString& name : classList.split(';')) {
        ThemeClass kind;
        if (classNamed(name, kind)) return new StyleThemeData(kind, widget);
    }
    return nullptr;
}

bool TStyleThemeService::DrawThemeBackground(HTHEME theme, TCanvas& canvas, int part, int state, const TRect& r,
                                             const TRect* clip) {
    // The dynamic_cast rejects handles not made by OpenThemeData, and an empty rectangle returns
    // false before any painting.
    auto* data = dynamic_cast<StyleThemeData*>(theme);
    QStyle* style = currentStyle();
    if (!data || !style || r.IsEmpty()) return false;
    const TDrawnNotice notice(&canvas);
    QPainter& painter = *canvas.Painter();
    const QWidget* widget = data->widget.data();
    // Saving here and restoring at the end keeps the clip changes below from leaking into the
    // caller's painter.
    painter.save();
    // The style may draw shadows or focus marks beyond the rectangle; the part stays inside it.
    painter.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()), Qt::IntersectClip);
    // A second intersection, so drawing is limited to both the part rectangle and the caller's
    // clip.
    if (clip) painter.setClipRect(QRect(clip->Left, clip->Top, clip->Width(), clip->Height()), Qt::IntersectClip);
    bool drawn = false;
    switch (data->kind) {
    case ThemeClass::Button: drawn = drawButtonPart(*style, painter, widget, part, state, r); break;
    case ThemeClass::Header: drawn = drawHeaderPart(*style, painter, widget, part, state, r); break;
    case ThemeClass::Progress: drawn = drawProgressPart(*style, painter, widget, part, r); break;
    case ThemeClass::ComboBox:
        // Only the drop-down button part is drawn for combo boxes.
        if (part == CP_DROPDOWNBUTTON && state >= CBXS_NORMAL && state <= CBXS_DISABLED) {
            arrowButton(*style, painter, widget, r, interaction(state), QStyle::PE_IndicatorArrowDown);
            drawn = true;
        }
        break;
    case ThemeClass::Spin:
        // Up and down parts share the button face and differ only in the arrow primitive.
        if ((part == SPNP_UP || part == SPNP_DOWN) && state >= UPS_NORMAL && state <= UPS_DISABLED) {
            arrowButton(*style, painter, widget, r, interaction(state),
                        part == SPNP_UP ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinDown);
            drawn = true;
        }
        break;
    }
    painter.restore();
    // False when the class helper rejected the part or state; the painter state was restored
    // either way.
    return drawn;
}

bool TStyleThemeService::GetCurrentThemeName(QString& fileName, QString& colorName, QString& sizeName) {
    QStyle* style = currentStyle();
    if (!style) return false;
    // The style's name stands in for the theme file name, and the color and size names are cleared
    // rather than left as passed in.
    fileName = style->name();
    colorName.clear();
    sizeName.clear();
    return true;
}
