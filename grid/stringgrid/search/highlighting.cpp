// Highlighting and error marks: matches of a text wrapped in <hi> or <e> tags of the cells'
// markup, and the tags taken out again.
#include "grid/foundation/html_entities.h"
#include "grid/foundation/html_text.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

namespace {
const QString hiTag = QStringLiteral("hi");
const QString errorTag = QStringLiteral("e");

// A text holding tags is markup: its entities and tags stay as they are. Any other text is
// escaped, so that its "<", ">" and "&" show as written once tags are put in.
bool isMarkup(const QString& S) { return S.contains(u'<') && StripHTMLTags(S) != S; }

QString wrapMatches(bool DoCase, const QString& S, const QString& Text, const QString& Tag) {
    const QString source = isMarkup(S) ? S : EncodeHTMLEntities(S, false);
    QString result;
    HilightHTML(source, EncodeHTMLEntities(Text, false), Tag, result, DoCase);
    return result;
}

// The entities that taking tags off turns back into characters.
bool holdsTagEntities(const QString& S) {
    return S.contains(QLatin1String("&lt;")) || S.contains(QLatin1String("&gt;")) || S.contains(QLatin1String("&amp;"));
}

// "<" and ">" as entities, and "&" too where the text holds the entities un-highlighting decodes.
QString escapeForTags(const QString& S, bool Ampersands) {
    QString out = S;
    if (Ampersands) out.replace(u'&', QLatin1String("&amp;"));
    return out.replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
}

// "&lt;", "&gt;" and "&amp;" back into their characters in one pass, so "&amp;lt;" gives "&lt;".
QString decodeTagEntities(const QString& S) {
    static const std::pair<QLatin1String, QChar> entities[] = {
        {QLatin1String("&lt;"), u'<'}, {QLatin1String("&gt;"), u'>'}, {QLatin1String("&amp;"), u'&'}};
    QString out;
    out.reserve(S.size());
    for (qsizetype i = 0; i < S.size();) {
        bool decoded = false;
        for (const auto& [name, ch] : entities)
            if (S.mid(i, name.size()) == name) {
                out += ch;
                i += name.size();
                decoded = true;
                break;
            }
        if (!decoded) out += S[i++];
    }
    return out;
}

qsizetype countTags(const QString& S, const QString& Tag) {
    return S.count(QLatin1Char('<') + Tag + QLatin1Char('>'), Qt::CaseInsensitive);
}

// The markup routine's highlighting, made reversible: a text whose visible part still holds
// angle brackets, or that holds no tags and the entities un-highlighting decodes, is escaped
// whole first (where the routine would drop its tags), and a text without a match comes back as
// it was, so taking the tags off again gives every text back unchanged.
QString tagText(bool DoCase, const QString& S, const QString& Text, const QString& Tag) {
    const QString visible = StripHTMLTags(S);
    const bool brackets = visible.contains(u'<') || visible.contains(u'>');
    const bool entities = holdsTagEntities(S);
    const bool escape = brackets || (visible == S && entities);
    QString result;
    HilightHTML(escape ? escapeForTags(S, entities) : S, escape ? escapeForTags(Text, entities) : Text, Tag, result,
                DoCase);
    return countTags(result, Tag) > countTags(S, Tag) ? result : S;
}

// The tags taken off; the entities only where taking them off leaves no markup, as highlighting
// escaped them there.
QString untagText(const QString& S, const QString& Tag) {
    QString result = S;
    result.remove(QLatin1Char('<') + Tag + QLatin1Char('>'), Qt::CaseInsensitive);
    result.remove(QLatin1String("</") + Tag + QLatin1Char('>'), Qt::CaseInsensitive);
    if (result.size() == S.size() || result.contains(u'<') || result.contains(u'>')) return result;
    return decodeTagEntities(result);
}

QString removeTags(const QString& S, const QString& Tag) {
    QString result;
    const QString open = QLatin1Char('<') + Tag + QLatin1Char('>');
    const QString close = QLatin1String("</") + Tag + QLatin1Char('>');
    result = S;
    result.remove(open, Qt::CaseInsensitive);
    result.remove(close, Qt::CaseInsensitive);
    return isMarkup(result) ? result : DecodeHTMLEntities(result, false);
}
}  // namespace

QString TExStringGrid::HilightText(bool DoCase, const QString& S, const QString& Text) {
    return tagText(DoCase, S, Text, hiTag);
}
QString TExStringGrid::UnHilightText(const QString& S) { return untagText(S, hiTag); }
QString TExStringGrid::MarkText(bool DoCase, const QString& S, const QString& Text) {
    return tagText(DoCase, S, Text, errorTag);
}
QString TExStringGrid::UnMarkText(const QString& S) { return untagText(S, errorTag); }

void TExStringGridPrivate::tagCells(TRect Area, const QString& Tag, bool DoCase, const QString& Text, bool Remove) {
    q.BeginUpdate();
    for (int r = std::max(Area.Top, 0); r <= Area.Bottom && r < q.RowCount(); ++r)
        for (int c = std::max(Area.Left, 0); c <= Area.Right && c < q.TotalColCount(); ++c) {
            if (q.IsMergedNonBaseCell(c, r)) continue;
            const QString text = q.OnGetDisplText ? q.GetCellEx(c, r) : q.Cells(c, r);
            const QString tagged = Remove ? removeTags(text, Tag) : wrapMatches(DoCase, text, Text, Tag);
            if (tagged != text) q.SetCellEx(c, r, tagged);
        }
    q.EndUpdate();
}

// ---- the ranges: DoFixed takes the fixed rows and columns in
namespace {
TRect colRange(TExStringGrid& g, bool DoFixed, int Col) {
    return DoFixed ? TRect{Col, 0, Col, g.RowCount() - 1} : TRect{Col, g.FixedRows(), Col, g.RowCount() - g.FixedFooters() - 1};
}
// Hidden adds the hidden columns at the right end.
TRect rowRange(TExStringGrid& g, bool DoFixed, int Row, bool Hidden) {
    const int hidden = Hidden ? g.NumHiddenColumns() : 0;
    return DoFixed ? TRect{0, Row, g.ColCount() + hidden - 1, Row}
                   : TRect{g.FixedCols(), Row, g.ColCount() + hidden - g.FixedRightCols() - 1, Row};
}
TRect gridRange(TExStringGrid& g, bool DoFixed, bool Hidden) {
    const int hidden = Hidden ? g.NumHiddenColumns() : 0;
    return DoFixed ? TRect{0, 0, g.ColCount() + hidden - 1, g.RowCount() - 1}
                   : TRect{g.FixedCols(), g.FixedRows(), g.ColCount() + hidden - g.FixedRightCols() - 1,
                           g.RowCount() - g.FixedFooters() - 1};
}
}  // namespace

void TExStringGrid::HilightInCell(bool DoCase, int Col, int Row, const QString& HiText) {
    p->tagCells({Col, Row, Col, Row}, hiTag, DoCase, HiText, false);
}
void TExStringGrid::HilightInCol(bool DoFixed, bool DoCase, int Col, const QString& HiText) {
    p->tagCells(colRange(*this, DoFixed, Col), hiTag, DoCase, HiText, false);
}
void TExStringGrid::HilightInRow(bool DoFixed, bool DoCase, int Row, const QString& HiText) {
    p->tagCells(rowRange(*this, DoFixed, Row, false), hiTag, DoCase, HiText, false);
}
void TExStringGrid::HilightInGrid(bool DoFixed, bool DoCase, const QString& HiText) {
    // Only the normal cells take in the hidden columns.
    p->tagCells(gridRange(*this, DoFixed, !DoFixed), hiTag, DoCase, HiText, false);
}
void TExStringGrid::UnHilightInCell(int Col, int Row) { p->tagCells({Col, Row, Col, Row}, hiTag, false, {}, true); }
void TExStringGrid::UnHilightInCol(bool DoFixed, int Col) {
    p->tagCells(colRange(*this, DoFixed, Col), hiTag, false, {}, true);
}
void TExStringGrid::UnHilightInRow(bool DoFixed, int Row) {
    p->tagCells(rowRange(*this, DoFixed, Row, true), hiTag, false, {}, true);
}
void TExStringGrid::UnHilightInGrid(bool DoFixed) { p->tagCells(gridRange(*this, DoFixed, true), hiTag, false, {}, true); }

void TExStringGrid::MarkInCell(bool DoCase, int Col, int Row, const QString& HiText) {
    p->tagCells({Col, Row, Col, Row}, errorTag, DoCase, HiText, false);
}
void TExStringGrid::MarkInCol(bool DoFixed, bool DoCase, int Col, const QString& HiText) {
    p->tagCells(colRange(*this, DoFixed, Col), errorTag, DoCase, HiText, false);
}
void TExStringGrid::MarkInRow(bool DoFixed, bool DoCase, int Row, const QString& HiText) {
    p->tagCells(rowRange(*this, DoFixed, Row, false), errorTag, DoCase, HiText, false);
}
void TExStringGrid::MarkInGrid(bool DoFixed, bool DoCase, const QString& HiText) {
    p->tagCells(gridRange(*this, DoFixed, false), errorTag, DoCase, HiText, false);
}
void TExStringGrid::UnMarkInCell(int Col, int Row) { p->tagCells({Col, Row, Col, Row}, errorTag, false, {}, true); }
void TExStringGrid::UnMarkInCol(bool DoFixed, int Col) {
    p->tagCells(colRange(*this, DoFixed, Col), errorTag, false, {}, true);
}
void TExStringGrid::UnMarkInRow(bool DoFixed, int Row) {
    p->tagCells(rowRange(*this, DoFixed, Row, true), errorTag, false, {}, true);
}
void TExStringGrid::UnMarkInGrid(bool DoFixed) { p->tagCells(gridRange(*this, DoFixed, true), errorTag, false, {}, true); }
