/*
 * Checks the progress window itself: the time texts, the coloured log, the bar, the sizes for two
 * screen widths, and where the window opens. Some tests build a bare window or call its static
 * formatter, which needs no session; the others open a session with delay 0, so that the window is
 * on screen at once, and feed it through the Progress functions. The sizes come from the settings
 * in force when the window is built, and the position chosen by the user outlives a session. The
 * fixture therefore sets the settings and forgets the position before each test.
 */
#include "tests/gui/progress/progress_fixture.h"

#include "engine/progress/progress_functions.h"
#include "gui/mainwindow/main_window_instance.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

using ProgressWindow = ProgressTest;

// Input and expected texts of one FormatTimes call; overall is the fraction done, from 0 to 1.
struct TimesCase {
    float overall;
    float elapsedMs;
    const char* elapsed;
    const char* remaining;
};

}  // namespace

// The remaining time is elapsed x (1 - overall) / overall: 30 s at 0.25 leaves 90 s, and 3605 s at
// 0.99 leaves 36.4 s, cut to 36. Leading units appear only from the largest one needed, but the
// elapsed text also shows those the remaining time needs. That is why 3 hours read "0 Tage 3
// Stunden" when more than a day is left. A count of 1 takes the singular.
TEST_F(ProgressWindow, TimeTexts)
{
    const TimesCase cases[] = {
        {0.25f, 30000.0f, "0 Minuten 30 Sekunden", "1 Minute 30 Sekunden"},
        {0.99f, 3605000.0f, "1 Stunde 0 Minuten 5 Sekunden", "0 Minuten 36 Sekunden"},
        {0.1f, 10830500.0f, "0 Tage 3 Stunden 0 Minuten 30 Sekunden", "1 Tag 3 Stunden 4 Minuten 34 Sekunden"},
        {0.5f, 2.0f * 86400000.0f + 61500.0f, "2 Tage 0 Stunden 1 Minute 1 Sekunde",
         "2 Tage 0 Stunden 1 Minute 1 Sekunde"},
        // Below 0.0001 the estimate is not given; the remainder is days, so the elapsed text shows them.
        {0.00005f, 10000.0f, "0 Tage 0 Stunden 0 Minuten 10 Sekunden", "wird ermittelt..."},
    };
    for (const TimesCase& c : cases) {
        SCOPED_TRACE(c.elapsed);
        QString elapsed, remaining;
        ASSERT_TRUE(HDRProgressWindow::FormatTimes(c.overall, c.elapsedMs, &elapsed, &remaining));
        EXPECT_EQ(elapsed, c.elapsed);
        EXPECT_EQ(remaining, c.remaining);
    }
    // Filled in beforehand to show that a return of false, for a fraction of zero or less, leaves
    // both outputs untouched.
    QString elapsed = "x", remaining = "y";
    EXPECT_FALSE(HDRProgressWindow::FormatTimes(0.0f, 5000.0f, &elapsed, &remaining));
    EXPECT_FALSE(HDRProgressWindow::FormatTimes(-0.5f, 5000.0f, &elapsed, &remaining));
    EXPECT_EQ(elapsed, "x");
    EXPECT_EQ(remaining, "y");
}

TEST_F(ProgressWindow, PaintingFillsTheTimeLabelsOnceAFractionArrived)
{
    HDRProgressThread session(1, 0);
    HDRProgressWindow* window = HDRProgressWindow::Of(&session);
    ProgressAddCategory(1, 0);
    // grab() renders the window and so runs its painting, which is what fills the labels. Before
    // the first fraction there is nothing to estimate from, and they stay empty.
    window->grab();
    EXPECT_TRUE(window->ElapsedTimeLabel()->text().isEmpty());
    EXPECT_TRUE(window->RemainingTimeLabel()->text().isEmpty());

    ProgressSetValue(1, 0.5f);
    window->grab();
    // Only the start is compared, because the seconds depend on how fast the test runs. At 0.5 the
    // remaining time equals the elapsed one, so it is below a minute too.
    EXPECT_TRUE(window->ElapsedTimeLabel()->text().startsWith("0 Minuten "));
    EXPECT_TRUE(window->RemainingTimeLabel()->text().startsWith("0 Minuten "));
}

TEST_F(ProgressWindow, MessagesAreColouredByLevel)
{
    HDRProgressThread session(1, 0);
    HDRProgressWindow* window = HDRProgressWindow::Of(&session);
    ProgressAddCategory(1, 0);
    ProgressSendMessage(1, "Information", 0);
    ProgressSendMessage(1, "Warnung", 1);
    ProgressSendMessage(1, "Fehler", 2);
    // An unknown level is drawn in the colour of level 0 and does not lower the highest level,
    // which stays at 2.
    ProgressSendMessage(1, "Unbekannt", -1);
    ProgressSetValue(1, 0.5f);  // empty text: no line

    QTextDocument* log = window->MessageLog()->document();
    ASSERT_EQ(log->blockCount(), 4);
    const QColor expected[] = {QColor(128, 255, 128), QColor(255, 255, 128), QColor(255, 128, 128),
                               QColor(128, 255, 128)};
    const char* texts[] = {"Information", "Warnung", "Fehler", "Unbekannt"};
    QTextBlock block = log->begin();
    for (int i = 0; i < 4; ++i, block = block.next()) {
        EXPECT_EQ(block.text(), texts[i]);
        // The colour belongs to the text's character format, so it is read from the first fragment
        // of each line.
        EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), expected[i]) << texts[i];
    }
    EXPECT_EQ(window->HighestLevel(), 2);

    // The error makes the end wait for "Fortfahren".
    QTimer::singleShot(0, window, [window] { window->ContinueButton()->click(); });
}

TEST_F(ProgressWindow, BarFollowsTheOverallFractionTruncated)
{
    HDRProgressWindow window;
    SMessage report;
    // Called directly, without a session. 0.999 x 100 is 99.9 and is cut to 99, so the bar does
    // not show 100 before the work is done.
    window.receiveMessage(report, 0.999f);
    EXPECT_EQ(window.ProgressBar()->value(), 99);
    // Neither zero nor a negative fraction moves the bar back.
    window.receiveMessage(report, 0.0f);
    EXPECT_EQ(window.ProgressBar()->value(), 99);
    window.receiveMessage(report, -1.0f);
    EXPECT_EQ(window.ProgressBar()->value(), 99);
}

TEST_F(ProgressWindow, LayoutSizesAndStyles)
{
    struct Case {
        int screenWidth;
        int barWidth, barHeight, control, logHeight, captionWidth, timeHeight;
        const char* font;
    };
    const Case cases[] = {{1920, 400, 24, 34, 200, 140, 18, "font: bold 11px"},
                          {3840, 600, 32, 42, 300, 200, 24, "font: bold 16px"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        // Must come before the window is built, which takes its sizes from the screen width given
        // here. Nothing has to be restored, since SetUp initialises the settings again for the
        // next test.
        MP_InitSettings(2, c.screenWidth, 2160);
        HDRProgressWindow window;
        EXPECT_EQ(window.ProgressBar()->size(), QSize(c.barWidth, c.barHeight));
        EXPECT_EQ(window.ProgressBar()->minimum(), 0);
        EXPECT_EQ(window.ProgressBar()->maximum(), 100);
        EXPECT_TRUE(window.ProgressBar()->isTextVisible());
        EXPECT_EQ(window.WaitIcon()->size(), QSize(c.control, c.control));
        EXPECT_EQ(window.StopButton()->size(), QSize(c.control, c.control));
        // The continue button is as tall as the others and says its word.
        EXPECT_EQ(window.ContinueButton()->height(), c.control);
        EXPECT_GE(window.ContinueButton()->width(), c.control);
        EXPECT_EQ(window.ContinueButton()->text().toStdString(), "Fortfahren");
        EXPECT_EQ(window.MessageLog()->height(), c.logHeight);
        EXPECT_EQ(window.ElapsedTimeLabel()->height(), c.timeHeight);
        EXPECT_TRUE(window.ProgressBar()->styleSheet().contains(c.font));
        // A suffixed token is resolved as a whole, not as its stem followed by "+1".
        EXPECT_TRUE(window.ProgressBar()->styleSheet().contains("stop: 0.50 #2c2c28,"));

        // Built hidden with only the wait icon; the stop button is disabled.
        EXPECT_FALSE(window.WaitIcon()->isHidden());
        EXPECT_FALSE(window.WaitIcon()->pixmap().isNull());
        EXPECT_TRUE(window.ContinueButton()->isHidden());
        EXPECT_TRUE(window.StopButton()->isHidden());
        EXPECT_FALSE(window.StopButton()->isEnabled());
        EXPECT_TRUE(window.MessageLog()->isHidden());
        EXPECT_FALSE(window.StopButton()->icon().isNull());
        EXPECT_FALSE(window.ContinueButton()->icon().isNull());
        EXPECT_EQ(window.ContinueButton()->toolTip(), "<H4><p>Fortfahren</p></H4><p></p>");
        EXPECT_EQ(window.StopButton()->toolTip(), "<H4><p>Abbrechen</p></H4><p></p>");
        // Equal limits mean that the user cannot resize the window.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());

        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);

        // A remaining "STYLE_" would be a token that was not replaced by its value, which Qt could
        // not read as a colour or size.
        for (QWidget* w : std::initializer_list<QWidget*>{window.ProgressBar(), window.StopButton(),
                                                          window.MessageLog(), window.ElapsedTimeLabel()}) {
            EXPECT_FALSE(w->styleSheet().isEmpty());
            EXPECT_FALSE(w->styleSheet().contains("STYLE_")) << w->styleSheet().toStdString();
        }
    }
}

TEST_F(ProgressWindow, StopButtonWithLogGrowsTheWindowToTheLog)
{
    HDRProgressThread session(1, 0);
    HDRProgressWindow* window = HDRProgressWindow::Of(&session);
    // Taken before the log appears, so that the growth can be measured against the log's height.
    const int before = window->height();
    window->showStopButton(true);
    EXPECT_TRUE(window->MessageLog()->isVisible());
    EXPECT_TRUE(window->WaitIcon()->isHidden());
    EXPECT_GE(window->height(), before + window->MessageLog()->height());
    // The window has grown but is still of fixed size, so both limits must have moved along with
    // it.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(ProgressWindow, CannotBeClosedByTheUser)
{
    HDRProgressThread session(1, 0);
    HDRProgressWindow* window = HDRProgressWindow::Of(&session);
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgressWindow, OpensCentredOnTheMainWindowThenWhereTheUserMovedOne)
{
    QWidget mainWindow;
    // The odd sizes give a centre in whole pixels. QRect::right() is left + width - 1, so x is
    // (100 + 900) / 2 = 500 and y is (100 + 700) / 2 = 400.
    mainWindow.setGeometry(100, 100, 801, 601);
    SetMainWindowInstance(&mainWindow);
    const QRect area = mainWindow.geometry();
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    // The frame is placed before the platform has drawn it, so its centre
    // may be off by the frame's width.
    const auto expectCentred = [&](const QWidget* window) {
        const QPoint at = window->frameGeometry().center();
        EXPECT_NEAR(at.x(), centre.x(), 4);
        EXPECT_NEAR(at.y(), centre.y(), 4);
    };
    {
        // Each session gets its own block, because it must have ended before the next one can open
        // a window.
        HDRProgressThread session(1, 0);
        expectCentred(HDRProgressWindow::Of(&session));
    }
    {
        // Opening where the first one stood does not count as a move.
        HDRProgressThread session(1, 0);
        expectCentred(HDRProgressWindow::Of(&session));
        // Stands in for the user dragging the window; only a position that differs from the
        // opening one is remembered.
        HDRProgressWindow::Of(&session)->move(300, 200);
        deliver();
    }
    // Moves the centre to (900, 700). A window that was merely centred again would now open there,
    // so finding it at (300, 200) proves that the position was remembered.
    mainWindow.move(500, 400);
    {
        HDRProgressThread session(1, 0);
        EXPECT_EQ(HDRProgressWindow::Of(&session)->frameGeometry().topLeft(), QPoint(300, 200));
    }
    // The main window lives on this test's stack, so its pointer must be withdrawn before the
    // function ends.
    SetMainWindowInstance(nullptr);
}
