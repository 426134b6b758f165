/*
 * Reads what is dropped on a grid and builds what a drag out of a grid offers. A TASGDropTarget
 * creates a short-lived TEnumFormats on DragEnter and again on Drop: DragEnter records which
 * formats are present and whether any is accepted, DragOver reuses that record, and Drop hands
 * each block to a virtual hook. A TSourceDataObject serves the same formats from its own text,
 * column index and cell stream, and TSourceEnumFormatEtc lists them. runDrag starts the drag loop
 * for both Begin routines and turns a drag whose last feedback was no effect into a cancel. The
 * registered format ids and the rich text switch are globals shared by both sides.
 */
#include "platform/controls/drag_drop_objects.h"

#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/messages/message_ids.h"

namespace {

TDragFormats formats;
bool rtfSwitch = false;

// The effect a drop would have: copy with Ctrl down, else move when offered, else copy. Files
// are only read, never taken: a move would let the program they came from delete them.
uint32_t effectRule(uint32_t KeyState, uint32_t Offered, TDropFormats Formats) {
    // Files are checked before Ctrl, so a file drop offered only a move is refused even with Ctrl
    // down, where text with Ctrl would get a copy.
    if (Formats & DropFormatBit(dfFile)) return (Offered & DROPEFFECT_COPY) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    if (KeyState & MK_CONTROL) return DROPEFFECT_COPY;
    return (Offered & DROPEFFECT_MOVE) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

// Reads four bytes at at as a little-endian signed value, so the bytes 03 00 00 00 give 3; a read
// that would pass the end gives 0.
int32_t le32(const QByteArray& b, qsizetype at) {
    if (at + 4 > b.size()) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uchar(b[at + i])) << (8 * i);
    return int32_t(v);
}

// Inverse of le32: 7 becomes the four bytes 07 00 00 00.
QByteArray le32Bytes(int32_t value) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
    return b;
}

}  // namespace

const TDragFormats& DragFormats() { return formats; }

// Registered in this order every time, as the clipboard's own registrations are.
void RegisterDragFormats() {
    formats.fRTF = RegisterClipboardFormat(RichTextDragFormat);
    formats.fCol = RegisterClipboardFormat(GridColumnDragFormat);
    formats.fCells = RegisterClipboardFormat(GridCellsDragFormat);
    formats.fURL = RegisterClipboardFormat(URLDragFormat);
}

void EnableRTFDrop(bool Value) { rtfSwitch = Value; }
bool RTFDropEnabled() { return rtfSwitch; }

// ---- reading a dropped object

TEnumFormats::TEnumFormats(IDataObject& DataObject) {
    // SetDataObject can raise before the ids are registered; every Has helper compares against
    // DragFormats, so registration must run before any query.
    SetDataObject(DataObject);
    RegisterDragFormats();
}

void TEnumFormats::SetDataObject(IDataObject& Value) {
    FDataObject = &Value;
    // Cleared first so a failed enumeration leaves no enumerator from an earlier object.
    FEnumerator.reset();
    if (Value.EnumFormatEtc(DATADIR_GET, FEnumerator) != S_OK || !FEnumerator)
        throw Exception(QStringLiteral("Cannot get the format enumerator"));
    Reset();
}

bool TEnumFormats::Reset() {
    // Clearing FValid makes Handle return nothing until a Next lands on an entry.
    FValid = false;
    FCount = 0;
    return FEnumerator && FEnumerator->Reset() == S_OK;
}

bool TEnumFormats::Next() {
    // FCount counts every call since Reset, the failing last one included: a full scan over three
    // formats leaves it at 4.
    ++FCount;
    uint32_t fetched = 0;
    FValid = FEnumerator && FEnumerator->Next(1, &FFormatEtc, &fetched) == S_OK && fetched == 1;
    return FValid;
}

bool TEnumFormats::HasFormat(TClipFormat ClipFormat) {
    // A zero id is a format never registered. On true the scan stops with the match as the current
    // entry and FValid set, which is what Handle reads, so each reader below calls its Has helper
    // right before GlobalHandle.
    if (ClipFormat == 0 || !Reset()) return false;
    while (Next())
        if (FFormatEtc.cfFormat == ClipFormat) return true;
    return false;
}

QByteArray TEnumFormats::Handle(uint32_t Tymed) {
    if (!FValid || !(FFormatEtc.tymed & Tymed)) return {};
    // The request keeps the aspect and index of the offered entry but asks for the single medium
    // wanted.
    TFormatEtc request = FFormatEtc;
    request.tymed = Tymed;
    TStgMedium medium;
    if (FDataObject->GetData(request, medium) != S_OK) return {};
    return medium.hGlobal;
}

int TEnumFormats::Col() {
    if (!HasCol()) return -1;
    const QByteArray block = GlobalHandle();
    // A block under four bytes gives -1, not le32's 0.
    return block.size() >= 4 ? le32(block, 0) : -1;
}

std::unique_ptr<TMemoryStream> TEnumFormats::Stream() {
    if (!HasGridCells()) return nullptr;
    const QByteArray block = GlobalHandle();
    if (block.size() < 8) return nullptr;
    // The block is a 4-byte count, 4 more bytes, then the cells; the test block with count 4 and
    // "ABCD" yields a stream of those four bytes.
    const int32_t count = le32(block, 0);
    // A count beyond the block would read past it: only what is there is taken.
    if (count < 0 || count > block.size() - 8) return nullptr;
    return std::make_unique<TMemoryStream>(block.mid(8, count));
}

QString TEnumFormats::RTF() { return HasRTF() ? TextFromRichTextBlock(GlobalHandle()) : QString(); }

QString TEnumFormats::Text() { return HasText() ? TextFromUnicodeBlock(GlobalHandle()) : QString(); }

bool TEnumFormats::ReadFiles() {
    // Cleared first so a drop without files never reports the names of an earlier one.
    FFiles.clear();
    if (HasFile()) FFiles = FilesFromDropFilesBlock(GlobalHandle());
    return !FFiles.isEmpty();
}

// ---- the drop target

HRESULT TASGDropTarget::DragEnter(IDataObject& DataObj, uint32_t KeyState, TPoint, uint32_t& Effect) {
    // Kept because Effect is both the offer coming in and the answer going out.
    const uint32_t offered = Effect;
    try {
        TEnumFormats e(DataObj);
        const bool text = e.HasText(), files = e.HasFile(), rtf = e.HasRTF(), col = e.HasCol(), url = e.HasURL(),
                   cells = e.HasGridCells();
        // Grid cells are accepted whatever the Accept flags say; rich text needs the switch and
        // AcceptText.
        FOk = (text && AcceptText) || (files && AcceptFiles) || (rtf && RTFDropEnabled() && AcceptText) ||
              (col && AcceptCols) || (url && AcceptURLs) || cells;
        // Records every format present, accepted or not, so effectRule and DragMouseMove see files
        // even when AcceptFiles is off.
        FDropFormats = (text ? DropFormatBit(dfText) : 0) | (files ? DropFormatBit(dfFile) : 0) |
                       (rtf ? DropFormatBit(dfRTF) : 0) | (col ? DropFormatBit(dfCol) : 0) |
                       (url ? DropFormatBit(dfURL) : 0) | (cells ? DropFormatBit(dfGridCells) : 0);
    } catch (const Exception&) {
        // An object that cannot tell its formats offers nothing to take.
        FOk = false;
        FDropFormats = 0;
    }
    Effect = FOk ? effectRule(KeyState, offered, FDropFormats) : DROPEFFECT_NONE;
    // Called even when the drop is refused or the object raised.
    DragMouseEnter();
    return S_OK;
}

HRESULT TASGDropTarget::DragOver(uint32_t KeyState, TPoint Pt, uint32_t& Effect) {
    // Recomputed on every move because the Ctrl key and the offer can change during the drag.
    Effect = FOk ? effectRule(KeyState, Effect, FDropFormats) : DROPEFFECT_NONE;
    bool allow = Effect != DROPEFFECT_NONE;
    DragMouseMove(Pt, allow, FDropFormats);
    // The hook can only refuse: when Effect is already none, setting Allow has no effect.
    if (!allow) Effect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TASGDropTarget::DragLeave() {
    DragMouseLeave();
    return S_OK;
}

HRESULT TASGDropTarget::Drop(IDataObject& DataObj, uint32_t KeyState, TPoint Pt, uint32_t& Effect) {
    // FOk comes from the last DragEnter; the Accept flags are not checked again here.
    if (!FOk) {
        Effect = DROPEFFECT_NONE;
        return S_OK;
    }
    try {
        TEnumFormats e(DataObj);
        // A column is delivered alone: no text, files or URL go with it.
        if (e.HasCol()) {
            DropCol(Pt, e.Col());
        } else {
            if (e.HasGridCells()) {
                if (std::unique_ptr<TMemoryStream> stream = e.Stream()) DropStream(Pt, *stream);
            } else if (QString rtf; RTFDropEnabled() && e.HasRTF() && TakesRTF(rtf = e.RTF(), e.Text())) {
                DropRTF(Pt, rtf);
            } else if (e.HasText()) {
                DropText(Pt, e.Text());
            }
            // Files and URLs are delivered in addition to whichever cell, rich text or text block
            // was taken.
            if (e.ReadFiles()) DropFiles(Pt, e.Files());
            // The URL hook receives the object's Unicode text, as the URL test case expects.
            if (e.HasURL()) DropURL(Pt, e.Text());
        }
    } catch (const Exception&) {
        Effect = DROPEFFECT_NONE;
        return S_OK;
    }
    // The final effect uses the key state at the moment of the drop.
    Effect = effectRule(KeyState, Effect, FDropFormats);
    return S_OK;
}

// ---- the drop source

HRESULT TASGDropSource::QueryContinueDrag(bool EscapePressed, uint32_t KeyState) {
    // The hook runs before either check, so it is called on every poll, including the last one.
    QueryDrag();
    // Escape is tested before the button, so Escape with the button already released still
    // cancels.
    if (EscapePressed) {
        DragEnded();
        return DRAGDROP_S_CANCEL;
    }
    if (!(KeyState & MK_LBUTTON)) {
        DragEnded();
        return DRAGDROP_S_DROP;
    }
    return S_OK;
}

HRESULT TASGDropSource::GiveFeedback(uint32_t Effect) {
    // runDrag reads this once the loop returns.
    FNoAccept = Effect == DROPEFFECT_NONE;
    CurrentEffect(Effect);
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// ---- the data object of a drag out of a grid

TSourceDataObject::TSourceDataObject(const QString& Text, const QString& RTF, int ColumnIndex,
                                     const TMemoryStream* Stream)
    : textdata(Text), rtfdata(RTF), scolidx(ColumnIndex), memstr(Stream) {
    // Needed so QueryGetData and GetData compare against real ids.
    RegisterDragFormats();
}

HRESULT TSourceDataObject::QueryGetData(const TFormatEtc& Format) {
    // The medium must be exactly HGLOBAL: a request combining it with another medium is refused.
    if (Format.dwAspect != DVASPECT_CONTENT || Format.tymed != TYMED_HGLOBAL) return DV_E_FORMATETC;
    const TDragFormats& f = DragFormats();
    const TClipFormat cf = Format.cfFormat;
    if ((cf == CF_TEXT || cf == CF_UNICODETEXT) && !textdata.isEmpty()) return S_OK;
    // Offered on the text being present; GetData then refuses it when no rich text was given.
    if (cf == f.fRTF && !textdata.isEmpty() && RTFDropEnabled()) return S_OK;
    if (cf == f.fCells && memstr) return S_OK;
    if (cf == f.fCol && scolidx != -1) return S_OK;
    return DV_E_FORMATETC;
}

HRESULT TSourceDataObject::GetData(const TFormatEtc& Format, TStgMedium& Medium) {
    // Cleared first so a refused request leaves the medium's type as TYMED_NULL.
    Medium = {};
    if (QueryGetData(Format) != S_OK) return DV_E_FORMATETC;
    const TDragFormats& f = DragFormats();
    const TClipFormat cf = Format.cfFormat;
    QByteArray block;
    if (cf == CF_TEXT) {
        block = AnsiTextBlock(textdata);
    } else if (cf == CF_UNICODETEXT) {
        block = UnicodeTextBlock(textdata);
    } else if (cf == f.fRTF) {
        if (rtfdata.isEmpty()) return DV_E_FORMATETC;
        block = AnsiTextBlock(rtfdata);
    } else if (cf == f.fCol) {
        block = le32Bytes(scolidx);
    } else if (cf == f.fCells) {
        const QByteArray& bytes = memstr->Memory();
        // The same layout Stream reads: three bytes "XYZ" become 03 00 00 00, 00 00 00 00, then
        // XYZ, 11 bytes.
        block = le32Bytes(int32_t(bytes.size())) + le32Bytes(0) + bytes;
    }
    Medium.tymed = TYMED_HGLOBAL;
    Medium.hGlobal = block;
    return S_OK;
}

HRESULT TSourceDataObject::EnumFormatEtc(uint32_t Direction, std::shared_ptr<IEnumFORMATETC>& Enum) {
    Enum.reset();
    if (Direction != DATADIR_GET) return E_NOTIMPL;
    Enum = std::make_shared<TSourceEnumFormatEtc>(scolidx != -1, memstr != nullptr);
    return S_OK;
}

namespace {

std::vector<TFormatEtc> sourceFormats(bool HasCol, bool HasGridCells) {
    const TDragFormats& f = DragFormats();
    // The three text formats are always listed, even for a column drag with no text; whether each
    // can be fetched is decided by QueryGetData.
    std::vector<TFormatEtc> list{TFormatEtc{CF_TEXT}, TFormatEtc{CF_UNICODETEXT}, TFormatEtc{f.fRTF}};
    if (HasCol) list.push_back(TFormatEtc{f.fCol});
    if (HasGridCells) list.push_back(TFormatEtc{f.fCells});
    return list;
}

}  // namespace

TSourceEnumFormatEtc::TSourceEnumFormatEtc(bool HasCol, bool HasGridCells, uint32_t Index)
    : TFormatListEnum(sourceFormats(HasCol, HasGridCells), Index) {}

// ---- starting a drag

namespace {

HRESULT runDrag(const std::shared_ptr<TASGDropSource>& DropSource, std::shared_ptr<IDataObject> Data,
                uint32_t OkEffects, uint32_t& Effect) {
    // Set before the loop so the caller never sees a stale value.
    Effect = DROPEFFECT_NONE;
    const HRESULT result = DoDragDrop(Data, DropSource, OkEffects, Effect);
    // A drop the last target refused reports a cancel even when the loop answered drop.
    return DropSource->NoAccept() ? HRESULT(DRAGDROP_S_CANCEL) : result;
}

}  // namespace

HRESULT BeginTextDrag(const std::shared_ptr<TASGDropSource>& DropSource, const QString& Text, const QString& RTF,
                      const TMemoryStream* Stream, uint32_t OkEffects, uint32_t& Effect) {
    return runDrag(DropSource, std::make_shared<TSourceDataObject>(Text, RTF, -1, Stream), OkEffects, Effect);
}

HRESULT BeginColumnDrag(const std::shared_ptr<TASGDropSource>& DropSource, int Column, uint32_t OkEffects,
                        uint32_t& Effect) {
    // The empty strings make QueryGetData refuse the text formats that the enumerator still lists.
    return runDrag(DropSource, std::make_shared<TSourceDataObject>(QString(), QString(), Column, nullptr),
                   OkEffects, Effect);
}
