#include "platform/xml/xml_well_formed.h"

#include <QSet>
#include <cstring>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A byte of a name: ASCII letters, digits and the name punctuation, and every byte of a
// character beyond ASCII (the parser judges those).
bool isNameByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

bool isXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// A control character is written as a reference ("&#01;") wherever a saved text holds one, so
// such a reference reads back; the character itself, raw, is no text.
bool isReferable(uint32_t c) { return isXmlChar(c) || (c >= 0x1 && c < 0x20); }

// The first byte of a character that may not stand in XML text: a control character, or
// U+FFFE or U+FFFF.
qsizetype firstNonCharacter(QByteArrayView t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        const auto u = static_cast<unsigned char>(t[i]);
        if (u < 0x20 && !isBlank(char(u))) return i;
        if (u == 0xEF && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(t[i + 2]) & 0xFE) == 0xBE)
            return i;
    }
    return -1;
}

// One pass over the text, markup by markup.
class TextScan {
public:
    explicit TextScan(QByteArrayView Text) : t_(Text.data()), n_(Text.size()) {}

    // The fault nearest the start is the one named.
    TXmlFault run() {
        const TXmlFault markupFault = scan();
        const qsizetype bad = firstNonCharacter(QByteArrayView(t_, n_));
        if (bad < 0 || (markupFault && markupFault.Offset < bad)) return markupFault;
        const QChar c = QString::fromUtf8(t_ + bad, std::min<qsizetype>(3, n_ - bad)).at(0);
        return {bad, QStringLiteral("A character that is no text (U+%1)")
                         .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))};
    }

private:
    TXmlFault scan() {
        while (i_ < n_ && !fault_) {
            if (t_[i_] == '<') {
                if (!markup()) break;  // unterminated: the parser names it
            } else if (t_[i_] == '&') {
                if (depth_ == 0) return outside();
                reference();
            } else if (depth_ == 0 && !isBlank(t_[i_])) {
                return outside();
            } else if (startsWith("]]>")) {
                fail(i_, QStringLiteral("\"]]>\" in text"));
                i_ += 3;
            } else {
                ++i_;
            }
        }
        return fault_;
    }

    bool startsWith(const char* s) const {
        const size_t len = std::strlen(s);
        return n_ - i_ >= qsizetype(len) && std::memcmp(t_ + i_, s, len) == 0;
    }
    // Moves past the next End; false when there is none.
    bool skipPast(const char* End) {
        const qsizetype len = qsizetype(std::strlen(End));
        for (qsizetype j = i_; j + len <= n_; ++j)
            if (std::memcmp(t_ + j, End, size_t(len)) == 0) {
                i_ = j + len;
                return true;
            }
        return false;
    }
    void fail(qsizetype At, const QString& Description) {
        if (!fault_) fault_ = TXmlFault{At, Description};
    }
    TXmlFault outside() {
        fail(i_, rootSeen_ ? QStringLiteral("Text after the root element")
                           : QStringLiteral("Text before the root element"));
        return fault_;
    }

    // False when the markup at i_ does not end.
    bool markup() {
        if (startsWith("<!--")) return comment();
        if (startsWith("<![CDATA[")) {
            if (depth_ == 0) outside();
            return skipPast("]]>");
        }
        if (startsWith("<?")) return instruction();
        if (startsWith("<!")) {
            if (rootSeen_ || doctypeSeen_) fail(i_, QStringLiteral("A document type declaration out of place"));
            doctypeSeen_ = true;
            return doctype();
        }
        if (startsWith("</")) {
            --depth_;
            return skipPast(">");
        }
        return startTag();
    }

    // "--" may not stand inside a comment, nor "-" before its end.
    bool comment() {
        const qsizetype start = i_;
        i_ += 4;
        if (!skipPast("-->")) {
            // "<!-->" and "<!--->" close on the opener's own dashes, as no comment may.
            i_ = start + 2;
            if (!skipPast("-->")) return false;
            fail(start, QStringLiteral("\"--\" in a comment"));
            return true;
        }
        const QByteArrayView body(t_ + start + 4, i_ - start - 7);
        if (body.contains("--") || body.endsWith('-'))
            fail(start + 4 + std::max<qsizetype>(body.indexOf("--"), 0), QStringLiteral("\"--\" in a comment"));
        return true;
    }

    // The XML declaration stands first in the text and names its version; "xml" in any case
    // names no other instruction.
    bool instruction() {
        const qsizetype start = i_;
        i_ += 2;
        if (!skipPast("?>")) return false;
        const QByteArrayView target(t_ + start + 2, std::min<qsizetype>(3, i_ - start - 4));
        const bool reserved = target.size() == 3 && (target.compare("xml", Qt::CaseInsensitive) == 0) &&
                              (start + 5 >= i_ - 2 || isBlank(t_[start + 5]));
        if (!reserved) return true;
        if (target != "xml")
            fail(start, QStringLiteral("The reserved instruction name \"%1\"").arg(QString::fromUtf8(target.toByteArray())));
        else if (start != 0)
            fail(start, QStringLiteral("An XML declaration out of place"));
        else if (!QByteArrayView(t_ + start + 5, i_ - start - 5).trimmed().startsWith("version"))
            fail(start, QStringLiteral("An XML declaration without its version"));
        return true;
    }

    // The document type declaration, whose internal subset may declare entities.
    bool doctype() {
        int brackets = 0;
        for (++i_; i_ < n_; ++i_) {
            const char c = t_[i_];
            if (c == '"' || c == '\'') {
                const char* close = static_cast<const char*>(std::memchr(t_ + i_ + 1, c, size_t(n_ - i_ - 1)));
                if (!close) return false;
                i_ = close - t_;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
                --i_;
            } else if (startsWith("<!ENTITY")) {
                qsizetype j = i_ + 8;
                while (j < n_ && isBlank(t_[j])) ++j;
                const qsizetype name = j;
                while (j < n_ && isNameByte(t_[j])) ++j;
                declared_.insert(QByteArray(t_ + name, j - name));
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++i_;
                return true;
            }
        }
        return false;
    }

    bool startTag() {
        if (depth_ == 0 && rootSeen_) fail(i_, QStringLiteral("A second root element"));
        for (++i_; i_ < n_ && isNameByte(t_[i_]); ++i_) {
        }
        while (i_ < n_) {
            while (i_ < n_ && isBlank(t_[i_])) ++i_;
            if (i_ >= n_) return false;
            if (t_[i_] == '>' || startsWith("/>")) {
                if (t_[i_] == '>') ++depth_;
                i_ += t_[i_] == '>' ? 1 : 2;
                rootSeen_ = true;
                return true;
            }
            const qsizetype name = i_;
            while (i_ < n_ && isNameByte(t_[i_])) ++i_;
            const QByteArrayView attribute(t_ + name, i_ - name);
            while (i_ < n_ && isBlank(t_[i_])) ++i_;
            if (i_ >= n_ || t_[i_] != '=' || attribute.isEmpty()) return false;
            ++i_;
            while (i_ < n_ && isBlank(t_[i_])) ++i_;
            if (i_ >= n_ || (t_[i_] != '"' && t_[i_] != '\'')) return false;
            const char quote = t_[i_++];
            while (i_ < n_ && t_[i_] != quote && !fault_) {
                if (t_[i_] == '<')
                    fail(i_, QStringLiteral("\"<\" in the value of attribute \"%1\"")
                                 .arg(QString::fromUtf8(attribute.toByteArray())));
                else if (t_[i_] == '&')
                    reference();
                else
                    ++i_;
            }
            if (i_ >= n_) return false;
            ++i_;
        }
        return false;
    }

    // A character or entity reference at i_; a reference that is none is a fault.
    void reference() {
        const qsizetype start = i_++;
        if (i_ < n_ && t_[i_] == '#') {
            const bool hex = i_ + 1 < n_ && t_[i_ + 1] == 'x';
            i_ += hex ? 2 : 1;
            uint32_t code = 0;
            qsizetype digits = 0;
            for (; i_ < n_; ++i_, ++digits) {
                const char c = t_[i_];
                const int d = c >= '0' && c <= '9'          ? c - '0'
                              : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                            : -1;
                if (d < 0) break;
                code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + uint32_t(d);
            }
            if (digits == 0 || i_ >= n_ || t_[i_] != ';' || !isReferable(code))
                fail(start, QStringLiteral("\"%1\" refers to no character")
                                .arg(QString::fromUtf8(t_ + start, std::min(i_ + 1, n_) - start)));
            ++i_;
            return;
        }
        const qsizetype name = i_;
        while (i_ < n_ && isNameByte(t_[i_])) ++i_;
        const QByteArrayView entity(t_ + name, i_ - name);
        if (entity.isEmpty() || i_ >= n_ || t_[i_] != ';') {
            fail(start, QStringLiteral("\"&\" that begins no reference"));
            return;
        }
        ++i_;
        const bool predefined =
            entity == "lt" || entity == "gt" || entity == "amp" || entity == "quot" || entity == "apos";
        if (!predefined && !declared_.contains(entity.toByteArray()))
            fail(start, QStringLiteral("Undefined entity \"&%1;\"").arg(QString::fromUtf8(entity.toByteArray())));
    }

    const char* t_;
    qsizetype n_;
    qsizetype i_ = 0;
    int depth_ = 0;
    bool rootSeen_ = false;
    bool doctypeSeen_ = false;
    QSet<QByteArray> declared_;
    TXmlFault fault_;
};

// The prefix of a qualified name, or "" for a name without one.
QByteArrayView prefixOf(const char* Name) {
    const char* colon = std::strchr(Name, ':');
    return colon ? QByteArrayView(Name, colon - Name) : QByteArrayView();
}

// A name with more than one colon, or a colon at either end, has no prefix and local part.
bool malformedQName(const char* Name) {
    const QByteArrayView name(Name);
    const qsizetype colon = name.indexOf(':');
    return colon >= 0 && (colon == 0 || colon == name.size() - 1 || name.indexOf(':', colon + 1) >= 0);
}

// Whether the element or one around it declares the prefix; "xml" needs no declaration.
bool declared(pugi::xml_node Element, QByteArrayView Prefix) {
    if (Prefix == "xml" || Prefix == "xmlns") return true;
    const QByteArray attribute = "xmlns:" + Prefix.toByteArray();
    for (pugi::xml_node e = Element; e.type() == pugi::node_element; e = e.parent())
        if (e.attribute(attribute.constData())) return true;
    return false;
}

}  // namespace

TXmlFault FindTextFault(QByteArrayView Utf8) { return TextScan(Utf8).run(); }

TXmlFault FindTreeFault(const pugi::xml_document& Document, QByteArrayView Buffer) {
    const auto offset = [&Buffer](const char* Name) {
        const qsizetype at = Name - Buffer.data();
        return at >= 0 && at <= Buffer.size() ? at : 0;
    };
    const auto undeclared = [&offset](const char* Name) {
        return TXmlFault{offset(Name),
                         QStringLiteral("Undeclared namespace prefix in \"%1\"").arg(QString::fromUtf8(Name))};
    };
    const auto malformed = [&offset](const char* Name) {
        return TXmlFault{offset(Name), QStringLiteral("Malformed qualified name \"%1\"").arg(QString::fromUtf8(Name))};
    };
    pugi::xml_node e = Document.first_child();
    while (e) {
        if (e.type() == pugi::node_element) {
            if (malformedQName(e.name())) return malformed(e.name());
            if (!prefixOf(e.name()).isEmpty() && !declared(e, prefixOf(e.name()))) return undeclared(e.name());
            for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
                if (malformedQName(a.name())) return malformed(a.name());
                if (prefixOf(a.name()) == "xmlns" && !*a.value())
                    return {offset(a.name()),
                            QStringLiteral("Prefix bound to no namespace in \"%1\"").arg(QString::fromUtf8(a.name()))};
                for (pugi::xml_attribute b = e.first_attribute(); b != a; b = b.next_attribute())
                    if (std::strcmp(a.name(), b.name()) == 0)
                        return {offset(a.name()),
                                QStringLiteral("Attribute \"%1\" given twice").arg(QString::fromUtf8(a.name()))};
                if (!prefixOf(a.name()).isEmpty() && !declared(e, prefixOf(a.name()))) return undeclared(a.name());
            }
        }
        // Depth first, in document order.
        if (e.first_child()) {
            e = e.first_child();
            continue;
        }
        while (e && !e.next_sibling()) e = e.parent();
        if (e) e = e.next_sibling();
    }
    return {};
}
