// A later start that arrives while the program's warning about the start's
// own file waits for the user: the warning stays answerable, and both files
// get their word. The boxes are answered by the hand the program loads (as a
// user's click would reach them), and read from its log.

#include "tests/app/program_process.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The reasons the boxes name, as the box hand writes them: on one line.
const QString kNoVideo = "Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein "
                         "unbekanntes Format: ";
const QString kEmpty = "Die Quelldatei ist leer: ";
// Long enough for a lost answer, short beside a test's time-out.
constexpr int kAnswerMs = 20000;

void writeHeldStartFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

TEST(HeldStartWarning, ALaterStartWaitsForTheOpenWarningWhichStaysAnswerable)
{
    ProgramEnvironment env;
    // The boxes speak German.
    env.set("LC_ALL", "de_DE.UTF-8");
    const QString text = env.root() + "/text.mp4";
    const QString zero = env.root() + "/zero.mp4";
    writeHeldStartFile(text, "This is a letter, not a film.\n");
    writeHeldStartFile(zero, "");

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {text}, env);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForOutput("BoxHand shown: Warnung|" + kNoVideo + text + "\n"))
        << first.output().toStdString();

    // Handed over (the first holds it), the message may wait for the answer.
    const FinishedRun second = RunToEnd(kProgram, {zero}, env);
    EXPECT_EQ(second.exitCode, 0);
    // Whatever the program does with it meanwhile, it has done it by now.
    QThread::msleep(2000);

    first.tell("answer " + text);
    EXPECT_TRUE(first.waitForOutput("BoxHand closed: " + kNoVideo + text + "\n", 1, kAnswerMs))
        << first.output().toStdString();
    ASSERT_TRUE(first.waitForOutput("BoxHand shown: Warnung|" + kEmpty + zero + "\n", 1, kAnswerMs))
        << first.output().toStdString();
    first.tell("answer " + zero);
    EXPECT_TRUE(first.waitForOutput("BoxHand closed: " + kEmpty + zero + "\n", 1, kAnswerMs))
        << first.output().toStdString();

    // Each file had its own word, the start's first.
    const QString output = first.output();
    const qsizetype textWarning = output.indexOf("HDRMainWindow::ShowDropWarning() -> " + kNoVideo + text + "\n");
    const qsizetype zeroWarning = output.indexOf("HDRMainWindow::ShowDropWarning() -> " + kEmpty + zero + "\n");
    EXPECT_GE(textWarning, 0) << output.toStdString();
    EXPECT_GT(zeroWarning, textWarning) << output.toStdString();
    EXPECT_FALSE(first.endsWithin(0));
}

}  // namespace
