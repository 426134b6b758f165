#include "platform/testkit/text_byte_cases.h"

#include "platform/system/text_file.h"

namespace {

// Where a case damages its text: the character is replaced by the faulty bytes.
constexpr char16_t Damage = u'\uE000';

// Enough UTF-8 sequences (dashes and the euro sign of three bytes, accented and Cyrillic letters
// of two) that one damaged byte among them is clearly damage, not a code page text.
QString rich() { return QString::fromUtf8("Grüße – café – Привет мир – 5 €"); }
QString codePage() { return QString::fromUtf8("Grüße – café – 5 €"); }

QString framed(const QString& Frame, const QString& Text) { return QString(Frame).replace(QStringLiteral("%1"), Text); }

QByteArray utf8(const QString& Frame, const QString& Text) { return framed(Frame, Text).toUtf8(); }

// The text with Damage in it as UTF-8, the damage replaced by Fault, after Head.
QByteArray damaged(const QString& Frame, const QString& Text, const QByteArray& Fault, const QByteArray& Head = {}) {
    return Head + utf8(Frame, Text).replace(QString(QChar(Damage)).toUtf8(), Fault);
}

}  // namespace

const std::vector<TTextByteCase>& TextByteCases() {
    static const std::vector<TTextByteCase> cases = {
        {"ASCII only", [](const QString& F) { return utf8(F, QStringLiteral("plain text 42")); }, QStringLiteral("plain text 42")},
        {"empty", [](const QString& F) { return utf8(F, QString()); }, QString()},
        {"UTF-8 without a mark", [](const QString& F) { return utf8(F, rich()); }, rich()},
        {"UTF-8 with a mark", [](const QString& F) { return EncodeText(framed(F, rich()), TTextEncoding::Utf8, true); }, rich()},
        {"Windows-1252 that is not UTF-8",
         [](const QString& F) { return EncodeText(framed(F, codePage()), TTextEncoding::Windows1252, false); }, codePage()},
        {"UTF-16 LE with a mark", [](const QString& F) { return EncodeText(framed(F, rich()), TTextEncoding::Utf16LE, true); }, rich()},
        {"UTF-16 BE with a mark", [](const QString& F) { return EncodeText(framed(F, rich()), TTextEncoding::Utf16BE, true); }, rich()},
        {"UTF-16 LE without a mark", [](const QString& F) { return EncodeText(framed(F, rich()), TTextEncoding::Utf16LE, false); },
         rich(), {}, true},
        {"UTF-8 with one damaged byte (an é of Windows-1252)",
         [](const QString& F) { return damaged(F, rich() + QStringLiteral(" caf") + QChar(Damage), "\xE9"); }, QString(), "\xE9"},
        {"UTF-8 cut inside its last character",
         [](const QString& F) { return damaged(F, rich() + QStringLiteral(" 5 ") + QChar(Damage), "\xE2\x82"); }, QString(), "\xE2\x82"},
        {"a UTF-8 mark before a damaged byte",
         [](const QString& F) { return damaged(F, QStringLiteral("Gr") + QChar(Damage) + QStringLiteral("e"), "\xFC", "\xEF\xBB\xBF"); },
         QString(), "\xFC"},
    };
    return cases;
}

QStringList TextByteFault(const TTextByteCase& Case, const QByteArray& Bytes) {
    if (Case.WideWithoutMark) return {QStringLiteral("The text begins with a zero byte at byte 1")};
    if (Case.Fault.isEmpty()) return {};
    // The damage comes after every valid sequence that has the same bytes (the euro sign).
    return {QStringLiteral("byte 0x%1 at ").arg(QString::asprintf("%02X", static_cast<unsigned char>(Case.Fault[0]))),
            QStringLiteral(" (byte %1 of the file)").arg(Bytes.lastIndexOf(Case.Fault))};
}
