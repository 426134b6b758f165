#pragma once

#include <QByteArrayView>
#include <QString>
#include <pugixml.hpp>
#include <vector>

// What the parser lets through of a text that is not well-formed XML. Such a text must fail to
// load like any other, or a reader takes the parser's guess for what the file says.
struct TXmlFault {
    qsizetype Offset = -1;  // bytes into the UTF-8 text; -1 when there is no fault
    QString Description;
    explicit operator bool() const { return Offset >= 0; }
};

// The first fault the parser cannot see, as it drops or keeps such bytes unchanged: a reference
// to an entity nobody declared or a lone "&", a "<" inside an attribute value, text outside
// the root element, and a second root element. Markup the parser refuses itself is left to it.
// Prefixes, when given, receives what the scan saw of the names that FindTreeFault judges.
struct TXmlPrefixedTags;
TXmlFault FindTextFault(QByteArrayView Utf8, TXmlPrefixedTags* Prefixes = nullptr);

// The same scan up to the end of the root element's start tag: the position of that tag's "<",
// with AfterTag set past its ">"; -1 for a fault before there, a root element that closes in its
// own tag, or none.
qsizetype FindRootStartTag(QByteArrayView Utf8, TXmlPrefixedTags* Prefixes, qsizetype& AfterTag);

// The scan takes the wider steps of the processor where it has them. Tests set this on their
// thread to hold the narrower steps, which other processors take, to the same answers.
extern constinit thread_local bool XmlScanNarrowSteps;

// The start tags a scan found a ":" in, outside the attribute values: only their names can hold
// a prefix. Tags from ScannedTo on, where the scan stopped, were not looked at.
struct TXmlPrefixedTags {
    std::vector<qsizetype> Offsets;  // of each such tag's "<", in text order
    qsizetype ScannedTo = 0;
};

// The first fault of the parsed tree: an attribute given twice on an element, and a name whose
// namespace prefix no element around it declares. Buffer is the text the document was parsed
// from in place, which its names point into, for the fault's offset. With the Prefixes the scan
// of that text found, the names of the other tags are not searched for a prefix.
TXmlFault FindTreeFault(const pugi::xml_document& Document, QByteArrayView Buffer,
                        const TXmlPrefixedTags* Prefixes = nullptr);
