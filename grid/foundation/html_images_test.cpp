/*
 * Tests IMG sources and BODY backgrounds: image-list indexes, container pictures sized by WIDTH
 * and HEIGHT, wrapping, ALIGN, anchor hits with ALT shown when hot, right-to-left placement, cache
 * loading, animations, system icons and tiling. The fixture fills an image list with 16 by 16
 * squares in red, lime and blue. Its container holds a 64 by 48 picture, a 4 by 2 tile and a
 * two-frame animation. The list, the container and an empty cache go into one options object that
 * most calls pass.
 */
#include "grid/foundation/html_render_fixture.h"
#include "grid/foundation/picture_cache.h"
#include "grid/foundation/picture_container.h"
#include "grid/foundation/picture_fixture.h"
#include "platform/controls/image_list.h"
#include "platform/core/stream.h"
#include "platform/graphics/bidi_mode.h"

namespace {

class HTMLImagesTest : public HTMLRenderTest {
protected:
    void SetUp() override {
        HTMLRenderTest::SetUp();
        images.Width = images.Height = 16;
        for (const TColor c : {clRed, clLime, clBlue}) {
            TBitmap b(16, 16);
            b.Canvas().Brush.Color = c;
            b.Canvas().FillRect({0, 0, 16, 16});
            images.Add(b);
        }
        addPicture("Pic", MakePicture("BMP", 64, 48));  // left half red, right half blue
        addPicture("Tile", MakePicture("BMP", 4, 2));
        addPicture("Two", PictureFiles::twoFrameGif());
        options.Images = &images;
        options.PictureContainer = &container;
        options.PictureCache = &cache;
    }
    // Loads the bytes through a memory stream into a new container item of the given name.
    void addPicture(const QString& name, const QByteArray& bytes) {
        TPictureItem* item = container.Items().Add();
        item->Name = name;
        TMemoryStream stream(bytes);
        item->Picture().LoadFromStream(&stream);
    }
    THTMLDrawResults measureImg(const QString& text, TRect r = {0, 0, 300, 200}) { return measure(text, r, options); }

    TImageList images{nullptr};
    TPictureContainer container{nullptr};
    THTMLPictureCache cache;
    THTMLDrawOptions options;
};

TEST_F(HTMLImagesTest, ImageListPicturesByIndex) {
    const struct {
        const char* html;
        int width;
    } cases[] = {{"<IMG SRC=\"IDX:2\">", 16}, {"<img src=\"idx:0\">", 16}, {"<IMG SRC=\"IDX:3\">", 0},
                 {"<IMG SRC=\"IDX:-1\">", 0}, {"<IMG SRC=\"IDX:x\">", 0},  {"a<IMG SRC=\"IDX:1\">", 16}};
    for (const auto& c : cases) {
        const THTMLDrawResults r = measureImg(c.html);
        // Subtracting the plain text's width leaves only the picture's width.
        EXPECT_EQ(r.MaxLineWidth - width(r.PlainText), c.width) << c.html;
        EXPECT_EQ(r.TotalHeight, c.width ? std::max(16, gh()) : gh()) << c.html;
    }
    options.Images = nullptr;
    // Without an image list the index finds nothing.
    EXPECT_EQ(measureImg("<IMG SRC=\"IDX:0\">").MaxLineWidth, 0);

    options.Images = &images;
    draw("<IMG SRC=\"IDX:2\">", area, options);
    // The square covers x 1 to 16 and y 0 to 15, inclusive.
    EXPECT_EQ(inked(clBlue), (TRect{1, 0, 16, 15}));
    canvas.FillRect(area);
    options.ScaledImages = true;
    options.ScaleFactor = 1.5;
    draw("<IMG SRC=\"IDX:2\">", area, options);
    // Scaled by 1.5, the 16-pixel square is drawn 24 pixels wide and high, from x 1 to 24.
    EXPECT_EQ(inked(clBlue), (TRect{1, 0, 24, 23}));
}

TEST_F(HTMLImagesTest, PicturesTakeTheSizeAskedForKeepingTheirProportions) {
    const struct {
        const char* html;
        int width, height;
    } cases[] = {
        {"<IMG SRC=\"Pic\">", 64, 48},          {"<IMG SRC=\"PIC\" WIDTH=\"32\">", 32, 24},
        {"<IMG SRC=\"pic\" HEIGHT=\"24\">", 32, 24}, {"<IMG SRC=\"Pic\" WIDTH=\"10\" HEIGHT=\"70\">", 10, 70},
        {"<IMG SRC=\"Missing\">", 0, 0},        {"<IMG SRC=\"Pic\" WIDTH=\"-5\">", 64, 48},
    };
    for (const auto& c : cases) {
        const THTMLDrawResults r = measureImg(c.html);
        EXPECT_EQ(r.MaxLineWidth, c.width) << c.html;
        EXPECT_EQ(r.TotalHeight, std::max(gh(), c.height)) << c.html;
    }
    draw("<IMG SRC=\"Pic\" WIDTH=\"32\">", area, options);
    // Stretched to 32 by 24, the picture still runs from red at x 1 to blue ending at x 32, and
    // nothing is inked outside it.
    EXPECT_EQ(inked(clRed).Left, 1);
    EXPECT_EQ(inked(clBlue).Right, 32);
    EXPECT_EQ(inked(clBlue).Bottom, 23);
    EXPECT_EQ(notPaper({33, 0, 300, 200}) + notPaper({0, 24, 300, 200}), 0);
}

TEST_F(HTMLImagesTest, PicturesWrapLikeWords) {
    // Too wide for the room left but not for a line: the picture starts the next line.
    EXPECT_EQ(measureImg("text <IMG SRC=\"Pic\">", {0, 0, 1 + 70, 200}).TotalHeight, gh() + 48);
    // Wider than the line: it stays where it is.
    EXPECT_EQ(measureImg("text <IMG SRC=\"Pic\">", {0, 0, 1 + 40, 200}).TotalHeight, 48);
}

TEST_F(HTMLImagesTest, AlignedPicturesRaiseTheTextOfTheirLine) {
    const QString text = "<IMG SRC=\"Pic\" HEIGHT=\"40\" ALIGN=\"TOP\"><A HREF=\"x\">link</A>";
    THTMLDrawResults r;
    // At HEIGHT 40 the picture is 64 * 40 / 48 = 53.33 wide, rounded to 53, so this point lies 5
    // pixels into the link.
    const int x = 1 + 53 + 5;
    EXPECT_TRUE(hitTest(text, x, gh() / 2, r, area, options));
    EXPECT_FALSE(hitTest(text, x, 40 - gh() / 2, r, area, options));
    const QString middle = "<IMG SRC=\"Pic\" HEIGHT=\"40\" ALIGN=\"MIDDLE\"><A HREF=\"x\">link</A>";
    // MIDDLE lifts the text by half the room above "gh", so the link ends raise pixels above the
    // line's bottom.
    const int raise = (40 - gh()) / 2;
    EXPECT_TRUE(hitTest(middle, x, 40 - raise - gh() / 2, r, area, options));
    EXPECT_FALSE(hitTest(middle, x, 40 - raise + 2, r, area, options));
    // Without ALIGN the link sits at the bottom of the 40-pixel line.
    EXPECT_TRUE(hitTest("<IMG SRC=\"Pic\" HEIGHT=\"40\"><A HREF=\"x\">link</A>", x, 40 - gh() / 2, r, area, options));
}

TEST_F(HTMLImagesTest, APictureInAnAnchorIsHitAndShowsItsAlternativeWhenHot) {
    // Only the first picture is inside the anchor, and its ALT names the lime square.
    const QString text = "<A HREF=\"go\" TITLE=\"Go\"><IMG SRC=\"IDX:0\" ALT=\"IDX:1\"></A> <IMG SRC=\"IDX:0\">";
    THTMLDrawResults r;
    ASSERT_TRUE(hitTest(text, 8, 8, r, area, options));
    EXPECT_EQ(r.HitHref, "go");
    EXPECT_EQ(r.HitTitle, "Go");
    THTMLDrawResults outside;
    // The middle of the second picture, which is outside any anchor.
    EXPECT_FALSE(hitTest(text, 1 + 16 + width(" ") + 8, 8, outside, area, options));  // not in an anchor
    EXPECT_TRUE(outside.HitHref.isEmpty());

    // Painted with the mouse on it, the picture shows its ALT source.
    options.HitX = options.HitY = 8;
    EXPECT_TRUE(draw(text, area, options).HitHref == "go");
    EXPECT_EQ(inked(clLime), (TRect{1, 0, 16, 15}));
    EXPECT_EQ(inked(clRed).Left, 1 + 16 + width(" "));
    canvas.FillRect(area);
    // With the hit point off the text, nothing is hot and no lime is drawn.
    options.HitX = options.HitY = -1;
    draw(text, area, options);
    EXPECT_EQ(count(clLime), 0);
}

// Right to left the line fills from its right edge: a picture is drawn there, a press on it is a
// press on its link, and the text after it stands on its left, where a press hits no link.
TEST_F(HTMLImagesTest, RightToLeftPicturesAreHitWhereTheyAreDrawn) {
    // The locale is switched for this test and put back at its end.
    SetSysLocaleMiddleEastForTests(true);
    options.BiDiMode = bdRightToLeft;
    const struct {
        const char* source;
        TColor colour;  // of the picture's right part
        int width;
    } cases[] = {{"IDX:2", clBlue, 16}, {"Pic\" WIDTH=\"32", clBlue, 32}, {"Pic", clBlue, 64}};
    for (const auto& c : cases) {
        canvas.FillRect(area);
        const QString text = QString("<A HREF=\"go\"><IMG SRC=\"%1\"></A>ab").arg(c.source);
        draw(text, area, options);
        const TRect picture = inked(c.colour), words = inked(clBlack);
        // The picture reaches the right edge, and the words end left of it, within 5 pixels.
        EXPECT_GE(picture.Right, 300 - 2) << c.source;
        EXPECT_LT(words.Right, 300 - c.width) << c.source;
        EXPECT_GT(words.Right, 300 - c.width - 5) << c.source;
        THTMLDrawResults r;
        EXPECT_TRUE(hitTest(text, (picture.Left + picture.Right) / 2, 8, r, area, options)) << c.source;
        EXPECT_EQ(r.HitHref, "go") << c.source;
        THTMLDrawResults onWords;
        EXPECT_FALSE(hitTest(text, (words.Left + words.Right) / 2, (words.Top + words.Bottom) / 2, onWords, area, options))
            << c.source;
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// Right to left, the text before an object stands right of it and the text after it left of it,
// also when the line's alignment narrows it to its own width.
TEST_F(HTMLImagesTest, RightToLeftTextOnBothSidesOfAnObject) {
    SetSysLocaleMiddleEastForTests(true);
    options.BiDiMode = bdRightToLeft;
    // Where "ab" starts when it ends at the right edge of 300.
    const int before = 300 - width("ab");
    // Both an image and a 16-pixel check box are tried under no paragraph, a right-aligned one and
    // a centred one.
    for (const char* object : {"<IMG SRC=\"IDX:2\">", "<CONTROL TYPE=\"CHECK\" ID=\"c\" WIDTH=\"16\">"})
        for (const char* paragraph : {"", "<P ALIGN=\"RIGHT\">", "<P ALIGN=\"CENTER\">"}) {
            canvas.FillRect(area);
            draw(QString("%1ab%2cd").arg(paragraph, object), area, options);
            // The words in black right of the object's 16 pixels and left of them.
            EXPECT_GT(count(clBlack, {before, 0, 300, 30}), 0) << object << paragraph;
            // "cd" lies left of the object's 16 pixels, with 2 pixels of slack.
            EXPECT_GT(count(clBlack, {before - 16 - width("cd") - 2, 0, before - 16, 30}), 0) << object << paragraph;
        }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(HTMLImagesTest, AddressedPicturesAreLoadedOnceIntoTheCache) {
    PictureFiles files;
    const QString path = files.write("shot.png", MakePicture("PNG", 6, 4));
    const QString text = "<IMG SRC=\"file://" + path + "\">";
    EXPECT_EQ(measureImg(text).MaxLineWidth, 6);
    // Using the address twice places 12 pixels but adds only one cache entry.
    EXPECT_EQ(measureImg(text + text).MaxLineWidth, 12);
    ASSERT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.GetPicture(0)->ID(), "FILE://" + path.toUpper());  // sources are upper-cased
    EXPECT_EQ(measureImg("<IMG SRC=\"res://logo\">").MaxLineWidth, 5);
    EXPECT_EQ(measureImg("<IMG SRC=\"http://127.0.0.1/x.png\">").MaxLineWidth, 0);
    EXPECT_EQ(measureImg("<IMG SRC=\"http://127.0.0.1/x.png\">").MaxLineWidth, 0);
    EXPECT_EQ(cache.Count(), 3);
    options.PictureCache = nullptr;
    // Without a cache, even the address loaded before finds nothing.
    EXPECT_EQ(measureImg(text).MaxLineWidth, 0);
}

TEST_F(HTMLImagesTest, AnAnimationShowsItsFrameOnTheBackgroundOfItsScreen) {
    container.FindPicture("Two")->SetFrame(2);  // a blue 2 x 1 frame at (1, 1) of a 4 x 3 screen
    // The yellow canvas brush is what the uncovered part of the animation's screen is painted
    // with.
    canvas.Brush.Color = clYellow;
    // The placed width is the screen's 4 pixels, not the frame's 2.
    EXPECT_EQ(measureImg("<IMG SRC=\"Two\">").MaxLineWidth, 4);
    draw("<IMG SRC=\"Two\">", area, options);
    // The 4 by 3 screen is drawn from x 1, and the frame is drawn at (1, 1) within it.
    EXPECT_EQ(inked(clYellow), (TRect{1, 0, 4, 2}));
    EXPECT_EQ(inked(clBlue), (TRect{2, 1, 3, 1}));
}

TEST_F(HTMLImagesTest, SystemIconsTakeTheSizeOfTheirList) {
    // Small icons are 16 pixels and large ones 32.
    EXPECT_EQ(measureImg("<IMG SRC=\"SSYS:0\">").MaxLineWidth, 16);
    EXPECT_EQ(measureImg("<IMG SRC=\"LSYS:0\">").TotalHeight, 32);
    // A path that does not exist is still given to the shell by its name, and an icon is shown.
    EXPECT_EQ(measureImg("<IMG SRC=\"SSYS:/no/such/file.txt\">").MaxLineWidth, 16);
    // An index past the system list's count places nothing.
    EXPECT_EQ(measureImg("<IMG SRC=\"SSYS:99999\">").MaxLineWidth, 0);
}

TEST_F(HTMLImagesTest, ABodyBackgroundIsTiledOverTheRectangle) {
    // The 4 by 2 tile, red on its left half and blue on its right, repeats every 4 columns and 2
    // rows. For example, x 9 falls on column 1 of a tile, which is red; nothing is drawn outside
    // the 10 by 5 rectangle.
    draw("<BODY BACKGROUND=\"tile\">", {0, 0, 10, 5}, options);
    EXPECT_EQ(at(0, 0), clRed);
    EXPECT_EQ(at(2, 0), clBlue);
    EXPECT_EQ(at(4, 1), clRed);
    EXPECT_EQ(at(7, 4), clBlue);
    EXPECT_EQ(at(9, 4), clRed);
    EXPECT_EQ(at(10, 0), Paper);
    EXPECT_EQ(at(0, 5), Paper);
}

}  // namespace
