// A later start while the first instance shows one of its own windows: a
// tool window, the options window or the variant browser is closed by the
// start's load and the file loads; a box that waits for an answer (the file
// dialog) holds the start until it is answered, and the calculation its
// answer begins does not refuse the held start: it loads once that is done.
// The program runs as a process; its hand presses the buttons and answers.

#include "tests/app/program_process.h"
#include "tests/video/video_test_support.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Long enough for a window to open or a load to run on a loaded machine.
constexpr int kWindowsWaitMs = 60000;
// Logged when the load of a start's file is over.
const QString kWindowsLoadOver = "HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: ";

// The first instance in German with coffee.png loaded and its hand in it.
class StartIntoWindows : public testing::Test
{
protected:
    void SetUp() override
    {
        m_env.set("LC_ALL", "de_DE.UTF-8");
        ASSERT_TRUE(WriteStartPicture(Coffee(), QColor(120, 80, 40)));
        ASSERT_TRUE(WriteStartPicture(Rocket(), QColor(30, 60, 140)));
        m_env.set("LD_PRELOAD", kBoxHand);
        m_first = std::make_unique<RunningProgram>(kProgram, QStringList{Coffee()}, m_env);
        m_env.unset("LD_PRELOAD");
        // The start's load is over: the window takes later starts.
        ASSERT_TRUE(LoadOver(Coffee(), 1)) << m_first->output().toStdString();
    }

    // The `nth` load of the file has been made and its start handled.
    bool LoadOver(const QString& path, int nth)
    {
        const QString loaded = "Load: " + path + "\n";
        if (!m_first->waitForOutput(loaded, nth, kWindowsWaitMs))
            return false;
        qsizetype at = -1;
        for (int i = 0; i < nth; ++i)
            at = m_first->output().indexOf(loaded, at + 1);
        while (m_first->output().indexOf(kWindowsLoadOver, at) < 0) {
            if (!m_first->waitForOutput(kWindowsLoadOver, int(m_first->output().count(kWindowsLoadOver)) + 1, kWindowsWaitMs))
                return false;
        }
        return true;
    }

    QString Coffee() const { return m_env.root() + "/coffee.png"; }
    QString Rocket() const { return m_env.root() + "/rocket.png"; }
    RunningProgram& First() { return *m_first; }
    bool Sees(const QString& text) { return m_first->waitForOutput(text, 1, kWindowsWaitMs); }

    ProgramEnvironment m_env;
    std::unique_ptr<RunningProgram> m_first;
};

TEST_F(StartIntoWindows, AStartClosesTheOpenWindowAndLoads)
{
    const struct {
        const char* command;
        const char* window;
    } windows[] = {
        {"press Browser öffnen", "HDRAlgorithmBrowser"},
        {"trigger Einstellungen...", "HDROptionsWindow"},
    };
    for (const auto& open : windows) {
        SCOPED_TRACE(open.window);
        const QString shown = QString("BoxHand window shown: ") + open.window + "\n";
        const int before = int(First().output().count(shown));
        First().tell(open.command);
        ASSERT_TRUE(First().waitForOutput(shown, before + 1, kWindowsWaitMs)) << First().output().toStdString();

        const FinishedRun later = RunToEnd(kProgram, {Rocket()}, m_env);
        EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
        EXPECT_TRUE(First().waitForOutput(QString("BoxHand window closed: ") + open.window + "\n", before + 1,
                                          kWindowsWaitMs))
            << First().output().toStdString();
        EXPECT_TRUE(First().waitForOutput("Load: " + Rocket() + "\n", before + 1, kWindowsWaitMs))
            << First().output().toStdString();
        // The untouched picture went without a question.
        EXPECT_FALSE(First().output().contains("BoxHand shown: ")) << First().output().toStdString();
        // The next round starts from coffee.png again, once its load is over.
        ASSERT_TRUE(LoadOver(Rocket(), before + 1)) << First().output().toStdString();
        ASSERT_EQ(RunToEnd(kProgram, {Coffee()}, m_env).exitCode, 0);
        ASSERT_TRUE(LoadOver(Coffee(), before + 2)) << First().output().toStdString();
    }
}

// The open file dialog is a box: the start waits for it. The video chosen
// there loads in a calculation that begins after the start arrived; the
// start is not refused for it but loads when the video has loaded.
TEST_F(StartIntoWindows, AStartHeldByTheFileDialogLoadsAfterTheLoadItsAnswerBegins)
{
    const QString clip = m_env.root() + "/clip.mp4";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-t", "1",
                            "-c:v", "libx264", "-x264-params", videotest::kMachineIndependentX264Params, "-pix_fmt",
                            "yuv420p", clip});
    ASSERT_TRUE(ffmpeg.waitForFinished(kProcessTimeoutMs) && ffmpeg.exitCode() == 0);

    First().tell("trigger Video einladen...");
    // The untouched picture goes unasked, as it would for a later start.
    ASSERT_TRUE(Sees("BoxHand window shown: QFileDialog\n")) << First().output().toStdString();
    EXPECT_FALSE(First().output().contains("BoxHand shown: ")) << First().output().toStdString();
    EXPECT_EQ(RunToEnd(kProgram, {Rocket()}, m_env).exitCode, 0);
    // Whatever the program does with it meanwhile, it has done it by now.
    QThread::msleep(2000);
    EXPECT_FALSE(First().output().contains("Message received: " + Rocket())) << First().output().toStdString();

    First().tell("choose " + clip);
    ASSERT_TRUE(Sees("Video loaded: 1 - Path: " + clip)) << First().output().toStdString();
    ASSERT_TRUE(Sees("Load: " + Rocket() + "\n")) << First().output().toStdString();
    const QString output = First().output();
    EXPECT_GT(output.indexOf("Message received: " + Rocket()), output.indexOf("Video loaded: 1 - Path: " + clip))
        << output.toStdString();
}

}  // namespace
