#include "app/single_instance_channel.h"

#include "engine/helper/machine_identity.h"
#include "engine/helper/private_folder.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The first byte of a connection marks a message; a start that only looked
// for a running instance closes its connection without it.
constexpr char kChannelMessageMark = '1';
constexpr char kChannelMessageEnd = '\0';
constexpr char kChannelAnswer = '1';
// How often the first instance makes sure it still listens.
constexpr int kChannelListenCheckMs = 1000;
// A later start that cannot connect yet tries again: at once while the first
// instance's queue of connections is full (the attempt itself waited), else
// after this pause.
constexpr int kChannelConnectPauseMs = 50;
constexpr int kChannelAttemptMs = 250;
constexpr int kChannelBacklog = 64;

const char* const kChannelFirstUnreachable =
    QT_TRANSLATE_NOOP("PrivateFolder", "eine laufende Instanz hält die Sperre, ist aber nicht zu erreichen");

// Locks the instance lock file in the folder: its descriptor, or -1 when
// another process holds the lock (`heldElsewhere` set) or the file cannot be
// had. A link or anything but a plain file of this user's at its name is
// never used: it was put there while the folder was open to others, and
// goes, as the folder is private now.
int LockInstanceFile(int folder, const QByteArray& name, bool* heldElsewhere)
{
    *heldElsewhere = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Not inherited by the tools the instance starts: one that outlives
        // it must not keep the lock.
        const int fd =
            ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return fd;
            *heldElsewhere = errno == EWOULDBLOCK;
            ::close(fd);
            return -1;
        }
        if (fd >= 0)
            ::close(fd);
        if (::unlinkat(folder, name.constData(), 0) != 0)
            return -1;
    }
    return -1;
}

bool FillChannelAddress(const QByteArray& path, sockaddr_un* address)
{
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// All of it into the connection; false when the connection broke or would
// take no more in time. A long message fills the connection faster than the
// first reads it: the start waits for room while the time lasts.
bool WriteWholeChannelMessage(int fd, const QByteArray& bytes, const QElapsedTimer& trying, qint64 waitMs)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::send(fd, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (count < 0 && (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && trying.elapsed() < waitMs)))
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

}  // namespace

QString SingleInstanceChannel::channelName(const QString& programId)
{
    return programId + QLatin1Char('-') + QString::fromLatin1(Helper::BootIdentity());
}

QString SingleInstanceChannel::socketPath(const QString& programId)
{
    const QString folder =
        Helper::PrivateUserFolder(QString::fromLatin1(kFolderName), nullptr, Helper::EPrivateFiles::eEveryLogin);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + channelName(programId);
}

int SingleInstanceChannel::OpenConnectionsAllowed(quint64 descriptorLimit)
{
    const quint64 share = descriptorLimit / kConnectionShareDivisor;
    return int(std::clamp<quint64>(share, kMinOpenConnections, kMaxOpenConnections));
}

SingleInstanceChannel::SingleInstanceChannel(const QString& programId, QObject* parent, int answerWaitMs)
    : QObject(parent), m_iAnswerWaitMs(answerWaitMs), m_strName(channelName(programId))
{
    rlimit descriptors {};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY)
        m_iMaxOpenConnections = OpenConnectionsAllowed(descriptors.rlim_cur);

    QString folder;
    m_iFolder = Helper::OpenPrivateUserFolder(QString::fromLatin1(kFolderName), &folder, &m_failure,
                                              Helper::EPrivateFiles::eEveryLogin);
    if (m_iFolder < 0)
        return;

    bool heldElsewhere = false;
    m_iInstanceLock = LockInstanceFile(m_iFolder, QFile::encodeName(m_strName + QStringLiteral(".lock")), &heldElsewhere);
    if (m_iInstanceLock < 0) {
        if (!heldElsewhere) {
            qDebug("Unable to create single instance.");
            return;
        }
        // A held lock is a living first instance; the start hands over to
        // it when it can be reached, and otherwise runs on its own, leaving
        // the channel to whoever holds it.
        m_iFirstConnection = connectToFirst();
        m_bOtherRunning = m_iFirstConnection >= 0;
        if (!m_bOtherRunning) {
            m_bFirstUnreachable = true;
            m_failure = {folder + QLatin1Char('/') + m_strName, kChannelFirstUnreachable, 0};
            ::close(m_iFolder);
            m_iFolder = -1;
        }
        return;
    }

    m_server = new QLocalServer(this);
    if (!listenAnew())
        qDebug("Unable to create single instance.");
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnections);
    m_listenCheck = new QTimer(this);
    m_listenCheck->setInterval(kChannelListenCheckMs);
    connect(m_listenCheck, &QTimer::timeout, this, &SingleInstanceChannel::keepListening);
    m_listenCheck->start();
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_iFirstConnection >= 0)
        ::close(m_iFirstConnection);
    if (m_server)
        m_server->close();
    if (m_iInstanceLock >= 0)
        ::close(m_iInstanceLock);
    if (m_iFolder >= 0)
        ::close(m_iFolder);
}

QByteArray SingleInstanceChannel::address() const
{
    return "/proc/self/fd/" + QByteArray::number(m_iFolder) + '/' + QFile::encodeName(m_strName);
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstanceChannel::listenAnew()
{
    sockaddr_un address{};
    if (!FillChannelAddress(this->address(), &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The name is this instance's while it holds the lock: whatever is there
    // was left by an instance that has ended.
    ::unlinkat(m_iFolder, QFile::encodeName(m_strName).constData(), 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, kChannelBacklog) != 0 || !m_server->listen(qintptr(fd))) {
        ::close(fd);
        return false;
    }
    return true;
}

void SingleInstanceChannel::keepListening()
{
    if (m_server->isListening())
        return;
    // Still short of descriptors: the next check tries again.
    if (listenAnew())
        qDebug("Single instance channel listens again.");
}

int SingleInstanceChannel::connectToFirst() const
{
    sockaddr_un address{};
    if (!FillChannelAddress(this->address(), &address))
        return -1;
    // A first instance that is still starting, or whose queue of connections
    // is full, takes none for a while: the start keeps trying. A connect
    // waits in the kernel for room in that queue (no busy polling), an
    // attempt at most kChannelAttemptMs.
    QElapsedTimer trying;
    trying.start();
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        const timeval attempt{0, kChannelAttemptMs * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &attempt, sizeof attempt);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        const bool queueFull = errno == EAGAIN || errno == EINTR;
        ::close(fd);
        if (trying.elapsed() >= std::min(m_iAnswerWaitMs, kReachWaitMs))
            return -1;
        // Not listening yet: nothing to wait on but time.
        if (!queueFull)
            QThread::msleep(kChannelConnectPauseMs);
    }
}

SingleInstanceChannel::EHandOver SingleInstanceChannel::sendMessage(const QString& message)
{
    if (!m_bOtherRunning)
        return eNOT_HANDED_OVER;
    const QByteArray text = message.toUtf8();
    // Never cut: the end of a name, or half a letter, would be lost, and the
    // rest could name another file.
    if (text.size() > kMessageCapacity)
        return eTOO_LONG;
    QByteArray bytes(1, kChannelMessageMark);
    // A zero byte ends the message, so none may stand inside it.
    bytes += QByteArray(text).replace(kChannelMessageEnd, ' ');
    bytes += kChannelMessageEnd;

    // A connection the first drops for room before the message is in it
    // refuses the bytes: the start tries again while it may.
    QElapsedTimer trying;
    trying.start();
    int fd = -1;
    for (;;) {
        // The connection the start found the first by, then new ones.
        fd = std::exchange(m_iFirstConnection, -1);
        if (fd < 0)
            fd = connectToFirst();
        if (fd < 0)
            return eNOT_HANDED_OVER;
        if (WriteWholeChannelMessage(fd, bytes, trying, m_iAnswerWaitMs))
            break;
        ::close(fd);
        if (trying.elapsed() >= m_iAnswerWaitMs)
            return eNOT_HANDED_OVER;
    }

    // The whole message is in the first's connection now: it reads it
    // whenever it runs. Its answer only says whether it does so now.
    EHandOver result = eHANDED_OVER_BUSY;
    QElapsedTimer waited;
    waited.start();
    const qint64 wait = std::min(m_iAnswerWaitMs, kTakenWaitMs);
    while (waited.elapsed() < wait) {
        pollfd peer{fd, POLLIN, 0};
        const int ready = ::poll(&peer, 1, int(std::max<qint64>(1, wait - waited.elapsed())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char answer = 0;
        const ssize_t count = ::recv(fd, &answer, 1, 0);
        if (count < 0 && errno == EINTR)
            continue;
        // Closed without an answer: the first has ended and with it the
        // message.
        result = count == 1 && answer == kChannelAnswer ? eTAKEN : eNOT_HANDED_OVER;
        break;
    }
    ::close(fd);
    return result;
}

void SingleInstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Each open connection holds a descriptor: a start sends at once, so
        // the oldest still without a message has waited longest for nothing.
        if (m_arrival.size() >= m_iMaxOpenConnections) {
            const auto silent = std::find_if(m_arrival.begin(), m_arrival.end(),
                                             [this](QLocalSocket* open) { return m_pending.contains(open); });
            drop(silent != m_arrival.end() ? *silent : m_arrival.first());
        }
        m_pending.insert(socket, QByteArray());
        m_arrival.append(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receiveFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finish(socket); });
        // A start may have sent before this connection was taken.
        receiveFrom(socket);
        if (socket->state() == QLocalSocket::UnconnectedState)
            finish(socket);
    }
}

void SingleInstanceChannel::receiveFrom(QLocalSocket* socket)
{
    if (m_pending.contains(socket) && socket->isOpen())
        collect(socket, socket->readAll());
}

void SingleInstanceChannel::collect(QLocalSocket* socket, const QByteArray& chunk)
{
    auto pending = m_pending.find(socket);
    if (pending == m_pending.end())
        return;
    // A peer that sends more than one message can hold is never stored
    // beyond that; without its end within it, it never counts as a message.
    const qsizetype before = pending->size();
    const qsizetype room = 1 + kMessageCapacity + 1 - before;
    if (room > 0)
        pending->append(chunk.left(room));
    const qsizetype end = pending->indexOf(kChannelMessageEnd, before);
    if (end < 0)
        return;
    const QByteArray received = pending->left(end);
    m_pending.erase(pending);
    const bool isMessage = received.startsWith(kChannelMessageMark);
    if (isMessage) {
        // The start may have ended already: the message is taken all the
        // same, as the start said.
        socket->write(QByteArray(1, kChannelAnswer));
        socket->flush();
    }
    socket->disconnectFromServer();
    // Handing the message on loads files in nested event loops, where this
    // connection closes and goes: it is handed on once this call is done.
    if (isMessage)
        QMetaObject::invokeMethod(
            this, [this, message = QString::fromUtf8(received.mid(1))] { emit messageAvailable(message); },
            Qt::QueuedConnection);
}

void SingleInstanceChannel::drop(QLocalSocket* socket)
{
    receiveFrom(socket);
    const qintptr fd = socket->socketDescriptor();
    if (m_pending.contains(socket) && fd >= 0) {
        // Closed for reading first: a start that writes after this learns
        // that its message was refused; what it wrote before is taken.
        ::shutdown(int(fd), SHUT_RD);
        QByteArray rest;
        char bytes[4096];
        ssize_t count = 0;
        while ((count = ::recv(int(fd), bytes, sizeof bytes, MSG_DONTWAIT)) > 0)
            rest.append(bytes, count);
        collect(socket, rest);
    }
    socket->abort();
    finish(socket);
}

void SingleInstanceChannel::finish(QLocalSocket* socket)
{
    receiveFrom(socket);
    // A connection that closed without a whole message carried none: the
    // start that made it was only looking, or could not write all of it.
    m_pending.remove(socket);
    if (m_arrival.removeOne(socket))
        socket->deleteLater();
}
