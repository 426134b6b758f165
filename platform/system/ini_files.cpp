/*
 * Implements the settings stores declared in the header over three backings. TCustomIniFile builds
 * its integer and boolean reads and writes on ReadString and WriteString, so a subclass only has
 * to supply the string pair. TIniSections holds parsed text as ordered sections of entries,
 * matched without regard to case. TMemIniFile parses its file once in the constructor and writes
 * the whole text back through UpdateFile, while TIniFile calls UpdateFile after each WriteString
 * and EraseSection. TRegistryIniFile maps each section to a key under FileName in the registry
 * store, reading a string value first and an integer value second.
 */
#include "platform/system/ini_files.h"

#include "platform/core/exception.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "platform/system/text_file.h"

#include <QFile>
#include <optional>

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Whitespace is trimmed first, and a leading "$" selects base 16: " $1F " gives 31 and "12" gives
// 12. Empty text, text that does not parse, or a value out of int range gives nullopt.
std::optional<int> integerOf(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    const int value = t.startsWith('$') ? t.mid(1).toInt(&ok, 16) : t.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// The string is read with an empty default, so a missing entry and an unparsable one both end in
// Default.
int TCustomIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) {
    return integerOf(ReadString(Section, Ident, QString())).value_or(Default);
}

void TCustomIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    WriteString(Section, Ident, QString::number(Value));
}

// Default goes through as 1 or 0, so a missing or non-numeric entry returns Default, and any other
// stored integer, such as "-1" or "$10", reads as true.
bool TCustomIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- the text of an INI file

void TIniSections::Parse(const QString& text) {
    // Parsing replaces everything held before. Each line is trimmed, and blank lines and ";"
    // comment lines are skipped.
    sections_.clear();
    Section* current = nullptr;
    for (const QString& raw : SplitTextLines(text)) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A header repeated in any case reopens the section already made, so its later entries
            // merge into it and no second section appears.
            current = const_cast<Section*>(section(name));
            if (!current) current = &sections_.emplace_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Entries before the first header are dropped, and so are lines whose "=" is missing or
        // comes first, which would leave an empty name.
        if (!current || eq <= 0) continue;
        const QString name = line.left(eq).trimmed();
        // The first occurrence of a name wins, and a later duplicate in the same section is
        // ignored. The name is trimmed but the value keeps its leading spaces: "a = 1 " gives name
        // "a" and value " 1".
        if (!Find(current->name, name)) current->entries.push_back({name, line.mid(eq + 1)});
    }
}

// Each section is written as a header, its entries, then a blank line. Comments and the original
// spacing are not kept, so writing a parsed file back drops its ";" lines.
QString TIniSections::Text() const {
    QString text;
    for (const Section& s : sections_) {
        text += '[' + s.name + "]\n";
        for (const Entry& e : s.entries) text += e.name + '=' + e.value + '\n';
        text += '\n';
    }
    return text;
}

const TIniSections::Section* TIniSections::section(const QString& name) const {
    for (const Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

const QString* TIniSections::Find(const QString& Section, const QString& Ident) const {
    if (const auto* s = section(Section))
        for (const Entry& e : s->entries)
            if (sameName(e.name, Ident)) return &e.value;
    return nullptr;
}

// A missing section is created with the spelling given here. An existing entry keeps its first
// spelling and takes the new value, and a new entry goes at the end of its section.
void TIniSections::Set(const QString& Section, const QString& Ident, const QString& Value) {
    auto* s = const_cast<TIniSections::Section*>(section(Section));
    if (!s) s = &sections_.emplace_back(TIniSections::Section{Section, {}});
    // Line breaks would start entries of their own.
    QString value = Value;
    // For example "a\r\nb" is stored as "a  b", one line.
    value.replace('\r', ' ').replace('\n', ' ');
    for (Entry& e : s->entries)
        if (sameName(e.name, Ident)) {
            e.value = value;
            return;
        }
    s->entries.push_back({Ident, value});
}

bool TIniSections::HasSection(const QString& Section) const { return section(Section) != nullptr; }

QStringList TIniSections::Names(const QString& Section) const {
    QStringList names;
    if (const auto* s = section(Section))
        for (const Entry& e : s->entries) names << e.name;
    return names;
}

void TIniSections::Erase(const QString& Section) {
    // Removes every section that matches in any case. Parse and Set keep only one per name, so
    // normally just one goes.
    std::erase_if(sections_, [&](const auto& s) { return sameName(s.name, Section); });
}

// ---- INI files

TMemIniFile::TMemIniFile(const QString& fileName) : TCustomIniFile(fileName) {
    const TTextFileLines file = ReadTextFileLines(fileName);
    // Read in the wrong letters, its values would be taken and written back changed.
    if (file.Refused) throw Exception(file.Error);
    // A file that could not be read without being refused leaves the store empty, and the next
    // UpdateFile writes the file fresh.
    if (file.Ok) sections_.Parse(file.Lines.join('\n'));
}

QString TMemIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) {
    const QString* value = sections_.Find(Section, Ident);
    return value ? *value : Default;
}

void TMemIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    sections_.Set(Section, Ident, Value);
}

bool TMemIniFile::ValueExists(const QString& Section, const QString& Ident) {
    return sections_.Find(Section, Ident) != nullptr;
}

bool TMemIniFile::SectionExists(const QString& Section) { return sections_.HasSection(Section); }

QStringList TMemIniFile::ReadSection(const QString& Section) { return sections_.Names(Section); }

void TMemIniFile::EraseSection(const QString& Section) { sections_.Erase(Section); }

// The file's folder is made first so that a file under a folder not yet made can be written. The
// whole text then replaces the file as UTF-8, and a failure raises with the reason appended.
void TMemIniFile::UpdateFile() {
    const QString folder = ExtractFileDir(FileName);
    if (!folder.isEmpty()) ForceDirectories(folder);
    QString reason;
    if (!WriteFileAtomic(FileName, sections_.Text().toUtf8(), &reason))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, reason));
}

// Each write rewrites the whole file. When UpdateFile raises, the value in memory has already
// changed.
void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    TMemIniFile::WriteString(Section, Ident, Value);
    UpdateFile();
}

void TIniFile::EraseSection(const QString& Section) {
    TMemIniFile::EraseSection(Section);
    UpdateFile();
}

// ---- the registry as an INI file

QString TRegistryIniFile::keyOf(const QString& Section) const {
    // Both parts lose their leading and trailing backslashes before they are joined: FileName
    // "\Software\App\" and Section "Main" give "Software\App\Main".
    return TRegistry::NormalKey(FileName) + '\\' + TRegistry::NormalKey(Section);
}

// A string value is returned as it is. An integer value is turned into decimal text, so ReadString
// also sees values written by WriteInteger.
QString TRegistryIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) {
    TRegistryStore& store = RegistryStore();
    if (auto text = store.ReadString(HKEY_CURRENT_USER, keyOf(Section), Ident)) return *text;
    if (auto number = store.ReadInteger(HKEY_CURRENT_USER, keyOf(Section), Ident)) return QString::number(*number);
    return Default;
}

void TRegistryIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    if (!RegistryStore().WriteString(HKEY_CURRENT_USER, keyOf(Section), Ident, Value))
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(Ident));
}

// An integer value is read first. Otherwise the base class goes through ReadString and parses a
// string value as decimal or "$" hexadecimal.
int TRegistryIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) {
    if (auto number = RegistryStore().ReadInteger(HKEY_CURRENT_USER, keyOf(Section), Ident)) return *number;
    return TCustomIniFile::ReadInteger(Section, Ident, Default);
}

void TRegistryIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    if (!RegistryStore().WriteInteger(HKEY_CURRENT_USER, keyOf(Section), Ident, Value))
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(Ident));
}

bool TRegistryIniFile::ValueExists(const QString& Section, const QString& Ident) {
    TRegistryStore& store = RegistryStore();
    return store.ReadString(HKEY_CURRENT_USER, keyOf(Section), Ident) ||
           store.ReadInteger(HKEY_CURRENT_USER, keyOf(Section), Ident);
}

bool TRegistryIniFile::SectionExists(const QString& Section) {
    return RegistryStore().KeyExists(HKEY_CURRENT_USER, keyOf(Section));
}

QStringList TRegistryIniFile::ReadSection(const QString& Section) {
    return RegistryStore().ValueNames(HKEY_CURRENT_USER, keyOf(Section));
}

// The result of DeleteKey is ignored, so erasing a section that does not exist is not an error.
void TRegistryIniFile::EraseSection(const QString& Section) { RegistryStore().DeleteKey(HKEY_CURRENT_USER, keyOf(Section)); }
