// The statistics window: the page is rebuilt from the counters at every
// showing, with its two number lines, and the window's sizes per screen class.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/statistic.h"
#include "gui/windows/statistic_window.h"

#include <QPushButton>
#include <QTextBrowser>

TEST_F(MainWindowTest, StatisticPageShowsTheCountsOfTheMoment)
{
    Construct();
    HDRStatistic* statistic = Window()->m_pHDRStatistic;
    HDRStatisticWindow* window = Window()->m_pStatisticWindow;

    window->show();
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Programmstarts: 1"));
    EXPECT_TRUE(statistic->m_strHtml.contains("Größte geladene Bilddatei (in Megapixel):   0.00<br/>"));
    EXPECT_TRUE(statistic->m_strHtml.contains("Aufwendigste Berechnung (in Sekunden): 0.00<br/>"));
    EXPECT_TRUE(statistic->m_strHtml.contains("Videos eingeladen: 0<br/>"));
    EXPECT_TRUE(statistic->m_strHtml.startsWith(
        "<center><font size=\"5\">VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL - V1.16.03734 - Statistik"));

    // An open page stays as it is; the next showing takes the new counts.
    statistic->Add("m_iHighestPPCalcTime", 12345);
    statistic->Add("m_iLargestImageLoaded", 24000000);
    EXPECT_FALSE(window->Browser()->toPlainText().contains("12.35"));
    window->ExitButton()->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Aufwendigste Berechnung (in Sekunden): 12.35"));
    EXPECT_TRUE(statistic->m_strHtml.contains("(in Megapixel):  24.00<br/>"));
    window->close();
}

TEST_F(MainWindowTest, StatisticWindowSizesFollowTheScreenClass)
{
    for (const auto& [screen, browser, button] :
         {std::tuple{1920, QSize(600, 600), QSize(76, 34)}, {3839, QSize(600, 600), QSize(76, 34)},
          {3840, QSize(800, 800), QSize(106, 42)}}) {
        MP_Init("", 2, screen, 1080);
        HDRStatisticWindow window(nullptr);
        EXPECT_EQ(window.Browser()->size(), browser) << screen;
        EXPECT_EQ(window.ExitButton()->size(), button) << screen;
    }
    MP_Init("", 2, 1920, 1080);
}
