// A column definition as a form description holds it: its published values in their order.
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "platform/controls/popup_menu.h"
#include "platform/core/component_reference.h"
#include "platform/core/exception.h"

#include <QVariantList>
#include <algorithm>
#include <functional>
#include <vector>

namespace {
using I = TGridColumnItem;

// One streamed value: its name in the description, a default test, and conversions from an item to
// a QVariant and back.
struct TPublished {
    QString Name;
    // Whether a value is left out of the description.
    std::function<bool(const QVariant&)> IsDefault;
    std::function<QVariant(const I&)> Get;
    std::function<void(I&, const QVariant&)> Set;
};

// Each side maps to bit 1 << side, so the stored number depends on these enum values.
const TCellBorder AllBorders[] = {cbTop, cbLeft, cbRight, cbBottom};

// For example, top and bottom together give (1 << cbTop) | (1 << cbBottom).
int bordersToBits(TCellBorders b) {
    int bits = 0;
    for (TCellBorder side : AllBorders)
        if (b.Contains(side)) bits |= 1 << side;
    return bits;
}

// Only the four sides' bits are tested, so any other bits in the stored number are dropped.
TCellBorders bitsToBorders(int bits) {
    TCellBorders b;
    for (TCellBorder side : AllBorders)
        if (bits & (1 << side)) b.Include(side);
    return b;
}

// Name, height, colour, style and orientation, in that order; the colour is widened to qlonglong.
QVariant fontToVariant(const TFont& f) {
    return QVariantList{f.Name(), f.Height(), static_cast<qlonglong>(f.Color()), static_cast<int>(f.Style()),
                        f.Orientation()};
}

TFont variantToFont(const QVariant& v) {
    const QVariantList l = v.toList();
    // Any other length throws. LoadColumnsFromStream first reads onto items of no grid, so such a
    // failure leaves the grid's items untouched.
    if (l.size() != 5) throw Exception(QStringLiteral("Invalid font value"));
    TFont f;
    f.SetName(l[0].toString());
    f.SetHeight(l[1].toInt());
    f.SetColor(static_cast<TColor>(l[2].toLongLong()));
    f.SetStyle(static_cast<TFontStyles>(l[3].toInt()));
    f.SetOrientation(l[4].toInt());
    return f;
}

QVariant penToVariant(const TPen& p) {
    // Colour, width and style, read back in the same positions by variantToPen.
    return QVariantList{static_cast<qlonglong>(p.Color), p.Width, static_cast<int>(p.Style)};
}

TPen variantToPen(const QVariant& v) {
    const QVariantList l = v.toList();
    if (l.size() != 3) throw Exception(QStringLiteral("Invalid pen value"));
    return TPen{static_cast<TColor>(l[0].toLongLong()), l[1].toInt(), static_cast<TPenStyle>(l[2].toInt())};
}

// Used for values that are always written, whatever they hold.
bool never(const QVariant&) { return false; }
bool emptyText(const QVariant& v) { return v.toString().isEmpty(); }
bool emptyList(const QVariant& v) { return v.toStringList().isEmpty(); }
// Leaves out true, so only a false PrintBorderCustom or PrintFontCustom appears in the
// description.
bool isTrue(const QVariant& v) { return v.toBool(); }

// A value that only stores.
template <class T>
TPublished field(const char* name, T I::*member, bool (*isDefault)(const QVariant&) = never) {
    // Reads and writes the member directly, bypassing any setter.
    return {QString::fromLatin1(name), isDefault, [member](const I& i) { return ToStreamedValue<T>(i.*member); },
            [member](I& i, const QVariant& v) { i.*member = FromStreamedValue<T>(v); }};
}

// A value written through its setter.
template <class T, class Get, class Set>
TPublished property(const char* name, Get get, Set set, bool (*isDefault)(const QVariant&) = never) {
    // Reading goes through the setter, so anything the setter does also happens on load.
    return {QString::fromLatin1(name), isDefault, [get](const I& i) { return ToStreamedValue<T>(get(i)); },
            [set](I& i, const QVariant& v) { set(i, FromStreamedValue<T>(v)); }};
}

// A reference to another component, stored by name and found again from the item's grid,
// which is told when the component goes so that the item lets go of it.
template <class T>
TPublished reference(const char* name, T* I::*member) {
    // An empty name is left out, so an item without the component writes nothing.
    return {QString::fromLatin1(name), emptyText, [member](const I& i) { return QVariant(ComponentReference(i.*member)); },
            [member](I& i, const QVariant& v) {
                // An item outside a collection, or in one without a grid, passes a null grid to
                // the lookup.
                TExColumnGrid* grid = i.Collection() ? i.Collection()->Grid() : nullptr;
                // dynamic_cast gives null when the found component is of another type, so the
                // member is cleared rather than set to the wrong kind.
                T* found = dynamic_cast<T*>(FindComponentReference(grid, v.toString()));
                i.*member = found;
                // The grid registers for a free notification only when both it and the component
                // exist.
                if (grid && found) grid->FreeNotification(found);
            }};
}

// Builds a property from Name() and SetName(); an optional default test is passed through
// __VA_OPT__.
#define LW_PROPERTY(T, Name, ...) \
    property<T>(#Name, [](const I& i) { return i.Name(); }, [](I& i, T v) { i.Set##Name(v); } __VA_OPT__(, ) __VA_ARGS__)
#define LW_FONT(Name)                                                                        \
    TPublished{QStringLiteral(#Name), never, [](const I& i) { return fontToVariant(i.Name()); }, \
               [](I& i, const QVariant& v) { i.Set##Name(variantToFont(v)); }}
// Get and Set are whole expressions. Set may be an assignment such as "i.PrintBorderPen =", which
// then takes the converted value as its right side.
#define LW_PEN(Name, Get, Set)                                                             \
    TPublished{QStringLiteral(#Name), never, [](const I& i) { return penToVariant(Get); }, \
               [](I& i, const QVariant& v) { Set(variantToPen(v)); }}
#define LW_BORDERS(Name, Get, Set)                                                           \
    TPublished{QStringLiteral(#Name), never, [](const I& i) { return QVariant(bordersToBits(Get)); }, \
               [](I& i, const QVariant& v) { Set(bitsToBorders(v.toInt())); }}
// An empty list is left out; reading replaces the list's contents.
#define LW_LIST(Name)                                                                              \
    TPublished{QStringLiteral(#Name), emptyList, [](const I& i) { return QVariant(i.Name().ToStringList()); }, \
               [](I& i, const QVariant& v) { i.Name().Assign(v.toStringList()); }}

// The published values in the order they are declared and streamed.
const std::vector<TPublished>& published() {
    // Built once, on the first call. Writing follows this order; reading follows the entries'
    // stream order and matches them by name.
    static const std::vector<TPublished> list{
        field("AutoMinSize", &I::AutoMinSize),
        field("AutoMaxSize", &I::AutoMaxSize),
        LW_PROPERTY(TAlignment, Alignment),
        LW_BORDERS(Borders, i.Borders(), i.SetBorders),
        LW_PEN(BorderPen, i.BorderPen(), i.SetBorderPen),
        // A new item starts with texts of its own: an emptied one is stored all the same.
        field("CheckFalse", &I::CheckFalse),
        field("CheckTrue", &I::CheckTrue),
        LW_PROPERTY(TColor, Color),
        reference("ColumnPopup", &I::ColumnPopup),
        field("ColumnPopupType", &I::ColumnPopupType),
        LW_LIST(ComboItems),
        field("DropDownCount", &I::DropDownCount),
        field("EditLength", &I::EditLength),
        reference("EditLink", &I::EditLink),
        field("EditMask", &I::EditMask, emptyText),
        LW_PROPERTY(TEditorType, Editor),
        LW_LIST(Filter),
        field("FilterCaseSensitive", &I::FilterCaseSensitive),
        LW_PROPERTY(bool, Fixed),
        LW_PROPERTY(QString, FloatFormat, emptyText),
        LW_FONT(Font),
        LW_PROPERTY(QString, Header, emptyText),
        LW_PROPERTY(TAlignment, HeaderAlignment),
        LW_FONT(HeaderFont),
        field("MinSize", &I::MinSize),
        field("MaxSize", &I::MaxSize),
        field("Name", &I::Name, emptyText),
        LW_PROPERTY(bool, Password),
        field("PrintBorderCustom", &I::PrintBorderCustom, isTrue),
        LW_BORDERS(PrintBorders, i.PrintBorders, i.PrintBorders =),
        LW_PEN(PrintBorderPen, i.PrintBorderPen, i.PrintBorderPen =),
        field("PrintColor", &I::PrintColor),
        field("PrintFontCustom", &I::PrintFontCustom, isTrue),
        LW_FONT(PrintFont),
        field("ReadOnly", &I::ReadOnly),
        LW_PROPERTY(bool, ShowBands),
        field("SortStyle", &I::SortStyle),
        field("SortPrefix", &I::SortPrefix, emptyText),
        field("SortSuffix", &I::SortSuffix, emptyText),
        field("SpinMax", &I::SpinMax),
        field("SpinMin", &I::SpinMin),
        field("SpinStep", &I::SpinStep),
        field("Tag", &I::Tag),
        LW_PROPERTY(int, Width),
    };
    return list;
}
}  // namespace

TFormProperties WriteColumnItemProperties(const TGridColumnItem& Item) {
    TFormProperties out;
    for (const TPublished& p : published()) {
        const QVariant value = p.Get(Item);
        // An empty Header is left out, but an empty CheckFalse is written, since its test is
        // never.
        if (!p.IsDefault(value)) out.push_back({p.Name, value});
    }
    return out;
}

void ReadColumnItemProperties(TGridColumnItem& Item, const TFormProperties& Properties) {
    const std::vector<TPublished>& list = published();
    for (const TStreamedProperty& entry : Properties) {
        // A linear search by name for each entry. With duplicate names, the later entry's value
        // wins.
        auto it = std::find_if(list.begin(), list.end(), [&](const TPublished& p) { return p.Name == entry.Name; });
        // Entries set before an unknown name stay on the item, so a failed read can leave it half
        // set. Names the stream lacks keep the item's own values.
        if (it == list.end()) throw Exception(QStringLiteral("Property %1 does not exist").arg(entry.Name));
        it->Set(Item, entry.Value);
    }
}
