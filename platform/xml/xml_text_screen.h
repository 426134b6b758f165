#pragma once

#include <QByteArrayView>
#include <pugixml.hpp>

#include "platform/xml/xml_well_formed.h"

// A quick look at a text for what FindTextFault would judge, for the texts nearly every file
// is: the prolog and the root's start tag scanned as FindTextFault scans them, the rest passed
// many bytes at a time and looked at only where a byte might begin a fault. The position of the
// root's start tag when the text is plain there, with Prefixes filled as FindTextFault fills
// them; -1 when the text wants the whole scan. A plain text holds no fault FindTextFault would
// find once the parse has confirmed what the look took for granted (ParsedAsScreened).
qsizetype ScreenText(QByteArrayView Utf8, TXmlPrefixedTags* Prefixes);

// Whether the parser read the text as ScreenText took it: the root element where the screen
// found its start tag, and nothing after the root but the blanks the screen saw. Buffer is the
// text parsed in place.
bool ParsedAsScreened(const pugi::xml_document& Document, QByteArrayView Buffer, qsizetype RootTag);

// Tests set this on their thread to have every text scanned whole, the reading the screen is
// held to.
extern constinit thread_local bool XmlScanWhole;
