/*
 * Paints a windowed control into any canvas at (X, Y) through its own paint message.
 */
#include "platform/controls/paint_to.h"

#include "platform/controls/control.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_watch.h"
#include "platform/messages/message_ids.h"

#include <QPainter>

void PaintControlTo(TWinControl& Control, TCanvas& Canvas, int X, int Y) {
    const TDrawnNotice notice(&Canvas);
    QPainter* painter = Canvas.Painter();
    painter->save();
    painter->translate(X, Y);
    // Intersected, not replaced: the control draws only where its own size and the caller's clip
    // overlap.
    painter->setClipRect(0, 0, Control.Width(), Control.Height(), Qt::IntersectClip);
    Control.Perform(WM_PAINT, 0, reinterpret_cast<intptr_t>(&Canvas));
    painter->restore();
}
