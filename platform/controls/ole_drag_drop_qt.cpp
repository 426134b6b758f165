/*
 * Bridges the platform's drop targets, data objects and drag loop to the toolkit's drag and drop.
 * Incoming toolkit drag events go through DeliverDragEvent, which turns the event's mime data into
 * a TMemoryDataObject with DataObjectFromMimeData, calls the control's registered IDropTarget and
 * answers the event with the effect the target chose. Outgoing drags go the other way:
 * QtDragDriver converts the data object with MimeDataFromDataObject and runs the toolkit's modal
 * drag, polling the IDropSource on a timer meanwhile. The small helpers at the top map effects and
 * actions both ways.
 */
#include "platform/controls/ole_drag_drop_qt.h"

#include "platform/controls/control.h"
#include "platform/controls/drag_drop_objects.h"
#include "platform/controls/key_state.h"
#include "platform/messages/message_ids.h"
#include "platform/system/clipboard.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// The registered format name inside the toolkit's name for it; empty for other types.
QString registeredFormatOf(const QString& mimeType) {
    // Static, so the pattern is built once; for the type application/x-qt-windows-mime;value="Foo"
    // the capture is Foo.
    static const QRegularExpression pattern(QStringLiteral("^application/x-qt-windows-mime;value=\"(.*)\"$"));
    const QRegularExpressionMatch m = pattern.match(mimeType);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Each action maps to its one effect bit, so IgnoreAction gives DROPEFFECT_NONE.
uint32_t effectsOf(Qt::DropActions actions) {
    uint32_t e = DROPEFFECT_NONE;
    if (actions & Qt::CopyAction) e |= DROPEFFECT_COPY;
    if (actions & Qt::MoveAction) e |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction) e |= DROPEFFECT_LINK;
    return e;
}

Qt::DropActions actionsOf(uint32_t effects) {
    Qt::DropActions a;
    if (effects & DROPEFFECT_COPY) a |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE) a |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK) a |= Qt::LinkAction;
    return a;
}

// One action for one effect, the strongest the effect names.
Qt::DropAction actionOf(uint32_t effect) {
    // Move is checked first, so COPY|MOVE gives MoveAction; none of the three bits gives
    // IgnoreAction.
    if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
    if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// Answers the toolkit's event with the effect the target chose.
void answer(QDropEvent& e, uint32_t effect) {
    // The target's effect is cut down to what the drag offers: a target answering COPY|MOVE to a
    // drag offering only copying ends with CopyAction, and with nothing left the event is ignored.
    const Qt::DropAction action = actionOf(effect & effectsOf(e.possibleActions()));
    if (action == Qt::IgnoreAction) {
        e.ignore();
        return;
    }
    e.setDropAction(action);
    e.accept();
}

class QtDragDriver : public TDragDriver {
public:
    HRESULT DoDragDrop(const std::shared_ptr<IDataObject>& DataObj, const std::shared_ptr<IDropSource>& DropSource,
                       uint32_t OkEffects, uint32_t& Effect) override {
        Effect = DROPEFFECT_NONE;
        // The drag is parented to the widget under the cursor, else the active window, else the
        // application.
        QObject* owner = QApplication::widgetAt(QCursor::pos());
        if (!owner) owner = QApplication::activeWindow();
        if (!owner) owner = qApp;
        // QPointer turns null if the drag is deleted while exec runs, so the cleanup below does
        // not touch a deleted object.
        QPointer<QDrag> drag = new QDrag(owner);
        drag->setMimeData(MimeDataFromDataObject(*DataObj));
        // The grid shows its own picture of what is dragged.
        QPixmap nothing(1, 1);
        nothing.fill(Qt::transparent);
        drag->setPixmap(nothing);
        // Capturing by reference holds because exec does not return until the drag ends; each
        // action change is reported as an effect limited to OkEffects.
        QObject::connect(drag, &QDrag::actionChanged,
                         [&](Qt::DropAction action) { DropSource->GiveFeedback(effectsOf(action) & OkEffects); });
        // The toolkit ends the drag itself; the source still hears of every step, and may stop it.
        QTimer steps;
        QObject::connect(&steps, &QTimer::timeout, [&] {
            // The left button is reported as held for the whole drag; only Shift and Control come
            // from the keyboard.
            const uint32_t keys = MK_LBUTTON | MouseKeyState({}, QGuiApplication::queryKeyboardModifiers());
            // Only DRAGDROP_S_CANCEL stops the drag; any other answer lets the toolkit go on to
            // its own drop.
            if (DropSource->QueryContinueDrag(false, keys) == DRAGDROP_S_CANCEL) QDrag::cancel();
        });
        steps.start(15);
        // Move is preferred whenever the source allows it, otherwise copy.
        const Qt::DropAction preferred = (OkEffects & DROPEFFECT_MOVE) ? Qt::MoveAction : Qt::CopyAction;
        const Qt::DropAction result = drag->exec(actionsOf(OkEffects), preferred);
        steps.stop();
        if (drag) drag->deleteLater();
        // The drag took the release of the button.
        SetAsyncKeyState(VK_LBUTTON, false);
        // An effect outside OkEffects counts as no drop: a target choosing link when only copy was
        // offered gives DROPEFFECT_NONE and so DRAGDROP_S_CANCEL.
        Effect = effectsOf(result) & OkEffects;
        DropSource->GiveFeedback(Effect);
        // A last call with no keys held tells the source the button is up; its answer is not used.
        DropSource->QueryContinueDrag(false, 0);
        return Effect == DROPEFFECT_NONE ? HRESULT(DRAGDROP_S_CANCEL) : HRESULT(DRAGDROP_S_DROP);
    }
};

}  // namespace

// Only the three buttons, Shift and Control are mapped; Alt leaves no bit.
uint32_t MouseKeyState(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
    uint32_t k = 0;
    if (Buttons & Qt::LeftButton) k |= MK_LBUTTON;
    if (Buttons & Qt::RightButton) k |= MK_RBUTTON;
    if (Buttons & Qt::MiddleButton) k |= MK_MBUTTON;
    if (Modifiers & Qt::ShiftModifier) k |= MK_SHIFT;
    if (Modifiers & Qt::ControlModifier) k |= MK_CONTROL;
    return k;
}

TDragDriver& ToolkitDragDriver() {
    static QtDragDriver driver;
    return driver;
}

// Local file URLs become CF_HDROP names and other URLs links; the first link also goes out in the
// URL format, and every format the toolkit carries under a registered name is copied as it is.
std::shared_ptr<TMemoryDataObject> DataObjectFromMimeData(const QMimeData& Data) {
    auto object = std::make_shared<TMemoryDataObject>();
    QStringList files, links;
    for (const QUrl& url : Data.urls()) (url.isLocalFile() ? files : links).append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    // A file manager names the files it drags also as text; they come as files only.
    const bool onlyFiles = !files.isEmpty() && links.isEmpty();
    // Two files dragged from a file manager give only CF_HDROP, but a file with a web link keeps
    // the text too.
    QString text = Data.hasText() && !onlyFiles ? Data.text() : QString();
    // With no text offered, the first link stands in as text.
    if (text.isEmpty() && !links.isEmpty()) text = links.first();
    if (!text.isEmpty()) {
        object->Add(CF_TEXT, AnsiTextBlock(text));
        object->Add(CF_UNICODETEXT, UnicodeTextBlock(text));
    }
    if (!files.isEmpty()) object->Add(CF_HDROP, DropFilesBlock(files));
    if (!links.isEmpty()) object->Add(RegisterClipboardFormat(URLDragFormat), AnsiTextBlock(links.first()));
    const TClipFormat rtf = RegisterClipboardFormat(RichTextDragFormat);
    for (const QString& type : Data.formats()) {
        const QString name = registeredFormatOf(type);
        if (!name.isEmpty()) object->Add(RegisterClipboardFormat(name), Data.data(type));
    }
    if (!object->Has(rtf) && Data.hasFormat(DesktopRichTextMimeType))
        object->Add(rtf, Data.data(DesktopRichTextMimeType) + QByteArray(1, '\0'));
    return object;
}

// Returns a new QMimeData for the caller to own; it stays empty when the object cannot enumerate
// its formats.
QMimeData* MimeDataFromDataObject(IDataObject& Data) {
    auto* mime = new QMimeData;
    std::shared_ptr<IEnumFORMATETC> formats;
    if (Data.EnumFormatEtc(DATADIR_GET, formats) != S_OK || !formats) return mime;
    TFormatEtc entry;
    uint32_t fetched = 0;
    while (formats->Next(1, &entry, &fetched) == S_OK && fetched == 1) {
        TStgMedium medium;
        // Formats the object lists but cannot produce are skipped.
        if (Data.GetData(entry, medium) != S_OK) continue;
        const QByteArray& block = medium.hGlobal;
        switch (entry.cfFormat) {
        case CF_TEXT:
            // Unicode text wins in either order: ANSI sets the text only when none is set, Unicode
            // always replaces it.
            if (!mime->hasText()) mime->setText(TextFromAnsiBlock(block));
            break;
        case CF_UNICODETEXT: mime->setText(TextFromUnicodeBlock(block)); break;
        case CF_HDROP: {
            QList<QUrl> urls;
            for (const QString& file : FilesFromDropFilesBlock(block)) urls.append(QUrl::fromLocalFile(file));
            mime->setUrls(urls);
            break;
        }
        default: {
            const QString name = ClipboardFormatName(entry.cfFormat);
            // Ids without a registered name have no toolkit form and are dropped.
            if (name.isEmpty()) break;
            mime->setData(RegisteredFormatMimeType(name), block);
            // Rich text also goes out under the desktop's own type, for programs that read only
            // that.
            if (name == RichTextDragFormat) mime->setData(DesktopRichTextMimeType, TextFromAnsiBlock(block).toLocal8Bit());
        }
        }
    }
    return mime;
}

// Returns false when the control itself has no registered target or the event is no drag event, so
// the caller handles it; parents are not searched here.
bool DeliverDragEvent(TWinControl& Control, QEvent* Event) {
    IDropTarget* target = RegisteredDropTarget(Control);
    if (!target) return false;
    if (Event->type() == QEvent::DragLeave) {
        target->DragLeave();
        return true;
    }
    auto* e = static_cast<QDropEvent*>(Event);
    const QPoint at = e->position().toPoint();
    // Targets get screen points, so the widget-local position is mapped through the control.
    const TPoint pt = Control.ClientToScreen({at.x(), at.y()});
    const uint32_t keys = MouseKeyState(e->buttons(), e->modifiers());
    // The target starts from every effect the drag offers and narrows it.
    uint32_t effect = effectsOf(e->possibleActions());
    switch (Event->type()) {
    case QEvent::DragEnter: {
        // The data object lives only for this call, as does the one built for a drop.
        std::shared_ptr<TMemoryDataObject> data = DataObjectFromMimeData(*e->mimeData());
        target->DragEnter(*data, keys, pt, effect);
        break;
    }
    case QEvent::DragMove: target->DragOver(keys, pt, effect); break;
    case QEvent::Drop: {
        std::shared_ptr<TMemoryDataObject> data = DataObjectFromMimeData(*e->mimeData());
        target->Drop(*data, keys, pt, effect);
        break;
    }
    default: return false;
    }
    answer(*e, effect);
    return true;
}
