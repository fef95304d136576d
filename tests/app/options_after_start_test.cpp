// A later start closes the options window with a change the user has not
// applied: the change is dropped, the options file keeps what is in force,
// and the window opened again shows that, so that its OK keeps it too. The
// program runs as a process; its hand opens the window and clicks.

#include "tests/app/program_process.h"

#include <QImage>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

constexpr int kOptionsStartWaitMs = 60000;
const QString kOptionsStartLoadOver = "HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: ";

TEST(OptionsAfterStart, AChangeNotAppliedIsDroppedAndTheWindowShowsWhatIsInForce)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_DE.UTF-8");
    const QString first = env.root() + "/first.png";
    const QString later = env.root() + "/later.png";
    for (const QString& path : {first, later}) {
        QImage picture(320, 200, QImage::Format_RGB888);
        picture.fill(path == first ? QColor(120, 80, 40) : QColor(30, 60, 140));
        ASSERT_TRUE(picture.save(path));
    }
    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram program(kProgram, {first}, env);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(program.waitForOutput(kOptionsStartLoadOver, 1, kOptionsStartWaitMs)) << program.output().toStdString();
    const QString options = env.userFile("options.ini");
    const QString kept = ReadFile(options);
    ASSERT_EQ(QSettings(options, QSettings::IniFormat).value("ToolTips/enabled").toInt(), int(Qt::Checked))
        << kept.toStdString();

    const QString shown = "BoxHand window shown: HDROptionsWindow\n";
    const QString closed = "BoxHand window closed: HDROptionsWindow\n";
    program.tell("trigger Einstellungen...");
    ASSERT_TRUE(program.waitForOutput(shown, 1, kOptionsStartWaitMs)) << program.output().toStdString();
    program.tell("press Tooltips aktivieren");
    ASSERT_TRUE(program.waitForOutput("BoxHand pressed: Tooltips aktivieren", 1, kOptionsStartWaitMs))
        << program.output().toStdString();

    ASSERT_EQ(RunToEnd(kProgram, {later}, env).exitCode, 0);
    ASSERT_TRUE(program.waitForOutput(closed, 1, kOptionsStartWaitMs)) << program.output().toStdString();
    ASSERT_TRUE(program.waitForOutput(kOptionsStartLoadOver, 2, kOptionsStartWaitMs)) << program.output().toStdString();
    EXPECT_EQ(ReadFile(options), kept);

    // Opened again, the window shows the options in force: its OK writes them.
    program.tell("trigger Einstellungen...");
    ASSERT_TRUE(program.waitForOutput(shown, 2, kOptionsStartWaitMs)) << program.output().toStdString();
    program.tell("press OK");
    ASSERT_TRUE(program.waitForOutput(closed, 2, kOptionsStartWaitMs)) << program.output().toStdString();
    EXPECT_EQ(QSettings(options, QSettings::IniFormat).value("ToolTips/enabled").toInt(), int(Qt::Checked))
        << ReadFile(options).toStdString();
}

}  // namespace
