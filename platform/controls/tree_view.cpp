/*
 * Holds a tree of nodes under a hidden root owned by TTreeNodes, each parent owning its children
 * through unique_ptr. TTreeView paints the visible rows, tracks one selected node, and handles
 * mouse and key navigation unless the backend handles input natively. Each edit calls the view's
 * nodesChanged, which bumps a structure version on structural edits. nodesChanged then either
 * repaints and notifies the backend, or defers while a BeginUpdate count is open. The removal and
 * collapse hooks stop the selection from pointing at deleted or hidden nodes. Flattened orders are
 * rebuilt on each call rather than cached.
 */
#include "platform/controls/tree_view.h"

#include "platform/controls/image_list.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

namespace {

// Appends node's visible descendants, depth first.
void collectVisible(const TTreeNode& node, std::vector<TTreeNode*>& out) {
    // The node itself is not added, so passing the root yields exactly the rows beneath it.
    for (int i = 0; i < node.Count(); ++i) {
        TTreeNode* child = node.Item(i);
        out.push_back(child);
        if (child->Expanded()) collectVisible(*child, out);
    }
}

// Preorder over every node regardless of expansion; this order defines the indices used by
// TTreeNodes::Item.
void collectAll(const TTreeNode& node, std::vector<TTreeNode*>& out) {
    for (int i = 0; i < node.Count(); ++i) {
        out.push_back(node.Item(i));
        collectAll(*node.Item(i), out);
    }
}

bool isDescendant(const TTreeNode* node, const TTreeNode& ancestor) {
    // Strict: a node is not its own descendant, and null gives false. Parent() stops below the
    // hidden root, so the root never matches as an ancestor, which is why nodeRemoving tests for
    // it separately.
    for (const TTreeNode* p = node ? node->Parent() : nullptr; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

// --- TTreeNode

TTreeNode::TTreeNode(TTreeNodes& owner, TTreeNode* parent) : owner_(owner), parent_(parent) {}
TTreeNode::~TTreeNode() = default;

TTreeView& TTreeNode::TreeView() const { return owner_.Owner(); }

// The hidden root is reported as no parent, so top-level nodes answer null here.
TTreeNode* TTreeNode::Parent() const { return parent_ == &owner_.Root() ? nullptr : parent_; }

int TTreeNode::Index() const {
    // Uses parent_ directly, so top-level nodes still get their position among the root's
    // children; only the root answers -1.
    if (!parent_) return -1;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

int TTreeNode::Level() const {
    int level = 0;
    // Top-level nodes are level 0 and their children level 1.
    for (const TTreeNode* p = Parent(); p; p = p->Parent()) ++level;
    return level;
}

void TTreeNode::SetText(const QString& v) {
    // Equal values return early so no redundant repaint is requested; these edits are not
    // structural.
    if (v == text_) return;
    text_ = v;
    TreeView().nodesChanged(false);
}

void TTreeNode::SetImageIndex(int v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    TreeView().nodesChanged(false);
}

void TTreeNode::SetSelectedIndex(int v) {
    if (v == selectedIndex_) return;
    selectedIndex_ = v;
    TreeView().nodesChanged(false);
}

void TTreeNode::SetExpanded(bool v) {
    if (v == expanded_) return;
    // The view hears of a collapse before the flag changes, so it can move a selection held by a
    // soon-hidden descendant onto this node.
    if (!v) TreeView().nodeCollapsing(*this);
    expanded_ = v;
    TreeView().nodesChanged(false);
}

void TTreeNode::Expand(bool Recurse) {
    // The parent expands before its children, each step requesting its own repaint unless wrapped
    // in BeginUpdate.
    SetExpanded(true);
    if (Recurse)
        for (auto& child : children_) child->Expand(true);
}

void TTreeNode::Collapse(bool Recurse) {
    SetExpanded(false);
    if (Recurse)
        for (auto& child : children_) child->Collapse(true);
}

bool TTreeNode::IsVisible() const {
    // Checks ancestors only, so a collapsed node itself still counts as visible.
    for (const TTreeNode* p = Parent(); p; p = p->Parent())
        if (!p->Expanded()) return false;
    return true;
}

bool TTreeNode::Selected() const { return TreeView().Selected() == this; }

void TTreeNode::Delete() { owner_.Delete(this); }

TTreeNode& TTreeNode::addChild(const QString& text) {
    // The view is not notified here; AddChild does that after the node is in place.
    auto& child = children_.emplace_back(std::make_unique<TTreeNode>(owner_, this));
    child->text_ = text;
    return *child;
}

// --- TTreeNodes

TTreeNodes::TTreeNodes(TTreeView& owner) : owner_(owner), root_(std::make_unique<TTreeNode>(*this, nullptr)) {
    root_->expanded_ = true;
}

TTreeNodes::~TTreeNodes() = default;

int TTreeNodes::Count() const {
    // Walks the whole tree on every call, so the cost grows with the node count.
    std::vector<TTreeNode*> all;
    collectAll(*root_, all);
    return static_cast<int>(all.size());
}

TTreeNode* TTreeNodes::Item(int index) const {
    std::vector<TTreeNode*> all;
    collectAll(*root_, all);
    // For A with children A1 and A2, then B, the indices are A 0, A1 1, A2 2, B 3; out of range
    // gives null.
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : nullptr;
}

TTreeNode* TTreeNodes::GetFirstNode() const { return root_->HasChildren() ? root_->Item(0) : nullptr; }

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const QString& S) {
    // The new node goes at the end of the sibling's list, not directly after it; a null sibling
    // adds at top level.
    return AddChild(Sibling ? Sibling->Parent() : nullptr, S);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const QString& S) {
    TTreeNode& node = (Parent ? *Parent : *root_).addChild(S);
    owner_.nodesChanged(true);
    return &node;
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const QString& S, void* Ptr) {
    TTreeNode* node = AddChild(Parent, S);
    node->Data = Ptr;
    return node;
}

void TTreeNodes::Delete(TTreeNode* Node) {
    // The root cannot be deleted. The view is told before the erase so the selection is cleared
    // while the node still exists, and erasing the owner destroys the whole subtree.
    if (!Node || Node == root_.get()) return;
    owner_.nodeRemoving(*Node);
    auto& siblings = Node->parent_->children_;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [Node](const auto& n) { return n.get() == Node; }));
    owner_.nodesChanged(true);
}

void TTreeNodes::Clear() {
    // An already empty tree triggers no notification.
    if (!root_->HasChildren()) return;
    // Passing the root makes the view drop any selection.
    owner_.nodeRemoving(*root_);
    root_->children_.clear();
    owner_.nodesChanged(true);
}

// Calls nest; only the matching final EndUpdate releases the batch.
void TTreeNodes::BeginUpdate() { ++owner_.updateCount_; }

void TTreeNodes::EndUpdate() {
    // An unbalanced EndUpdate at zero is ignored. When the outermost call closes a batch that saw
    // changes, it sends one non-structural notice, since the version was already bumped during the
    // batch.
    if (owner_.updateCount_ == 0 || --owner_.updateCount_ > 0 || !owner_.changedInUpdate_) return;
    owner_.changedInUpdate_ = false;
    owner_.nodesChanged(false);
}

// --- TTreeView

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<TTreeNodes>(*this)) {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    TabStop = true;
}

TTreeView::~TTreeView() {
    // Nodes go without telling the view, which is going too.
    selected_ = nullptr;
    // Keeps any notification during teardown deferred, so no repaint or backend call reaches the
    // view being destroyed.
    ++updateCount_;
    items_.reset();
}

void TTreeView::nodesChanged(bool structural) {
    // The version counts structural edits even inside a batch, where the repaint itself waits.
    if (structural) ++structureVersion_;
    if (updateCount_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    // The backend hears of the change only once a native handle exists.
    if (HandleAllocated()) WindowBackend().ItemsChanged(*this);
    Invalidate();
}

void TTreeView::nodeRemoving(TTreeNode& Node) {
    // Clears the selection without firing OnChange when the node, the whole tree, or an ancestor
    // of the selection is going.
    if (&Node == &items_->Root() || selected_ == &Node || isDescendant(selected_, Node)) selected_ = nullptr;
}

void TTreeView::nodeCollapsing(TTreeNode& Node) {
    // Moving the selection to the collapsing node fires OnChange like any other selection change.
    if (isDescendant(selected_, Node)) SetSelected(&Node);
}

void TTreeView::SetSelected(TTreeNode* Node) {
    // Reselecting the same node does nothing; otherwise OnChange fires after the repaint request.
    if (Node == selected_) return;
    selected_ = Node;
    nodesChanged(false);
    OnChange(this, Node);
}

std::vector<TTreeNode*> TTreeView::VisibleNodes() const {
    std::vector<TTreeNode*> rows;
    collectVisible(items_->Root(), rows);
    return rows;
}

TTreeNode* TTreeView::GetNodeAt(int X, int Y) const {
    // Rows have a fixed height with no scrolling, so with a RowHeight of 16, Y = 40 picks row 2;
    // points left of, above or right of the control give null.
    if (X < 0 || Y < 0 || X >= Width()) return nullptr;
    const auto rows = VisibleNodes();
    const size_t row = static_cast<size_t>(Y / RowHeight);
    return row < rows.size() ? rows[row] : nullptr;
}

bool TTreeView::buttonShown(const TTreeNode& Node) const {
    // With ShowRoot off, top-level nodes get no button even when they have children.
    return ShowButtons && Node.HasChildren() && (ShowRoot || Node.Level() > 0);
}

// With ShowRoot off everything shifts left one indent, so a top-level node's button column lies at
// -Indent. With Indent 19, a level-2 node's button starts at 38 with ShowRoot and at 19 without.
int TTreeView::ButtonLeft(const TTreeNode& Node) const { return (Node.Level() - (ShowRoot ? 0 : 1)) * Indent; }

int TTreeView::TextLeft(const TTreeNode& Node) const {
    // The picture column starts one indent right of the button, and text starts 2 pixels past the
    // image width.
    const int pictureLeft = ButtonLeft(Node) + Indent;
    return Images ? pictureLeft + Images->Width + 2 : pictureLeft;
}

void TTreeView::NodeSelectedNatively(TTreeNode* Node) { SetSelected(Node); }

void TTreeView::NodeClickedNatively(TTreeNode* Node) {
    // The release has fired OnClick already, as every release does.
    if (Node) SetSelected(Node);
}

void TTreeView::NodeExpandedNatively(TTreeNode* Node, bool Expanded) {
    if (Node) Node->SetExpanded(Expanded);
}

void TTreeView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A native view selects and expands by its own rows.
    if (Button == mbLeft && !WindowBackend().NativeTextInput(*this)) {
        // A press inside the button column toggles expansion, and anywhere else on the row
        // selects; the base handler runs afterwards in every case.
        if (TTreeNode* node = GetNodeAt(X, Y)) {
            const int button = ButtonLeft(*node);
            if (buttonShown(*node) && X >= button && X < button + Indent) node->SetExpanded(!node->Expanded());
            else SetSelected(node);
        }
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TTreeView::DblClick() {
    const bool native = WindowBackend().NativeTextInput(*this);
    // Acts on the selection, which the preceding press has already set.
    if (!native && selected_ && selected_->HasChildren()) selected_->SetExpanded(!selected_->Expanded());
    TWinControl::DblClick();
}

void TTreeView::KeyDown(uint16_t& Key, TShiftState Shift) {
    // The base handler sees the key first; under native input the view adds no navigation.
    TWinControl::KeyDown(Key, Shift);
    if (WindowBackend().NativeTextInput(*this)) return;
    const auto rows = VisibleNodes();
    if (rows.empty()) return;
    // When nothing visible is selected, at is the end, so both Down and Up jump to the first row.
    const auto at = std::find(rows.begin(), rows.end(), selected_);
    switch (Key) {
    case VK_DOWN:
        // Down on the last row and Up on the first keep the current selection.
        SetSelected(at == rows.end() ? rows.front() : (at + 1 == rows.end() ? *at : *(at + 1)));
        break;
    case VK_UP:
        SetSelected(at == rows.end() ? rows.front() : (at == rows.begin() ? *at : *(at - 1)));
        break;
    case VK_RIGHT:
        // Right expands a collapsed parent, or moves into the first child of an expanded one.
        if (selected_ && selected_->HasChildren()) {
            if (!selected_->Expanded()) selected_->Expand(false);
            else SetSelected(selected_->Item(0));
        }
        break;
    case VK_LEFT:
        // Left collapses an expanded node, or otherwise moves to its parent.
        if (selected_ && selected_->Expanded()) selected_->Collapse(false);
        else if (selected_ && selected_->Parent()) SetSelected(selected_->Parent());
        break;
    default: return;
    }
    // Only handled keys are zeroed; other keys returned above unchanged.
    Key = 0;
}

void TTreeView::PaintWindow(TCanvas& canvas) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.Pen.Color = clBtnShadow;
    // Fills the client area with the view color inside a shadow-colored border.
    canvas.Rectangle(ClientRect());
    canvas.Font.Assign(Font());
    const auto rows = VisibleNodes();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TTreeNode& node = *rows[i];
        const int top = static_cast<int>(i) * RowHeight;
        // Stops at the first row below the client area; there is no scroll offset.
        if (top >= Height()) break;
        if (buttonShown(node)) {
            // A boxed plus or minus.
            const int cx = ButtonLeft(node) + Indent / 2;
            const int cy = top + RowHeight / 2;
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = Color();
            canvas.Pen.Color = clGray;
            // A 9-by-9 box centred on cx, cy; the horizontal stroke makes a minus and the vertical
            // one turns it into a plus for collapsed nodes.
            canvas.Rectangle(cx - 4, cy - 4, cx + 5, cy + 5);
            canvas.Pen.Color = clWindowText;
            canvas.MoveTo(cx - 2, cy);
            canvas.LineTo(cx + 3, cy);
            if (!node.Expanded()) {
                canvas.MoveTo(cx, cy - 2);
                canvas.LineTo(cx, cy + 3);
            }
        }
        if (Images) {
            // The selected node shows its SelectedIndex picture instead of its ImageIndex one.
            const int image = &node == selected_ ? node.SelectedIndex() : node.ImageIndex();
            Images->Draw(canvas, ButtonLeft(node) + Indent, top + (RowHeight - Images->Height) / 2, image);
        }
        // The highlight box is the text width plus 4, with the text inset 2 pixels from its left
        // edge.
        TRect r{TextLeft(node), top, TextLeft(node) + canvas.TextWidth(node.Text()) + 4, top + RowHeight};
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = &node == selected_ ? clHighlight : Color();
        canvas.FillRect(r);
        canvas.Font.SetColor(&node == selected_ ? clHighlightText : clWindowText);
        // Clear brush so drawing the text does not paint its own background over the highlight.
        canvas.Brush.Style = bsClear;
        r.Left += 2;
        canvas.DrawText(node.Text(), r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
}
