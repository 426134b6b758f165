/*
 * Checks the topic and template editor through a window fixture: its size and captions, the single
 * empty legend row, the text round trip on OK, the splitter drag and the discard question on
 * Cancel. Each show call opens the window modally and runs its callback inside it.
 */
#include "tables/topic_template_form.h"

#include "config/tables/table_window_fixture.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/panel.h"
#include "platform/controls/splitter.h"

namespace {

using TopicTemplateEditor = TableWindowFixture<TFTopicTemplate>;

TEST_F(TopicTemplateEditor, TheCaptionsSayWhatIsEditedAndTheLegendHasOneEmptyRow) {
    EXPECT_EQ(window->ClientWidth(), 635);
    EXPECT_EQ(window->ClientHeight(), 396);
    EXPECT_EQ(window->L_List_Keywords->Caption(), "List of keywords");
    EXPECT_EQ(window->ASG_Keywords->GetCellEx(1, 0), "Description of Keyword");
    window->TopicTemplate = 1;
    show([&](TFTopicTemplate& w) {
        EXPECT_EQ(w.Caption(), "Set Template");
        EXPECT_EQ(w.L_SW_Desc->Caption(), "Set Template");
        // The header plus the one empty row that Laod_Keywords writes when there are no keywords.
        EXPECT_EQ(w.ASG_Keywords->RowCount(), 2);
        EXPECT_EQ(w.ASG_Keywords->GetCellEx(0, 1), "");
        EXPECT_FALSE(w.ASG_Keywords->ReadOnly(0, 1));
        EXPECT_TRUE(w.ASG_Keywords->ReadOnly(1, 1));
    });
    // Setting it back to 0 restores the topic caption, since FormShow picks the captions anew on
    // each show.
    window->TopicTemplate = 0;
    show([&](TFTopicTemplate& w) { EXPECT_EQ(w.Caption(), "Set Topic"); });
}

// The caller's protocol: the text in, OK, the whole text out; keywords typed stay as typed.
TEST_F(TopicTemplateEditor, OkGivesBackTheWholeTextWithItsKeywordsAndLineBreaks) {
    window->RE_TopicTemplate->SetText("$VALUE$");
    const TModalResult result = show([&](TFTopicTemplate& w) {
        w.RE_TopicTemplate->SetText(w.RE_TopicTemplate->Text() + "\n{\"t\": $TIME$}");
        press(w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(window->RE_TopicTemplate->Text(), "$VALUE$\n{\"t\": $TIME$}");
    // A second show, cancelled with the text unchanged, closes at once with mrCancel.
    EXPECT_EQ(show([&](TFTopicTemplate& w) { press(w.Btn_Cancel); }), mrCancel);
}

// The splitter above the legend moves the border between the text and the legend.
TEST_F(TopicTemplateEditor, TheSplitterMovesTheBorderBetweenTextAndLegend) {
    show([&](TFTopicTemplate& w) {
        const int bottom = w.P_Legend->Top() + w.P_Legend->Height();
        EXPECT_EQ(w.Splitter1->Top() + w.Splitter1->Height(), w.P_Legend->Top());
        EXPECT_EQ(w.P_Legend->Height(), 108);
        const int text_height = w.RE_TopicTemplate->Height();
        // Pressing at y 1 and moving to y -49 drags the splitter up by 50 pixels. The legend grows
        // from 108 to 158, its bottom stays where it was, and the text shrinks by 50.
        mouseMessage(*w.Splitter1, WM_LBUTTONDOWN, 10, 1, MK_LBUTTON);
        mouseMessage(*w.Splitter1, WM_MOUSEMOVE, 10, -49, MK_LBUTTON);
        mouseMessage(*w.Splitter1, WM_LBUTTONUP, 10, 1);
        EXPECT_EQ(w.P_Legend->Height(), 158);
        EXPECT_EQ(w.P_Legend->Top() + w.P_Legend->Height(), bottom);
        EXPECT_EQ(w.RE_TopicTemplate->Height(), text_height - 50);
    });
}

// Cancel leaves an unchanged text at once; an edited one only once the user says so, with No
// the default answer.
TEST_F(TopicTemplateEditor, CancelAsksBeforeThrowingAnEditedTextAway) {
    window->RE_TopicTemplate->SetText("$VALUE$");
    EXPECT_EQ(show([&](TFTopicTemplate& w) { press(w.Btn_Cancel); }), mrCancel);
    // No box is shown, because the text still matched what the window opened with.
    EXPECT_TRUE(driver().boxes().empty());
    // The answers are queued: No to the first question keeps the window open, and Yes to the
    // second lets it close.
    driver().answerNextBox(mrNo);
    driver().answerNextBox(mrYes);
    driver().onNextModal([&](TForm&) {
        window->RE_TopicTemplate->SetText("$TIME$");
        press(window->Btn_Cancel);
    });
    driver().onNextModal([&](TForm&) {
        EXPECT_EQ(boxTexts(), QStringList({"Do you want to exit without saving changes?"}));
        press(window->Btn_Cancel);
    });
    EXPECT_EQ(window->ShowModal(), mrCancel);
    // One box appears for each Cancel press on the edited text, and the first offered No as its
    // default.
    ASSERT_EQ(driver().boxes().size(), 2u);
    EXPECT_EQ(driver().boxes()[0].defaultButton, mbNo);
}

}  // namespace
