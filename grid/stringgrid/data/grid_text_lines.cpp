// Cell lines of the grid's text file and stream, in the coding older files use wherever it brings
// the text back and escaped wherever it does not.
#include "grid/stringgrid/data/grid_text_lines.h"

#include "grid/foundation/codings.h"

namespace {

constexpr QChar escapeMark = u'\\';

QString escaped(const QString& Text) {
    QString out;
    out.reserve(Text.size() + 8);
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case 0: out += QLatin1String("\\0"); break;
        default: out += c;
        }
    }
    return out;
}

// The character "\" followed by C stands for; -1 when that is no escape.
int escapedChar(QChar C) {
    switch (C.unicode()) {
    case u'\\': return u'\\';
    case u'r': return u'\r';
    case u'n': return u'\n';
    case u'0': return 0;
    default: return -1;
    }
}

// A backslash that starts no escape, a last one too, stays as it is.
QString unescaped(const QString& Field) {
    QString out;
    out.reserve(Field.size());
    for (qsizetype i = 0; i < Field.size(); ++i) {
        const int meant = Field.at(i) == escapeMark && i + 1 < Field.size() ? escapedChar(Field.at(i + 1)) : -1;
        if (meant < 0) {
            out += Field.at(i);
            continue;
        }
        out += QChar(meant);
        ++i;
    }
    return out;
}

// Splits "a,b,rest" at its first two commas; false with fewer than two.
bool splitCellLine(const QString& Line, QString& A, QString& B, QString& Rest) {
    const qsizetype first = Line.indexOf(u',');
    const qsizetype second = first < 0 ? -1 : Line.indexOf(u',', first + 1);
    if (second < 0) return false;
    A = Line.left(first);
    B = Line.mid(first + 1, second - first - 1);
    Rest = Line.mid(second + 1);
    return true;
}

}  // namespace

QString CellLine(qint64 Col, qint64 Row, const QString& Text) {
    const QString coded = EncodeLineBreaks(Text);
    const QString indexes = QStringLiteral("%1,%2,").arg(Col).arg(Row);
    if (DecodeLineBreaks(coded, true) == Text) return indexes + coded;
    return escapeMark + indexes + escaped(Text);
}

bool ReadCellLine(const QString& Line, QString& Col, QString& Row, QString& Text) {
    const bool escapedLine = Line.startsWith(escapeMark);
    QString rest;
    if (!splitCellLine(escapedLine ? Line.mid(1) : Line, Col, Row, rest)) return false;
    Text = escapedLine ? unescaped(rest) : DecodeLineBreaks(rest, true);
    return true;
}
