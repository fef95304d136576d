// A later start while the first instance shows a window that one of its
// commands opened: the start's load closes the window, as it closes the other
// tool windows, and the file loads; no window goes on drawing the pictures
// the load frees. The program runs as a process; its hand triggers the
// command and reports the window.

#include "tests/app/program_process.h"

#include <gtest/gtest.h>

namespace {

// Long enough for a window to open or a load to run on a loaded machine.
constexpr int kMenuWindowsWaitMs = 60000;
// Logged when the load of a start's file is over.
const QString kMenuWindowsLoadOver = "HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: ";

struct SMenuWindow {
    const char* command;  // the command's German text
    const char* window;   // the class of the window it opens
};

// Every command that opens a window of its own once a picture is loaded.
const SMenuWindow kMenuWindows[] = {
    {"Panorama-Betrachter", "HDRPanoramaView"},
    {"Statistik", "HDRStatisticWindow"},
    {"Freier Stil", "HDRStyleSelectWindow"},
    {"Benchmark", "HDRBenchmarkWindow"},
    {"Einstellungen...", "HDROptionsWindow"},
    {"Über dieses Programm...", "HDRAboutWindow"},
    {"Tastenkürzel...", "HDRShortcutWindow"},
};

// The first instance in German with good.jpg loaded and its hand in it;
// good.png waits beside it for the later start.
std::unique_ptr<RunningProgram> startMenuWindowsFirst(ProgramEnvironment& env, bool freedMemoryFaults)
{
    env.set("LC_ALL", "de_DE.UTF-8");
    if (!WriteStartPicture(env.root() + "/good.jpg", QColor(120, 80, 40), QSize(640, 320)) ||
        !WriteStartPicture(env.root() + "/good.png", QColor(30, 60, 140), QSize(640, 320)))
        return nullptr;
    // Large blocks go back to the system when freed, so that drawing from
    // freed memory faults instead of showing stale bytes.
    if (freedMemoryFaults)
        env.set("GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=131072");
    env.set("LD_PRELOAD", kBoxHand);
    auto program = std::make_unique<RunningProgram>(kProgram, QStringList{env.root() + "/good.jpg"}, env);
    env.unset("LD_PRELOAD");
    env.unset("GLIBC_TUNABLES");
    if (!program->waitForOutput(kMenuWindowsLoadOver, 1, kMenuWindowsWaitMs))
        ADD_FAILURE() << program->output().toStdString();
    return program;
}

TEST(StartIntoMenuWindows, AStartClosesTheWindowAndLoadsWhileTheFirstGoesOn)
{
    for (const SMenuWindow& open : kMenuWindows) {
        SCOPED_TRACE(open.window);
        ProgramEnvironment env;
        const QString later = env.root() + "/good.png";
        const auto first = startMenuWindowsFirst(env, true);
        ASSERT_TRUE(first);
        RunningProgram& program = *first;

        program.tell(QString("trigger ") + open.command);
        const QString shown = QString("BoxHand window shown: ") + open.window + "\n";
        ASSERT_TRUE(program.waitForOutput(shown, 1, kMenuWindowsWaitMs)) << program.output().toStdString();

        EXPECT_EQ(RunToEnd(kProgram, {later}, env).exitCode, 0);
        EXPECT_TRUE(program.waitForOutput(QString("BoxHand window closed: ") + open.window + "\n", 1,
                                          kMenuWindowsWaitMs))
            << program.output().toStdString();
        EXPECT_TRUE(program.waitForOutput("Load: " + later + "\n", 1, kMenuWindowsWaitMs))
            << program.output().toStdString();
        EXPECT_TRUE(program.waitForOutput(kMenuWindowsLoadOver, 2, kMenuWindowsWaitMs))
            << program.output().toStdString();
        // Still running: it neither crashed nor ended.
        EXPECT_FALSE(program.endsWithin(0)) << program.output().toStdString();
    }
}

// The image browser is a dialog of its own: closed by the start, it must not
// drop on its way out the file the start loaded.
TEST(StartIntoMenuWindows, TheImageBrowserClosedByAStartKeepsTheStartsFile)
{
    ProgramEnvironment env;
    const QString later = env.root() + "/good.png";
    const auto first = startMenuWindowsFirst(env, false);
    ASSERT_TRUE(first);
    RunningProgram& program = *first;

    program.tell("trigger Bilddaten-Browser...");
    // The picture goes for the browser, unasked as it is untouched.
    ASSERT_TRUE(program.waitForOutput("BoxHand window shown: HDRBatchWindow\n", 1, kMenuWindowsWaitMs))
        << program.output().toStdString();
    EXPECT_FALSE(program.output().contains("BoxHand shown: ")) << program.output().toStdString();
    EXPECT_EQ(RunToEnd(kProgram, {later}, env).exitCode, 0);
    EXPECT_TRUE(program.waitForOutput("BoxHand window closed: HDRBatchWindow\n", 1, kMenuWindowsWaitMs))
        << program.output().toStdString();
    ASSERT_TRUE(program.waitForOutput(kMenuWindowsLoadOver, 2, kMenuWindowsWaitMs)) << program.output().toStdString();

    // Once the next command has run, the browser's way out is behind it: the
    // document was reset once, for the browser, and not again after the load.
    program.tell("trigger Panorama-Betrachter");
    EXPECT_TRUE(program.waitForOutput("BoxHand window shown: HDRPanoramaView\n", 1, kMenuWindowsWaitMs))
        << program.output().toStdString();
    EXPECT_EQ(program.output().count("- newProject() -"), 1) << program.output().toStdString();
    EXPECT_FALSE(program.endsWithin(0)) << program.output().toStdString();
}

}  // namespace
