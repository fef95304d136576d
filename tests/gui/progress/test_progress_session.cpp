/*
 * Drives progress sessions through the free Progress functions and checks what arrives in the
 * session object and in its window. A session becomes the current one when it is constructed,
 * unless the display is switched off or another session is already current; in those cases it is
 * inert and has no window. Categories are registered first, then reports raise their fractions,
 * and the weighted mean of these is the overall value. Destroying a session ends it, and after an
 * error that end blocks until the continue button is clicked, so such tests schedule the click
 * beforehand. Options, video mode and engine value live outside the session and have to be reset
 * between steps.
 */
#include "tests/gui/progress/progress_fixture.h"

#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <thread>

namespace {

constexpr int kNeverShown = 60000;  // a show delay no test lasts

using ProgressSession = ProgressTest;

// Counts the show events a window receives.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // Returning false passes the event on, so counting does not keep the window from being
        // shown.
        return false;
    }
};

// The arguments of one ProgressSetValue call; the order of the reports in a case matters.
struct Report {
    uint32_t category;
    float fraction;
};

// expected is the number of categories announced to the constructor and may exceed the number
// registered. overall is the mean that must result after all the reports.
struct OverallCase {
    const char* what;
    int expected;
    std::vector<uint32_t> categories;
    std::vector<Report> reports;
    float overall;
};

}  // namespace

// The mean is the sum of weight x fraction over the sum of the weights. Ids 34 and 100 weigh 4 and
// 1, so fractions of 0.5 and 1.0 give (2 + 1) / 5 = 0.6. An announced category that was never
// registered adds 1 to the divisor and nothing to the sum, hence 0.5 / 3 in the second case.
TEST_F(ProgressSession, OverallFractionIsTheWeightedMeanOfNonDecreasingFractions)
{
    const OverallCase cases[] = {
        {"video convert 0.1 at 1.0, process 1.0 at 0.5", 2, {39, 40}, {{39, 1.0f}, {40, 0.5f}}, 0.6f / 1.1f},
        {"missing expected categories weigh 1", 3, {1}, {{1, 0.5f}}, 0.5f / 3.0f},
        {"ids above 46 weigh 1", 2, {34, 100}, {{34, 0.5f}, {100, 1.0f}}, 3.0f / 5.0f},
        {"a lower fraction is ignored", 1, {40}, {{40, 0.5f}, {40, 0.3f}}, 0.5f},
        {"-1 leaves the fraction", 1, {40}, {{40, 0.5f}, {40, -1.0f}}, 0.5f},
        {"unregistered categories are dropped", 1, {1}, {{7, 0.9f}, {1, 0.2f}}, 0.2f},
        {"the overall value is clamped", 1, {1}, {{1, 2.0f}}, 1.0f},
        {"no categories at all", 0, {}, {{1, 0.5f}}, 0.0f},
    };
    for (const OverallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a session of its own: fractions never fall, and the previous session
        // must have ended before a new one can become current.
        HDRProgressThread session(c.expected, kNeverShown);
        for (uint32_t id : c.categories)
            ProgressAddCategory(static_cast<int>(id), 0);
        for (const Report& r : c.reports)
            ProgressSetValue(r.category, r.fraction);
        EXPECT_NEAR(session.OverallFraction(), c.overall, 1e-6f);
        // Read without deliver(), so the window's value must already be up to date when
        // ProgressSetValue returns.
        EXPECT_NEAR(HDRProgressWindow::Of(&session)->OverallProgress(), c.overall, 1e-6f);
    }
    // 0.5455 on the bar is 54, truncated.
    HDRProgressThread session(2, kNeverShown);
    ProgressAddCategory(39, 0);
    ProgressAddCategory(40, 0);
    ProgressSetValue(39, 1.0f);
    ProgressSetValue(40, 0.5f);
    EXPECT_EQ(HDRProgressWindow::Of(&session)->ProgressBar()->value(), 54);
}

TEST_F(ProgressSession, CategoryWeights)
{
    // 46 and 47 lie on either side of the limit: 46 still has a weight of its own, 47 falls back
    // to 1. No session is needed to ask for a weight.
    const std::pair<uint32_t, float> weights[] = {{0, 1.0f},  {3, 0.5f},   {12, 0.5f}, {32, 0.5f}, {33, 1.5f},
                                                  {34, 4.0f}, {35, 0.25f}, {36, 0.25f}, {39, 0.1f}, {40, 1.0f},
                                                  {41, 0.1f}, {42, 0.001f}, {43, 0.01f}, {46, 2.0f}, {47, 1.0f}};
    for (const auto& [id, weight] : weights)
        EXPECT_EQ(ProgressCategoryWeight(id), weight) << "id " << id;
}

TEST_F(ProgressSession, LockedListIgnoresLaterRegistrations)
{
    HDRProgressThread session(2, kNeverShown);
    // The 1 as second argument locks the list right after this entry, so category 2 is not
    // accepted and its report changes nothing. Two categories were announced, so the missing one
    // still counts with weight 1 and a finished category 1 gives only 1 / 2.
    ProgressAddCategory(1, 1);
    ProgressAddCategory(2, 0);
    ProgressAddCategory(1, 0);
    ProgressSetValue(2, 1.0f);
    EXPECT_EQ(session.OverallFraction(), 0.0f);
    ProgressSetValue(1, 1.0f);
    EXPECT_FLOAT_EQ(session.OverallFraction(), 0.5f);
}

TEST_F(ProgressSession, WhileAVideoIsProcessedOnlyVideoCategoriesPass)
{
    HDRProgressThread session(2, kNeverShown);
    ProgressAddCategory(5, 0);
    ProgressAddCategory(CATEGORY_VIDEOPROCESS, 0);
    MP_UI_SetVideoProcessing(1);
    // Dropped as a whole while the video flag is set: the fraction stays at 0 and the text never
    // reaches the log.
    ProgressSendMessageValue(5, "Nachbearbeitung", 0, 1.0f);
    EXPECT_EQ(session.OverallFraction(), 0.0f);
    ProgressSetValue(CATEGORY_VIDEOPROCESS, 0.5f);
    EXPECT_FLOAT_EQ(session.OverallFraction(), 0.25f);
    // From here category 5 counts again. Both categories weigh 1, so the mean goes from (0 + 0.5)
    // / 2 = 0.25 to (1 + 0.5) / 2 = 0.75.
    MP_UI_SetVideoProcessing(0);
    ProgressSetValue(5, 1.0f);
    EXPECT_FLOAT_EQ(session.OverallFraction(), 0.75f);
    EXPECT_FALSE(HDRProgressWindow::Of(&session)->MessageLog()->toPlainText().contains("Nachbearbeitung"));
}

TEST_F(ProgressSession, EngineValueFeedsTheEngineMaximumAndTheSession)
{
    // The engine value is not part of a session and may still hold what an earlier test left
    // there.
    MP_UI_ResetProgress();
    {
        HDRProgressThread session(1, kNeverShown);
        ProgressAddCategory(5, 0);
        ProgressSetEngineValue(5, 0.4f);
        EXPECT_FLOAT_EQ(session.OverallFraction(), 0.4f);
        EXPECT_FLOAT_EQ(MP_UI_GetProgressMax(), 0.4f);
        // A negative id only moves the engine value.
        ProgressSetEngineValue(-1, 0.9f);
        EXPECT_FLOAT_EQ(session.OverallFraction(), 0.4f);
        EXPECT_FLOAT_EQ(MP_UI_GetProgressMax(), 0.9f);
    }
    // Without a session, and with the display switched off, the engine value still moves.
    SetProgressBarComboIndex(ProgressBarNever);
    // The value still stands at 0.9 from the block above; after the reset, the 0.7 below can only
    // come from the last call.
    MP_UI_ResetProgress();
    HDRProgressThread inert(1, 0);
    ProgressAddCategory(5, 0);
    ProgressSetEngineValue(5, 0.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgressMax(), 0.7f);
}

TEST_F(ProgressSession, DisplaySwitchedOffMakesEverySessionInert)
{
    SetProgressBarComboIndex(ProgressBarNever);
    HDRProgressThread session(1, 0);
    EXPECT_TRUE(session.IsInert());
    EXPECT_EQ(HDRProgressWindow::Of(&session), nullptr);
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
    // None of these calls finds a current session. They have to return without starting the
    // thread, even the error message, which would otherwise make the end wait.
    ProgressAddCategory(1, 0);
    ProgressSetTitle("Ladevorgang");
    ProgressSendMessageValue(1, "Fehler", 2, 0.5f);
    ProgressEndCurrentSession();
    EXPECT_FALSE(session.isRunning());
}

TEST_F(ProgressSession, SwitchingTheDisplayOffDuringASessionStillEndsIt)
{
    // Held by pointer so that the session can be destroyed at a chosen moment, after the option
    // has changed.
    auto session = std::make_unique<HDRProgressThread>(1, 0);
    ProgressAddCategory(1, 0);
    ProgressSetValue(1, 0.5f);
    SetProgressBarComboIndex(ProgressBarNever);
    session.reset();  // a session left running here would abort the process
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);

    SetProgressBarComboIndex(ProgressBarAlways);
    // The new session can only become current if the old one gave up its place.
    HDRProgressThread next(1, kNeverShown);
    EXPECT_EQ(HDRProgressThread::Current(), &next);
}

TEST_F(ProgressSession, ASecondSessionIsInertAndLeavesTheFirstCurrent)
{
    HDRProgressThread first(1, kNeverShown);
    ProgressAddCategory(1, 0);
    {
        HDRProgressThread second(1, 0);
        EXPECT_TRUE(second.IsInert());
        EXPECT_EQ(HDRProgressWindow::Of(&second), nullptr);
        // Sent while the second session exists, yet it counts for the first, which stays current.
        // Destroying the second must not clear the current session either.
        ProgressSetValue(1, 0.5f);
    }
    EXPECT_EQ(HDRProgressThread::Current(), &first);
    EXPECT_FLOAT_EQ(first.OverallFraction(), 0.5f);
}

TEST_F(ProgressSession, ShowDelayDecidesWhetherTheWindowAppears)
{
    {
        // Ended within its delay: never shown, and its end does not sit out the delay.
        QElapsedTimer clock;
        // Started before the session and read after its destruction, so the time spent in the
        // destructor is included.
        clock.start();
        // Declared outside the session's scope so that the filter outlives the window it is
        // installed on.
        ShowCounter counter;
        {
            HDRProgressThread session(1, kNeverShown);
            HDRProgressWindow::Of(&session)->installEventFilter(&counter);
            ProgressAddCategory(1, 0);
            ProgressSetValue(1, 1.0f);
        }
        EXPECT_EQ(counter.shows, 0);
        EXPECT_LT(clock.elapsed(), kNeverShown / 2);
    }
    {
        // Delay 0: on screen before the constructor returns.
        HDRProgressThread session(1, 0);
        EXPECT_TRUE(HDRProgressWindow::Of(&session)->isVisible());
    }
    {
        // A short delay: the session's thread asks for the window.
        HDRProgressThread session(1, 30);
        EXPECT_FALSE(HDRProgressWindow::Of(&session)->isVisible());
        // qWaitFor runs the event loop, which the thread's request needs to reach the window. It
        // returns as soon as the window is visible; the 10000 ms are only the upper limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return HDRProgressWindow::Of(&session)->isVisible(); }, 10000));
    }
}

TEST_F(ProgressSession, ProgressOptionOverridesTheCallersDelay)
{
    struct Case {
        int option;  // -1: no options window
        bool shownAtOnce;
    };
    const Case cases[] = {{-1, true}, {ProgressBarAlways, true}, {ProgressBarHalfSecond, false},
                          {ProgressBarOneSecond, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Removes the choice made in the previous round, so that the case of -1 really runs
        // without an options window.
        ReleaseOptionsWindow();
        if (c.option >= 0)
            SetProgressBarComboIndex(c.option);
        // The caller always asks for no delay, so a window that is not shown at once proves that
        // the option took precedence.
        HDRProgressThread session(1, 0);
        EXPECT_EQ(HDRProgressWindow::Of(&session)->isVisible(), c.shownAtOnce);
    }
}

TEST_F(ProgressSession, RepaintRequestsAreThrottledByTheUpdateDelay)
{
    HDRProgressThread session(1, kNeverShown);
    ProgressAddCategory(1, 0);
    QSignalSpy repaints(&session, &HDRProgressThread::repaintWindow);

    MP_UI_SetProgressBarUpdateDelayTime(1);
    // Longer than the update delay of 1 ms, so that the next report is due for a repaint whenever
    // the last one happened.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ProgressSetValue(1, 0.1f);
    EXPECT_EQ(repaints.count(), 1);

    // All twenty reports fall within this delay, so the count has to stay at 1.
    MP_UI_SetProgressBarUpdateDelayTime(60000);
    for (int i = 0; i < 20; ++i)
        ProgressSetValue(1, 0.1f + i * 0.01f);
    EXPECT_EQ(repaints.count(), 1);

    MP_UI_SetProgressBarUpdateDelayTime(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ProgressSetValue(1, 0.5f);
    EXPECT_EQ(repaints.count(), 2);
    // The delay is not tied to the session and TearDown does not reset it, so a usable value is
    // left for the tests that follow.
    MP_UI_SetProgressBarUpdateDelayTime(250);
}

TEST_F(ProgressSession, StopButtonReachesTheCallersAbortSlotDuringReports)
{
    HDRProgressThread session(1, 0);
    ProgressAddCategory(CATEGORY_VIDEOPROCESS, 0);
    QPushButton* stop = HDRProgressWindow::Of(&session)->showStopButton(false);
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(HDRProgressWindow::Of(&session)->MessageLog()->isVisible());

    bool aborted = false;
    QObject::connect(stop, &QPushButton::clicked, [&] { aborted = true; });
    // Fires only when events are processed. The loop below does nothing but report, so the click
    // can arrive only if ProgressSetValue lets events through.
    QTimer::singleShot(0, stop, [stop] { QTest::mouseClick(stop, Qt::LeftButton); });
    int frame = 0;
    // The bound ends the test if the click never arrives; the check on frame then fails as well.
    for (; frame < 1000 && !aborted; ++frame)
        ProgressSetValue(CATEGORY_VIDEOPROCESS, frame / 1000.0f);
    EXPECT_TRUE(aborted);
    EXPECT_LT(frame, 1000);
}

TEST_F(ProgressSession, AfterAnErrorTheEndWaitsForFortfahren)
{
    // Filled in by the timer while the destructor blocks, because the window can no longer be
    // asked once the session is gone.
    struct SeenWhileWaiting {
        bool fired = false;
        bool windowVisible = false;
        bool continueVisible = false;
        bool logVisible = false;
        bool waitIconHidden = false;
        QString log;
    } seen;

    auto session = std::make_unique<HDRProgressThread>(1, kNeverShown);
    HDRProgressWindow* window = HDRProgressWindow::Of(session.get());
    // Category 0 carries the closing notice about the error. Without this registration the notice
    // would be missing from the log.
    ProgressAddCategory(0, 0);
    ProgressAddCategory(1, 0);
    ProgressSendMessageValue(1, "Datei fehlt", 2, 0.5f);
    EXPECT_EQ(window->HighestLevel(), 2);

    // Has to be set up before the reset, which does not return by itself. The click comes last
    // because it releases the wait, after which the state recorded here no longer holds.
    QTimer::singleShot(200, window, [&seen, window] {
        seen.fired = true;
        seen.windowVisible = window->isVisible();
        seen.continueVisible = window->ContinueButton()->isVisible();
        seen.logVisible = window->MessageLog()->isVisible();
        seen.waitIconHidden = window->WaitIcon()->isHidden();
        seen.log = window->MessageLog()->toPlainText();
        window->ContinueButton()->click();
    });
    session.reset();  // blocks until "Fortfahren" is clicked

    EXPECT_TRUE(seen.fired);
    EXPECT_TRUE(seen.windowVisible);
    EXPECT_TRUE(seen.continueVisible);
    EXPECT_TRUE(seen.logVisible);
    EXPECT_TRUE(seen.waitIconHidden);
    EXPECT_TRUE(seen.log.contains("Datei fehlt"));
    EXPECT_TRUE(seen.log.contains("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
}

TEST_F(ProgressSession, EndCurrentSessionWaitsForFortfahrenOnce)
{
    HDRProgressThread session(1, kNeverShown);
    ProgressAddCategory(1, 0);
    ProgressSendMessage(1, "Warnung", 1);
    ProgressSendMessage(1, "Fehler", 2);
    // Only one click is scheduled. If the destructor waited a second time after
    // ProgressEndCurrentSession, the test would hang.
    QTimer::singleShot(50, HDRProgressWindow::Of(&session), [&session] { HDRProgressWindow::Of(&session)->ContinueButton()->click(); });
    ProgressEndCurrentSession();
    EXPECT_FALSE(session.isRunning());
    // The notice is not in the log: category 0 was never registered.
    EXPECT_FALSE(HDRProgressWindow::Of(&session)->MessageLog()->toPlainText().contains("Es ist ein Fehler"));
}

TEST_F(ProgressSession, TitleAndWindowHiding)
{
    HDRProgressThread session(1, 0);
    HDRProgressWindow* window = HDRProgressWindow::Of(&session);
    EXPECT_EQ(window->windowTitle(), "Fortschritt");
    // The first-start theme 0x63635B: background x 0.4, truncated per channel.
    EXPECT_EQ(window->styleSheet(), "QWidget { background-color: #272724; }");
    ProgressSetTitle("Videodatei öffnen");
    // The title reaches the window through a queued signal, so it changes only once events are
    // processed.
    deliver();
    EXPECT_EQ(window->windowTitle(), "Fortschritt Videodatei öffnen");

    session.SetWindowHidden(true);
    EXPECT_FALSE(window->isVisible());
    session.SetWindowHidden(false);
    EXPECT_TRUE(window->isVisible());
}
