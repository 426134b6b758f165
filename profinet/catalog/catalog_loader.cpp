#include "profinet/catalog/catalog_loader.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/graphics/graphic.h"
#include "platform/system/files.h"
#include "platform/system/ordered_work.h"
#include "profinet/catalog/catalog.h"
#include "common/state/program_state.h"

namespace {

// Only files with no attribute outside this mask are loaded: read-only files, folders, links
// and what is no regular file (a FIFO would hold the loader up) are among those left out.
constexpr uint32_t Catalog_Attribute_Mask = 0x1022A6;

void Animate_Loading(TImage& image, bool animate) {
    if (auto* gif = dynamic_cast<TGIFImage*>(image.Picture().Graphic())) gif->SetAnimate(animate);
}

// The decoded file, or nullptr with Reason when it does not decode for any reason.
std::unique_ptr<TGSDML> Decode_File(const QString& path, const QString& name, QString& Reason) {
    auto gsdml = std::make_unique<TGSDML>();
    try {
        if (gsdml->Decode_GSDML(path, name)) return gsdml;
        Reason = QStringLiteral("no GSDML device description");
    } catch (const std::exception& e) {
        // A file that is not well-formed XML is passed over like any other.
        Reason = QString::fromUtf8(e.what());
    }
    return nullptr;
}

// Why a listed entry is left out, or "" for one that is read; a folder is no file to name.
QString Left_Out(uint32_t Attr) {
    if ((Attr & ~Catalog_Attribute_Mask) == 0 || (Attr & faDirectory)) return QString();
    if (Attr & faReadOnly) return QStringLiteral("read-only");
    return QStringLiteral("not a regular file");
}

}  // namespace

TPROFINETCatLoad::TPROFINETCatLoad(bool createSuspended, TImage* loadingImage, TLabel* loadingLabel)
    : TThread(true),
      image_(loadingImage),
      label_(loadingLabel),
      catalogDir_(Catalog_Dir),
      catalog_(PROFINET_Catalog_Obj) {
    if (!createSuspended) Start();
}

TPROFINETCatLoad::~TPROFINETCatLoad() {
    // The body must be over before this part of the object goes.
    Terminate();
    WaitFor();
}

void TPROFINETCatLoad::Execute() {
    Synchronize([this] { Show_Load_Catalog(); });
    Load_Catalog();
    Synchronize([this] { Hide_Load_Catalog(); });
}

void TPROFINETCatLoad::Show_Load_Catalog() {
    Animate_Loading(*image_, true);
    image_->SetVisible(true);
    label_->SetVisible(true);
}

void TPROFINETCatLoad::Hide_Load_Catalog() {
    image_->SetVisible(false);
    label_->SetVisible(false);
    Animate_Loading(*image_, false);
}

void TPROFINETCatLoad::Load_Catalog() {
    if (!catalog_ || !DirectoryExists(catalogDir_)) return;
    const QString path = IncludeTrailingPathDelimiter(catalogDir_);
    const std::vector<TSearchRec> entries = FindFiles(catalogDir_, QStringLiteral("GSDML*.xml"));
    // The files are decoded on every core, the largest first, so that no large file is left to
    // decode alone at the end while the other cores wait; they are filed in the order the
    // folder lists them, each as soon as the ones before it are.
    std::vector<std::size_t> largestFirst(entries.size());
    std::iota(largestFirst.begin(), largestFirst.end(), std::size_t(0));
    std::stable_sort(largestFirst.begin(), largestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].Size > entries[b].Size; });
    struct Decoded {
        std::unique_ptr<TGSDML> Gsdml;
        // A file left out is named with the reason; a folder is no file to name.
        bool Named = false;
        QString Why;
    };
    std::vector<std::optional<Decoded>> waiting(entries.size());
    std::size_t nextToFile = 0;
    const auto file = [&](std::size_t i, Decoded decoded) {
        if (decoded.Gsdml) catalog_->Insert_in_Catalog(std::move(decoded.Gsdml));
        else if (decoded.Named) catalog_->Skipped_Files << entries[i].Name + " (" + decoded.Why + ")";
    };
    RunInOrder<Decoded>(
        entries.size(),
        [&](std::size_t k) {
            const TSearchRec& rec = entries[largestFirst[k]];
            Decoded decoded;
            if ((rec.Attr & ~Catalog_Attribute_Mask) != 0) {
                decoded.Why = Left_Out(rec.Attr);
                decoded.Named = !decoded.Why.isEmpty();
            } else {
                decoded.Gsdml = Decode_File(path, rec.Name, decoded.Why);
                decoded.Named = !decoded.Gsdml;
            }
            return decoded;
        },
        [&](std::size_t k, Decoded decoded) {
            waiting[largestFirst[k]].emplace(std::move(decoded));
            for (; nextToFile < entries.size() && waiting[nextToFile]; ++nextToFile) {
                file(nextToFile, std::move(*waiting[nextToFile]));
                waiting[nextToFile].reset();
            }
        },
        [this] { return Terminated(); });
}
