#pragma once

#include <mutex>
#include <string>

#include "profinet/gsdml/gsdml_reading.h"

// One text of a language: its id and the text itself.
class TTextItem : public TArenaObject {
public:
    bool Read_TextItem(IXMLNode node);

    GSDML_PROPERTY(QString, TextId);
    GSDML_PROPERTY(QString, Value);
};

// The "Text" children of a language element as the file holds them. A description holds
// hundreds of them per language, so their attributes are kept as bytes while decoding, and
// become objects only when first asked for.
class TLanguageTexts {
public:
    // Keeps every child "Text" of node, in document order.
    void Read(IXMLNode node);
    // The "Value" of the first text whose "TextId" is id exactly, into value (a null text when
    // that text has no "Value"); false, value unchanged, when no text has that id. A text
    // without "TextId" has the empty id.
    bool Find(QStringView id, QString& value) const;
    // Every text as TTextItem::Read_TextItem reads it, in document order; made on the first
    // call, which may come from any thread.
    const TItemList<TTextItem>& Items() const;

private:
    // Per text its "TextId" and then its "Value": a byte 1 and the UTF-8 text with its NUL when
    // the attribute is there, a byte 0 when not.
    std::string FBytes;
    mutable std::once_flag FItemsMade;
    mutable TItemList<TTextItem> FItems;
};

// The texts looked up by id; the only language the program shows.
class TPrimaryLanguage : public TArenaObject {
public:
    bool Read_PrimaryLanguage(IXMLNode node);

    // The children "Text", in document order.
    const TItemList<TTextItem>& TextList() const { return FTexts.Items(); }
    // See TLanguageTexts::Find.
    bool FindText(QStringView id, QString& value) const { return FTexts.Find(id, value); }

private:
    TLanguageTexts FTexts;
};

// A further language of the file; kept, never looked up by the program.
class TLanguage : public TArenaObject {
public:
    bool Read_Language(IXMLNode node);

    // The children "Text", in document order.
    const TItemList<TTextItem>& TextList() const { return FTexts.Items(); }

    GSDML_PROPERTY(QString, Lang);

private:
    TLanguageTexts FTexts;
};

class TExternalTextList : public TArenaObject {
public:
    bool Read_ExternalTextList(IXMLNode node);

    TPrimaryLanguage PrimaryLanguage;
    TItemList<TLanguage> LanguageList;
};
