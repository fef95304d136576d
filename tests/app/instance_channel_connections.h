#pragma once

// Connections to a running first instance's channel that never send
// anything, as a client that floods it leaves them.

#include "tests/app/program_process.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The one instance channel a running first start listens on.
inline QByteArray InstanceChannel(const ProgramEnvironment& env)
{
    const QStringList sockets = QDir(env.channelFolder())
                                    .entryList({"QUORVEL_1_2_*"}, QDir::System)
                                    .filter(QRegularExpression("^[^.]*$"));
    EXPECT_EQ(sockets.size(), 1);
    return sockets.isEmpty() ? QByteArray() : QFile::encodeName(env.channelFolder() + "/" + sockets.first());
}

// A socket address that reaches the socket at path through its folder's
// descriptor, as the program reaches its channel: below a long TMPDIR the
// whole name does not fit in a socket address. Valid while it lives.
class ChannelAddress
{
public:
    explicit ChannelAddress(const QByteArray& path)
    {
        const qsizetype slash = path.lastIndexOf('/');
        m_folder = ::open(path.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const QByteArray reached = "/proc/self/fd/" + QByteArray::number(m_folder) + path.mid(slash);
        m_address.sun_family = AF_UNIX;
        if (m_folder >= 0 && reached.size() < qsizetype(sizeof m_address.sun_path))
            std::memcpy(m_address.sun_path, reached.constData(), size_t(reached.size()));
    }
    ~ChannelAddress()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    ChannelAddress(const ChannelAddress&) = delete;
    ChannelAddress& operator=(const ChannelAddress&) = delete;

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t size() const { return sizeof m_address; }

private:
    int m_folder = -1;
    sockaddr_un m_address {};
};

// Up to `count` connections to the channel that never send anything and
// stay open until CloseConnections(); with `untilRefused`, no more once one
// is refused (a first instance that takes none fills its queue soon, and each
// further attempt would wait).
inline std::vector<int> HoldConnections(const QByteArray& channel, int count, bool untilRefused = false)
{
    std::vector<int> held;
    const ChannelAddress address(channel);
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            break;
        const timeval wait{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(fd, address.get(), address.size()) == 0) {
            held.push_back(fd);
            continue;
        }
        ::close(fd);
        if (untilRefused)
            break;
    }
    return held;
}

inline void CloseConnections(const std::vector<int>& held)
{
    for (int fd : held)
        ::close(fd);
}
