// The dialog on the real back end under Qt's offscreen platform: key events go into the real
// widgets and come out of the pump as the dialog's handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "config/form3.h"
#include "store/settings_store.h"
#include "tests/support/temp_dir.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/qt/qt_backend.h"

namespace {

constexpr char16_t kCode[] = u"" SSW_ACCESS_CODE;
constexpr char kCodeKeys[] = SSW_ACCESS_CODE;
// Enough pumps for queued input to be delivered and the result presented.
constexpr int kSettlePumps = 3;
// Beyond QLineEdit's default length limit.
constexpr int kLongTextLength = 40000;

class Form3WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        change_ = form3.Text1.OnChange;
        click_ = form3.Check1.OnClick;
        form3.Text1.OnChange = [this] {
            ++changes;
            change_();
        };
        form3.Check1.OnClick = [this] {
            ++clicks;
            click_();
        };
        // Counted only: the real handler would end the test's process.
        form3.Command1.OnClick = [this] { ++presses; };
        tk::Show(form3);
        Settle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == "Starwick ScreenSaver") {
                window = w;
            }
        }
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        edit = window->findChild<QLineEdit*>();
        box = window->findChild<QCheckBox*>();
        button = window->findChild<QPushButton*>();
        ASSERT_TRUE(edit && box && button);
    }
    void TearDown() override {
        // Hidden rather than unloaded: the dialog's unload ends the process.
        tk::Hide(form3);
        tk::ResetForms();
        form3.Text1.OnChange = change_;
        form3.Check1.OnClick = click_;
    }

    static void Settle() {
        for (int i = 0; i < kSettlePumps; ++i) {
            tk::DoEvents();
        }
    }
    // One key into a widget, then the pump that delivers what it did.
    static void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The key goes straight to the given widget, whichever one has the focus. What it does to
        // the form waits until the pumps run.
        QTest::keyClick(w, key, mods);
        Settle();
    }
    static tk::Text Get(const char16_t* key) {
        return store::GetSetting(store::kApplication, store::kSection, key);
    }

    QWidget* window = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* box = nullptr;
    QPushButton* button = nullptr;
    int changes = 0;
    int clicks = 0;
    int presses = 0;

  private:
    const test_support::TempDir config_{"ssw-form3qt", "XDG_CONFIG_HOME"};
    std::function<void()> change_;
    std::function<void()> click_;
};

TEST_F(Form3WidgetsTest, TheWidgetsStandWhereTheDesignPutsThemAndTheBoxHasTheFocus) {
    const float tpp = tk::Screen::TwipsPerPixelX();
    // Design sizes are in twips. At 15 twips per pixel the text box would stand at (8, 48) and
    // measure 129 x 18 pixels; toRect rounds when the division leaves a fraction.
    EXPECT_EQ(edit->geometry(), QRectF(120 / tpp, 720 / tpp, 1935 / tpp, 270 / tpp).toRect());
    EXPECT_EQ(box->geometry(), QRectF(120 / tpp, 1080 / tpp, 1935 / tpp, 375 / tpp).toRect());
    EXPECT_EQ(button->geometry(), QRectF(720 / tpp, 1560 / tpp, 1215 / tpp, 255 / tpp).toRect());
    EXPECT_EQ(box->text(), "More Characters");
    EXPECT_EQ(button->text(), "OK");
    EXPECT_FALSE(box->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // The tab chain runs box, check box, button; the check box only while it is available.
    Key(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClicks(edit, kCodeKeys);
    Settle();
    // The last Tab left the focus on the button, and typing into edit did not move it.
    edit->setFocus();
    Key(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    Key(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(Form3WidgetsTest, EveryEditOfTheBoxIsOneChange) {
    const std::string code = kCodeKeys;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Qt's digit keys are consecutive, so '4' gives Qt::Key_4; this needs a code made of
        // digits only.
        Key(edit, static_cast<Qt::Key>(Qt::Key_0 + (code[i] - '0')));
        EXPECT_EQ(changes, static_cast<int>(i + 1));
        EXPECT_EQ(form3.Text1.Text(), tk::Text(kCode).substr(0, i + 1));
    }
    EXPECT_TRUE(form3.Check1.Enabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(Get(u"KeyWord"), kCode);

    Key(edit, Qt::Key_Backspace);
    // Eight digits and the backspace make 9. Cutting all the text is change 10 and leaves seven
    // digits on the clipboard, which the paste brings back as change 11. A code of another length
    // would shift these counts.
    EXPECT_EQ(changes, 9);
    EXPECT_FALSE(box->isEnabled());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // selecting is no change
    Key(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(form3.Text1.Text(), u"");
    Key(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes, 11);
    EXPECT_EQ(form3.Text1.Text(), tk::Text(kCode).substr(0, 7));
}

TEST_F(Form3WidgetsTest, ALongPasteArrivesWhole) {
    // QLineEdit stops at 32767 characters by default, so under that limit the paste would arrive
    // cut.
    QApplication::clipboard()->setText(QString(kLongTextLength, u'x'));
    Key(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form3.Text1.Text().size(), static_cast<std::size_t>(kLongTextLength));
}

TEST_F(Form3WidgetsTest, AnInputMethodCommitIsOneChangeAndItsPreeditNone) {
    // Preedit text is shown while the user composes but is not yet part of the content; only the
    // commit string is.
    QInputMethodEvent preedit(QStringLiteral("かんじ"), {});
    QApplication::sendEvent(edit, &preedit);
    Settle();
    EXPECT_EQ(changes, 0);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("漢字"));
    QApplication::sendEvent(edit, &commit);
    Settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form3.Text1.Text(), u"漢字");
    EXPECT_EQ(Get(u"KeyWord"), u"漢字");
}

TEST_F(Form3WidgetsTest, SpaceTogglesTheCheckBoxOnlyWhileItIsAvailable) {
    // Without the code the check box is disabled, and a disabled widget ignores key events.
    Key(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form3.Check1.Value(), 0);
    EXPECT_FALSE(box->isChecked());

    QTest::keyClicks(edit, kCodeKeys);
    Settle();
    ASSERT_TRUE(box->isEnabled());
    Key(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form3.Check1.Value(), 1);
    EXPECT_EQ(Get(u"Rocco"), u"Yes");

    Key(edit, Qt::Key_0);  // one digit too many
    ASSERT_FALSE(box->isEnabled());
    Key(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form3.Check1.Value(), 1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Get(u"Rocco"), u"Yes");
}

TEST_F(Form3WidgetsTest, OnlyTheButtonItselfTakesEnterAndNothingTakesEscape) {
    // Return is the main key and Enter the keypad's. The button is neither default nor cancel, so
    // keys sent to the other widgets must not press it.
    Key(edit, Qt::Key_Return);
    Key(edit, Qt::Key_Enter);
    Key(edit, Qt::Key_Escape);
    Key(box, Qt::Key_Return);
    Key(button, Qt::Key_Escape);
    EXPECT_EQ(presses, 0);
    Key(button, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
    Key(button, Qt::Key_Space);
    EXPECT_EQ(presses, 2);
}

TEST_F(Form3WidgetsTest, CodeSetsTheWidgetsSilently) {
    form3.Text1.SetText(kCode);  // runs the handler here, as code's changes do
    EXPECT_EQ(changes, 1);
    // The handler has already run inside SetText. These pumps carry the text to the widget, whose
    // own change must not come back as user input.
    Settle();
    EXPECT_EQ(edit->text(), QString::fromUtf16(kCode));
    EXPECT_EQ(changes, 1);  // the widget's update came back as no second change
    form3.Check1.SetValue(1);
    Settle();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Form3WidgetsTest, TheDialogIsDrawnInThePlatformsColours) {
    const QImage shot = window->grab().toImage();
    // Between the labels and the widgets there is only the window's own background.
    const float tpp = tk::Screen::TwipsPerPixelX();
    // The point lies right of Label2, which ends at 975, and above the text box, which starts at
    // 720.
    const QPoint empty(static_cast<int>(2400 / tpp), static_cast<int>(600 / tpp));
    // A grabbed image is in device pixels, so the point is scaled by the pixel ratio.
    EXPECT_EQ(shot.pixelColor(empty * shot.devicePixelRatio()),
              window->palette().color(QPalette::Window));
    // An opaque label with the default font fills with the same colour.
    const QPoint in_label2(static_cast<int>(900 / tpp), static_cast<int>(700 / tpp));
    EXPECT_EQ(shot.pixelColor(in_label2 * shot.devicePixelRatio()),
              window->palette().color(QPalette::Window));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder of its own, Qt makes one in /tmp and leaves it there; the instance
    // lock goes there too, out of the way of a saver that runs meanwhile.
    const test_support::TempDir runtime("ssw-runtime", "XDG_RUNTIME_DIR");
    ::testing::InitGoogleTest(&argc, argv);
    tk::qt::QtBackend platform(argc, argv, {"ssstarwick-test", "0", "ssstarwick-test"});
    tk::SetPlatform(&platform);
    return RUN_ALL_TESTS();
}
