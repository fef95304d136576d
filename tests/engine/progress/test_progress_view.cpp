// A progress session and the view the window side installs, without any
// widget: a session without a view still counts and never waits for a
// continue that nobody can give; a view gets the continue prompt after an
// error, its answer ends the session, and the session deletes it.

#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <QMetaObject>

namespace {

struct ViewLog {
    int continuePrompts = 0;
    int deleted = 0;
    QList<bool> hidden;
};

ViewLog g_log;

// Answers the continue prompt from the event loop, as a click would.
class RecordingView : public IProgressView
{
public:
    RecordingView(HDRProgressThread* session, int level) : m_session(session), m_level(level) {}
    ~RecordingView() override { ++g_log.deleted; }
    int HighestLevel() const override { return m_level; }
    void showContinueButton() override
    {
        ++g_log.continuePrompts;
        QMetaObject::invokeMethod(m_session, "continueClicked", Qt::QueuedConnection);
    }
    void SetHidden(bool hide) override { g_log.hidden << hide; }
    void ShowStop(bool, QObject*, std::function<void()>) override {}

private:
    HDRProgressThread* m_session;
    int m_level;
};

class ProgressViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_InitSettings(2, 1920, 1080);
        g_log = ViewLog();
    }
    void TearDown() override
    {
        SetProgressViewFactory(nullptr);
        EXPECT_EQ(HDRProgressThread::Current(), nullptr);
    }
};

TEST_F(ProgressViewTest, WithoutAViewASessionCountsAndEndsEvenAfterAnError)
{
    SetProgressViewFactory(nullptr);
    {
        HDRProgressThread session(2, 0);
        ASSERT_EQ(HDRProgressThread::Current(), &session);
        EXPECT_EQ(session.GetWindow(), nullptr);
        ProgressAddCategory(5, 0);
        ProgressSetValue(5, 0.5f);
        EXPECT_NEAR(session.OverallFraction(), 0.25f, 1e-6f);
        ProgressSendMessage(5, "kaputt", 2);
        session.SetWindowHidden(true);
    }
    EXPECT_EQ(g_log.continuePrompts, 0);
}

TEST_F(ProgressViewTest, AViewAnswersTheContinuePromptOnlyAfterAnErrorAndIsDeletedWithTheSession)
{
    const struct {
        int level;
        int prompts;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        g_log = ViewLog();
        static int s_level;
        s_level = c.level;
        SetProgressViewFactory([](HDRProgressThread* session) -> IProgressView* {
            return new RecordingView(session, s_level);
        });
        {
            HDRProgressThread session(1, 0);
            ASSERT_NE(session.GetWindow(), nullptr);
            session.SetWindowHidden(true);
            session.SetWindowHidden(false);
        }
        EXPECT_EQ(g_log.continuePrompts, c.prompts);
        EXPECT_EQ(g_log.hidden, (QList<bool>{true, false}));
        EXPECT_EQ(g_log.deleted, 1);
    }
}

TEST_F(ProgressViewTest, ASessionOpenedWhileAnotherIsCurrentGetsNoView)
{
    SetProgressViewFactory([](HDRProgressThread* session) -> IProgressView* { return new RecordingView(session, 0); });
    {
        HDRProgressThread first(1, 0);
        HDRProgressThread second(1, 0);
        EXPECT_NE(first.GetWindow(), nullptr);
        EXPECT_EQ(second.GetWindow(), nullptr);
        EXPECT_TRUE(second.IsInert());
    }
    EXPECT_EQ(g_log.deleted, 1);
}

}  // namespace
