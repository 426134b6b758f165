// The link under the pointer: the anchor's underline with URLUnderlineOnHover, its enter and
// exit events, its hint text and the hand cursor.
#include "grid/foundation/codings.h"
#include "grid/foundation/html_renderer.h"
#include "grid/foundation/link_routines.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

namespace {

constexpr int TextTypeHTML = 1;

} // namespace

void TExStringGridPrivate::linkHover(int ACol, int ARow, int X, int Y) {
    bool onLink = false;
    const bool valid = ACol >= 0 && ARow >= 0 && ACol < q.ColCount() && ARow < q.RowCount();
    if (valid) {
        // A merged cell's text is its base cell's, painted and pressed there.
        const TPoint base = q.BaseCell(real(TShownCol(ACol)).Value, ARow);
        ACol = shown(TRealCol(base.X)).Value;
        ARow = base.Y;
    }
    const QString text = valid ? q.GetFormattedCell(real(TShownCol(ACol)).Value, ARow) : QString();
    const bool html = valid && TextType(text, q.EnableHTML) == TextTypeHTML;
    if (valid && q.URLShow() && !html && IsURL(text)) onLink = true;

    QString anchor;
    int index = -1;
    THTMLDrawResults hit;
    if (html && cellHTMLHitTest(ACol, ARow, X, Y, hit) && hit.ControlType.isEmpty()) {
        anchor = hit.HitHref;
        index = hit.HitAnchor;
    }
    if (q.URLUnderlineOnHover) {
        // Only the cells whose underlined anchor changes are repainted.
        const TPoint cell = html ? TPoint{ACol, ARow} : TPoint{-1, -1};
        const TPoint old = FHoverCell;
        if (cell != old) {
            if (old.X >= 0 && old.Y >= 0 && old.X < q.ColCount() && old.Y < q.RowCount()) q.RepaintCell(old.X, old.Y);
            FHoverCell = cell;
        }
        if (cell != old || index != FHoverlink) {
            FHoverlink = index;
            if (cell.X >= 0) q.RepaintCell(cell.X, cell.Y);
        }
    }
    if (!anchor.isEmpty()) {
        QString hint = hit.HitTitle;
        if (hint.isEmpty()) {
            hint = anchor;
            q.OnAnchorHint(&q, ARow, ACol, hint);
        }
        // Another anchor's hint replaces the one shown.
        if (hint != FLastAnchorHint && !FLastAnchorHint.isEmpty() && anchor != FAnchor) {
            FLastAnchorHint = hint;
            CancelCellHint();
        }
        onLink = true;
        if (anchor != FAnchor) {
            q.OnAnchorEnter(&q, ARow, ACol, anchor);
            FAnchor = anchor;
        }
    } else if (!FAnchor.isEmpty()) {
        const QString left = FAnchor;
        FAnchor.clear();
        q.OnAnchorExit(&q, ARow, ACol, left);
    }

    // A column or row move shows its own cursor from its first step to the release, which ends
    // the move by it.
    const TGridState state = q.GridState();
    if (q.EnhRowColMove && (state == gsColMoving || state == gsRowMoving)) return;
    if (onLink) {
        if (!FLinkCursor) FOldCursor = q.Cursor();
        FLinkCursor = true;
        SetGridCursor(crHandPoint);
    } else if (FLinkCursor) {
        FLinkCursor = false;
        SetGridCursor(FOldCursor);
    }
}

bool TExStringGridPrivate::anchorCellHint(int ACol, int ARow, TPoint Pos, QString& HintStr, TPoint& HintPos) {
    if (!q.AnchorHint) return false;
    THTMLDrawResults hit;
    if (!cellHTMLHitTest(ACol, ARow, Pos.X, Pos.Y, hit) || !hit.ControlType.isEmpty() || hit.HitHref.isEmpty())
        return false;
    QString hint = hit.HitTitle.isEmpty() ? hit.HitHref : hit.HitTitle;
    q.OnAnchorHint(&q, ARow, real(TShownCol(ACol)).Value, hint);
    FLastAnchorHint = hint;
    HintStr = hint;
    HintPos = {Pos.X + 8, Pos.Y - 16};
    return true;
}
