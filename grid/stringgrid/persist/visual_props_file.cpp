// The grid's colours, fonts and looks as a text file of name=value lines.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/paint/progress_and_background.h"
#include "platform/core/exception.h"
#include "platform/graphics/color_text.h"
#include "platform/system/files.h"
#include "platform/system/regional.h"
#include "platform/system/text_file.h"

#include <functional>
#include <map>

namespace {

// One line of the file: how its value is read from the grid and written back.
struct TVisualProp {
    // The key written before '=' in the file; the load matches it without regard to case.
    QString name;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// Written in lowercase; the reader accepts any case.
QString boolText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// Only "true" in some casing gives true; any other text, including an empty value, gives false.
bool boolOf(const QString& v) { return v.toUpper() == QLatin1String("TRUE"); }
// An empty value stands for clNone; anything else is left to the colour parser.
TColor colourOf(const QString& v) { return v.isEmpty() ? clNone : StringToColor(v); }

// The i-th name stands for bit i of a style set, so the order must match the style bits.
const char* const kStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

// Names are joined in bit order, so bold plus italic is written as "fsBold,fsItalic" and no style
// gives an empty value.
QString styleText(TFontStyles style) {
    QStringList names;
    for (int i = 0; i < 4; ++i)
        if (style & (1 << i)) names << kStyleNames[i];
    return names.join(',');
}

// Each name is looked for as a substring, so order and separators do not matter and unknown words
// are ignored. "fsItalic,fsBold" gives bits 0 and 1, and an empty value gives no style.
TFontStyles styleOf(const QString& v) {
    TFontStyles style = 0;
    for (int i = 0; i < 4; ++i)
        if (v.contains(QLatin1String(kStyleNames[i]))) style |= static_cast<TFontStyles>(1 << i);
    return style;
}

// The index of v among names without regard to case; -1 when none matches.
int enumOf(const QString& v, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty() && names[i].compare(v, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

class TVisualPropTable {
public:
    // The lambdas reach the grid through this object, so its props are only to be used while the
    // table lives. Both callers walk a fresh table inside one loop.
    explicit TVisualPropTable(TExStringGrid& g) : g(g) { build(); }
    std::vector<TVisualProp> props;

private:
    // Saving goes through ColorToString, giving text such as "clYellow" or "$00123456". Loading
    // goes through colourOf, so an empty value sets clNone.
    void colour(const QString& name, std::function<TColor()> get, std::function<void(TColor)> set) {
        props.push_back({name, [get] { return ColorToString(get()); }, [set](const QString& v) { set(colourOf(v)); }});
    }
    void flag(const QString& name, std::function<bool()> get, std::function<void(bool)> set) {
        props.push_back({name, [get] { return boolText(get()); }, [set](const QString& v) { set(boolOf(v)); }});
    }
    void integer(const QString& name, std::function<int()> get, std::function<void(int)> set) {
        // Loading parses the value with StrToInt before the setter runs. A value that cannot be
        // parsed fails there, which ends the load.
        props.push_back({name, [get] { return QString::number(get()); }, [set](const QString& v) { set(StrToInt(v)); }});
    }
    void choice(const QString& name, const QStringList& names, std::function<int()> get, std::function<void(int)> set) {
        // The list is captured by copy because the callers pass a temporary list that ends with
        // build. An index outside the list is written as an empty value.
        props.push_back({name, [=] { return names.value(get()); },
                         [=](const QString& v) {
                             const int i = enumOf(v, names);
                             // An unknown name leaves the property as it is rather than failing
                             // the load.
                             if (i >= 0) set(i);
                         }});
    }
    // A font is four lines; each change goes through the font's own writer.
    void font(const QString& name, std::function<const TFont&()> get, std::function<void(const TFont&)> set) {
        // Each line copies the current font, changes one attribute and hands the copy back through
        // set. That way each line can be loaded on its own, and a missing line leaves its
        // attribute untouched.
        const auto change = [get, set](const std::function<void(TFont&)>& edit) {
            TFont f;
            f.Assign(get());
            edit(f);
            set(f);
        };
        colour(name + ".Color", [get] { return get().Color(); }, [change](TColor c) { change([c](TFont& f) { f.SetColor(c); }); });
        props.push_back({name + ".Style", [get] { return styleText(get().Style()); },
                         [change](const QString& v) { change([s = styleOf(v)](TFont& f) { f.SetStyle(s); }); }});
        integer(name + ".Size", [get] { return get().Size(); }, [change](int s) { change([s](TFont& f) { f.SetSize(s); }); });
        props.push_back({name + ".Name", [get] { return get().Name(); },
                         [change](const QString& v) { change([v](TFont& f) { f.SetName(v); }); }});
    }

    void build() {
        // The calls' order is both the order of lines in the saved file and the order in which a
        // load applies them.
        colour("Color", [&] { return g.Color(); }, [&](TColor c) { g.SetColor(c); });
        colour("HintColor", [&] { return g.HintColor; }, [&](TColor c) { g.HintColor = c; });
        colour("SelectionColor", [&] { return g.SelectionColor(); }, [&](TColor c) { g.SetSelectionColor(c); });
        colour("SelectionColorTo", [&] { return g.SelectionColorTo(); }, [&](TColor c) { g.SetSelectionColorTo(c); });
        colour("SelectionMirrorColor", [&] { return g.SelectionMirrorColor(); }, [&](TColor c) { g.SetSelectionMirrorColor(c); });
        colour("SelectionMirrorColorTo", [&] { return g.SelectionMirrorColorTo(); }, [&](TColor c) { g.SetSelectionMirrorColorTo(c); });
        colour("SelectionTextColor", [&] { return g.SelectionTextColor(); }, [&](TColor c) { g.SetSelectionTextColor(c); });
        colour("URLColor", [&] { return g.URLColor(); }, [&](TColor c) { g.SetURLColor(c); });
        flag("URLShow", [&] { return g.URLShow(); }, [&](bool v) { g.SetURLShow(v); });
        flag("URLShowInText", [&] { return g.URLShowInText(); }, [&](bool v) { g.SetURLShowInText(v); });
        colour("ScrollColor", [&] { return g.ScrollColor(); }, [&](TColor c) { g.SetScrollColor(c); });
        colour("ActiveRowColor", [&] { return g.ActiveRowColor(); }, [&](TColor c) { g.SetActiveRowColor(c); });
        flag("ActiveRowShow", [&] { return g.ActiveRowShow(); }, [&](bool v) { g.SetActiveRowShow(v); });
        flag("ActiveCellShow", [&] { return g.ActiveCellShow(); }, [&](bool v) { g.SetActiveCellShow(v); });
        // The main font is assigned in place, so the grid is repainted explicitly; the other fonts
        // go through the grid's own setters.
        font("Font", [&]() -> const TFont& { return g.Font(); }, [&](const TFont& f) { g.Font().Assign(f); g.Invalidate(); });
        colour("ActiveCellColor", [&] { return g.ActiveCellColor(); }, [&](TColor c) { g.SetActiveCellColor(c); });
        colour("ActiveCellColorTo", [&] { return g.ActiveCellColorTo(); }, [&](TColor c) { g.SetActiveCellColorTo(c); });
        font("ActiveCellFont", [&]() -> const TFont& { return g.ActiveCellFont(); }, [&](const TFont& f) { g.SetActiveCellFont(f); });
        font("FixedFont", [&]() -> const TFont& { return g.FixedFont(); }, [&](const TFont& f) { g.SetFixedFont(f); });
        // Sub-objects are fetched once, and the lambdas below use them through these references.
        TBalloonSettings& balloon = g.Balloon();
        colour("Balloon.BackgroundColor", [&] { return balloon.BackgroundColor; }, [&](TColor c) { balloon.BackgroundColor = c; });
        colour("Balloon.TextColor", [&] { return balloon.TextColor; }, [&](TColor c) { balloon.TextColor = c; });
        integer("Balloon.Transparency", [&] { return int(balloon.Transparency); },
                [&](int v) { balloon.Transparency = static_cast<uint8_t>(v); });
        TBands& bands = g.Bands();
        colour("Bands.PrimaryColor", [&] { return bands.PrimaryColor(); }, [&](TColor c) { bands.SetPrimaryColor(c); });
        colour("Bands.SecondaryColor", [&] { return bands.SecondaryColor(); }, [&](TColor c) { bands.SetSecondaryColor(c); });
        flag("Bands.Active", [&] { return bands.Active(); }, [&](bool v) { bands.SetActive(v); });
        colour("SortSettings.IndexColor", [&] { return g.SortSettings().IndexColor; }, [&](TColor c) { g.SortSettings().IndexColor = c; });
        colour("FloatingFooter.Color", [&] { return g.FloatingFooter().Color; }, [&](TColor c) { g.FloatingFooter().SetColor(c); });
        TControlLook& look = g.ControlLook();
        integer("ControlLook.CheckSize", [&] { return look.CheckSize; }, [&](int v) { look.SetCheckSize(v); });
        colour("ControlLook.Color", [&] { return look.Color; }, [&](TColor c) { look.SetColor(c); });
        colour("ControlLook.CommentColor", [&] { return look.CommentColor; }, [&](TColor c) { look.SetCommentColor(c); });
        choice("ControlLook.ControlStyle", {"csClassic", "csFlat", "csWinXP", "csBorland", "csDUD", "csGlyph", "csTheme"},
               [&] { return int(look.ControlStyle); }, [&](int v) { look.SetControlStyle(TControlStyle(v)); });
        colour("ControlLook.FixedGradientFrom", [&] { return look.FixedGradientFrom(); }, [&](TColor c) { look.SetFixedGradientFrom(c); });
        colour("ControlLook.FixedGradientTo", [&] { return look.FixedGradientTo(); }, [&](TColor c) { look.SetFixedGradientTo(c); });
        integer("ControlLook.RadioSize", [&] { return look.RadioSize; }, [&](int v) { look.SetRadioSize(v); });
        flag("ControlLook.FlatButton", [&] { return look.FlatButton; }, [&](bool v) { look.SetFlatButton(v); });
        colour("ControlLook.ProgressBorderColor", [&] { return look.ProgressBorderColor; }, [&](TColor c) { look.ProgressBorderColor = c; });
        flag("ControlLook.ProgressXP", [&] { return look.ProgressXP; }, [&](bool v) { look.SetProgressXP(v); });
        // The list ends with an empty name. A look at that index is saved as "Look=", and reading
        // that line back matches nothing, so Look is left as it was.
        choice("Look", {"glStandard", "glSoft", "glClassic", "glDUD", "glXP", "glListView", "glVista", "glWin7", "glOffice2007", ""},
               [&] { return int(g.Look); }, [&](int v) { g.SetLook(TGridLook(v)); });
        TSearchFooter& search = g.SearchFooter();
        colour("SearchFooter.Color", [&] { return search.Color(); }, [&](TColor c) { search.SetColor(c); });
        colour("SearchFooter.ColorTo", [&] { return search.ColorTo(); }, [&](TColor c) { search.SetColorTo(c); });
        TGrouping& grouping = g.Grouping();
        colour("Grouping.HeaderColor", [&] { return grouping.HeaderColor; }, [&](TColor c) { grouping.HeaderColor = c; });
        colour("Grouping.HeaderColorTo", [&] { return grouping.HeaderColorTo; }, [&](TColor c) { grouping.HeaderColorTo = c; });
        colour("Grouping.HeaderTextColor", [&] { return grouping.HeaderTextColor; }, [&](TColor c) { grouping.HeaderTextColor = c; });
        flag("Grouping.HeaderUnderline", [&] { return grouping.HeaderUnderline; }, [&](bool v) { grouping.HeaderUnderline = v; });
        colour("Grouping.HeaderLineColor", [&] { return grouping.HeaderLineColor; }, [&](TColor c) { grouping.HeaderLineColor = c; });
        integer("Grouping.HeaderLineWidth", [&] { return grouping.HeaderLineWidth; }, [&](int v) { grouping.HeaderLineWidth = v; });
        colour("Grouping.SummaryColor", [&] { return grouping.SummaryColor; }, [&](TColor c) { grouping.SummaryColor = c; });
        colour("Grouping.SummaryColorTo", [&] { return grouping.SummaryColorTo; }, [&](TColor c) { grouping.SummaryColorTo = c; });
        colour("Grouping.SummaryTextColor", [&] { return grouping.SummaryTextColor; }, [&](TColor c) { grouping.SummaryTextColor = c; });
        flag("Grouping.SummaryLine", [&] { return grouping.SummaryLine; }, [&](bool v) { grouping.SummaryLine = v; });
        colour("Grouping.SummaryLineColor", [&] { return grouping.SummaryLineColor; }, [&](TColor c) { grouping.SummaryLineColor = c; });
        integer("Grouping.SummaryLineWidth", [&] { return grouping.SummaryLineWidth; }, [&](int v) { grouping.SummaryLineWidth = v; });
        colour("GridLineColor", [&] { return g.GridLineColor(); }, [&](TColor c) { g.SetGridLineColor(c); });
        colour("GridFixedLineColor", [&] { return g.GridFixedLineColor(); }, [&](TColor c) { g.SetGridFixedLineColor(c); });
        TBackGround& back = g.BackGround();
        integer("BackGround.Top", [&] { return back.Top; }, [&](int v) { back.SetTop(v); });
        integer("BackGround.Left", [&] { return back.Left; }, [&](int v) { back.SetLeft(v); });
        // Choice values are stored as the enum's names; on load each index is turned back into the
        // enum by a cast, so the list order must follow the enum.
        choice("BackGround.Display", {"bdTile", "bdFixed", "bdGradientHorz", "bdGradientVert"},
               [&] { return int(back.Display); }, [&](int v) { back.SetDisplay(TBackGroundDisplay(v)); });
        choice("BackGround.Cells", {"bcNormal", "bcFixed", "bcAll"}, [&] { return int(back.Cells); },
               [&](int v) { back.SetCells(TBackGroundCells(v)); });
        colour("BackGround.Color", [&] { return back.Color; }, [&](TColor c) { back.SetColor(c); });
        colour("BackGround.ColorTo", [&] { return back.ColorTo; }, [&](TColor c) { back.SetColorTo(c); });
    }

    TExStringGrid& g;
};

}  // namespace

// Each table entry writes one "name=value" line ending in CRLF. The whole text is UTF-8 encoded
// and handed over in one write.
void TExStringGrid::SaveVisualProps(const QString& FileName) {
    QString text;
    for (const TVisualProp& prop : TVisualPropTable(*this).props) text += prop.name + '=' + prop.get() + "\r\n";
    // The file is replaced whole or not at all.
    QString reason;
    // On failure the writer's reason is appended, for example "Cannot Create <path>: Not a
    // directory".
    if (!WriteFileAtomic(FileName, text.toUtf8(), &reason)) throw Exception("Cannot Create " + FileName + ": " + reason);
}

void TExStringGrid::LoadVisualProps(const QString& FileName) {
    // The whole file is read and decoded before any property is touched, so a refused file leaves
    // the grid unchanged.
    const TTextFileLines file = ReadTextFileLines(FileName);
    // A byte refusal already carries its full message and is thrown as is; any other failure, such
    // as a missing file, gets the "Cannot open file" prefix.
    if (!file.Ok) throw Exception(file.Refused ? file.Error : "Cannot open file " + FileName + ": " + file.Error);
    std::map<QString, QString> values;
    for (const QString& line : file.Lines) {
        const qsizetype eq = line.indexOf('=');
        // Lines without '=' or starting with '=' are skipped. Keys are lowercased and values kept
        // untouched, so "look=GLVISTA" gives key "look" and value "GLVISTA". Because emplace does
        // not replace, the first of two lines with the same key wins.
        if (eq > 0) values.emplace(line.left(eq).toLower(), line.mid(eq + 1));
    }
    // Lines the file does not have leave their properties as they are.
    for (const TVisualProp& prop : TVisualPropTable(*this).props) {
        // The table's name is lowercased too, so a key matches whatever its case in the file.
        // Properties are set in table order, and a throwing setter leaves earlier ones applied.
        const auto it = values.find(prop.name.toLower());
        if (it != values.end()) prop.set(it->second);
    }
}
