/*
 * Checks how design sizes grow with the screen width held in the engine settings, and how the
 * largest screen extent is found on a desktop with several screens. The scaling tests set the
 * width through MP_InitSettings and put 1920 back, because the setting is shared by the whole
 * process. The screen test runs the test program again as a child with its own screen
 * configuration and passes the expected size through the environment.
 */
#include "engine/settings.h"
#include "gui/widgets/screen_scaling.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

struct ScaledCase {
    int n;
    float f;
    int normal;    // below 2,560
    int large;     // 2,560 to 3,839
    int veryLarge; // 3,840 and more
};

}  // namespace

TEST(ScaledSize, FollowsTheScreenClassOfTheEngineWidth)
{
    // The factor f weights the growth and not the size itself: on the widest class 24 becomes 32
    // with 1.25 but stays 24 with 0. Negative sizes grow away from zero, -5 to -6.
    const ScaledCase cases[] = {
        {24, 1.25f, 24, 27, 32}, {34, 1.0f, 34, 37, 43}, {-5, 1.0f, -5, -5, -6}, {2, 1.0f, 2, 2, 3},
        {20, 1.0f, 20, 22, 25},  {40, 1.0f, 40, 43, 50}, {24, 0.0f, 24, 24, 24},
    };
    // Each threshold belongs to the larger class.
    const struct {
        int width;
        // Points to the column of ScaledCase that holds for this width, so one table of cases
        // serves all classes.
        int ScaledCase::*expected;
    } screens[] = {{1920, &ScaledCase::normal},   {2559, &ScaledCase::normal},      {2560, &ScaledCase::large},
                   {3839, &ScaledCase::large},    {3840, &ScaledCase::veryLarge}};
    for (const auto& screen : screens) {
        MP_InitSettings(2, screen.width, 1080);
        for (const ScaledCase& c : cases)
            EXPECT_EQ(ScaledSize(c.n, c.f), c.*screen.expected) << c.n << " x " << c.f << " at " << screen.width;
    }
    MP_InitSettings(2, 1920, 1080);
}

TEST(ScaledSize, UnscaledSizeKeepsTheDesignSize)
{
    // Uses the widest class, where ScaledSize would turn 34 into 43.
    MP_InitSettings(2, 3840, 2160);
    EXPECT_EQ(UnscaledSize(34), 34);
    MP_InitSettings(2, 1920, 1080);
}

// Runs in a child process on the screens of its own offscreen configuration
// (see below); alone it sees the one default offscreen screen.
TEST(MaxScreenSize, ReportsTheLargestExtentOfTheDesktop)
{
    const QSize single = QGuiApplication::primaryScreen()->geometry().size();
    const QString expected = qEnvironmentVariable(
        "QUORVEL_EXPECTED_MAX_SCREEN", QStringLiteral("%1x%2").arg(single.width()).arg(single.height()));
    const QSize size = GUI::MaxScreenSize();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), expected);
}

TEST(MaxScreenSize, TakesWidthAndHeightFromDifferentScreens)
{
    const QString config = testsupport::tempDir() + "/two_screens.json";
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({ "screens": [
        { "name": "left", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "right", "x": 1920, "y": 0, "width": 2560, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 }
    ] })");
    // Closing writes the buffered text out before the child reads it.
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    // The width comes from the right screen and the height from the left one; neither screen has
    // both, and the widths are not added up.
    environment.insert("QUORVEL_EXPECTED_MAX_SCREEN", "2560x1200");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MaxScreenSize.ReportsTheLargestExtentOfTheDesktop")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A filter that matches no test would also exit with 0, so the output must show that one test
    // really ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
