// A first instance that takes no connection for a moment (still starting,
// its queue of connections filled by a client that sends nothing): a later
// start waits for it and hands over, and never runs as a second instance.

#include "app/single_instance_channel.h"
#include "tests/app/instance_channel_connections.h"
#include "tests/app/program_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

// Both ends in this process: a later start finds the first by the lock it
// holds; when nothing answers on its socket, the start runs without the
// channel and leaves it to the first.
TEST(InstanceBusy, AFirstInstanceThatCannotBeReachedIsLeftAlone)
{
    const QString id = "QUORVEL_TEST_BUSY_CHANNEL";
    SingleInstanceChannel first(id);
    ASSERT_TRUE(first.isListening());
    ASSERT_TRUE(QFile::remove(SingleInstanceChannel::socketPath(id)));

    SingleInstanceChannel later(id, nullptr, 300);
    EXPECT_FALSE(later.isRunning());
    EXPECT_FALSE(later.isUsable());
    EXPECT_TRUE(later.isFirstUnreachable());
    EXPECT_FALSE(later.isListening());
    EXPECT_EQ(later.sendMessage("lost.jpg"), SingleInstanceChannel::eNOT_HANDED_OVER);
    EXPECT_FALSE(QFile::exists(SingleInstanceChannel::socketPath(id)));
    EXPECT_TRUE(first.isListening());
}

TEST(InstanceBusy, ALaterStartWaitsForAFirstThatTakesNoConnectionAndNeverRunsBesideIt)
{
    ProgramEnvironment env;
    RunningProgram first(kProgram, {}, env);
    QElapsedTimer waited;
    waited.start();
    const QRegularExpression socketName("^QUORVEL_1_2_[^.]*$");
    while (QDir(env.channelFolder()).entryList(QDir::System).filter(socketName).isEmpty() &&
           waited.elapsed() < kProcessTimeoutMs)
        QThread::msleep(5);
    // Held right where it has begun to listen, the first is still starting.
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGSTOP), 0);
    const QByteArray channel = InstanceChannel(env);
    ASSERT_FALSE(channel.isEmpty());
    const std::vector<int> held = HoldConnections(channel, 2000, true);
    EXPECT_FALSE(held.empty());

    const QString photo = env.root() + "/photo.jpg";
    RunningProgram second(kProgram, {photo}, env);
    // Longer than a start waits for a connection at a time, shorter than it
    // tries to reach the first.
    QThread::msleep(1000);
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGCONT), 0);

    // It hands over, or, when the first takes longer than it waits, says
    // that it could not, and then nothing arrives; either way it ends
    // without a window of its own.
    const bool ended = second.endsWithin(60000);
    EXPECT_TRUE(ended) << second.output().toStdString();
    EXPECT_FALSE(second.output().contains("Startup-Time")) << second.output().toStdString();
    if (second.exitCode() == 0) {
        EXPECT_TRUE(first.waitForOutput("\nMessage received: " + photo + "\n")) << first.output().toStdString();
    } else {
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_FALSE(first.waitForOutput("\nMessage received: " + photo + "\n", 1, 5000))
            << first.output().toStdString();
    }
    // The first still holds the one channel.
    EXPECT_FALSE(InstanceChannel(env).isEmpty());
    EXPECT_EQ(::kill(pid_t(first.processId()), 0), 0);
    CloseConnections(held);
}

}  // namespace
