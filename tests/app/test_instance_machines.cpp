// A home shared by several machines (a network file system): each machine
// has a channel of its own in the same folder, and a start never takes or
// removes another's. A start that finds the lock held but cannot reach
// whoever holds it opens a window of its own, without the channel.

#include "app/program_identity.h"
#include "app/single_instance_channel.h"
#include "tests/app/instance_channel_connections.h"
#include "tests/app/program_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A socket listening at name in the channel folder, as another machine's
// first instance leaves it there (its lock is invisible from here); its
// descriptor.
int machinesListenAt(const ProgramEnvironment& env, const QString& name)
{
    const ChannelAddress address(QFile::encodeName(env.channelFolder() + "/" + name));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, address.get(), address.size()) != 0 || ::listen(fd, 8) != 0)
        return -1;
    QFile lock(env.channelFolder() + "/" + name + ".lock");
    return lock.open(QIODevice::WriteOnly) ? fd : -1;
}

// What stands at name in the channel folder; 0: nothing.
ino_t machinesInode(const ProgramEnvironment& env, const QString& name)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(env.channelFolder() + "/" + name).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST(InstanceMachines, ALockHeldWithNothingListeningLetsTheStartOpenAWindowOfItsOwn)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_DE.UTF-8");
    ASSERT_TRUE(QDir().mkpath(env.channelFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(env.home() + "/.cache/quorvel").constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(env.channelFolder()).constData(), 0700), 0);
    // Held by this process, which listens nowhere.
    const QString name = SingleInstanceChannel::channelName(ProgramId());
    const int lock = ::open(QFile::encodeName(env.channelFolder() + "/" + name + ".lock").constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    const QString picture = env.root() + "/good.png";
    ASSERT_TRUE(WriteStartPicture(picture, Qt::darkCyan));
    const QString shown = "BoxHand shown: Warnung|Quorvel läuft bereits, ist aber nicht zu erreichen. Dieser und "
                          "weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.  " +
                          env.channelFolder() + "/" + name +
                          ": eine laufende Instanz hält die Sperre, ist aber nicht zu erreichen\n";
    env.set("LD_PRELOAD", kBoxHand);
    QElapsedTimer waited;
    waited.start();
    RunningProgram start(kProgram, {picture}, env);
    ASSERT_TRUE(start.waitForOutput(shown)) << start.output().toStdString();
    EXPECT_LT(waited.elapsed(), 15000);
    start.tell("answer nicht zu erreichen");
    EXPECT_TRUE(start.waitForOutput("Load: " + picture + "\n")) << start.output().toStdString();
    EXPECT_FALSE(start.endsWithin(1000)) << start.output().toStdString();
    EXPECT_EQ(start.output().count("BoxHand shown: "), 1) << start.output().toStdString();
    // The channel stays whoever's holds the lock: nothing was made at its name.
    EXPECT_FALSE(QFile::exists(env.channelFolder() + "/" + name));
    ::close(lock);
}

TEST(InstanceMachines, AnotherMachinesChannelStaysAndThisMachinesStartsFindEachOther)
{
    ProgramEnvironment env;
    ASSERT_TRUE(QDir().mkpath(env.channelFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(env.home() + "/.cache/quorvel").constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(env.channelFolder()).constData(), 0700), 0);
    // Another machine's first instances: under the name every machine once
    // used, and under a name of another machine's.
    const QStringList others = {ProgramId(), ProgramId() + "-0a1b2c3d-0000-4000-8000-0123456789ab"};
    std::vector<int> listeners;
    std::vector<ino_t> sockets;
    for (const QString& other : others) {
        listeners.push_back(machinesListenAt(env, other));
        ASSERT_GE(listeners.back(), 0) << other.toStdString();
        sockets.push_back(machinesInode(env, other));
    }

    RunningProgram first(kProgram, {}, env);
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    const QString name = env.root() + "/a.png";
    const FinishedRun later = RunToEnd(kProgram, {name}, env);
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    EXPECT_TRUE(first.waitForOutput("\nMessage received: " + name + "\n")) << first.output().toStdString();

    for (size_t n = 0; n < listeners.size(); ++n) {
        SCOPED_TRACE(others[int(n)].toStdString());
        EXPECT_EQ(machinesInode(env, others[int(n)]), sockets[n]) << "another machine's socket went";
        EXPECT_EQ(::accept(listeners[n], nullptr, nullptr), -1) << "another machine's channel got a start";
        ::close(listeners[n]);
    }
}

}  // namespace
