// The channel between the first instance and later starts, both ends in this
// process: a later start runs in a thread of its own, as it would in a process
// of its own, while the first instance's event loop runs here.

#include "app/single_instance_channel.h"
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

// A later start: finds the first instance and hands it the message.
std::future<bool> StartLater(const QString& message, int answerWaitMs = 10000)
{
    return std::async(std::launch::async, [message, answerWaitMs] {
        SingleInstanceChannel later(kId, nullptr, answerWaitMs);
        return later.isRunning() && later.sendMessage(message);
    });
}

// Its result; meanwhile this thread's event loop runs unless the first
// instance is to hang.
bool Finished(std::future<bool>& start, bool serve = true)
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
    EXPECT_FALSE(first.sendMessage("nobody listens"));

    SingleInstanceChannel second(kId);
    EXPECT_TRUE(second.isRunning());
    EXPECT_FALSE(second.isListening());
}

TEST(SingleInstanceChannel, MessagesArriveWholeUpToTheCapacity)
{
    const QString nonLatin = QString::fromUtf8("Bild ä ö ü ß 東京 ☀.png");
    const struct {
        QString sent;
        QString received;
    } cases[] = {
        {"a b", "a b"},
        {"", ""},
        {nonLatin, nonLatin},
        {QString(4095, 'x'), QString(4095, 'x')},
        {QString(5000, 'x'), QString(4095, 'x')},
    };
    SingleInstanceChannel first(kId);
    for (const auto& c : cases) {
        QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
        std::future<bool> start = StartLater(c.sent);
        ASSERT_TRUE(Finished(start));
        EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{c.received}) << c.sent.left(20).toStdString();
    }
}

TEST(SingleInstanceChannel, TwoQuickStartsBothArrive)
{
    SingleInstanceChannel first(kId);
    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    std::future<bool> one = StartLater("one.jpg");
    std::future<bool> two = StartLater("two.jpg");
    EXPECT_TRUE(Finished(one));
    EXPECT_TRUE(Finished(two));
    QStringList received = ReceivedMessages(spy, 2);
    received.sort();
    EXPECT_EQ(received, (QStringList{"one.jpg", "two.jpg"}));

    // One after the other, they arrive in order.
    spy.clear();
    for (const char* name : {"three.jpg", "four.jpg"}) {
        std::future<bool> start = StartLater(name);
        EXPECT_TRUE(Finished(start));
    }
    EXPECT_EQ(ReceivedMessages(spy, 2), (QStringList{"three.jpg", "four.jpg"}));
}

TEST(SingleInstanceChannel, AStartThatOnlyLooksSendsNothing)
{
    SingleInstanceChannel first(kId);
    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    std::async(std::launch::async, [] { SingleInstanceChannel lookingOnly(kId); }).get();
    std::future<bool> start = StartLater("after");
    ASSERT_TRUE(Finished(start));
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
        std::future<bool> start = StartLater(name);
        EXPECT_TRUE(Finished(start));
        QElapsedTimer waited;
        waited.start();
        while (!handled.contains(name) && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
    }
    EXPECT_EQ(handled, (QStringList{"photo.png", "next.png"}));
}

TEST(SingleInstanceChannel, AFirstInstanceThatDoesNotAnswerHasNotTakenTheMessage)
{
    // Its socket takes connections and bytes, but its event loop never runs:
    // the kernel holds the message, nobody reads it.
    SingleInstanceChannel hanging(kId);
    ASSERT_TRUE(hanging.isListening());
    QSignalSpy spy(&hanging, &SingleInstanceChannel::messageAvailable);
    std::future<bool> start = StartLater("lost.jpg", 300);
    EXPECT_FALSE(Finished(start, false));

    // Once it runs again it serves later starts as before (the message given
    // up on may still arrive: a duplicate at worst, never a loss).
    std::future<bool> next = StartLater("next.jpg");
    EXPECT_TRUE(Finished(next));
    while (!ReceivedMessages(spy, 0).contains("next.jpg") && spy.wait(10000)) {
    }
    EXPECT_TRUE(ReceivedMessages(spy, 0).contains("next.jpg"));
}

TEST(SingleInstanceChannel, ASocketLeftByAKilledInstanceIsTakenOver)
{
    // A bound socket file that nobody listens on, as a killed process leaves it.
    const QByteArray path = QFile::encodeName(SingleInstanceChannel::socketPath(kId));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstanceChannel next(kId);
    EXPECT_FALSE(next.isRunning());
    EXPECT_TRUE(next.isListening());

    QSignalSpy spy(&next, &SingleInstanceChannel::messageAvailable);
    std::future<bool> later = StartLater("c");
    ASSERT_TRUE(Finished(later));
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
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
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
    std::future<bool> later = StartLater("after the silent ones");
    EXPECT_TRUE(Finished(later));
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"after the silent ones"});
    for (int fd : held)
        ::close(fd);
}

}  // namespace
