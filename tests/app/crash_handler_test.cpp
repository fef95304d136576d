// The last-chance handler: an exception from an event handler ends in the
// crash box and an orderly end of the event loop.

#include "tests/app/program_process.h"

#include <gtest/gtest.h>

namespace {

// Runs the probe program as a separate process, with a crash scenario as its argument, and checks
// what it printed. Each test gives RunToEnd a fresh ProgramEnvironment, requires exit code 0, and
// reads the box's text, which BoxText cuts out of the output between two markers. The recovery
// path and loop result lines are looked for in the whole output instead, as they are no part of
// that text.
QString BoxText(const QString& output)
{
    const qsizetype begin = output.indexOf("box text: [");
    // The newline must follow the bracket directly, so a "]\r\n" inside the box's own text does
    // not end it early.
    const qsizetype end = output.indexOf("]\n", begin);
    if (begin < 0 || end < 0)
        return QString();
    // The opening marker is 11 characters long: with begin 20 and end 50, the text starts at 31
    // and has 19 characters.
    return output.mid(begin + 11, end - begin - 11);
}

TEST(CrashHandler, WithoutMainWindowTellsVersionSystemAndHeadline)
{
    ProgramEnvironment env;
    const FinishedRun run = RunToEnd(QUORVEL_APP_PROBE, {"crash"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString text = BoxText(run.output);
    EXPECT_TRUE(text.startsWith("Client Version: V1.16.03734 (64-Bit)\r\nBetriebssystem: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\r\nEin schwerwiegender Fehler ist aufgetreten\r\n\r\n")) << text.toStdString();
    // An empty text would pass these two checks as well; they count only together with the
    // positive ones above.
    EXPECT_FALSE(text.contains("Projektdatei"));
    EXPECT_FALSE(text.contains("Error "));
    EXPECT_FALSE(run.output.contains("recovery path"));
    EXPECT_TRUE(run.output.contains("loop result: 0\n")) << run.output.toStdString();
}

// The application exists before the translator; its lines follow the
// language all the same.
TEST(CrashHandler, SpeaksTheLanguageInstalledAfterTheApplication)
{
    ProgramEnvironment env;
    const FinishedRun run =
        RunToEnd(QUORVEL_APP_PROBE, {"crash-in", QUORVEL_PROGRAM_DIR "/translations/translation_en_GB.qm"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString text = BoxText(run.output);
    EXPECT_TRUE(text.startsWith("Client version: V1.16.03734 (64-Bit)\r\nOperating system: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\r\nA serious error has occurred\r\n\r\n")) << text.toStdString();
}

TEST(CrashHandler, OutOfMemoryNamesTheEventAndReceiver)
{
    ProgramEnvironment env;
    const FinishedRun run = RunToEnd(QUORVEL_APP_PROBE, {"out-of-memory"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString text = BoxText(run.output);
    EXPECT_TRUE(text.contains("\r\n\r\nEin schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n")) << text.toStdString();
    // The error line closes the text with no blank line after it, unlike the plain crash, whose
    // text ends in "\r\n\r\n".
    EXPECT_TRUE(text.endsWith("Error std::bad_alloc sending event QEvent to object thrower "
                              "((anonymous namespace)::ThrowingObject)"))
        << text.toStdString();
    EXPECT_TRUE(run.output.contains("loop result: 0\n"));
}

TEST(CrashHandler, ASavedRecoveryProjectIsAnnounced)
{
    ProgramEnvironment env;
    const FinishedRun run = RunToEnd(QUORVEL_APP_PROBE, {"crash", "saved"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    // The expected path is built from this environment's own home, so a project saved elsewhere
    // does not match.
    EXPECT_TRUE(run.output.contains("recovery path: " + env.home() + "/Quorvel 1/Recover.quorvelProject\n"))
        << run.output.toStdString();
    EXPECT_TRUE(BoxText(run.output).endsWith(
        "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart "
        "automatisch geladen.\r\n\r\n"));
    EXPECT_TRUE(run.output.contains("loop result: 0\n"));
}

}  // namespace
