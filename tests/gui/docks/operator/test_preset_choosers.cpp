// The gradient and grain-default choosers: the grid, the choice a click
// records, its reset on every showing, and their pictures in the theme.

#include "engine/engine_init.h"
#include "gui/docks/operator/preset_choosers.h"
#include "gui/mainwindow/icon_theme.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the gradient and grain preset windows as a user would: a window is shown, a button is
// clicked, and m_iChosenPreset then holds the clicked index, or -1 without a choice. Showing a
// window again clears the earlier choice, so the value has to be read before the next show. The
// engine and the icon theme are set up once for the suite, before a window is built.
class PresetChoosersTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_Init("", 2, 1920, 1080);
        InstallIconTheme();
    }
};

TEST_F(PresetChoosersTest, AGradientClickRecordsItsIndexAndClosingWithoutOneLeavesNone)
{
    HDRGradientWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Select a Gradient Preset");
    EXPECT_EQ(window.m_iChosenPreset, -1);
    for (int i = 0; i < HDRGradientWindow::kPresetCount; ++i) {
        EXPECT_EQ(window.PresetButton(i)->size(), QSize(92, 92));
        EXPECT_FALSE(window.PresetButton(i)->icon().isNull()) << i;
    }
    // The 9th button starts the second row.
    window.show();
    // The layout places the buttons while the shown window handles its events; before that their
    // coordinates mean nothing.
    QApplication::processEvents();
    EXPECT_GT(window.PresetButton(8)->y(), window.PresetButton(7)->y());
    EXPECT_EQ(window.PresetButton(8)->x(), window.PresetButton(0)->x());
    window.PresetButton(8)->click();
    EXPECT_EQ(window.m_iChosenPreset, 8);
    EXPECT_FALSE(window.isVisible());

    // Shown again and closed with "Schließen": no choice, whatever came before.
    bool ran = false;
    // exec() blocks in its own event loop, so the click is queued beforehand and runs inside it.
    // The captured locals stay alive because exec() returns before they go out of scope.
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_EQ(window.CloseButton()->text(), "Schließen");
        window.CloseButton()->click();
    });
    window.exec();
    EXPECT_TRUE(ran);
    EXPECT_EQ(window.m_iChosenPreset, -1);

    // Another sender changes nothing but closes.
    window.show();
    // Called directly there is no sending button, so no index can be found, but the window still
    // closes.
    window.gradientButtonClicked();
    EXPECT_EQ(window.m_iChosenPreset, -1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PresetChoosersTest, TheSecondGrainButtonChoosesGrainOnAndCloses)
{
    HDRGrainDefaultWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Select a GrainDefault Preset");
    EXPECT_EQ(window.m_iChosenPreset, -1);
    EXPECT_EQ(window.QuestionLabel()->text(), "Welchen GrainDefault-Stil bevorzugen Sie?");
    EXPECT_EQ(window.QuestionLabel()->styleSheet(), "QLabel { font: bold 18px; }");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(window.PresetButton(i)->size(), QSize(504, 384));
        EXPECT_FALSE(window.PresetButton(i)->icon().isNull());
    }
    window.show();
    window.PresetButton(1)->click();
    EXPECT_EQ(window.m_iChosenPreset, 1);
    EXPECT_FALSE(window.isVisible());
    window.show();
    // Read before the next click, so it is the showing itself that turned 1 back into -1.
    EXPECT_EQ(window.m_iChosenPreset, -1);
    window.PresetButton(0)->click();
    EXPECT_EQ(window.m_iChosenPreset, 0);
}

// For a person to look at, under Xvfb: CHOOSERS_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(PresetChoosersTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("CHOOSERS_SCREENSHOT_DIR");
    // With an empty folder the path would become /gradient_window.png, in the root directory.
    ASSERT_FALSE(folder.isEmpty());
    HDRGradientWindow gradients(nullptr);
    gradients.show();
    QApplication::processEvents();
    gradients.grab().save(folder + "/gradient_window.png");
    HDRGrainDefaultWindow grain(nullptr);
    grain.show();
    QApplication::processEvents();
    grain.grab().save(folder + "/graindefault_window.png");
}

}  // namespace
