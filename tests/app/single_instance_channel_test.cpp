// The channel between the first instance and later starts, both ends in this
// process.

#include "app/single_instance_channel.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

const QString kId = "QUORVEL_TEST_CHANNEL";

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
        SingleInstanceChannel second(kId);
        ASSERT_TRUE(second.sendMessage(c.sent));
        EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{c.received}) << c.sent.left(20).toStdString();
    }
}

TEST(SingleInstanceChannel, TwoQuickStartsBothArriveInOrder)
{
    SingleInstanceChannel first(kId);
    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    {
        SingleInstanceChannel second(kId);
        SingleInstanceChannel third(kId);
        ASSERT_TRUE(second.sendMessage("one.jpg"));
        ASSERT_TRUE(third.sendMessage("two.jpg"));
    }
    EXPECT_EQ(ReceivedMessages(spy, 2), (QStringList{"one.jpg", "two.jpg"}));
}

TEST(SingleInstanceChannel, AStartThatOnlyLooksSendsNothing)
{
    SingleInstanceChannel first(kId);
    QSignalSpy spy(&first, &SingleInstanceChannel::messageAvailable);
    { SingleInstanceChannel lookingOnly(kId); }
    SingleInstanceChannel sender(kId);
    ASSERT_TRUE(sender.sendMessage("after"));
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"after"});
    EXPECT_EQ(spy.count(), 1);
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
    SingleInstanceChannel later(kId);
    ASSERT_TRUE(later.isRunning());
    ASSERT_TRUE(later.sendMessage("c"));
    EXPECT_EQ(ReceivedMessages(spy, 1), QStringList{"c"});
}

}  // namespace
