// On a real display, with the program's own windows: a Template cell of the MQTT topics edited
// the way a user does it. A double click on the cell opens the template editor; a new text typed
// there and OK: the cell shows the new template at once, as the screen shows it; then OK of the
// topics window: the file holds the new template.
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/controls/application.h"
#include "platform/controls/rich_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/temp_folder.h"
#include "tables/mqtt_set_topic_form.h"
#include "tables/mqtt_set_topic_validation.h"
#include "tables/topic_template_form.h"

#include <QImage>

namespace {

constexpr unsigned Walk_Timeout_Ms = 20000;
const QString New_Template = QStringLiteral("{\"v\":$VALUE$}");

bool modal(const TForm* form) { return robot::activeModalForm() == form; }

TExColumnGrid& pub() { return *FMQTT_Set_Topic->ACG_Pub; }
TRect templateCell() { return pub().CellRect(pub().RealToDisplCol(mpTemplate), 1); }

// The Template cell as the screen shows it once the editor has closed, and once the whole grid
// has been painted again from what it holds.
QImage shownAfterEdit, shownRepainted;
QImage templateCellOnScreen() { return robot::screenPicture(pub(), templateCell()); }

void plan(ModalWalk& walk) {
    walk.script.add("the topics window", [] { return modal(FMQTT_Set_Topic); }, [] {
        const TRect r = templateCell();
        robot::doubleClick(pub(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    });
    walk.script.add("the template editor", [] { return modal(FTopicTemplate); }, [] {
        robot::clickCenter(*FTopicTemplate->RE_TopicTemplate);
        robot::pressKey(Qt::Key_A, Qt::ControlModifier);
        robot::typeText(New_Template);
    });
    walk.script.add("the new template typed",
                    [] { return modal(FTopicTemplate) && FTopicTemplate->RE_TopicTemplate->Text() == New_Template; },
                    [] { robot::clickCenter(*FTopicTemplate->Btn_OK); });
    // The grid takes the keyboard back, and with it its focus frame, once the editor has gone.
    walk.script.add("back in the topics window", [] { return modal(FMQTT_Set_Topic) && pub().Focused(); },
                    [&walk] { walk.clock.restart(); });
    // Each picture is taken once the paints the toolkit has queued have reached the screen.
    walk.then("the cell as the editor left it", [] {
        shownAfterEdit = templateCellOnScreen();
        pub().Invalidate();
    });
    walk.then("the cell painted again", [] {
        shownRepainted = templateCellOnScreen();
        robot::clickCenter(*FMQTT_Set_Topic->Btn_OK);
    });
}

}  // namespace

int main(int argc, char** argv) {
    ModalWalk walk(argc, argv);
    TempFolder folder;
    Reset_Program_State();
    Load_Default_Texts();
    Project_Path = folder.path();
    Set_Project_Files();
    const QStringList row{"plant/t1", "N", "0", "Int", "2", "0", "", "", "$VALUE$", "Y", "N", "0", "Boiler"};
    folder.write("MQTT_Set_Topic.xml", Table_Groups_Xml(MQTT_Set_Topic_File, {{row}, {}}));
    Application->CreateForm(FMQTT_Set_Topic);
    Application->CreateForm(FTopicTemplate);

    plan(walk);
    const TModalResult result = walk.showModal(*FMQTT_Set_Topic, Walk_Timeout_Ms);
    walk.expect(QStringLiteral("the topics window closed before the walk ended"), walk.script.done());
    walk.expect(QStringLiteral("the topics window was not closed with OK"), result == mrOk);
    walk.expect(QStringLiteral("the Template cell did not show its new text when the editor closed"),
                !shownAfterEdit.isNull() && shownAfterEdit == shownRepainted);
    const QByteArray written = readFileBytes(File_MQTT_Set_Topic);
    walk.expect(QStringLiteral("the file does not hold the new template: ") + QString::fromUtf8(written),
                written.contains("Template=\"" + Xml_Attribute_Text(New_Template) + "\""));
    return walk.finish("the template edited by a double click was saved");
}
