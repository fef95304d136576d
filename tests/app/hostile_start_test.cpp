// Files in the user folder that are not what the start expects: the program
// still shows its window.

#include "tests/app/instance_channel_connections.h"
#include "tests/app/program_process.h"
#include "tests/support/hostile_files.h"
#include "tests/video/video_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace {

const QString kHostileStartProgram = QUORVEL_EXECUTABLE;

void writeStartFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// An installed add-on as an import leaves it, with the given catalogue.
void installAddon(const ProgramEnvironment& env, const QByteArray& catalogue)
{
    const QString description = env.userFile("Addons/Bad.praddon");
    const QString xml = env.userFile("Addons/xml/bad.xml");
    writeStartFile(description, "[Addon]\nname=Bad\nfamily=16\nmajorversion=1\nminorversion=16\nbuildversion=3734\n"
                                "ppxml=bad.xml\n");
    writeStartFile(xml, catalogue);
    writeStartFile(env.userFile("Addons/Bad.ini"),
                   QString("[General]\nAmount=2\nname0=%1\nsize0=%2\nremove0=true\nchecksize0=true\n"
                           "name1=%3\nsize1=%4\nremove1=true\nchecksize1=true\n")
                       .arg(description)
                       .arg(QFileInfo(description).size())
                       .arg(xml)
                       .arg(QFileInfo(xml).size())
                       .toUtf8());
}

}  // namespace

TEST(HostileStart, TheWindowComesWhateverTheUserFolderHolds)
{
    // 10,000 nested operators with 40,000 sliders: once made every later
    // start abort.
    const QByteArray nested = testsupport::NestedCatalogue(10000, 4);

    struct Case {
        const char* name;
        std::function<void(const ProgramEnvironment&)> prepare;
        const char* logged;
    };
    const Case cases[] = {
        {"catalogue past its bounds", [&nested](const ProgramEnvironment& env) { installAddon(env, nested); },
         "Addon XML "},
        {"3 GiB add-on description",
         [](const ProgramEnvironment& env) {
             installAddon(env, "<operators/>");
             QFile::remove(env.userFile("Addons/Bad.praddon"));
             ASSERT_TRUE(testsupport::MakeSparseFile(env.userFile("Addons/Bad.praddon"), 3LL << 30));
         },
         " Addon '' rejected"},
        {"a user preset of 3 GiB",
         [](const ProgramEnvironment& env) {
             QDir().mkpath(env.userFile(""));
             ASSERT_TRUE(testsupport::MakeSparseFile(env.userFile("quorvelpp_vu_000000.ini"), 3LL << 30));
         },
         "quorvelpp_vu_000000.ini: no regular file of at most 16777216 bytes, refused"},
        {"a user preset linked to a FIFO",
         [](const ProgramEnvironment& env) {
             QDir().mkpath(env.userFile(""));
             ASSERT_TRUE(testsupport::MakeFifo(env.userFile("pipe")));
             ASSERT_TRUE(QFile::link(env.userFile("pipe"), env.userFile("quorvelpp_vu_000000.ini")));
         },
         nullptr},
        {"rawdev.ini as a FIFO",
         [](const ProgramEnvironment& env) {
             QDir().mkpath(env.userFile(""));
             ASSERT_TRUE(testsupport::MakeFifo(env.userFile("rawdev.ini")));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnvironment env;
        c.prepare(env);
        RunningProgram program(kHostileStartProgram, {}, env);
        ASSERT_TRUE(program.waitForStarted()) << program.output().toStdString();
        const QString log = ReadFile(env.userFile("startup.log"));
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
        // The window is shown once the splash has gone; the program lives on.
        QThread::msleep(3000);
        EXPECT_EQ(::kill(pid_t(program.processId()), 0), 0);
    }
}

TEST(HostileStart, ConnectionsHeldOpenOnTheInstanceChannelLeaveLaterStartsArriving)
{
    // Room for the connections this test holds, above the common limit an
    // ordinary user's session starts with.
    testsupport::DescriptorLimit room(4096);
    ASSERT_TRUE(room.active()) << "the hard limit of descriptors is below 4096";
    ProgramEnvironment env;
    std::unique_ptr<RunningProgram> first;
    {
        // The common limit; this test itself needs more than it.
        testsupport::DescriptorLimit limit(1024);
        ASSERT_TRUE(limit.active());
        first = std::make_unique<RunningProgram>(kHostileStartProgram, QStringList{}, env);
    }
    ASSERT_TRUE(first->waitForStarted()) << first->output().toStdString();
    const QByteArray channel = InstanceChannel(env);
    ASSERT_FALSE(channel.isEmpty());

    // 1,100 connections that never send anything and stay open.
    const std::vector<int> held = HoldConnections(channel, 1100);
    EXPECT_FALSE(held.empty());
    QThread::msleep(2000);

    // The later start hands its file over and ends, instead of becoming a
    // second instance on the same user folder.
    const QString photo = env.root() + "/photo.jpg";
    RunningProgram second(kHostileStartProgram, {photo}, env);
    const bool ended = second.endsWithin(30000);
    EXPECT_TRUE(ended) << second.output().toStdString();
    if (ended) {
        EXPECT_TRUE(first->waitForOutput("\nMessage received: " + photo + "\n")) << first->output().toStdString();
    }
    EXPECT_EQ(::kill(pid_t(first->processId()), 0), 0);
    CloseConnections(held);
}

// A first instance allowed only 64 descriptors: 100 silent connections take
// no more than a share of them, so a later start still arrives and the video
// it hands over loads (ffprobe and ffmpeg pipes, threads) without the
// program running out of descriptors.
TEST(HostileStart, UnderALowDescriptorLimitSilentConnectionsLeaveRoomForTheProgramsOwnWork)
{
    ProgramEnvironment env;
    const QString clip = env.root() + "/clip.mp4";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-t", "1",
                            "-c:v", "libx264", "-x264-params", videotest::kMachineIndependentX264Params,
                            "-pix_fmt", "yuv420p", clip});
    ASSERT_TRUE(ffmpeg.waitForFinished(kProcessTimeoutMs) && ffmpeg.exitCode() == 0);
    std::unique_ptr<RunningProgram> first;
    {
        testsupport::DescriptorLimit limit(64);
        ASSERT_TRUE(limit.active());
        first = std::make_unique<RunningProgram>(kHostileStartProgram, QStringList{}, env);
    }
    ASSERT_TRUE(first->waitForStarted()) << first->output().toStdString();
    const QByteArray channel = InstanceChannel(env);
    ASSERT_FALSE(channel.isEmpty());
    const std::vector<int> held = HoldConnections(channel, 100);
    QThread::msleep(2000);

    RunningProgram second(kHostileStartProgram, {clip}, env);
    const bool ended = second.endsWithin(30000);
    EXPECT_TRUE(ended) << second.output().toStdString();
    EXPECT_TRUE(first->waitForOutput("Video loaded: 1 - Path: " + clip)) << first->output().toStdString();
    QThread::msleep(2000);
    EXPECT_EQ(::kill(pid_t(first->processId()), 0), 0);
    EXPECT_FALSE(first->output().contains("Too many open files")) << first->output().toStdString();
    CloseConnections(held);
}

// Each settings file of the user folder as a sparse file of 3 GiB: read as
// empty, the window comes and the program lives on.
TEST(HostileStart, SettingsFilesOfGigabytesReadAsEmpty)
{
    // Logged once the shown window has taken its start argument.
    const QString windowShown = "HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: ";
    const char* const files[] = {"starttime.ini",      "options.ini",     "window.ini",  "language.ini",
                                 "stylecode.ini",      "lastsaveformat.ini", "welcome.ini", "statistic.ini",
                                 "batchsaveformat.ini", "selectedexternal.ini"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        ProgramEnvironment env;
        QDir().mkpath(env.userFile(""));
        ASSERT_TRUE(testsupport::MakeSparseFile(env.userFile(name), 3LL << 30));
        RunningProgram program(kHostileStartProgram, {}, env);
        ASSERT_TRUE(program.waitForOutput(windowShown)) << program.output().toStdString();
        EXPECT_FALSE(program.endsWithin(1000)) << program.output().toStdString();
        // Left in place unless the start wrote the file anew.
        EXPECT_TRUE(QFileInfo(env.userFile(name)).isFile());
    }
}
