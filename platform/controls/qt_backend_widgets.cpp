#include "platform/controls/qt_backend_widgets.h"

#include "platform/controls/check_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/image_list.h"
#include "platform/controls/memo.h"
#include "platform/controls/qt_backend_events.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/rtf_codec.h"
#include "platform/controls/tree_view.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <map>

namespace {

// A native widget that takes the user's input itself: keys reach the control first, and the
// control follows the widget's focus.
template <typename Widget, typename Control>
class NativeInput : public Widget, public NativeMirror {
public:
    NativeInput(Control& control, QWidget* parent) : Widget(parent), control_(control) {}

protected:
    bool event(QEvent* e) override {
        // Tab is the window's, never the native widget's.
        if (IsTabPress(*e)) {
            DeliverKeyPress(control_, *static_cast<QKeyEvent*>(e));
            return true;
        }
        return Widget::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!DeliverKeyPress(control_, *e)) Widget::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (!DeliverKeyRelease(control_, *e)) Widget::keyReleaseEvent(e);
    }
    // The control hears every press, release and double click first; then the widget places
    // its caret, opens its list or expands its node.
    void mousePressEvent(QMouseEvent* e) override {
        if (button(e, ButtonDown)) Widget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (button(e, ButtonUp)) Widget::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (button(e, ButtonDoubleClick)) Widget::mouseDoubleClickEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        if (FocusGivenBackToControl(*this, *e)) return;
        if (!clickFocus_.defer(*e) && !control_.Focused()) FocusAsWindowSystem(control_);
        // The window moves the focus itself, Tab included: the style then marks the focused
        // field as it does after Tab among its own widgets.
        if (QWidget* top = this->window()) top->setAttribute(Qt::WA_KeyboardFocusChange);
        Widget::focusInEvent(e);
    }
    // Delivers the button to the control; false when the control or this widget went with it.
    bool button(QMouseEvent* e, ButtonAction action) {
        const QPointer<QWidget> alive(this);
        DeliverButton(control_, *e, action);
        if (alive && action != ButtonUp) clickFocus_.pressed(control_, *this, action);
        return alive;
    }
    Control& control_;
    ClickFocus clickFocus_;
};

class NativeEdit : public NativeInput<QLineEdit, TCustomEdit> {
public:
    NativeEdit(TCustomEdit& control, QWidget* parent) : NativeInput(control, parent) {
        setFrame(true);
        QObject::connect(this, &QLineEdit::textEdited, [this](const QString& text) { control_.TextEditedNatively(text); });
    }
    void Sync(NativeChange change) override {
        if (change == NativeChange::Selection) setSelection(control_.SelStart(), control_.SelLength());
        if (change != NativeChange::Text || text() == control_.Caption()) return;
        const QSignalBlocker quiet(this);
        setText(control_.Caption());
        setCursorPosition(control_.SelStart());
    }
    void ReplaceSelection(const QString& text) override { insert(text); }
};

class NativeRichEdit : public NativeInput<QPlainTextEdit, TCustomEdit> {
public:
    NativeRichEdit(TCustomEdit& control, QWidget* parent) : NativeInput(control, parent) {
        setTabChangesFocus(true);
        // Like the platform's rich edit without scroll bars: the text scrolls with the caret,
        // and a field one line high shows its whole line.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(1);
        // A memo shows the bars it asks for, and no frame when it has no border.
        if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
            const TScrollStyle bars = memo->ScrollBars();
            if (bars == ssVertical || bars == ssBoth) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            if (bars == ssHorizontal || bars == ssBoth) {
                setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                setLineWrapMode(QPlainTextEdit::NoWrap);
            }
            if (memo->BorderStyle == TMemo::bsNone) setFrameShape(QFrame::NoFrame);
        }
        QObject::connect(this, &QPlainTextEdit::textChanged,
                         [this] { control_.TextEditedNatively(toPlainText()); });
    }
    void Sync(NativeChange change) override {
        if (change != NativeChange::Text || toPlainText() == control_.Caption()) return;
        const QSignalBlocker quiet(this);
        setPlainText(control_.Caption());
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::min(control_.SelStart(), static_cast<int>(toPlainText().size())));
        setTextCursor(cursor);
    }
    void ReplaceSelection(const QString& text) override { insertPlainText(text); }
};

// The rich edit's field shows and edits the control's own document; the control follows the
// text and the selection.
class NativeRichText : public NativeInput<QTextEdit, TCustomEdit> {
public:
    NativeRichText(TRichEdit& control, QWidget* parent) : NativeInput(control, parent), rich_(control) {
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A field with a frame, like every other field of the window, unless it has no border.
        setFrameShape(control.BorderStyle == TRichEdit::bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
        setDocument(control.Document());
        // A field made for a control that holds a selection already (a cell's whole text, chosen
        // before the field is shown) shows that selection: the first key typed replaces it.
        QTextCursor kept = textCursor();
        const int end = document()->characterCount() - 1;
        kept.setPosition(std::min(control.SelStart(), end));
        kept.setPosition(std::min(control.SelStart() + control.SelLength(), end), QTextCursor::KeepAnchor);
        setTextCursor(kept);
        QObject::connect(this, &QTextEdit::textChanged, [this] {
            if (!rich_.DocumentChanging()) control_.TextEditedNatively(DocumentPlainText(*document()));
        });
        QObject::connect(this, &QTextEdit::cursorPositionChanged, [this] { selectionToControl(); });
        QObject::connect(this, &QTextEdit::selectionChanged, [this] { selectionToControl(); });
    }
    ~NativeRichText() override {
        // The document outlives this field: it must not keep the field as its paint device.
        blockSignals(true);
        if (QAbstractTextDocumentLayout* layout = document()->documentLayout()) layout->setPaintDevice(nullptr);
    }
    // The text is the document the field shares with the control.
    void Sync(NativeChange change) override {
        if (change != NativeChange::Selection) return;
        const QSignalBlocker quiet(this);
        QTextCursor c = textCursor();
        c.setPosition(control_.SelStart());
        c.setPosition(control_.SelStart() + control_.SelLength(), QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    void ReplaceSelection(const QString& text) override { insertPlainText(text); }

protected:
    void resizeEvent(QResizeEvent* e) override {
        fitWholeLines();
        NativeInput::resizeEvent(e);
    }

private:
    // The caret's line scrolls into view at the bottom of the text area, so the area is a whole
    // number of lines high: the line above shows whole too, never the lower half of its letters.
    // What is left of the field's height becomes an equal margin above and below, inside the
    // control's formatting rectangle.
    void fitWholeLines() {
        const TRect in = rich_.TextInsets();
        const int line = std::max(1, QFontMetrics(document()->defaultFont()).height());
        const int room = height() - 2 * frameWidth() - in.Top - in.Bottom;
        const int spare = std::max(0, room - std::max(1, room / line) * line);
        setViewportMargins(in.Left, in.Top + spare / 2, in.Right, in.Bottom + spare - spare / 2);
    }

    void selectionToControl() {
        if (rich_.DocumentChanging()) return;
        const QTextCursor c = textCursor();
        rich_.SelectionChangedNatively(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    }
    TRichEdit& rich_;
};

// The box is drawn by the toolkit, but every press, release and key is the control's alone:
// the control toggles it as a test does, and the box never toggles a second time itself.
class NativeCheck : public NativeInput<QCheckBox, TCheckBox> {
public:
    NativeCheck(TCheckBox& control, QWidget* parent) : NativeInput(control, parent) {
        // What toggles the box otherwise (its caption's mnemonic) reports to the control.
        QObject::connect(this, &QCheckBox::clicked, [this](bool checked) { control_.CheckedNatively(checked); });
    }
    void Sync(NativeChange change) override {
        if (change == NativeChange::Text) setText(control_.ShownCaption());
        if (change != NativeChange::Checked || isChecked() == control_.Checked()) return;
        const QSignalBlocker quiet(this);
        setChecked(control_.Checked());
    }

protected:
    // Its own colour behind the box and caption, as the control has it at each painting (a
    // dialog's colour taken after the box was made): over a cell, the cell's text never shows
    // through.
    void paintEvent(QPaintEvent* e) override {
        {
            const TColor rgb = ColorToRGB(control_.Color());
            QPainter(this).fillRect(rect(), QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
        }
        QCheckBox::paintEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override { DeliverKeyPress(control_, *e); }
    void keyReleaseEvent(QKeyEvent* e) override { DeliverKeyRelease(control_, *e); }
    void mousePressEvent(QMouseEvent* e) override { button(e, ButtonDown); }
    void mouseReleaseEvent(QMouseEvent* e) override { button(e, ButtonUp); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { button(e, ButtonDoubleClick); }
    void mouseMoveEvent(QMouseEvent* e) override { DeliverPointer(control_, *e, WM_MOUSEMOVE); }
};

// A native tree mirroring the control's nodes. A change of the nodes' set rebuilds it; other
// changes update the items in place. Changes made for the control run with signals blocked.
class NativeTree : public NativeInput<QTreeWidget, TTreeView> {
public:
    NativeTree(TTreeView& control, QWidget* parent) : NativeInput(control, parent) {
        setHeaderHidden(true);
        setColumnCount(1);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSortingEnabled(false);
        QObject::connect(this, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
            control_.NodeSelectedNatively(nodeOf(item));
        });
        QObject::connect(this, &QTreeWidget::itemClicked,
                         [this](QTreeWidgetItem* item, int) { control_.NodeClickedNatively(nodeOf(item)); });
        QObject::connect(this, &QTreeWidget::itemExpanded,
                         [this](QTreeWidgetItem* item) { control_.NodeExpandedNatively(nodeOf(item), true); });
        QObject::connect(this, &QTreeWidget::itemCollapsed,
                         [this](QTreeWidgetItem* item) { control_.NodeExpandedNatively(nodeOf(item), false); });
    }
    ~NativeTree() override { blockSignals(true); }

    void Sync(NativeChange change) override {
        if (change != NativeChange::Items) return;
        const QSignalBlocker quiet(this);
        setRootIsDecorated(control_.ShowRoot);
        setIndentation(control_.Indent);
        if (control_.Images) setIconSize(QSize(control_.Images->Width, control_.Images->Height));
        if (!built_ || version_ != control_.StructureVersion()) {
            clear();
            items_.clear();
            add(invisibleRootItem(), control_.Items().Root());
            version_ = control_.StructureVersion();
            built_ = true;
        }
        for (const auto& [node, item] : items_) {
            item->setText(0, node->Text());
            item->setIcon(0, iconOf(*node));
            item->setExpanded(node->Expanded());
        }
        const auto selected = items_.find(control_.Selected());
        setCurrentItem(selected == items_.end() ? nullptr : selected->second);
    }

private:
    static TTreeNode* nodeOf(QTreeWidgetItem* item) {
        return item ? reinterpret_cast<TTreeNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
    }
    void add(QTreeWidgetItem* parent, const TTreeNode& node) {
        for (int i = 0; i < node.Count(); ++i) {
            TTreeNode* child = node.Item(i);
            auto* item = new QTreeWidgetItem(parent);
            item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(child)));
            items_[child] = item;
            add(item, *child);
        }
    }
    QIcon iconOf(const TTreeNode& node) const {
        const TImageList* images = control_.Images;
        if (!images) return {};
        QIcon icon;
        if (const QImage& normal = images->Image(node.ImageIndex()); !normal.isNull())
            icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        if (const QImage& selected = images->Image(node.SelectedIndex()); !selected.isNull())
            icon.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
        return icon;
    }

    std::map<const TTreeNode*, QTreeWidgetItem*> items_;
    unsigned version_ = 0;
    bool built_ = false;
};

}  // namespace

QWidget* MakeNativeWidget(TWinControl& control, QWidget* parent) {
    switch (control.NativeKind()) {
    case nkEdit: return new NativeEdit(static_cast<TCustomEdit&>(control), parent);
    case nkRichEdit:
        if (auto* rich = dynamic_cast<TRichEdit*>(&control)) return new NativeRichText(*rich, parent);
        return new NativeRichEdit(static_cast<TCustomEdit&>(control), parent);
    case nkCheckBox: return new NativeCheck(static_cast<TCheckBox&>(control), parent);
    case nkTreeView: return new NativeTree(static_cast<TTreeView&>(control), parent);
    case nkCustom: break;
    }
    return nullptr;
}

NativeMirror* MirrorOf(const TWinControl& control) { return dynamic_cast<NativeMirror*>(WidgetOf(control)); }
