/*
 * String codings for the grid's text file, CSV, INI and clipboard paths. The wide-text escape
 * splits each UTF-16 unit into two byte-sized characters. A one-line coding turns CR, LF and NUL
 * into TAB, BS and SOH. Helpers move line ends between CR, LF, "~" and an escaped "\n". Quoting
 * routines turn a cell into a CSV or tab-separated field and find a field's closing quote. The
 * functions keep no state, and each encoder is undone by its matching decoder.
 */
#include "grid/foundation/codings.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr QChar NUL = QChar(0);
constexpr QChar SOH = QChar(1);
constexpr QChar BS = QChar(8);
constexpr QChar TAB = QChar(9);
constexpr QChar LF = QChar(10);
constexpr QChar VT = QChar(11);
constexpr QChar CR = QChar(13);

const QString wideTextPrefix = QStringLiteral("|\\");
const QString crlf = QStringLiteral("\r\n");

// Each character in from becomes the one at the same place in to.
QString mapChars(QString S, std::initializer_list<std::pair<QChar, QChar>> pairs) {
    for (QChar& c : S)
        for (const auto& [from, to] : pairs)
            if (c == from) {
                c = to;
                break;
            }
    return S;
}

}  // namespace

int TextType(const QString& S, bool CheckHTML) {
    // Most cells are plain: answer them without building the padded copy.
    if (S.isEmpty()) return 0;
    const QChar first = S.front();
    // A text that does not start with "=", "{" or "|", and holds no "<" under CheckHTML, can be
    // none of the kinds tested below.
    if (first != u'=' && first != u'{' && first != wideTextPrefix.front() && !(CheckHTML && S.contains(u'<')))
        return 0;
    const QString text = S + u' ';
    if (text.size() < 2) return 0;
    if (text.startsWith(u'=')) return 3;
    // Wide text is decoded to see whether it hides a formula: escaped "=1" reports 3, and any
    // other escaped text reports 5.
    if (text.startsWith(wideTextPrefix)) return DecodeWideText(text).startsWith(u'=') ? 3 : 5;
    if (text.startsWith(u"{\\")) return 2;
    if (!CheckHTML) return 0;
    // Only capital opening tags or a closing tag mark HTML: "<b>x" gives 0, while "a <b>b</b>"
    // gives 1 through "</".
    for (const char16_t* tag : {u"</", u"<B", u"<I", u"<C"})
        if (text.contains(QStringView(tag))) return 1;
    return 0;
}

QString EncodeWideText(const QString& W) {
    QString out = wideTextPrefix;
    out.reserve(2 + 2 * W.size());
    for (QChar c : W) {
        // Each unit goes out high byte first: U+20AC becomes the characters U+0020 and U+00AC.
        out += QChar(c.unicode() >> 8);
        out += QChar(c.unicode() & 0xFF);
    }
    return out;
}

QString DecodeWideText(const QString& S) {
    if (!S.startsWith(wideTextPrefix)) return S;
    QString out;
    out.reserve((S.size() - 2) / 2);
    // Pairs are read from index 2, and the loop stops once fewer than two characters remain, so an
    // odd trailing character is dropped.
    for (qsizetype i = 2; i + 1 < S.size(); i += 2)
        out += QChar(char16_t((S.at(i).unicode() & 0xFF) << 8 | (S.at(i + 1).unicode() & 0xFF)));
    return out;
}

QString EncodeLineBreaks(const QString& S) {
    if (!S.contains(CR) && !S.contains(LF)) return S;
    // NUL becomes SOH only when a line break is present, so a text with no CR or LF keeps its
    // NULs.
    return mapChars(S, {{CR, TAB}, {LF, BS}, {NUL, SOH}});
}

QString DecodeLineBreaks(const QString& S, bool MultiLine) {
    // BS alone triggers decoding: a text coded from lone CRs holds no BS and keeps its TABs.
    QString text = S.contains(BS) ? mapChars(S, {{TAB, CR}, {BS, LF}, {SOH, NUL}}) : S;
    if (!MultiLine) return GetNextLine(text, false);
    return text;
}

QString GetNextLine(QString& S, bool KeepRest) {
    const qsizetype cr = S.indexOf(CR);
    if (cr < 0) {
        QString line;
        line.swap(S);
        return line;
    }
    const QString line = S.left(cr);
    // The line ends after the CR, or after CR LF: both "a\r\nb" and "a\rb" leave "b".
    const qsizetype next = cr + 1 < S.size() && S.at(cr + 1) == LF ? cr + 2 : cr + 1;
    if (KeepRest)
        S.remove(0, next);
    else
        S.clear();
    return line;
}

// Only CR is counted, so a text with LFs alone is one line.
int LineCount(const QString& S, bool MultiLine) { return MultiLine ? 1 + int(S.count(CR)) : 1; }

void CRToTilde(QString& S) {
    S.remove(LF);
    S.replace(CR, u'~');
}

void TildeToCRLF(QString& S) {
    S.replace(QChar(u'~'), crlf);
    // The check comes after the replace, so only a text that is exactly "^" becomes empty.
    if (S == u"^") S.clear();
}

QString EscapeNewlines(const QString& S) {
    QString out = S;
    out.remove(LF);
    return out.replace(CR, QStringLiteral("\\n"));
}

QString UnescapeNewlines(const QString& S) {
    QString out = S;
    return out.replace(QStringLiteral("\\n"), QString(CR));
}

QString RemoveCR(const QString& S) {
    QString out = S;
    return out.remove(CR);
}

QString CRToLF(const QString& S) { return mapChars(S, {{CR, LF}}); }

void CRLFToLF(QString& S) { S.replace(crlf, QString(LF)); }

QString DoubleQuoteChars(const QString& S) {
    if (!S.contains(u'"')) return S;
    QString out = S;
    return out.replace(QChar(u'"'), QStringLiteral("\"\""));
}

void LinesToCSVField(QString& S) {
    // Inner quotes are not doubled here; callers run DoubleQuoteChars first.
    S.replace(crlf, QString(VT));
    S = u'"' + S + u'"';
}

bool LinesToSpreadsheetField(QString& S, bool MultiLine) {
    // Any LF makes the text multi-line, even when MultiLine is false.
    if (LineCount(S, MultiLine) <= 1 && !S.contains(LF)) return false;
    QString field = DoubleQuoteChars(S);
    // CR LF is replaced first so that it becomes one VT and not two.
    field.replace(crlf, QString(VT)).replace(CR, VT).replace(LF, VT);
    S = u'"' + field + u'"';
    return true;
}

void CellToTextField(QString& S, bool Spreadsheet, bool MultiLine) {
    if (Spreadsheet && LinesToSpreadsheetField(S, MultiLine)) return;
    // Example: "a\r\nb\tc" becomes "a\nb\tc" and is then wrapped as "\"a\nb\tc\"".
    if (!S.contains(CR) && !S.contains(LF) && !S.contains(TAB) && !S.startsWith(u'"')) return;
    // One line break as LF, as spreadsheets write it.
    CRLFToLF(S);
    S.replace(CR, LF);
    S = u'"' + DoubleQuoteChars(S) + u'"';
}

void CSVFieldToLines(QString& S) {
    if (S.contains(VT)) S.replace(VT, crlf);
}

QString RemoveDoubleChars(QChar Ch, const QString& S) {
    if (!S.contains(Ch)) return S;
    QString out;
    out.reserve(S.size());
    for (qsizetype i = 0; i < S.size(); ++i) {
        out += S.at(i);
        // The second character of each pair is skipped, so three quotes give two: the first pair
        // collapses and the third is copied alone.
        if (S.at(i) == Ch && i + 1 < S.size() && S.at(i + 1) == Ch) ++i;
    }
    return out;
}

int SingleCharPos(QChar Ch, const QString& S, int& P) {
    P = 0;
    for (qsizetype i = 0; i < S.size(); ++i) {
        if (S.at(i) != Ch) continue;
        // Finds the end of the run of Ch that starts at i. A run of odd length closes the field,
        // and so does a run that reaches the end of S. Runs of even length are escaped quotes and
        // are skipped whole. Example: in "a\"\"\"b" the run covers 1..3, so P is 4.
        qsizetype last = i;
        while (last + 1 < S.size() && S.at(last + 1) == Ch) ++last;
        // A doubled quote inside a field is an escaped quote, not the end of it.
        if (last == S.size() - 1 || (last - i + 1) % 2 == 1) {
            // P is the zero-based index just after the closing Ch, which leaves 0 free to mean
            // none found.
            P = int(last + 1);
            break;
        }
        i = last;
    }
    return P;
}

int SingleCharCount(QChar Ch, const QString& S) {
    QString rest = S;
    int count = 0;
    int p = 0;
    // Each find consumes S up to and including the closing Ch: "\"a\",\"b\"" yields P = 1, 2, 2, 2
    // in turn, so the count is 4.
    while (SingleCharPos(Ch, rest, p) > 0) {
        ++count;
        rest.remove(0, p);
    }
    return count;
}
