// On a real display: a press held on a button and dragged off it. The window system holds its
// leave back until the release, yet the button must learn at once that the pointer left: the
// push button goes dark and says so before the release clicks it, and a strip button shows its
// normal colour, not the pressed one, while the pointer is off it. The pointer and its button
// are the X server's own.
#include "common/buttons/lb_button.h"
#include "grid/editors/dropdown/ex_button.h"
#include "grid/editors/dropdown/ex_button_appearance.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QImage>
#include <QString>

namespace {

TPoint centreOf(TWinControl& c) { return NativeScreenPoint(c, {c.Width() / 2, c.Height() / 2}); }
TPoint rightOf(TWinControl& c) { return NativeScreenPoint(c, {c.Width() + 60, c.Height() / 2}); }

// The colour the display shows inside the strip button, away from its frame.
TColor shownColour(TExButton& b) {
    const QImage picture = robot::screenPicture(b, Rect(3, 3, 4, 4));
    if (picture.isNull()) return clNone;
    const QRgb p = picture.pixel(0, 0);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {80, 80, 440, 280});
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;

    auto* push = PlaceOn<TLbButton>(form, Bounds(20, 20, 110, 28));
    push->SetCaption("Push");
    QString told;
    push->OnMouseEnter = [&](TObject*) { told += "enter "; };
    push->OnMouseExit = [&](TObject*) { told += "exit "; };
    push->OnClick = [&](TObject*) { told += "click "; };

    TExButtonAppearance look;
    look.SetColor(clLime);
    look.SetColorTo(clLime);
    look.SetColorHot(clLime);
    look.SetColorDown(clRed);
    auto* strip = PlaceOn<TExButton>(form, Bounds(20, 100, 100, 24));
    strip->SetAppearance(&look);

    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { pointer.moveTo(centreOf(*push)); });
    script.add("the pointer on the push button", [&] { return told == "enter "; }, [&] { pointer.press(); });
    script.add("the push button held", [] { return true; }, [&] { pointer.moveTo(rightOf(*push)); });
    script.add("the push button told the pointer left, still held", [&] { return told == "enter exit "; },
               [&] { pointer.release(); });
    script.add("the release clicks it", [&] { return told.endsWith("click "); }, [&] { pointer.moveTo(centreOf(*strip)); });
    script.add("the pointer on the strip button", [&] { return pointer.position() == centreOf(*strip); },
               [&] { pointer.press(); });
    script.add("the strip button pressed", [&] { return shownColour(*strip) == clRed; },
               [&] { pointer.moveTo(rightOf(*strip)); });
    script.add("the strip button in its normal colour, still held", [&] { return shownColour(*strip) == clLime; }, [&] {
        pointer.release();
        if (told != "enter exit click ") check.faults << "the push button was told: " + told;
    });

    return check.run(20000, "the held buttons learnt the pointer left");
}
