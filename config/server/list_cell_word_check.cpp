// On a real display, with the program's own window: the user types the first letters of an item
// into the IEC 61850 variables' Type and Conversion list cells, through the X server's keyboard
// and as fast as the hand goes, then Enter, and presses OK. Each cell takes the item its letters
// begin, not the one the last letter alone begins, and the saved row holds both.
#include "common/buttons/lb_button.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/iec61850_variables_validation.h"
#include "config/server/variables_walk_fixture.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/x_pointer.h"

#include <memory>

namespace {

using namespace variables_walk;

constexpr unsigned Walk_Timeout_Ms = 30000;

std::unique_ptr<XServerPointer> hand;

// Opens the list of the cell, types the letters and Enter; the cell then holds Item.
void typeInto(StepRunner& steps, int Col, const QString& Letters, const QString& Item) {
    openList(steps, Col);
    steps.add("\"" + Letters + "\" typed", [] { return robot::inputDue(); }, [Letters] {
        hand->type(Letters);
        hand->key(Qt::Key_Return, true);
        hand->key(Qt::Key_Return, false);
    });
    expectCell(steps, Col, Item);
}

void plan(StepRunner& steps) {
    steps.add("the variables window", [] { return robot::activeModalForm() == &window(); }, [] {});
    // "d" alone would step to "Digital (Bit)" and "i" then to "Int".
    typeInto(steps, icType, QStringLiteral("di"), QStringLiteral("Digital (Bit)"));
    // "i" alone would take "Int to Float" and "n" then "None".
    typeInto(steps, icConversion, QStringLiteral("in"), QStringLiteral("Int to Float"));
    // A refused OK leaves the window open: Cancel ends the walk.
    addClosingClick(steps, QStringLiteral("OK"), [] { robot::clickCenter(*window().Btn_OK); }, mbOK,
                    [] { robot::clickCenter(*window().Btn_Cancel); });
}

}  // namespace

int main(int argc, char** argv) {
    TempFolder folder;
    const QString file = openWindow(argc, argv, folder, {"Y", "Temp", "", "4", "N", "10", "0", "", "None", "N", "N", "Boiler"});
    hand = std::make_unique<XServerPointer>();
    StepRunner steps;
    plan(steps);
    return walk(steps, Walk_Timeout_Ms, mrOk, [file] {
        const QByteArray saved = readFileBytes(file);
        for (const char* attribute : {"Type=\"Digital (Bit)\"", "Conversion=\"Int to Float\""})
            if (!saved.contains(attribute)) fault(QStringLiteral("the file lacks %1: %2").arg(attribute, QString(saved)));
    }, "the typed letters picked the items they begin");
}
