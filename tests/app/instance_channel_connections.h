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

// Up to `count` connections to the channel that never send anything and
// stay open until CloseConnections(); with `untilRefused`, no more once one
// is refused (a first instance that takes none fills its queue soon, and each
// further attempt would wait). The socket is reached through its folder's
// descriptor, as the program reaches it: below a long TMPDIR its whole name
// does not fit in a socket address.
inline std::vector<int> HoldConnections(const QByteArray& channel, int count, bool untilRefused = false)
{
    std::vector<int> held;
    const qsizetype slash = channel.lastIndexOf('/');
    const int folder = ::open(channel.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return held;
    const QByteArray reached = "/proc/self/fd/" + QByteArray::number(folder) + channel.mid(slash);
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            break;
        const timeval wait{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, reached.constData(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            held.push_back(fd);
            continue;
        }
        ::close(fd);
        if (untilRefused)
            break;
    }
    ::close(folder);
    return held;
}

inline void CloseConnections(const std::vector<int>& held)
{
    for (int fd : held)
        ::close(fd);
}
