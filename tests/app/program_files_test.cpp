// The program started as a process with files: second starts handing photos
// to a running first instance, and a start with a file it cannot load.

#include "tests/app/program_process.h"
#include "tests/support/hostile_files.h"
#include "tests/support/plain_photo_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <memory>
#include <vector>

namespace {

// The first instance has shown its window and loaded its start argument.
const QString kStartLoaded = "HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: ";

class SecondStarts : public testing::TestWithParam<int> {};

TEST_P(SecondStarts, WithPhotosLeaveTheFirstRunningWithThePhotosLoaded)
{
    ProgramEnvironment env;
    QStringList photos;
    for (int i = 0; i < GetParam(); ++i) {
        photos << env.root() + QString("/photo %1.png").arg(i);
        WritePlainPhoto(photos.last(), FIF_PNG);
    }
    RunningProgram first(kProgram, {}, env);
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    ASSERT_TRUE(first.waitForOutput(kStartLoaded)) << first.output().toStdString();

    std::vector<std::unique_ptr<QProcess>> starts;
    for (const QString& photo : photos) {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->setProcessEnvironment(env.environment());
        starts.back()->start(kProgram, {photo});
    }
    for (const auto& start : starts) {
        ASSERT_TRUE(start->waitForFinished(kProcessTimeoutMs));
        EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start->exitCode(), 0);
    }
    // Each message loads in turn, never in the middle of another's load.
    for (const QString& photo : photos)
        EXPECT_TRUE(first.waitForOutput("Load: " + photo + "\n")) << first.output().toStdString();
    EXPECT_TRUE(first.waitForOutput(kStartLoaded, int(photos.size()) + 1)) << first.output().toStdString();

    EXPECT_FALSE(first.endsWithin(10000)) << first.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtOnce, SecondStarts, testing::Values(1, 2, 8));

struct UnloadableStart {
    const char* name;
    QStringList files;  // below the test's folder
};

void PrintTo(const UnloadableStart& c, std::ostream* os) { *os << c.name; }

class UnloadableStartFile : public testing::TestWithParam<UnloadableStart> {};

TEST_P(UnloadableStartFile, ShowsTheWindowFirstAndStillAnswersLaterStarts)
{
    ProgramEnvironment env;
    const QString folder = env.root();
    QFile text(folder + "/text.jpg");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("This is a letter, not a picture.\n");
    text.close();
    ASSERT_TRUE(testsupport::MakeFifo(folder + "/fifo.jpg"));
    WritePlainPhoto(folder + "/later.png", FIF_PNG);

    QStringList arguments;
    for (const QString& name : GetParam().files)
        arguments << folder + "/" + name;
    RunningProgram first(kProgram, arguments, env);
    // The window comes up before the file loads, so start-up ends first.
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    EXPECT_FALSE(first.output().contains("Command Line Load:")) << first.output().toStdString();
    EXPECT_TRUE(first.waitForOutput("Command Line Load:" + arguments.join(' '))) << first.output().toStdString();

    // While the load's notice waits for the user, a later start is answered.
    const FinishedRun later = RunToEnd(kProgram, {folder + "/later.png"}, env);
    EXPECT_EQ(later.exitCode, 0);
    EXPECT_FALSE(first.endsWithin(0));
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableStartFile,
                         testing::Values(UnloadableStart{"missing", {"missing.png"}},
                                         UnloadableStart{"text", {"text.jpg"}},
                                         UnloadableStart{"fifo", {"fifo.jpg"}},
                                         UnloadableStart{"threeMissing", {"a.jpg", "b.jpg", "c.jpg"}}),
                         [](const testing::TestParamInfo<UnloadableStart>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
