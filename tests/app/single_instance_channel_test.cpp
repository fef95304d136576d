// The channel between the first instance and later starts, both ends in this
// process: a later start runs in a thread of its own, as it would in a process
// of its own, while the first instance's event loop runs here.

#include "app/single_instance_channel.h"
#include "tests/app/instance_channel_connections.h"
#include "tests/support/hostile_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString kId = "QUORVEL_TEST_CHANNEL";

using HandOver = SingleInstanceChannel::EHandOver;
constexpr HandOver kTaken = SingleInstanceChannel::eTAKEN;

// A later start: finds the first instance and hands it the message.
std::future<HandOver> StartLater(const QString& message, int answerWaitMs = 10000)
{
    return std::async(std::launch::async, [message, answerWaitMs] {
        SingleInstanceChannel later(kId, nullptr, answerWaitMs);
        return later.isRunning() ? later.sendMessage(message) : SingleInstanceChannel::eNOT_HANDED_OVER;
    });
}

// Its result; meanwhile this thread's event loop runs unless the first
// instance is to hang.
HandOver Finished(std::future<HandOver>& start, bool serve = true)
{
    while (start.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        if (serve)
            QCoreApplication::processEvents();
    }
    return start.get();
}

QStringList ReceivedMessages(QSignalSpy& spy, int count)
{
    while (spy.count() < count)
        if (!spy.wait(10000))
            break;
    QStringList messages;
    for (const QList<QVariant>& arguments : spy)
        messages << arguments.at(0).toString();
    return messages;
}

TEST(SingleInstanceChannel, TheFirstListensALaterStartFindsIt)
{
    SingleInstanceChannel first(kId);
    EXPECT_TRUE(first.isListening());
    EXPECT_FALSE(first.isRunning());
    EXPECT_EQ(first.sendMessage("nobody listens"), SingleInstanceChannel::eNOT_HANDED_OVER);

    SingleInstanceChannel second(kId);
    EXPECT_TRUE(second.isRunning());
    EXPECT_FALSE(second.isListening());
}

// Whole, up to the capacity, and letters of several bytes too; a message
// longer than that is not sent at all, never cut.
TEST(SingleInstanceChannel, MessagesArriveWholeUpToTheCapacityAndLongerOnesNotAtAll)
{
    const QString nonLatin = QString::fromUtf8("Bild ä ö ü ß 東京 ☀.png");
    const int capacity = SingleInstanceChannel::kMessageCapacity;
    // Three bytes a letter, the last of them across the old limit of 4,095.
    const QString wide = QString(1365, QChar(0x6771)) + "x";
    const QString full = QString(capacity - 3, 'x') + QChar(0x6771);
    const QString sent[] = {"a b", "", nonLatin, QString(5000, 'x'), wide, full};
    SingleInstanceChannel first(kId);
    for (const QString& message : sent) {
        QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
        std::future<HandOver> start = StartLater(message);
        ASSERT_EQ(Finished(start), kTaken);
        EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{message}) << message.left(20).toStdString();
    }

    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    std::future<HandOver> tooLong = StartLater(QString(capacity - 2, 'x') + QChar(0x6771));
    EXPECT_EQ(Finished(tooLong), SingleInstanceChannel::eTOO_LONG);
    std::future<HandOver> next = StartLater("next");
    ASSERT_EQ(Finished(next), kTaken);
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"next"});
}

TEST(SingleInstanceChannel, TwoQuickStartsBothArrive)
{
    SingleInstanceChannel first(kId);
    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    std::future<HandOver> one = StartLater("one.jpg");
    std::future<HandOver> two = StartLater("two.jpg");
    EXPECT_EQ(Finished(one), kTaken);
    EXPECT_EQ(Finished(two), kTaken);
    QStringList received = ReceivedMessages(spy, 2);
    received.sort();
    EXPECT_EQ(received, (QStringList{"one.jpg", "two.jpg"}));

    // One after the other, they arrive in order.
    spy.clear();
    for (const char* name : {"three.jpg", "four.jpg"}) {
        std::future<HandOver> start = StartLater(name);
        EXPECT_EQ(Finished(start), kTaken);
    }
    EXPECT_EQ(ReceivedMessages(spy, 2), (QStringList{"three.jpg", "four.jpg"}));
}

TEST(SingleInstanceChannel, AStartThatOnlyLooksSendsNothing)
{
    SingleInstanceChannel first(kId);
    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    std::async(std::launch::async, [] { SingleInstanceChannel lookingOnly(kId); }).get();
    std::future<HandOver> start = StartLater("after");
    ASSERT_EQ(Finished(start), kTaken);
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"after"});
    EXPECT_EQ(spy.count(), 1);
}

TEST(SingleInstanceChannel, AConnectionThatClosesWhileItsMessageIsHandledIsLeftAlone)
{
    SingleInstanceChannel first(kId);
    QStringList handled;
    // A load runs nested event loops: meanwhile the later start closes its
    // connection and the channel lets the socket go.
    QObject::connect(&first, &SingleInstanceChannel::messageAvailable, [&handled](const QString& message) {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 300) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        handled << message;
    });
    for (const char* name : {"photo.png", "next.png"}) {
        std::future<HandOver> start = StartLater(name);
        EXPECT_EQ(Finished(start), kTaken);
        QElapsedTimer waited;
        waited.start();
        while (!handled.contains(name) && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
    }
    EXPECT_EQ(handled, (QStringList{"photo.png", "next.png"}));
}

TEST(SingleInstanceChannel, AMessageHandedToAFirstThatDoesNotAnswerArrivesOnceItRuns)
{
    // Its socket takes connections and bytes, but its event loop does not
    // run for now: the message is in its connection, the start says that it
    // is busy.
    SingleInstanceChannel hanging(kId);
    ASSERT_TRUE(hanging.isListening());
    QSignalSpy spy(&hanging, &SingleInstanceChannel::messageAvailable);
    std::future<HandOver> start = StartLater("late.jpg", 300);
    EXPECT_EQ(Finished(start, false), SingleInstanceChannel::eHANDED_OVER_BUSY);

    // Once it runs again it takes the message whose start has ended, and
    // serves later starts as before.
    std::future<HandOver> next = StartLater("next.jpg");
    EXPECT_EQ(Finished(next), kTaken);
    EXPECT_EQ(ReceivedMessages(spy, 2), (QStringList{"late.jpg", "next.jpg"}));
}

TEST(SingleInstanceChannel, ASocketLeftByAKilledInstanceIsTakenOver)
{
    // A bound socket file that nobody listens on, as a killed process leaves it.
    const QByteArray path = QFile::encodeName(SingleInstanceChannel::socketPath(kId));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const ChannelAddress address(path);
    ASSERT_EQ(::bind(fd, address.get(), address.size()), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstanceChannel next(kId);
    EXPECT_FALSE(next.isRunning());
    EXPECT_TRUE(next.isListening());

    QSignalSpy spy(&next, &SingleInstanceChannel::messageAvailable);
    std::future<HandOver> later = StartLater("c");
    ASSERT_EQ(Finished(later), kTaken);
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"c"});
}

TEST(SingleInstanceChannel, TheConnectionsKeptAreAShareOfTheDescriptorLimit)
{
    EXPECT_EQ(SingleInstanceChannel::OpenConnectionsAllowed(64), 4);
    EXPECT_EQ(SingleInstanceChannel::OpenConnectionsAllowed(20), 2);
    EXPECT_EQ(SingleInstanceChannel::OpenConnectionsAllowed(1024), 64);
    EXPECT_EQ(SingleInstanceChannel::OpenConnectionsAllowed(1u << 20), 64);

    // Made under a limit of 64, the first instance keeps four silent
    // connections open, whatever the limit is later; a start still arrives.
    std::unique_ptr<SingleInstanceChannel> first;
    {
        testsupport::DescriptorLimit limit(64);
        ASSERT_TRUE(limit.active());
        first = std::make_unique<SingleInstanceChannel>(kId);
    }
    ASSERT_TRUE(first->isListening());
    const QByteArray path = QFile::encodeName(SingleInstanceChannel::socketPath(kId));
    std::vector<int> held;
    for (int i = 0; i < 20; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        const ChannelAddress address(path);
        ASSERT_EQ(::connect(fd, address.get(), address.size()), 0);
        held.push_back(fd);
        QCoreApplication::processEvents();
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents();
    // A connection the first instance let go reads as ended.
    int open = 0;
    for (int fd : held) {
        char byte = 0;
        if (::recv(fd, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN)
            ++open;
    }
    EXPECT_EQ(open, 4);

    QSignalSpy spy(first.get(), &SingleInstanceChannel::messageAvailable);
    std::future<HandOver> later = StartLater("after the silent ones");
    EXPECT_EQ(Finished(later), kTaken);
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"after the silent ones"});
    for (int fd : held)
        ::close(fd);
}

// A start whose connection is the oldest when the first instance makes room
// has written its whole message: the first takes it before it lets the
// connection go, and answers it.
TEST(SingleInstanceChannel, AMessageInAConnectionDroppedForRoomStillArrives)
{
    std::unique_ptr<SingleInstanceChannel> first;
    {
        testsupport::DescriptorLimit limit(64);
        ASSERT_TRUE(limit.active());
        first = std::make_unique<SingleInstanceChannel>(kId);
    }
    QSignalSpy spy(first.get(), &SingleInstanceChannel::messageAvailable);
    const QByteArray path = QFile::encodeName(SingleInstanceChannel::socketPath(kId));
    const auto connectOne = [&path] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const ChannelAddress address(path);
        EXPECT_EQ(::connect(fd, address.get(), address.size()), 0);
        return fd;
    };
    const auto settle = [] {
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 200)
            QCoreApplication::processEvents();
    };
    // The writer first, then silent ones up to the four kept.
    const int writer = connectOne();
    std::vector<int> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(connectOne());
    settle();
    // Its message lands while the first is not looking, and the next
    // connection asks for room.
    const QByteArray message("1written.jpg", 13);
    ASSERT_EQ(::send(writer, message.constData(), size_t(message.size()), 0), message.size());
    held.push_back(connectOne());
    settle();

    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"written.jpg"});
    char answer = 0;
    EXPECT_EQ(::recv(writer, &answer, 1, MSG_DONTWAIT), 1);
    EXPECT_EQ(answer, '1');
    ::close(writer);
    for (int fd : held)
        ::close(fd);
}

}  // namespace
