/*
 * Keeps the registry behind TRegistryStore. RegistryStore returns the store installed with
 * SetRegistryStore, or a file-backed store when none is installed. The file store holds its keys
 * in memory, loads them lazily on the first call after the file is chosen, and saves the whole set
 * after each change. One mutex guards each of its public calls. TRegistry wraps a root and one
 * opened key path, normalises paths by stripping outer backslashes, and reads integer values from
 * whichever store is current.
 */
#include "platform/system/registry.h"

#include "platform/core/exception.h"
#include "platform/core/regular_file.h"
#include "platform/system/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>
#include <vector>

namespace {

// Any root other than the two named here is saved as HKEY_CURRENT_USER.
const char* rootName(HKEY root) {
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    default: return "HKEY_CURRENT_USER";
    }
}

// This is the reverse of rootName; a missing or unknown "root" text loads as HKEY_CURRENT_USER.
HKEY rootOf(const QString& name) {
    if (name == QLatin1String("HKEY_CLASSES_ROOT")) return HKEY_CLASSES_ROOT;
    if (name == QLatin1String("HKEY_LOCAL_MACHINE")) return HKEY_LOCAL_MACHINE;
    return HKEY_CURRENT_USER;
}

// The platform's own store: keys and values in a JSON file, read on first use after the file
// was chosen and written again after every change. A file that is missing or unreadable counts
// as an empty store; it is replaced by the next write.
class FileRegistry : public TRegistryStore {
public:
    // Clearing loaded_ makes the next call read the newly chosen file, and the keys held from the
    // old file are discarded then.
    void SetFile(const QString& fileName) {
        std::lock_guard<std::mutex> g(lock_);
        file_ = fileName;
        loaded_ = false;
    }
    QString File() {
        std::lock_guard<std::mutex> g(lock_);
        return fileName();
    }

    // A key exists if it is stored itself or if any stored key lies below it, compared in lower
    // case. With only "A\B\C" stored, "a\b" exists but "A\Bx" does not, since the prefix must end
    // at a backslash.
    bool KeyExists(HKEY root, const QString& path) override {
        std::lock_guard<std::mutex> g(lock_);
        load();
        const QString key = TRegistry::NormalKey(path).toLower();
        for (const Key& k : keys_)
            if (k.root == root && (k.path.toLower() == key || k.path.toLower().startsWith(key + '\\'))) return true;
        return false;
    }
    // A string value under the name gives nullopt here; it is not parsed as a number.
    std::optional<int32_t> ReadInteger(HKEY root, const QString& path, const QString& name) override {
        std::lock_guard<std::mutex> g(lock_);
        const Value* v = value(root, path, name);
        if (!v || !v->integer) return std::nullopt;
        return *v->integer;
    }
    std::optional<QString> ReadString(HKEY root, const QString& path, const QString& name) override {
        std::lock_guard<std::mutex> g(lock_);
        const Value* v = value(root, path, name);
        if (!v || v->integer) return std::nullopt;
        return v->text;
    }
    // This store offers no change notification, so TRegistry::NotifyChangeKeyValue always reports
    // failure while it is in use.
    bool NotifyChange(HKEY, const QString&, bool, uint32_t, std::shared_ptr<TSyncEvent>) override { return false; }
    bool WriteInteger(HKEY root, const QString& path, const QString& name, int32_t value) override {
        return write(root, path, name, {name, value, QString()});
    }
    bool WriteString(HKEY root, const QString& path, const QString& name, const QString& text) override {
        return write(root, path, name, {name, std::nullopt, text});
    }
    QStringList ValueNames(HKEY root, const QString& path) override {
        std::lock_guard<std::mutex> g(lock_);
        load();
        QStringList names;
        if (const Key* k = key(root, path))
            for (const Value& v : k->values) names << v.name;
        return names;
    }
    // Removes the key and every key below it, using the same prefix rule as KeyExists. Nothing is
    // saved when nothing matched. The result is false both when nothing matched and when saving
    // fails.
    bool DeleteKey(HKEY root, const QString& path) override {
        std::lock_guard<std::mutex> g(lock_);
        load();
        const QString doomed = TRegistry::NormalKey(path).toLower();
        const auto before = keys_.size();
        std::erase_if(keys_, [&](const Key& k) {
            return k.root == root && (k.path.toLower() == doomed || k.path.toLower().startsWith(doomed + '\\'));
        });
        return keys_.size() != before && save();
    }

private:
    struct Value {
        QString name;
        std::optional<int32_t> integer;
        QString text;
    };
    struct Key {
        HKEY root;
        QString path;
        std::vector<Value> values;
    };

    QString fileName() const {
        return file_.isEmpty() ? ProgramFolder() + QLatin1String("/Registry.json") : file_;
    }
    // Only an exact path matches, in any case. A key that exists only as the parent of stored keys
    // has no entry, so ValueNames gives an empty list for it.
    Key* key(HKEY root, const QString& path) {
        const QString wanted = TRegistry::NormalKey(path);
        for (Key& k : keys_)
            if (k.root == root && k.path.compare(wanted, Qt::CaseInsensitive) == 0) return &k;
        return nullptr;
    }
    // The callers hold lock_ before this loads and searches.
    const Value* value(HKEY root, const QString& path, const QString& name) {
        load();
        if (const Key* k = key(root, path))
            for (const Value& v : k->values)
                if (v.name.compare(name, Qt::CaseInsensitive) == 0) return &v;
        return nullptr;
    }
    // A missing key is added with its path normalised. A value with the same name in any case is
    // replaced but keeps its first spelling, and its kind may change, such as a string becoming an
    // integer. The copy in memory changes even when save fails.
    bool write(HKEY root, const QString& path, const QString& name, Value value) {
        std::lock_guard<std::mutex> g(lock_);
        load();
        Key* k = key(root, path);
        if (!k) k = &keys_.emplace_back(Key{root, TRegistry::NormalKey(path), {}});
        for (Value& v : k->values)
            if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
                value.name = v.name;
                v = std::move(value);
                return save();
            }
        k->values.push_back(std::move(value));
        return save();
    }
    // loaded_ is set before reading, so a missing file, an unreadable file or bad JSON leaves the
    // store empty and is not read again on each call.
    void load() {
        if (loaded_) return;
        loaded_ = true;
        keys_.clear();
        QByteArray bytes;
        QString ignored;
        if (!ReadRegularFile(fileName(), bytes, ignored)) return;
        const QJsonArray keys = QJsonDocument::fromJson(bytes).object().value("keys").toArray();
        for (const QJsonValue& entry : keys) {
            const QJsonObject o = entry.toObject();
            const QString path = TRegistry::NormalKey(o.value("path").toString());
            Key k{rootOf(o.value("root").toString()), path, {}};
            for (const QJsonValue& item : o.value("values").toArray()) {
                const QJsonObject v = item.toObject();
                const QString name = v.value("name").toString();
                // An object that holds "integer" loads as an integer value, whatever else it
                // holds.
                if (v.contains("integer")) k.values.push_back({name, v.value("integer").toInt(), QString()});
                else k.values.push_back({name, std::nullopt, v.value("string").toString()});
            }
            keys_.push_back(std::move(k));
        }
    }
    // Every key and value is written into one JSON document, which replaces the file in a single
    // atomic write after its folder is made.
    bool save() {
        QJsonArray keys;
        for (const Key& k : keys_) {
            QJsonArray values;
            for (const Value& v : k.values) {
                QJsonObject o{{"name", v.name}};
                if (v.integer) o.insert("integer", *v.integer);
                else o.insert("string", v.text);
                values.append(o);
            }
            keys.append(QJsonObject{{"root", rootName(k.root)}, {"path", k.path}, {"values", values}});
        }
        const QString name = fileName();
        ForceDirectories(ExtractFileDir(name));
        return WriteFileAtomic(name, QJsonDocument(QJsonObject{{"keys", keys}}).toJson());
    }

    std::mutex lock_;
    QString file_;
    bool loaded_ = false;
    std::vector<Key> keys_;
};

FileRegistry& fileRegistry() {
    static FileRegistry store;
    return store;
}
// A raw pointer that is never deleted here, so the caller keeps an installed store alive while it
// is installed. Passing nullptr goes back to the file store.
TRegistryStore* installed = nullptr;

}  // namespace

TRegistryStore& RegistryStore() { return installed ? *installed : fileRegistry(); }

void SetRegistryStore(TRegistryStore* store) { installed = store; }

// This and SetRegistryFile act on the file store even while another store is installed.
QString RegistryFile() { return fileRegistry().File(); }

void SetRegistryFile(const QString& fileName) { fileRegistry().SetFile(fileName); }

// For example "\Software\App\" becomes "Software\App"; doubled backslashes inside the path stay.
QString TRegistry::NormalKey(const QString& key) {
    QString k = key;
    while (k.startsWith('\\')) k.remove(0, 1);
    while (k.endsWith('\\')) k.chop(1);
    return k;
}

bool TRegistry::KeyExists(const QString& key) { return RegistryStore().KeyExists(RootKey, NormalKey(key)); }

// A key that does not exist returns false and leaves any key opened earlier still open.
bool TRegistry::OpenKeyReadOnly(const QString& key) {
    const QString path = NormalKey(key);
    if (!RegistryStore().KeyExists(RootKey, path)) return false;
    current_ = path;
    open_ = true;
    return true;
}

void TRegistry::CloseKey() {
    current_.clear();
    open_ = false;
}

// Only integer values count here: a string value under the name, or no open key, gives false.
bool TRegistry::ValueExists(const QString& name) {
    return open_ && RegistryStore().ReadInteger(RootKey, current_, name).has_value();
}

// Raises both when no key is open and when the value is missing or is a string.
int32_t TRegistry::ReadInteger(const QString& name) {
    const std::optional<int32_t> value =
        open_ ? RegistryStore().ReadInteger(RootKey, current_, name) : std::optional<int32_t>();
    if (!value) throw Exception(QStringLiteral("Invalid data type for '%1'").arg(name));
    return *value;
}

bool TRegistry::NotifyChangeKeyValue(bool watchSubtree, uint32_t filter, std::shared_ptr<TSyncEvent> event) {
    return open_ && RegistryStore().NotifyChange(RootKey, current_, watchSubtree, filter, std::move(event));
}
