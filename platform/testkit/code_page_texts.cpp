/*
 * Builds random Windows-1252-style text: one to five words joined by spaces, each of one to four
 * pieces drawn from capital accented letters, code-page symbols, small accented letters or ASCII
 * letters. After the words are built, a capital-symbol pair is appended to one of them, so every
 * text holds at least one.
 */
#include "platform/testkit/code_page_texts.h"

#include <QStringList>

namespace {

// A uniform pick of one character of From, since bounded returns an index below its size.
QChar pick(QRandomGenerator& Random, const QString& From) { return From[Random.bounded(int(From.size()))]; }

}  // namespace

QString RandomCodePageText(QRandomGenerator& Random) {
    // Capitals at 0xC0..0xDE (no 0xD7, the multiplication sign), symbols at 0x80..0xBF.
    static const QString capitals = QString::fromUtf8("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    static const QString symbols = QString::fromUtf8("€‚„…†‡‰Š‹Œ‘’“”•–—™š›œŸ\u00A0¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¸¹º»¼½¾¿");
    static const QString small = QString::fromUtf8("àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿß");
    static const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QStringList words;
    const int count = 1 + Random.bounded(5);
    for (int w = 0; w < count; ++w) {
        QString word;
        const int pieces = 1 + Random.bounded(4);
        for (int p = 0; p < pieces; ++p) {
            switch (Random.bounded(5)) {
            case 0: word += pick(Random, capitals), word += pick(Random, symbols); break;
            case 1: word += pick(Random, capitals); break;
            case 2: word += pick(Random, symbols); break;
            case 3: word += pick(Random, small); break;
            default: word += pick(Random, ascii); break;
            }
        }
        words << word;
    }
    // The pair is added after the loop so it is present even when no piece drew case 0; with count
    // 3, it lands on word 0, 1 or 2.
    words[Random.bounded(int(words.size()))] += pick(Random, capitals) + QString(pick(Random, symbols));
    return words.join(u' ');
}
