#pragma once

// Device descriptions made not well-formed XML in each way a parser may let through, for the
// tests of the reader and of the catalog that files them.

#include <QByteArray>
#include <QString>
#include <vector>

struct TNotWellFormed {
    const char* What;
    QByteArray Bytes;
    QString Fault;  // the parser's words for it, with the place: "... at line L, column C"
};

// Variants of Valid, a description with a ProfileBody element and only ASCII on that element's
// line, each with one fault after that element's name or at the end of the file.
inline std::vector<TNotWellFormed> Not_Well_Formed_Variants(const QByteArray& Valid) {
    const auto position = [](const QByteArray& Bytes, qsizetype At) {
        const qsizetype lineStart = Bytes.lastIndexOf('\n', At - 1) + 1;
        return QStringLiteral("line %1, column %2").arg(Bytes.left(At).count('\n') + 1).arg(At - lineStart + 1);
    };
    const auto variant = [&](const char* What, const QByteArray& Inserted, const char* Marker, const QString& Fault,
                             bool AtEnd = false) {
        QByteArray bytes = Valid;
        const qsizetype body = bytes.indexOf("<ProfileBody") + qsizetype(sizeof("<ProfileBody") - 1);
        if (AtEnd)
            bytes += Inserted;
        else
            bytes.insert(body, Inserted);
        return TNotWellFormed{What, bytes, Fault + QStringLiteral(" at ") + position(bytes, bytes.lastIndexOf(Marker))};
    };
    return {
        variant("a duplicate attribute", " Kind=\"a\" Kind=\"b\"", "Kind=\"b\"", "Attribute \"Kind\" given twice"),
        variant("an undefined entity", "><Note>non&nbsp;breaking</Note", "&nbsp;", "Undefined entity \"&nbsp;\""),
        variant("a second top-level element", "<ISO15745Profile/>\n", "<ISO15745Profile/>", "A second root element",
                true),
        variant("text after the root", "trailing words\n", "trailing", "Text after the root element", true),
        variant("a raw \"<\" in an attribute value", " Note=\"a<b\"", "<b\"",
                "\"<\" in the value of attribute \"Note\""),
        variant("an undeclared element prefix", "><gsd:Note/", "gsd:Note",
                "Undeclared namespace prefix in \"gsd:Note\""),
        variant("a control character", " Note=\"a\x01" "b\"", "\x01", "A character that is no text (U+0001)"),
        variant("\"--\" in a comment", "><!-- a --x --><Note/", "--x", "\"--\" in a comment"),
        variant("an undeclared attribute prefix", " xsd:kind=\"x\"", "xsd:kind",
                "Undeclared namespace prefix in \"xsd:kind\""),
    };
}
