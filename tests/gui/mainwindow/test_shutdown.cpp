// Closing the main window: refused while a calculation or the real-time
// preview runs, the run time lines, the discard question for changed work
// (Escape or a box closed without a button keeps the work), filter plug-in
// mode.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include "engine/settings.h"
#include "model/exposure_series.h"

#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>

namespace {

class ShutdownTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        Window()->show();
        Window()->m_utcSeconds = [this] { return m_now; };
    }
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        MP_UI_SetCalcRunning(0);
        MP_UI_SetRealtimePreview(0);
        MainWindowTest::TearDown();
    }

    // Closes the window; returns whether it closed and what it printed.
    std::pair<bool, QString> Close(void (HDRMainWindow::*how)() = nullptr)
    {
        testing::internal::CaptureStdout();
        bool closed = false;
        if (how)
            (Window()->*how)();
        else
            closed = Window()->close();
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        return {how ? !Window()->isVisible() : closed, printed};
    }

    void MarkChanged()
    {
        Window()->m_pExposureSeries = new CExposureSeries();
        Window()->saveProjectAct->setEnabled(true);
    }

    uint32_t m_now = 1000000;
};

TEST_F(ShutdownTest, ARunningCalculationOrPreviewKeepsTheWindowSilently)
{
    for (auto set : {MP_UI_SetCalcRunning, MP_UI_SetRealtimePreview}) {
        set(1);
        const auto [closed, printed] = Close();
        EXPECT_FALSE(closed);
        EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
        set(0);
    }
    EXPECT_TRUE(Close().first);
}

TEST_F(ShutdownTest, RunTimeLinesAndExitLogsFirst)
{
    for (const auto& [start, difference] : {std::pair{1000000u - 59u, 59u}, {1000000u + 5u, 0u}}) {
        Construct();
        Window()->show();
        Window()->m_utcSeconds = [this] { return m_now; };
        Window()->SetStartTime(start);
        const auto [closed, printed] = Close(&HDRMainWindow::exit);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(printed.startsWith("HDRMainWindow::exit()\n")) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QString("Starting Time: %1\n").arg(start)));
        EXPECT_TRUE(printed.contains("Closing  Time: 1000000\n"));
        EXPECT_TRUE(printed.contains(QString("Difference   : %1 sec\n").arg(difference))) << printed.toStdString();
    }
}

TEST_F(ShutdownTest, ChangedWorkIsKeptUnlessDiscarded)
{
    MarkChanged();
    // "Nein" keeps the window open in normal mode, and so does Escape: no
    // key drops the work.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Nein");
        Window()->showFullscreenAct->setEnabled(true);
        Window()->showFullscreenAct->trigger();
        ASSERT_TRUE(Window()->showFullscreenAct->isChecked());
        QString question;
        const auto inspect = [&question](QWidget* box) {
            question = static_cast<QMessageBox*>(box)->informativeText();
        };
        if (escape)
            testsupport::EscapeNextModalBox(inspect);
        else
            testsupport::AnswerNextModalBox("Nein", inspect);
        EXPECT_FALSE(Close().first);
        EXPECT_EQ(question, "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
        EXPECT_FALSE(Window()->showFullscreenAct->isChecked());
        EXPECT_FALSE(Window()->isFullScreen());
    }
    testsupport::AnswerNextModalBox("Ja");
    EXPECT_TRUE(Close().first);
}

TEST_F(ShutdownTest, FilterPluginModeAndNothingChangedCloseUnasked)
{
    MarkChanged();
    Window()->SetPluginType("FILTER");
    EXPECT_TRUE(Close().first);

    Construct();
    Window()->show();
    Window()->m_pExposureSeries = new CExposureSeries();
    Window()->saveProjectAct->setEnabled(false);
    EXPECT_TRUE(Close().first);
}

}  // namespace

// Settings files of gigabytes in the user folder: the window is built and
// closes, and what it stores on the way out replaces the file it could not read.
using HugeSettingsShutdown = MainWindowTest;

TEST_F(HugeSettingsShutdown, TheWindowClosesAndStoresItsStateAnew)
{
    const char* const files[] = {"starttime.ini",   "options.ini",        "window.ini",
                                 "stylecode.ini",   "lastsaveformat.ini", "welcome.ini",
                                 "statistic.ini",   "batchsaveformat.ini", "selectedexternal.ini"};
    for (const char* name : files)
        ASSERT_TRUE(testsupport::MakeSparseFile(UserFolder() + name, 3LL << 30)) << name;
    Construct();
    Window()->show();
    EXPECT_TRUE(Window()->close());
    Destroy();
    const QFileInfo state(UserFolder() + "window.ini");
    EXPECT_TRUE(state.isFile());
    EXPECT_LT(state.size(), 1 << 20);
    EXPECT_TRUE(QSettings(state.filePath(), QSettings::IniFormat).contains("window/geometry"));
}
