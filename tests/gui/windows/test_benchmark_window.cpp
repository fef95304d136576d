// The benchmark window on real widgets offscreen with the engine's real
// operators: the engine settings around a tick, the score page, the marks and
// stars, the speedometer's needle, and the OpenCL device text on PoCL.

#include "engine/compute/opencl_manager.h"
#include "engine/compute/operator_registry.h"
#include "engine/engine_init.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "gui/batch/benchmark_window.h"
#include "gui/mainwindow/text_contrast.h"
#include "gui/widgets/combo_box.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds the expected image row from one letter per star: F is full, T, H and Q are three, two and
// one quarters, and every other letter, E in these tests, is an empty star. "FFTEE" therefore
// stands for 2.75.
QString benchmarkStars(const char* pattern)
{
    QString row;
    for (const char* c = pattern; *c; ++c) {
        const char* name = *c == 'F' ? "100" : *c == 'T' ? "075" : *c == 'H' ? "050" : *c == 'Q' ? "025" : "000";
        row += QString("<img src=\":images/Star%1.png\">").arg(name);
    }
    return row;
}

// Each test starts from a fresh MP_Init at 1920 x 1080; tests for other widths call it again
// before they build a window.
class BenchmarkWindowTest : public testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
};

TEST_F(BenchmarkWindowTest, TickRestoresTheEngineSettingsAndBooksItsPhase)
{
    HDRBenchmarkWindow window(nullptr);
    MP_UI_SetUnitKernelMultiplier(0.7f);
    MP_UI_SetLoopstepMultiplier(0.3f);
    MP_UI_SetKernelExponent(2.0f);
    MP_UI_SetPreFilterFlags(5);
    MP_UI_SetDebugOutput(0);
    // The clock is set by hand, so a tick lands in a known phase. 1,000 ms belongs to the first
    // category, whose frames are counted in Frames(0).
    window.SetElapsedForTest(1000.0);
    window.calcView();
    EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.7f);
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.3f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetPreFilterFlags(), 5);
    // Debug output is the exception among these settings: it was 0 before the tick and is 1 after
    // it.
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);
    EXPECT_EQ(window.Frames(0), 1.0f);
    EXPECT_FALSE(window.Speedometer()->pixmap().isNull());

    // Exactly on a bound: no phase, nothing booked.
    window.SetElapsedForTest(5000.0);
    // Bounds belong to no phase, so both 0 and 5,000 ms give 0, while any time just past 25,000 ms
    // gives 6, the stage after the five measured categories.
    EXPECT_EQ(HDRBenchmarkWindow::PhaseForTime(5000.0), 0);
    EXPECT_EQ(HDRBenchmarkWindow::PhaseForTime(0.0), 0);
    EXPECT_EQ(HDRBenchmarkWindow::PhaseForTime(25000.5), 6);
}

TEST_F(BenchmarkWindowTest, APhaseWithoutItsEffectBooksNothing)
{
    HDRBenchmarkWindow window(nullptr);
    // The driver is kept so that it can be put back: the null driver set below would otherwise
    // stay registered for the second tick here and for later tests.
    const MP_DriverSlot plastics = MP_GetOperatorDriver("MP_calcPixelPlastics");
    ASSERT_NE(plastics.driver, nullptr);
    ASSERT_TRUE(MP_SetOperatorDriver("MP_calcPixelPlastics", MP_OperatorDriver(nullptr)));
    window.SetElapsedForTest(1000.0);
    window.calcView();
    // Restored before the expectations; the second tick at the same time then books its frame,
    // which shows that only the missing driver had prevented it.
    MP_SetOperatorDriver("MP_calcPixelPlastics", plastics.driver);
    EXPECT_EQ(window.Frames(0), 0.0f);
    EXPECT_FALSE(window.PageText().contains("Strukturbeleuchtung"));
    window.calcView();
    EXPECT_EQ(window.Frames(0), 1.0f);
}

TEST_F(BenchmarkWindowTest, MarksAndStars)
{
    // Lower bounds are inclusive and steps are quarter stars: 5,200 marks give 3 stars and 5,199.9
    // only 2.75. In the same way 1,000 gives 1.25 and 999.9 just 1.
    EXPECT_EQ(HDRBenchmarkWindow::StarRowForMarks(5200.0f), benchmarkStars("FFFEE") + " (3/5)");
    EXPECT_EQ(HDRBenchmarkWindow::StarRowForMarks(5199.9f), benchmarkStars("FFTEE") + " (2.75/5)");
    EXPECT_EQ(HDRBenchmarkWindow::StarRowForMarks(999.9f), benchmarkStars("FEEEE") + " (1/5)");
    EXPECT_EQ(HDRBenchmarkWindow::StarRowForMarks(1000.0f), benchmarkStars("FQEEE") + " (1.25/5)");
    EXPECT_EQ(HDRBenchmarkWindow::StarRowForMarks(16000.0f), benchmarkStars("FFFFF") + " (5/5)");
    const float figure = HDRBenchmarkWindow::CategoryFigure(1.0f, 10.0f);
    EXPECT_NEAR(figure, 150.98f, 0.01f);
    // Five equal figures make the total easy to follow: 150.98 in each category comes to about
    // 10,468 marks.
    const float figures[5] = {figure, figure, figure, figure, figure};
    EXPECT_NEAR(HDRBenchmarkWindow::MarksForFigures(figures), 10468.0f, 1.0f);
    // A category without frames or time must give plain zero, not the NaN of a division of zero by
    // zero.
    EXPECT_EQ(HDRBenchmarkWindow::CategoryFigure(0.0f, 0.0f), 0.0f);
}

TEST_F(BenchmarkWindowTest, PageWidthFollowsTheScreen)
{
    // Pairs on both sides of each bound: 2559 and 2560, 3839 and 3840. The page width changes at
    // both, the height of the text size box only at 3840.
    const std::pair<int, int> cases[] = {{2559, 450}, {2560, 490}, {3839, 490}, {3840, 530}};
    for (const auto& [screen, width] : cases) {
        // The window takes its sizes from the screen width when it is built, so MP_Init comes
        // first.
        MP_Init("", 2, screen, 1080);
        HDRBenchmarkWindow window(nullptr);
        EXPECT_EQ(window.PageBrowser()->maximumWidth(), width) << screen;
        EXPECT_EQ(window.TextSizeComboBox()->maximumHeight(), screen >= 3840 ? 32 : 24);
    }
}

TEST_F(BenchmarkWindowTest, ScorePage)
{
    HDRBenchmarkWindow window(nullptr);
    window.updateResultPage();
    EXPECT_FALSE(window.PageText().contains("Strukturbeleuchtung"));  // no ticks, no line
    // PoCL and the CPU have no GPU device text: the logical cores are shown.
    EXPECT_TRUE(window.PageText().contains(QString(" - %1 logical cores").arg(MP_UI_GetIdealThreadCount())));

    ASSERT_EQ(window.TextSizeComboBox()->currentText(), "textgröße: normal");
    // A tick in the first phase gives the page a running figure for "Strukturbeleuchtung", the
    // only category measured in this test.
    window.SetElapsedForTest(1000.0);
    window.calcView();
    // The running figure in its dark red, as far lightened as the page's background needs.
    const QColor running = ReadableHue(QColor(0x4f0f0f), {"STYLE_BACKGROUND+9", "STYLE_BACKGROUND+6"});
    EXPECT_GE(ContrastRatio(running, StyleTokenColour("STYLE_BACKGROUND+9")), kMinimumTextContrast);
    EXPECT_TRUE(window.PageText().contains("<font color=\"" + running.name() + "\">"));
    // Past the last bound at 25,000 ms but before the page freezes, so this tick writes the final
    // page with "Ihr Ergebnis".
    window.SetElapsedForTest(25100.0);
    window.calcView();
    const QString page = window.PageText();
    EXPECT_TRUE(page.contains("<font size=\"4\"><u>"));
    EXPECT_TRUE(page.contains("<font size=\"6\">Benchmark<br/></font>"));
    EXPECT_TRUE(page.contains("<font size=\"4\"><b>Strukturbeleuchtung</b>"));
    EXPECT_TRUE(page.contains("<font size=\"3\"><br/></font>"));
    EXPECT_TRUE(page.contains("<font size=\"5\"><b>Ihr Ergebnis</b>"));
    EXPECT_FALSE(page.contains("<font color=\"#4f0f0f\">"));
    // This category never had a tick, so it has no line even on the finished page.
    EXPECT_FALSE(page.contains("Geometrie"));

    // Frozen after 25,250 ms, but a new text size rebuilds it.
    window.SetElapsedForTest(26000.0);
    window.calcView();
    EXPECT_EQ(window.PageText(), page);
    // Index 0 is a smaller text than the normal size: the heading goes from font size 4 to 3,
    // while the result stays on the rebuilt page.
    window.TextSizeComboBox()->setCurrentIndex(0);
    EXPECT_TRUE(window.PageText().contains("<font size=\"3\"><u>"));
    EXPECT_TRUE(window.PageText().contains("Ihr Ergebnis"));
}

TEST_F(BenchmarkWindowTest, NeedleAngles)
{
    // Shorter frame times turn the needle further to the right: 1,000 ms stands at about -97
    // degrees, 100 ms at -40 and 10 ms at 34.
    EXPECT_NEAR(benchmarkQLabel::TargetAngleForFrameTime(1000.0f), -96.9f, 0.05f);
    EXPECT_NEAR(benchmarkQLabel::TargetAngleForFrameTime(100.0f), -40.1f, 0.05f);
    EXPECT_NEAR(benchmarkQLabel::TargetAngleForFrameTime(10.0f), 33.8f, 0.05f);
    benchmarkQLabel label(nullptr);
    label.resize(100, 100);
    // A frame time of zero must be replaced by a positive one, so that neither needle angle
    // becomes infinite or NaN.
    label.SetFrameTime(0.0f);
    EXPECT_GT(label.FrameTime(), 0.0f);
    // grab() renders the widget into a pixmap, which runs the paint code without showing the
    // label.
    for (int paint = 0; paint < 3; ++paint)
        label.grab();
    EXPECT_TRUE(std::isfinite(label.m_fShownAngle));
    EXPECT_TRUE(std::isfinite(label.m_fTargetAngle));
}

TEST_F(BenchmarkWindowTest, ExitStopsTheRunAndPutsTheNeedleBack)
{
    HDRBenchmarkWindow window(nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.Timer(), nullptr);
    // Moved away from its resting angle of -120 degrees, so that the reset on exit can be seen.
    window.Speedometer()->m_fShownAngle = 40.0f;
    window.exitClicked();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Timer(), nullptr);
    EXPECT_EQ(window.Speedometer()->m_fShownAngle, -120.0f);
}

TEST(OpenCLDeviceVersion, EmptyUntilAnInitSucceeds)
{
    MP_Init("", 2, 1920, 1080);
    // An instance left by an earlier test could already know its device, so the test begins with a
    // new one.
    OpenCLManager::destroyInstance();
    OpenCLManager* manager = OpenCLManager::getInstance();
    EXPECT_TRUE(manager->GetDeviceVersion().isEmpty());
    // The order matters: library first, then the allocation limit, then init, each for the CPU
    // mode. A failed step ends the test, since the version text exists only after a successful
    // init.
    ASSERT_TRUE(manager->loadLibrary());
    ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    EXPECT_TRUE(manager->GetDeviceVersion().startsWith("OpenCL C ")) << manager->GetDeviceVersion().toStdString();
    // Later tests must not inherit the manager set up for the CPU.
    OpenCLManager::destroyInstance();
}

// Looked at by hand: a finished run (the clock put past 25 s).
TEST_F(BenchmarkWindowTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    HDRBenchmarkWindow window(nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // One tick in each of the five 5-second phases gives every category a figure; the last time
    // produces the finished page.
    for (double t : {1000.0, 6000.0, 11000.0, 16000.0, 21000.0, 25100.0}) {
        window.SetElapsedForTest(t);
        window.calcView();
    }
    // Each grab paints once and lets the needle move on towards its target.
    for (int paint = 0; paint < 40; ++paint)
        window.Speedometer()->grab();
    window.grab().save(folder + "/benchmark.png");
}

}  // namespace
