#include "platform/xml/arena_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "platform/xml/tree_arena.h"

namespace {

// Short texts stand in the field's word, up to seven bytes: one of every such length.
const char* const values[] = {"", "Unsigned8", "0..255", "Gr\xC3\xBCn \xE2\x82\xAC", " blanks  kept ", "x", "ab",
                              "abc", "0x2A", "Int16", "\xE2\x82\xAC 1.9", "0x00010", "Integer8"};

// Made in a tree's arena or without one, a value reads back as Qt reads its UTF-8, and a copy
// is the field's own, alive after the arena is gone.
TEST(ArenaText, ValuesReadBackAsQtReadsThemAndCopiesOutliveTheArena) {
    std::vector<TArenaText> copies;
    for (const bool inArena : {true, false}) {
        auto arena = std::make_unique<TreeArena>();
        std::unique_ptr<TreeArena::Use> use;
        if (inArena) use = std::make_unique<TreeArena::Use>(*arena);
        std::vector<TArenaText> texts;
        for (const char* value : values) {
            texts.push_back(TArenaText::FromValue(value));
            texts.push_back(TArenaText::FromValue(value));  // the same copy in the arena
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString expected = QString::fromUtf8(values[i / 2]);
            EXPECT_EQ(texts[i].toString(), expected) << values[i / 2];
            EXPECT_FALSE(texts[i].toString().isNull());
            EXPECT_TRUE(texts[i].equals(expected));
            EXPECT_FALSE(texts[i].equals(expected + u'?'));
            copies.push_back(texts[i]);
        }
        use.reset();
        arena.reset();
    }
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i].toString(), QString::fromUtf8(values[(i / 2) % std::size(values)]));
}

TEST(ArenaText, NullLiteralAndSetTexts) {
    const TArenaText null;
    EXPECT_TRUE(null.toString().isNull());
    EXPECT_TRUE(null.equals(u""));
    const TArenaText literal = "32";
    EXPECT_EQ(literal.toString(), "32");
    TArenaText set = QStringLiteral("Gr\u00FCn");
    EXPECT_EQ(set.toString(), QStringLiteral("Gr\u00FCn"));
    set = TArenaText(QString());
    EXPECT_TRUE(set.isNull());
    set = literal;
    TArenaText moved = std::move(set);
    EXPECT_EQ(moved.toString(), "32");
}

}  // namespace
