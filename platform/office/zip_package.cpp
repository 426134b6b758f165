/*
 * Holds a zip archive's entries in memory as a list of names and bytes in archive order, so the
 * parts can be read, replaced, added or removed by exact name and written out again. Load reads
 * every entry at once, under limits on how far each part and the whole package may inflate, and
 * leaves the list empty on any failure. SetPart replaces a part in place or appends a new one, so
 * Save writes the original parts in their order followed by the new ones. Save builds a new
 * archive in memory and returns its bytes, or empty bytes when anything fails.
 */
#include "platform/office/zip_package.h"

#include "platform/core/regular_file.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A part inflates to at most this many bytes, and to at most MaxRatio times what it takes in the
// archive: beyond either it is a bomb, not a document.
constexpr zip_uint64_t MaxPartSize = zip_uint64_t(256) << 20;
constexpr zip_uint64_t MaxRatio = 250;

// The part's bytes as really read, never more than the limits allow whatever the archive says.
bool readPart(zip_t* Archive, zip_uint64_t Index, const zip_stat_t& Stat, QByteArray& Bytes, QString& Error) {
    // The limit is MaxRatio times the stored size, counted as at least 1024 bytes, and never more
    // than MaxPartSize. Example: 10 000 stored bytes allow 2 500 000; an unknown or zero stored
    // size allows 256 000.
    const zip_uint64_t stored = (Stat.valid & ZIP_STAT_COMP_SIZE) ? Stat.comp_size : 0;
    const zip_uint64_t limit = std::min(MaxPartSize, std::max<zip_uint64_t>(stored, 1024) * MaxRatio);
    zip_file_t* file = zip_fopen_index(Archive, Index, 0);
    if (!file) {
        Error = QString::fromUtf8(zip_strerror(Archive));
        return false;
    }
    Bytes.clear();
    // The check comes before each append, so at most limit bytes are ever held; a chunk that would
    // cross the limit fails the whole part.
    char chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            Error = QString::fromUtf8(zip_file_strerror(file));
            ok = false;
            break;
        }
        if (n == 0) break;
        if (zip_uint64_t(Bytes.size()) + zip_uint64_t(n) > limit) {
            Error = QStringLiteral("The part '%1' inflates to more than %2 bytes").arg(QString::fromUtf8(Stat.name)).arg(limit);
            ok = false;
            break;
        }
        Bytes.append(chunk, qsizetype(n));
    }
    // Reached on every path after a successful open, including a read error or the limit being
    // passed.
    zip_fclose(file);
    return ok;
}

}  // namespace

bool TZipPackage::Load(const QString& FileName, QString* Error) {
    // Cleared first, so a failed load never leaves parts of an earlier package.
    parts_.clear();
    // libzip would wait on a FIFO for ever.
    if (const QString refusal = RegularFileRefusal(FileName); !refusal.isEmpty()) {
        if (Error) *Error = refusal;
        return false;
    }
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        if (Error) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            *Error = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
            // libzip says "No such file" also for an entry whose directory record claims a size
            // of 4 GiB without the extension that would hold it.
            if (code == ZIP_ER_NOENT && QFileInfo(FileName).isFile())
                *Error = QStringLiteral("The zip directory is damaged: an entry claims a size the archive does not hold");
        }
        return false;
    }
    bool ok = true;
    QString why;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        QByteArray bytes;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) {
            why = QString::fromUtf8(zip_strerror(archive));
            ok = false;
            break;
        }
        ok = readPart(archive, zip_uint64_t(i), stat, bytes, why);
        total += zip_uint64_t(bytes.size());
        // The total caps the whole package at twice MaxPartSize, 512 MiB, and counts only the
        // bytes actually inflated.
        if (ok && total > 2 * MaxPartSize) {
            why = QStringLiteral("The package inflates to more than %1 bytes").arg(2 * MaxPartSize);
            ok = false;
        }
        if (ok) parts_.emplace_back(QString::fromUtf8(stat.name), bytes);
    }
    if (!ok) {
        parts_.clear();
        if (Error) *Error = why;
    }
    // The archive was opened read-only, so it is discarded rather than closed.
    zip_discard(archive);
    return ok;
}

bool TZipPackage::Has(const QString& Name) const {
    for (const auto& part : parts_)
        if (part.first == Name) return true;
    return false;
}

// A missing part and an empty one both give empty bytes.
QByteArray TZipPackage::Part(const QString& Name) const {
    for (const auto& part : parts_)
        if (part.first == Name) return part.second;
    return {};
}

// Replacing a part keeps its place in the archive order.
void TZipPackage::SetPart(const QString& Name, const QByteArray& Bytes) {
    for (auto& part : parts_)
        if (part.first == Name) {
            part.second = Bytes;
            return;
        }
    parts_.emplace_back(Name, Bytes);
}

void TZipPackage::RemovePart(const QString& Name) {
    // Removes every part with that name; an absent name is not an error.
    std::erase_if(parts_, [&](const auto& part) { return part.first == Name; });
}

QByteArray TZipPackage::Save() const {
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source receives the archive, and ZIP_TRUNCATE starts it with no entries.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (target) zip_source_free(target);
        return {};
    }
    // Kept so that zip_close, which frees the archive's source, leaves target alive to read the
    // finished bytes from.
    zip_source_keep(target);
    bool ok = true;
    for (const auto& [name, bytes] : parts_) {
        // libzip reads the bytes when the archive is closed; they live in parts_ until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that zip_file_add refused still belongs to the caller, so it is freed here.
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
    }
    // The caller treats empty bytes as failure.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        return {};
    }
    QByteArray out;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        out.resize(qsizetype(stat.size));
        // A short read yields empty bytes, the same as any other failure.
        if (zip_source_read(target, out.data(), stat.size) != zip_int64_t(stat.size)) out.clear();
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}
