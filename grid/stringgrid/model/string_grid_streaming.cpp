/*
 * Grid settings are saved to a form and read back through one table of published values, in
 * declaration order. Each value has a name, a stored default and a getter and setter that convert
 * through QVariant. WriteGridProperties lists only the values that differ from their stored
 * default. ReadGridProperties looks each given name up and calls its setter with FLoading raised,
 * then calls Loaded. PublishedGridProperties and GridPropertyValue read the same table, so the set
 * of names and their order come from that one list.
 */
#include "grid/stringgrid/model/string_grid_streaming.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/exception.h"

#include <functional>
#include <type_traits>

namespace {
using G = TExStringGrid;

// One published value: the name it is stored under, the streamed form of its default, and a getter
// and setter that both work on the streamed QVariant.
struct TPublished {
    QString Name;
    QVariant StoredDefault;
    std::function<QVariant(const G&)> Get;
    std::function<void(G&, const QVariant&)> Set;
};

// A plain option stored in its field.
template <class T>
TPublished field(const char* name, T TExStringGridOptions::*member) {
    // The default comes from a default-constructed options object, so the stored default follows
    // the options' own initialisers and cannot drift from them.
    const TExStringGridOptions defaults;
    return {QString::fromLatin1(name), ToStreamedValue<T>(defaults.*member),
            [member](const G& g) { return ToStreamedValue<T>(g.*member); },
            [member](G& g, const QVariant& v) { g.*member = FromStreamedValue<T>(v); }};
}

// A property read and written through the grid.
template <class T, class Get, class Set>
TPublished property(const char* name, T storedDefault, Get get, Set set) {
    // The explicit default goes through the same ToStreamedValue as the getter, so
    // WriteGridProperties compares two values of one streamed form.
    return {QString::fromLatin1(name), ToStreamedValue<T>(storedDefault),
            [get](const G& g) { return ToStreamedValue<T>(get(g)); },
            [set](G& g, const QVariant& v) { set(g, FromStreamedValue<T>(v)); }};
}

// The stored name is the member's name spelled out, so renaming the member changes the stored name
// as well.
#define LW_FIELD(Name) field(#Name, &TExStringGridOptions::Name)
// Needs a getter called Name() and a setter called SetName on the grid; the stored name is that
// same Name.
#define LW_PROPERTY(T, Name, Default) \
    property<T>(#Name, Default, [](const G& g) { return g.Name(); }, [](G& g, T v) { g.Set##Name(v); })
// Lists are stored as string lists with an empty default, so an empty list is not written; reading
// assigns the whole list in one go.
#define LW_LIST(Name)                                                                                  \
    TPublished{QStringLiteral(#Name), QVariant(QStringList()),                                         \
               [](const G& g) { return QVariant(g.Name().ToStringList()); },                           \
               [](G& g, const QVariant& v) { g.Name().Assign(v.toStringList()); }}

// The published values in declaration order; owned settings objects are stored by their own
// classes and are not among them.
const std::vector<TPublished>& published() {
    // Built once, on the first call, and shared by every later call. Names must stay unique,
    // because find returns the first entry that matches.
    static const std::vector<TPublished> table = {
        LW_PROPERTY(TColor, HighlightColor, clHighlight),
        LW_PROPERTY(TColor, HighlightTextColor, clHighlightText),
        LW_FIELD(HintColor),
        LW_FIELD(HintShowCells),
        LW_FIELD(HintShowLargeText),
        LW_FIELD(HintShowLargeTextPos),
        LW_FIELD(HintShowSizing),
        LW_FIELD(HTMLHint),
        LW_FIELD(OemConvert),
        LW_FIELD(AnchorHint),
        LW_PROPERTY(bool, ActiveCellShow, false),
        LW_PROPERTY(TColor, ActiveCellColor, 0x808080),
        LW_PROPERTY(TColor, ActiveCellColorTo, clNone),
        LW_FIELD(AutoNumAlign),
        LW_PROPERTY(bool, AutoSize, false),
        LW_PROPERTY(bool, AutoThemeAdapt, false),
        LW_FIELD(AutoFilterUpdate),
        LW_PROPERTY(TColor, BorderColor, 0xB99D7F),
        LW_PROPERTY(int, ColCount, 5),
        LW_LIST(ColumnHeaders),
        LW_PROPERTY(TCursor, Cursor, crDefault),
        LW_PROPERTY(int, DefaultColWidth, 64),
        LW_PROPERTY(int, DefaultRowHeight, 22),
        LW_PROPERTY(TAlignment, DefaultAlignment, taLeftJustify),
        LW_FIELD(DefaultEditor),
        LW_FIELD(DisabledFontColor),
        LW_FIELD(EditWithTags),
        LW_FIELD(EnableBlink),
        LW_FIELD(EnableHTML),
        LW_FIELD(EnableWheel),
        LW_FIELD(EnhTextSize),
        LW_FIELD(EnhRowColMove),
        LW_FIELD(ExcelStyleDecimalSeparator),
        LW_FIELD(FilterActive),
        LW_FIELD(FilterDropDownAuto),
        LW_FIELD(FilterDropDownClear),
        LW_FIELD(FilterDropDownCheck),
        LW_FIELD(FilterDropDownColumns),
        LW_FIELD(FilterDropDownRow),
        LW_FIELD(FilterNormalCellsOnly),
        LW_PROPERTY(int, FixedCols, 1),
        LW_FIELD(FixedAsButtons),
        LW_PROPERTY(int, FixedFooters, 0),
        LW_PROPERTY(int, FixedRightCols, 0),
        LW_PROPERTY(int, FixedColWidth, 64),
        LW_PROPERTY(int, FixedRowHeight, 21),
        LW_FIELD(FixedRowAlways),
        LW_PROPERTY(int, FixedRows, 1),
        LW_FIELD(FixedColAlways),
        LW_PROPERTY(bool, Flat, false),
        LW_FIELD(FloatFormat),
        LW_FIELD(HideFocusRect),
        LW_FIELD(Hovering),
        LW_FIELD(HoverFixedCells),
        LW_FIELD(IntegralHeight),
        LW_FIELD(IntelliPan),
        LW_FIELD(IntelliZoom),
        LW_FIELD(InvalidEntryTitle),
        LW_FIELD(InvalidEntryIcon),
        LW_FIELD(InvalidEntryText),
        // Through the setter, which leaves the look's colours alone while loading.
        property<TGridLook>("Look", glXP, [](const G& g) { return g.Look; }, [](G& g, TGridLook v) { g.SetLook(v); }),
        LW_LIST(LookupItems),
        LW_FIELD(Lookup),
        LW_FIELD(LookupCaseSensitive),
        LW_FIELD(LookupHistory),
        LW_PROPERTY(int, MaxEditLength, 0),
        LW_FIELD(MaxComboLength),
        LW_FIELD(Multilinecells),
        LW_PROPERTY(TGridOptions, Options, DefaultGridOptions),
        LW_PROPERTY(int, RowCount, 10),
        LW_LIST(RowHeaders),
        LW_PROPERTY(TScrollBarAlways, ScrollBarAlways, saNone),
        LW_PROPERTY(TScrollStyle, ScrollBars, ssBoth),
        LW_PROPERTY(TColor, ScrollColor, clNone),
        LW_FIELD(ScrollProportional),
        LW_FIELD(ScrollSynch),
        LW_PROPERTY(TScrollType, ScrollType, ssNormal),
        LW_PROPERTY(int, ScrollWidth, 17),
        LW_FIELD(ScrollHints),
        LW_PROPERTY(TColor, SelectionColor, 0xEACAB6),
        LW_PROPERTY(TColor, SelectionColorTo, clNone),
        LW_PROPERTY(bool, SelectionColorMixer, false),
        LW_PROPERTY(int, SelectionColorMixerFactor, 50),
        LW_PROPERTY(TColor, SelectionMirrorColor, clNone),
        LW_PROPERTY(TColor, SelectionMirrorColorTo, clNone),
        LW_PROPERTY(bool, SelectionRectangle, false),
        LW_PROPERTY(bool, SelectionResizer, false),
        LW_PROPERTY(bool, SelectionRTFKeep, false),
        LW_PROPERTY(TColor, SelectionTextColor, clBlack),
        LW_PROPERTY(bool, ShowSelection, true),
        LW_PROPERTY(bool, ShowDesignHelper, true),
        LW_FIELD(SizeWithForm),
        LW_PROPERTY(TColor, URLColor, clBlue),
        LW_PROPERTY(bool, URLShow, false),
        LW_PROPERTY(bool, URLShowInText, false),
        LW_FIELD(URLUnderlineOnHover),
        LW_PROPERTY(bool, URLFull, false),
        LW_FIELD(URLEdit),
        LW_FIELD(UseInternalHintClass),
        LW_FIELD(ValidChars),
        LW_PROPERTY(TVAlignment, VAlignment, vtaTop),
        LW_PROPERTY(QString, Version, QStringLiteral("6.2.1.3")),
        property<bool>("WordWrap", true, [](const G& g) { return g.WordWrap; }, [](G& g, bool v) { g.SetWordWrap(v); }),
    };
    return table;
}

// A linear search by exact name; an unknown name gives nullptr.
const TPublished* find(const QString& name) {
    for (const TPublished& p : published())
        if (p.Name == name) return &p;
    return nullptr;
}
}  // namespace

TFormProperties WriteGridProperties(const TExStringGrid& Grid) {
    // The output follows the table's order, not the order in which values were set.
    TFormProperties out;
    for (const TPublished& p : published()) {
        const QVariant value = p.Get(Grid);
        // Values equal to their default are left out. For example, ColCount 5 is not written,
        // while ColCount 10 is written as ("ColCount", 10).
        if (value != p.StoredDefault) out.push_back({p.Name, value});
    }
    return out;
}

void ReadGridProperties(TExStringGrid& Grid, const TFormProperties& Properties) {
    // The flag stays raised while every setter runs, so setters can tell a load from a user
    // change.
    TExStringGridPrivate::of(Grid).FLoading = true;
    try {
        for (const TStreamedProperty& prop : Properties) {
            const TPublished* p = find(prop.Name);
            // An unknown name stops the read at that point; the properties before it stay set.
            if (!p) throw Exception(QStringLiteral("Property %1 does not exist").arg(prop.Name));
            p->Set(Grid, prop.Value);
        }
    } catch (...) {
        TExStringGridPrivate::of(Grid).FLoading = false;
        throw;
    }
    TExStringGridPrivate::of(Grid).FLoading = false;
    // Loaded runs only after every property was set and the flag was lowered.
    Grid.Loaded();
}

QStringList PublishedGridProperties() {
    QStringList names;
    // The names come in table order.
    for (const TPublished& p : published()) names.append(p.Name);
    return names;
}

QVariant GridPropertyValue(const TExStringGrid& Grid, const QString& Name) {
    const TPublished* p = find(Name);
    // An unknown name gives an invalid QVariant. A known one gives its current streamed value,
    // even when that value equals the default.
    return p ? p->Get(Grid) : QVariant();
}
