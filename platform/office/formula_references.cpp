#include "platform/office/formula_references.h"

#include "platform/office/cell_address.h"

#include <optional>

namespace {

bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\' || c == u'$' || c == u'?'; }

// One end of a reference: a column, a row or both, each with its "$"; 0 for a part not given.
struct TRefEnd {
    int Col = 0, Row = 0;
    bool FixedCol = false, FixedRow = false;
};

std::optional<TRefEnd> parseEnd(QStringView Token) {
    TRefEnd end;
    qsizetype i = 0;
    end.FixedCol = i < Token.size() && Token[i] == u'$';
    if (end.FixedCol) ++i;
    const qsizetype letters = i;
    while (i < Token.size() && Token[i].isLetter() && Token[i].unicode() < 128) ++i;
    if (i > letters && (end.Col = ColumnNumber(Token.mid(letters, i - letters))) == 0) return std::nullopt;
    const bool dollar = i < Token.size() && Token[i] == u'$';
    if (dollar) ++i;
    const qsizetype digits = i;
    while (i < Token.size() && Token[i].isDigit() && Token[i].unicode() < 128) ++i;
    if (i != Token.size()) return std::nullopt;
    if (i > digits) {
        bool ok = false;
        end.Row = Token.mid(digits).toInt(&ok);
        if (!ok || end.Row < 1 || end.Row > MaxSheetRows) return std::nullopt;
        end.FixedRow = dollar;
    } else if (dollar) {
        return std::nullopt;
    }
    if (end.Col == 0) {
        // Digits alone: the "$" read first belongs to the row.
        end.FixedRow = end.FixedCol;
        end.FixedCol = false;
    }
    return end.Col || end.Row ? std::optional(end) : std::nullopt;
}

// The end moved, or false when it leaves the sheet.
bool moveEnd(TRefEnd& End, int Rows, int Cols) {
    if (End.Col && !End.FixedCol) End.Col += Cols;
    if (End.Row && !End.FixedRow) End.Row += Rows;
    return (End.Col == 0 || (End.Col >= 1 && End.Col <= MaxSheetCols)) && (End.Row == 0 || (End.Row >= 1 && End.Row <= MaxSheetRows));
}

QString endText(const TRefEnd& End) {
    QString text;
    if (End.Col) text += (End.FixedCol ? QStringLiteral("$") : QString()) + ColumnLetters(End.Col);
    if (End.Row) text += (End.FixedRow ? QStringLiteral("$") : QString()) + QString::number(End.Row);
    return text;
}

// The end of a text in Quote starting at From, a doubled quote standing for one.
qsizetype quotedEnd(const QString& F, qsizetype From, QChar Quote) {
    qsizetype i = From + 1;
    while (i < F.size()) {
        if (F[i] == Quote) {
            if (i + 1 < F.size() && F[i + 1] == Quote) i += 2;
            else return i + 1;
        } else {
            ++i;
        }
    }
    return F.size();
}

// The end of a bracketed part (a structured reference or a workbook index), brackets nested.
qsizetype bracketEnd(const QString& F, qsizetype From) {
    int depth = 0;
    for (qsizetype i = From; i < F.size(); ++i) {
        if (F[i] == u'[') ++depth;
        else if (F[i] == u']' && --depth == 0) return i + 1;
    }
    return F.size();
}

qsizetype tokenEnd(const QString& F, qsizetype From) {
    qsizetype i = From;
    while (i < F.size() && nameChar(F[i])) ++i;
    return i;
}

}  // namespace

QString MoveFormulaReferences(const QString& Formula, int Rows, int Cols) {
    const QString& f = Formula;
    QString out;
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        qsizetype next = i + 1;
        if (c == u'"' || c == u'\'') next = quotedEnd(f, i, c);
        else if (c == u'[') next = bracketEnd(f, i);
        else if (c == u'#') {
            // An error constant such as "#DIV/0!" or "#N/A": its "/" is no operator.
            while (next < f.size() && (nameChar(f[next]) || f[next] == u'/' || f[next] == u'!')) {
                const bool last = f[next] == u'!' || f[next] == u'?';
                ++next;
                if (last) break;
            }
        } else if (nameChar(c)) {
            next = tokenEnd(f, i);
            const QChar after = next < f.size() ? f[next] : QChar();
            // A function's or a sheet's name, or a name that is no reference, stays.
            std::optional<TRefEnd> first = after == u'(' || after == u'!' ? std::nullopt : parseEnd(QStringView(f).mid(i, next - i));
            if (first) {
                std::optional<TRefEnd> second;
                qsizetype rangeEnd = next;
                if (after == u':' && next + 1 < f.size() && nameChar(f[next + 1])) {
                    rangeEnd = tokenEnd(f, next + 1);
                    // "Jan:Mar!A1" names sheets, not columns.
                    if (rangeEnd >= f.size() || f[rangeEnd] != u'!') second = parseEnd(QStringView(f).mid(next + 1, rangeEnd - next - 1));
                }
                // Whole columns and whole rows come only in pairs; a lone word or number stays.
                const bool pair = second && (first->Col == 0) == (second->Col == 0) && (first->Row == 0) == (second->Row == 0);
                if (pair || (first->Col && first->Row)) {
                    bool onSheet = moveEnd(*first, Rows, Cols);
                    if (pair) onSheet = moveEnd(*second, Rows, Cols) && onSheet;
                    out += onSheet ? endText(*first) + (pair ? u':' + endText(*second) : QString()) : QStringLiteral("#REF!");
                    i = pair ? rangeEnd : next;
                    continue;
                }
            }
        }
        out += QStringView(f).mid(i, next - i);
        i = next;
    }
    return out;
}
