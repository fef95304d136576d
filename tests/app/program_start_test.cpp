// The program started as a process: install runs, the family registration,
// the start-up log of the first instance, second starts and a killed first
// instance.

#include "tests/app/instance_channel_connections.h"
#include "tests/app/program_process.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

// True when the lines appear in the text in this order.
bool HasLinesInOrder(const QString& text, const QStringList& lines)
{
    qsizetype from = 0;
    for (const QString& line : lines) {
        const qsizetype at = text.indexOf(line, from);
        if (at < 0) {
            ADD_FAILURE() << "missing or out of order: " << line.toStdString();
            return false;
        }
        from = at + line.size();
    }
    return true;
}

struct InstallCase {
    QStringList arguments;
    QString locale;  // empty: none written
};

void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.arguments.join(' ').toStdString(); }

class InstallRun : public testing::TestWithParam<InstallCase> {};

TEST_P(InstallRun, StoresOnlyAKnownLanguageSwitchAndExits)
{
    ProgramEnvironment env;
    const FinishedRun run = RunToEnd(kProgram, GetParam().arguments, env);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(env.userFile("startup.log")));
    QSettings language(env.userFile("language.ini"), QSettings::IniFormat);
    EXPECT_EQ(language.value("locale").toString(), GetParam().locale);
    EXPECT_TRUE(QFileInfo::exists(env.home() + "/KaltrinData/Quorvel 1.ini"));
}

INSTANTIATE_TEST_SUITE_P(Switches, InstallRun,
                         testing::Values(InstallCase{{"-InitializeAndExit", "-Lang_FR"}, "fr_FR"},
                                         InstallCase{{"-InitializeAndExit", "-Lang_DE"}, "de_DE"},
                                         InstallCase{{"-InitializeAndExit", "-Lang_EN"}, "en_GB"},
                                         InstallCase{{"-InitializeAndExit", "-Lang_XX"}, ""},
                                         InstallCase{{"-InitializeAndExit", "-lang_fr"}, ""},
                                         InstallCase{{"-InitializeAndExit"}, ""}),
                         [](const testing::TestParamInfo<InstallCase>& info) { return "case" + std::to_string(info.index); });

TEST(FamilyRegistration, NamesTheExecutableAndVersionAndKeepsForeignKeys)
{
    ProgramEnvironment env;
    const QString file = env.home() + "/KaltrinData/Quorvel 1.ini";
    QSettings(file, QSettings::IniFormat).setValue("Sibling", "kept");

    ASSERT_EQ(RunToEnd(kProgram, {"-InitializeAndExit"}, env).exitCode, 0);

    QSettings registration(file, QSettings::IniFormat);
    const QFileInfo executable(kProgram);
    EXPECT_EQ(registration.value("Path").toString(), executable.absolutePath());
    EXPECT_EQ(registration.value("Display_Name").toString(), "quorvel");
    EXPECT_EQ(registration.value("Application").toString(), executable.absoluteFilePath());
    EXPECT_EQ(registration.value("Version_Family").toInt(), 16);
    EXPECT_EQ(registration.value("Version_Version").toInt(), 2);
    EXPECT_EQ(registration.value("Version_Major").toInt(), 1);
    EXPECT_EQ(registration.value("Version_Minor").toInt(), 16);
    EXPECT_EQ(registration.value("Version_Build").toInt(), 3734);
    EXPECT_EQ(registration.value("Sibling").toString(), "kept");
}

TEST(FirstInstance, LogsTheStartOnAMachineWithoutGpu)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_AT.UTF-8");
    RunningProgram first(kProgram, {}, env);
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();

    const QString log = ReadFile(env.userFile("startup.log"));
    EXPECT_TRUE(HasLinesInOrder(log, {"Programm-ID: QUORVEL_1_2_", "Programm-Version: 1.16.3734\n",
                                      "Selected Locale: de_DE\n", "Setting Screen Resolution: 1920 x 1080\n",
                                      "Checking availability of calculation methods\n", "OpenCLCheck.exe = 0\n",
                                      "siErrorFlag: -1\n", "OpenCL init failed\n",
                                      "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n",
                                      "OpenCL initialisation finished\n", "Argc: 1 Argv: \n", "Starting...\n"}))
        << log.toStdString();
    EXPECT_FALSE(log.contains("Startup-Time"));
    EXPECT_EQ(QSettings(env.userFile("language.ini"), QSettings::IniFormat).value("locale").toString(), "de_DE");
}

// The whole program on an empty "language.ini": the system's language, as on
// a first start, and the file stays as it was until the user picks one.
TEST(FirstInstance, AnEmptyLanguageFileGivesTheSystemsLanguageAndStaysEmpty)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_AT.UTF-8");
    QDir().mkpath(env.userFile(""));
    QFile stored(env.userFile("language.ini"));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    stored.close();
    RunningProgram program(kProgram, {}, env);
    ASSERT_TRUE(program.waitForOutput("HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: "))
        << program.output().toStdString();
    EXPECT_TRUE(ReadFile(env.userFile("startup.log")).contains("Selected Locale: de_DE\n"));
    program.kill();
    EXPECT_EQ(QFileInfo(env.userFile("language.ini")).size(), 0);
}

TEST(SecondStart, HandsItsCommandLineToTheFirstAndEnds)
{
    ProgramEnvironment env;
    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {}, env);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();

    // Relative names are the later start's own folder's; two that are no
    // pictures are quoted, each whole.
    const FinishedRun second = RunToEnd(kProgram, {"a", "b"}, env, env.root());
    EXPECT_EQ(second.exitCode, 0);
    const QString joined = "\"" + env.root() + "/a\" \"" + env.root() + "/b\"";
    const QString log = ReadFile(env.userFile("startup.log"));
    EXPECT_TRUE(HasLinesInOrder(log, {"Programm-Version: 1.16.3734\n", "Application already running: terminating\n",
                                      "SendMessage: " + joined + "\n"}))
        << log.toStdString();
    EXPECT_FALSE(log.contains("Selected Locale"));
    EXPECT_TRUE(first.waitForOutput("\nMessage received: " + joined + "\n")) << first.output().toStdString();
    // They name no file: the later start waits until that warning is answered.
    first.tell("answer " + joined);

    // A message longer than the 4,095 bytes the channel once held arrives
    // whole.
    const QString longName = env.root() + "/" + QString(5000, 'x');
    ASSERT_EQ(RunToEnd(kProgram, {longName}, env).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("\nMessage received: " + longName + "\n")) << first.output().toStdString();
}

TEST(SecondStart, RightAfterTheFirstStillArrives)
{
    ProgramEnvironment env;
    RunningProgram first(kProgram, {}, env);
    // The first listens long before its window exists to take messages.
    QElapsedTimer waited;
    waited.start();
    while (QDir(env.channelFolder()).entryList({"QUORVEL_1_2_*"}, QDir::System).isEmpty() &&
           waited.elapsed() < kProcessTimeoutMs)
        QThread::msleep(5);

    const FinishedRun second = RunToEnd(kProgram, {env.root() + "/b.png"}, env);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("\nMessage received: " + env.root() + "/b.png\n")) << first.output().toStdString();
}

// What a later start says and its exit code match what the first instance
// does with its message: given to a stopped first, the message is in its
// connection, the start says that the busy program has it and ends with 0,
// and the file arrives once the first runs again; a start that cannot reach
// the first (stopped, its queue of connections full) opens a window of its
// own and says so, and nothing arrives.
TEST(SecondStart, WhatItSaysMatchesWhatAStoppedFirstDoes)
{
    ProgramEnvironment env;
    RunningProgram first(kProgram, {}, env);
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    const pid_t firstId = pid_t(first.processId());

    ASSERT_EQ(::kill(firstId, SIGSTOP), 0);
    const QString handedName = env.root() + "/c.png";
    const FinishedRun handed = RunToEnd(kProgram, {handedName}, env);
    EXPECT_EQ(handed.exitCode, 0);
    EXPECT_TRUE(handed.errors.contains("Handed over; the running program is busy")) << handed.errors.toStdString();
    EXPECT_TRUE(ReadFile(env.userFile("startup.log")).contains("SendMessage: handed over, the running instance is busy"));
    ASSERT_EQ(::kill(firstId, SIGCONT), 0);
    EXPECT_TRUE(first.waitForOutput("\nMessage received: " + handedName + "\n")) << first.output().toStdString();

    ASSERT_EQ(::kill(firstId, SIGSTOP), 0);
    const std::vector<int> held = HoldConnections(InstanceChannel(env), 2000, true);
    EXPECT_FALSE(held.empty());
    const QString lostName = env.root() + "/d.png";
    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram lost(kProgram, {lostName}, env);
    env.unset("LD_PRELOAD");
    EXPECT_TRUE(lost.waitForOutput("BoxHand shown: Warning|Quorvel is already running but cannot be reached."))
        << lost.output().toStdString();
    EXPECT_FALSE(lost.endsWithin(0));
    lost.kill();
    ASSERT_EQ(::kill(firstId, SIGCONT), 0);
    CloseConnections(held);
    EXPECT_FALSE(first.waitForOutput("\nMessage received: " + lostName + "\n", 1, 5000))
        << first.output().toStdString();
    EXPECT_EQ(::kill(firstId, 0), 0);
}

TEST(SecondStart, AfterTheFirstWasKilledIsAFirstInstance)
{
    ProgramEnvironment env;
    {
        RunningProgram killed(kProgram, {}, env);
        ASSERT_TRUE(killed.waitForStarted()) << killed.output().toStdString();
        killed.kill();
    }
    ASSERT_FALSE(QDir(env.channelFolder()).entryList({"QUORVEL_1_2_*"}, QDir::System).isEmpty())
        << "the killed instance should leave its socket behind";

    RunningProgram next(kProgram, {env.root() + "/a"}, env);
    ASSERT_TRUE(next.waitForStarted()) << next.output().toStdString();
    const QString log = ReadFile(env.userFile("startup.log"));
    EXPECT_FALSE(log.contains("Application already running"));
    EXPECT_TRUE(log.contains("Argc: 2 Argv: " + env.root() + "/a\n")) << log.toStdString();
}

TEST(SecondStart, WhileTheStartsFailureNoticeWaitsIsNamedInTheProgressWindow)
{
    ProgramEnvironment env;
    const QString bad = env.root() + "/bad.png";
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    RunningProgram first(kProgram, {bad}, env);
    ASSERT_TRUE(first.waitForOutput("Command Line Load:" + bad)) << first.output().toStdString();
    // The load's notice of the bad file now waits for the user's continue.
    QThread::msleep(1500);

    const QString photo = env.root() + "/photo.png";
    EXPECT_EQ(RunToEnd(kProgram, {photo}, env).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("HDRProgressWindow::NoteWaitingStart() -> " + photo))
        << first.output().toStdString();
    EXPECT_FALSE(first.output().contains("Message received: " + photo));
}

struct ProbeCase {
    QString probeScript;  // empty: no probe beside the program
    QString logged;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.logged.trimmed().toStdString(); }

class OpenCLProbe : public testing::TestWithParam<ProbeCase> {};

TEST_P(OpenCLProbe, AFailedProbeLeavesTheCpuForced)
{
    ProgramEnvironment env;
    // The probe is found beside the executable, so the program runs from a
    // folder of its own.
    const QString folder = env.root() + "/program";
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(kProgram, folder + "/quorvel"));
    // Without a system preset the program would stop at its critical box.
    QDir().mkpath(folder + "/settings");
    const QString presets = QString(QUORVEL_PROGRAM_DIR) + "/settings/";
    for (const QString& name : QDir(presets).entryList({"quorvelpp_v2_*.ini"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(presets + name, folder + "/settings/" + name));
    if (!GetParam().probeScript.isEmpty()) {
        QFile probe(folder + "/OpenCLCheck");
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
        probe.write(GetParam().probeScript.toUtf8());
        probe.close();
        probe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    RunningProgram program(folder + "/quorvel", {}, env);
    ASSERT_TRUE(program.waitForStarted()) << program.output().toStdString();
    const QString log = ReadFile(env.userFile("startup.log"));
    EXPECT_TRUE(HasLinesInOrder(log, {GetParam().logged, "siErrorFlag: -1\n", "OpenCL init failed\n",
                                      "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"}))
        << log.toStdString();
    EXPECT_FALSE(log.contains("setMaxMemAllocSize finished"));
}

INSTANTIATE_TEST_SUITE_P(Results, OpenCLProbe,
                         testing::Values(ProbeCase{"#!/bin/sh\nexit 1\n", "OpenCLCheck.exe = 1\n"},
                                         ProbeCase{"", "OpenCLCheck.exe = -2\n"}),
                         [](const testing::TestParamInfo<ProbeCase>& info) {
                             return info.param.probeScript.isEmpty() ? "missing" : "exitsWithOne";
                         });

}  // namespace
