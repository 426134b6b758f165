#pragma once

#include <mutex>
#include <string>

#include "profinet/gsdml/gsdml_reading.h"

// One text of a language: its id and the text itself.
class TTextItem : public TArenaObject {
public:
    bool Read_TextItem(IXMLNode node);
    // TextId() == id, without making a text of the id.
    bool HasTextId(QStringView id) const { return FTextId.equals(id); }

    GSDML_PROPERTY(QString, TextId);
    GSDML_PROPERTY(QString, Value);
};

// The texts looked up by id; the only language the program shows.
class TPrimaryLanguage : public TArenaObject {
public:
    bool Read_PrimaryLanguage(IXMLNode node);

    TItemList<TTextItem> TextList;
};

// A further language of the file; kept, never looked up by the program. A large description
// holds several of them, so their texts are kept as the file's bytes while decoding and become
// objects only when first asked for.
class TLanguage : public TArenaObject {
public:
    bool Read_Language(IXMLNode node);

    // Every "Text" child as TTextItem::Read_TextItem reads it, in document order; made on the
    // first call, which may come from any thread.
    const TItemList<TTextItem>& TextList() const;

    GSDML_PROPERTY(QString, Lang);

private:
    // Per text its "TextId" and then its "Value": a byte 1 and the UTF-8 text with its NUL when
    // the attribute is there, a byte 0 when not.
    std::string FTextBytes;
    mutable std::once_flag FTextsMade;
    mutable TItemList<TTextItem> FTextList;
};

class TExternalTextList : public TArenaObject {
public:
    bool Read_ExternalTextList(IXMLNode node);

    TPrimaryLanguage PrimaryLanguage;
    TItemList<TLanguage> LanguageList;
};
