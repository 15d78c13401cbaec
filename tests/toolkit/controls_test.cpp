/*
 * Checks toolkit controls by setting properties on a loaded form and reading back sizes, values
 * and the log of handler calls. The fixture starts each case with a freshly loaded form and an
 * empty log, so a case's expectations cover its own actions only. Sizes are in twips, and the
 * picture cases turn pixels into twips at the screen's current ratio. User input comes either from
 * a direct call on the control or from events queued on the platform and delivered by DoEvents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "test_form.h"
#include "toolkit/numbers.h"

namespace {

using ::testing::ElementsAre;

// Encodes a plain image as BMP in memory, so the picture goes through the real decoder without
// needing a file on disk.
tk::Picture MakePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return tk::Picture::FromData({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())},
                                 "red");
}

class ControlsTest : public ScriptedTest {
  protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        tk::Load(form);
        // Drops whatever loading may have logged; the cases compare the whole list, so a leftover
        // entry would fail them.
        form.calls.clear();
    }
    TestForm form;
};

TEST_F(ControlsTest, AnUnstretchedImageTakesThePicturesNaturalSize) {
    const tk::Picture picture = MakePicture(300, 200);
    form.Image1.SetWidth(1500);
    form.Image1.SetHeight(1000);
    form.Image1.SetPicture(picture);
    // At 15 twips per pixel, 300 x 200 pixels give 4500 x 3000, replacing the size set above.
    EXPECT_EQ(form.Image1.Width(), 4500);
    EXPECT_EQ(form.Image1.Height(), 3000);

    form.Image1.SetBorderStyle(tk::Image::kBorderFixedSingle);  // two pixels a side
    form.Image1.SetPicture(picture);
    // The border adds 4 pixels to each dimension: 304 * 15 = 4560 and 204 * 15 = 3060.
    EXPECT_EQ(form.Image1.Width(), 4560);
    EXPECT_EQ(form.Image1.Height(), 3060);
}

TEST_F(ControlsTest, AStretchedImageKeepsItsSize) {
    form.Image1.SetStretch(true);
    form.Image1.SetWidth(1500);
    form.Image1.SetHeight(1000);
    form.Image1.SetPicture(MakePicture(300, 200));
    EXPECT_EQ(form.Image1.Width(), 1500);
    EXPECT_EQ(form.Image1.Height(), 1000);
}

TEST_F(ControlsTest, NaturalSizeFollowsTheScreensTwipsPerPixel) {
    platform.SetScreen(28800, 16200, 7.5f);  // 192 DPI
    form.Image1.SetPicture(MakePicture(300, 200));
    // 300 pixels * 7.5 twips = 2250.
    EXPECT_EQ(form.Image1.Width(), 2250);
}

TEST_F(ControlsTest, PositionsAndSizesAreKeptExactly) {
    // At 15 twips per pixel this is 531.5 pixels, so rounding to whole pixels would show.
    form.Image1.SetLeft(7972.5f);
    form.Image1.SetTop(-1500.25f);
    form.Image1.SetWidth(5333.3335f);
    EXPECT_EQ(form.Image1.Left(), 7972.5f);
    EXPECT_EQ(form.Image1.Top(), -1500.25f);
    EXPECT_EQ(form.Image1.Width(), 5333.3335f);
}

TEST_F(ControlsTest, AnAutoSizedLabelFollowsItsCaptionFromTheMomentItIsSet) {
    form.Label1.SetWidth(90);
    EXPECT_EQ(form.Label1.Width(), 90);  // the design size holds until a caption comes
    form.Label1.SetCaption(u"abcd");
    EXPECT_EQ(form.Label1.Width(), 4 * tk::script::ScriptedBackend::kFixedCharTwips);
    form.Label1.SetCaption(u"");
    EXPECT_EQ(form.Label1.Width(), 0);
}

TEST_F(ControlsTest, AFixedLabelKeepsItsSize) {
    form.Label1.SetAutoSize(false);
    form.Label1.SetWidth(2415);
    form.Label1.SetCaption(u"Haruna Takemori");
    EXPECT_EQ(form.Label1.Width(), 2415);
}

TEST_F(ControlsTest, CodeChangesRunTheHandlerInsideTheSetterAndOnlyOnAChange) {
    form.Text1.SetText(u"42");
    // This marker proves that the first handler ran before SetText returned, and that setting the
    // same text again logs nothing.
    form.calls.push_back("after");
    form.Text1.SetText(u"42");
    form.Check1.SetValue(1);
    form.Check1.SetValue(1);
    form.Check1.SetValue(0);
    EXPECT_THAT(form.calls, ElementsAre("Change 42", "after", "Click 1", "Click 0"));
}

TEST_F(ControlsTest, ADisabledCheckBoxIgnoresTheUserButNotCode) {
    form.Check1.SetEnabled(false);
    form.Check1.UserToggled();
    EXPECT_EQ(form.Check1.Value(), 0);
    form.Check1.SetValue(1);
    EXPECT_THAT(form.calls, ElementsAre("Click 1"));
    form.Check1.SetEnabled(true);
    form.Check1.UserToggled();
    EXPECT_EQ(form.Check1.Value(), 0);
    EXPECT_THAT(form.calls, ElementsAre("Click 1", "Click 0"));
}

TEST_F(ControlsTest, UserEventsArriveThroughThePump) {
    tk::Show(form);
    tk::InputEvent edit{tk::InputEvent::Kind::TextEdited};
    edit.form = &form;
    edit.control = &form.Text1;
    edit.text = u"4";
    tk::InputEvent toggle{tk::InputEvent::Kind::CheckToggled};
    toggle.form = &form;
    toggle.control = &form.Check1;
    tk::InputEvent press{tk::InputEvent::Kind::ButtonPressed};
    press.form = &form;
    press.control = &form.Command1;
    // All three events are due at the same pump, so a single DoEvents must deliver them in the
    // order queued.
    platform.AtPump(1, edit);
    platform.AtPump(1, toggle);
    platform.AtPump(1, press);
    tk::DoEvents();
    EXPECT_THAT(form.calls, ElementsAre("Change 4", "Click 1", "OK"));
}

TEST(Picture, ABrokenPictureIsAnErrorThatNamesIt) {
    // Starts with the BMP signature but ends before a complete file header.
    const std::uint8_t junk[] = {'B', 'M', 1, 2, 3};
    try {
        tk::Picture::FromData(junk, "broken.bmp");
        FAIL() << "no error";
    } catch (const tk::PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.bmp"), std::string::npos) << e.what();
    }
    EXPECT_THROW(tk::Picture::FromFile("/nonexistent/missing.bmp"), tk::PictureError);
}

}  // namespace
