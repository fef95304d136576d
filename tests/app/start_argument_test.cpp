// A file given on the command line, to the first start or handed over by a
// later one: opened as its name is written, and refused for the same reason
// the menu gives.

#include "tests/app/program_process.h"
#include "tests/support/hostile_files.h"
#include "tests/video/video_test_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Long enough for a start and a video's first frame, short beside a test's
// time-out.
constexpr int kStartArgumentWaitMs = 30000;

const QString kStartArgumentVideoMark = "Video loaded: 1 - Path: ";

// The path of the times-th video the program has loaded, as its log names
// it; empty when it loads none in time.
QString startArgumentLoadedVideo(RunningProgram& program, int times)
{
    if (!program.waitForOutput(kStartArgumentVideoMark, times, kStartArgumentWaitMs))
        return QString();
    qsizetype at = -1;
    for (int i = 0; i < times; ++i)
        at = program.output().indexOf(kStartArgumentVideoMark, at + 1);
    at += kStartArgumentVideoMark.size();
    // The line may come in more than one piece.
    while (program.output().indexOf('\n', at) < 0) {
        if (!program.waitForOutput("\n", int(program.output().count('\n')) + 1, kStartArgumentWaitMs))
            return QString();
    }
    const qsizetype end = program.output().indexOf('\n', at);
    return end < 0 ? QString() : program.output().mid(at, end - at);
}

// What the program's log says about the files it was given and its boxes;
// the rest of it would bury that.
std::string startArgumentLines(const RunningProgram& program)
{
    QStringList lines;
    for (const QString& line : program.output().split('\n')) {
        if (line.contains("LoadFromArgument") || line.contains("Message received") || line.contains("BoxHand")
            || line.contains(kStartArgumentVideoMark))
            lines << line;
    }
    return lines.join('\n').toStdString();
}

TEST(StartArgument, ANameHoldingTheRawSwitchsTextIsOpenedAsWritten)
{
    ProgramEnvironment env;
    const QString named = env.root() + "/r -rawdevelopment s.mp4";
    const QString shorter = env.root() + "/r s.mp4";
    videotest::MakeClip(shorter, {}, "25", "1", "160x90");
    ASSERT_TRUE(QFile::copy(shorter, named));

    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"the name alone", {named}},
        // The switch as an argument of its own still counts, and leaves the
        // name whole.
        {"the switch before it", {"-rawdevelopment", named}},
        {"the switch after it", {named, "-rawdevelopment"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first start, then a later one handing the same over.
        RunningProgram first(kProgram, c.arguments, env);
        EXPECT_EQ(startArgumentLoadedVideo(first, 1).toStdString(), named.toStdString())
            << startArgumentLines(first);
        const FinishedRun second = RunToEnd(kProgram, c.arguments, env);
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(startArgumentLoadedVideo(first, 2).toStdString(), named.toStdString())
            << startArgumentLines(first);
    }
}

// A folder, a link to a device and a pipe with a video's name: the start's
// file and a later start's get the reason the menu's "Open video" gives.
TEST(StartArgument, ASourceThatIsNoFileIsRefusedWithTheMenusReasonOnEveryStart)
{
    ProgramEnvironment env;
    // The boxes speak German.
    env.set("LC_ALL", "de_DE.UTF-8");
    const testsupport::SNotAFile names = testsupport::MakeNotAFile(env.root(), ".mp4");
    ASSERT_TRUE(names.made);
    // As the box hand writes it: on one line.
    const QString reason = "Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe: ";

    for (const QString& source : {names.folder, names.zero, names.fifo}) {
        SCOPED_TRACE(source.toStdString());
        const QString box = "BoxHand shown: Warnung|" + reason + source + "\n";
        env.set("LD_PRELOAD", kBoxHand);
        RunningProgram first(kProgram, {source}, env);
        env.unset("LD_PRELOAD");
        ASSERT_TRUE(first.waitForOutput(box, 1, kStartArgumentWaitMs)) << startArgumentLines(first);
        first.tell("answer " + source);
        ASSERT_TRUE(first.waitForOutput("BoxHand closed: " + reason + source + "\n", 1, kStartArgumentWaitMs))
            << startArgumentLines(first);

        const FinishedRun second = RunToEnd(kProgram, {source}, env);
        EXPECT_EQ(second.exitCode, 0);
        ASSERT_TRUE(first.waitForOutput(box, 2, kStartArgumentWaitMs)) << startArgumentLines(first);
        first.tell("answer " + source);
        EXPECT_TRUE(first.waitForOutput("BoxHand closed: " + reason + source + "\n", 2, kStartArgumentWaitMs))
            << startArgumentLines(first);
        // Nothing was taken for a video.
        EXPECT_FALSE(first.output().contains(kStartArgumentVideoMark)) << startArgumentLines(first);
        EXPECT_FALSE(first.endsWithin(0));
    }
}

}  // namespace
