/*
 * Checks that logging moves the process's standard output into a file and later gives back exactly
 * the target it had before. Each redirection case writes through printf or std::cout while
 * StartLogging is in force, then compares the text of the log with the text that reached the
 * surrounding StdoutCapture. Which of the two receives a helper's own message shows whether it was
 * written before or after the switch. The last case uses the same capture to count the messages of
 * the sleep helpers, which keep state between calls.
 */
#include "engine/helper/helper_keep_awake.h"
#include "engine/helper/helper_log.h"
#include "tests/engine/helper/stdout_capture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sys/stat.h>

namespace {

QString logPath(const QString& name)
{
    return testsupport::homeDir() + "/Quorvel 1/" + name + ".log";
}

QString readText(const QString& path)
{
    QFile file(path);
    // An unopenable log reads as empty text, so a missing file fails the comparison in the calling
    // case with a readable difference.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Identity of whatever descriptor 1 points at.
std::pair<dev_t, ino_t> stdoutIdentity()
{
    struct stat info {};
    ::fstat(STDOUT_FILENO, &info);
    // Device and inode together identify the open file. Equal pairs before and after show that
    // descriptor 1 is really restored, which matching text alone would not.
    return {info.st_dev, info.st_ino};
}

}  // namespace

TEST(HelperLog, PrintfAndStreamLinesLandInTheLogUntilStop)
{
    StdoutCapture console;
    const auto before = stdoutIdentity();

    Helper::StartLogging("MovieHandling");
    std::printf("printf line %d\n", 1);
    std::cout << "stream line " << 2 << std::endl;
    // Without a newline this text may still sit in the stdio buffer when StopLogging runs. It has
    // to be flushed before the descriptor is switched back, or it would come out on the console.
    std::printf("unterminated printf ");
    Helper::StopLogging(true);
    std::printf("back on the console\n");

    EXPECT_EQ(stdoutIdentity(), before);
    const QString log = readText(logPath("MovieHandling"));
    // The closing message is written while the log is still in force, so it follows the
    // unterminated text on the same line.
    EXPECT_EQ(log, "printf line 1\nstream line 2\nunterminated printf Helper::StopLogging()\n");

    const QString out = console.text();
    EXPECT_EQ(out, "Helper::StartLogging() -> MovieHandling\nback on the console\n");
}

TEST(HelperLog, NextStartEndsTheActiveRedirectionAndEmptyNameOnlyEndsIt)
{
    StdoutCapture console;
    const auto before = stdoutIdentity();

    Helper::StartLogging("First");
    std::printf("into first\n");
    Helper::StartLogging("Second");
    std::cout << "into second" << std::endl;
    // An empty name ends the active log without opening another. The announcement still goes into
    // the log that is being left, with nothing after its arrow.
    Helper::StartLogging(QString());
    std::printf("console again\n");
    Helper::StopLogging(false);

    EXPECT_EQ(stdoutIdentity(), before);
    // Every start message belongs to the output that was active before it, so the first log ends
    // with the announcement of the second.
    EXPECT_EQ(readText(logPath("First")), "into first\nHelper::StartLogging() -> Second\n");
    EXPECT_EQ(readText(logPath("Second")), "into second\nHelper::StartLogging() -> \n");
    EXPECT_EQ(console.text(), "Helper::StartLogging() -> First\nconsole again\n");
}

TEST(HelperLog, StartTruncatesAnEarlierLogOfTheSameName)
{
    Helper::StartLogging("Repeat");
    // The first text is longer than the second on purpose: overwriting without truncating would
    // leave its tail behind "short".
    std::printf("a long first run of the job\n");
    Helper::StopLogging(false);
    Helper::StartLogging("Repeat");
    std::printf("short\n");
    Helper::StopLogging(false);
    EXPECT_EQ(readText(logPath("Repeat")), "short\n");
}

TEST(HelperLog, UnopenableLogFileLeavesStdoutAsItWasAndSaysSoOnce)
{
    // A folder in the log file's place cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(logPath("Blocked")));

    StdoutCapture console;
    const auto before = stdoutIdentity();
    Helper::StartLogging("Blocked");
    EXPECT_EQ(stdoutIdentity(), before);
    std::printf("still on the console\n");
    // Passing true prints the closing message even though no redirection is active, which makes it
    // the fourth line below.
    Helper::StopLogging(true);

    const QStringList lines = console.text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines[0], "Helper::StartLogging() -> Blocked");
    EXPECT_TRUE(lines[1].startsWith("Helper::StartLogging() -> Could not open log file "));
    EXPECT_TRUE(lines[1].contains(logPath("Blocked")));
    EXPECT_EQ(lines[2], "still on the console");
    EXPECT_EQ(lines[3], "Helper::StopLogging()");
}

TEST(HelperKeepAwake, RestoreWritesOnlyAfterDisableAndOnlyOnce)
{
    StdoutCapture console;
    // Nothing has been disabled yet, so this call must stay silent. Each disable allows one
    // restore message, and the second of the two restores in a row prints nothing either.
    Helper::RestoreOSSleepState();
    Helper::DiableOSSleep();
    Helper::RestoreOSSleepState();
    Helper::RestoreOSSleepState();
    Helper::DiableOSSleep();
    Helper::RestoreOSSleepState();
    EXPECT_EQ(console.text(),
              "Helper::DiableOSSleep() -> Sleep disabled.\n"
              "Helper::RestoreOSSleepState() -> Sleep state restored.\n"
              "Helper::DiableOSSleep() -> Sleep disabled.\n"
              "Helper::RestoreOSSleepState() -> Sleep state restored.\n");
}
