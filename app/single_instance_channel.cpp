#include "app/single_instance_channel.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The first byte of a connection marks a message; a start that only looked
// for a running instance closes its connection without it.
constexpr char kMessageMark = '1';
constexpr char kMessageEnd = '\0';
constexpr char kAnswer = '1';
constexpr int kWaitMs = 3000;
// How often the first instance makes sure it still listens.
constexpr int kListenCheckMs = 1000;
// A later start that cannot connect yet tries again: at once while the first
// instance's queue of connections is full (the attempt itself waited), else
// after this pause.
constexpr int kConnectPauseMs = 50;
constexpr int kConnectAttemptMs = 250;

// Locks the instance lock file: its descriptor, or -1 when another process
// holds the lock (`heldElsewhere` set) or the file cannot be made.
int LockInstanceFile(const QString& path, bool* heldElsewhere)
{
    *heldElsewhere = false;
    // Not inherited by the tools the instance starts: one that outlives it
    // must not keep the lock.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    *heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

}  // namespace

QString SingleInstanceChannel::socketPath(const QString& programId)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder Qt places a bare name in the temp folder.
    return runtime.isEmpty() ? programId : runtime + QLatin1Char('/') + programId;
}

int SingleInstanceChannel::OpenConnectionsAllowed(quint64 descriptorLimit)
{
    const quint64 share = descriptorLimit / kConnectionShareDivisor;
    return int(std::clamp<quint64>(share, kMinOpenConnections, kMaxOpenConnections));
}

SingleInstanceChannel::SingleInstanceChannel(const QString& programId, QObject* parent, int answerWaitMs)
    : QObject(parent), m_iAnswerWaitMs(answerWaitMs), m_strPath(socketPath(programId))
{
    rlimit descriptors {};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY)
        m_iMaxOpenConnections = OpenConnectionsAllowed(descriptors.rlim_cur);

    bool heldElsewhere = false;
    m_iInstanceLock = LockInstanceFile(m_strPath + QStringLiteral(".lock"), &heldElsewhere);
    if (m_iInstanceLock < 0) {
        // A held lock is a living first instance, whether or not it answers
        // yet.
        m_bOtherRunning = heldElsewhere;
        if (!heldElsewhere)
            qDebug("Unable to create single instance.");
        return;
    }

    // Whatever socket file is there was left by an instance that has ended.
    QLocalServer::removeServer(m_strPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_strPath))
        qDebug("Unable to create single instance.");
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnections);
    m_listenCheck = new QTimer(this);
    m_listenCheck->setInterval(kListenCheckMs);
    connect(m_listenCheck, &QTimer::timeout, this, &SingleInstanceChannel::keepListening);
    m_listenCheck->start();
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstanceChannel::keepListening()
{
    if (m_server->isListening())
        return;
    // The socket's path is this instance's while it holds the lock.
    QLocalServer::removeServer(m_strPath);
    // Still short of descriptors: the next check tries again.
    if (m_server->listen(m_strPath))
        qDebug("Single instance channel listens again.");
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_server)
        m_server->close();
    if (m_iInstanceLock >= 0)
        ::close(m_iInstanceLock);
}

bool SingleInstanceChannel::connectToFirst(QLocalSocket& peer) const
{
    const QByteArray path = QFile::encodeName(m_strPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // A first instance that is still starting, or whose queue of connections
    // is full, takes none for a while: the start keeps trying. A connect
    // waits in the kernel for room in that queue (no busy polling), an
    // attempt at most kConnectAttemptMs.
    QElapsedTimer trying;
    trying.start();
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const timeval attempt{0, kConnectAttemptMs * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &attempt, sizeof attempt);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (peer.setSocketDescriptor(fd))
                return true;
            ::close(fd);
            return false;
        }
        const bool queueFull = errno == EAGAIN || errno == EINTR;
        ::close(fd);
        if (trying.elapsed() >= m_iAnswerWaitMs)
            return false;
        // Not listening yet: nothing to wait on but time.
        if (!queueFull)
            QThread::msleep(kConnectPauseMs);
    }
}

bool SingleInstanceChannel::sendMessage(const QString& message)
{
    if (!m_bOtherRunning)
        return false;
    QLocalSocket peer;
    if (!connectToFirst(peer))
        return false;
    QByteArray bytes(1, kMessageMark);
    // A zero byte ends the message, so none may stand inside it.
    bytes += message.toUtf8().left(kMessageCapacity).replace(kMessageEnd, ' ');
    bytes += kMessageEnd;
    bool delivered = peer.write(bytes) == bytes.size();
    while (delivered && peer.bytesToWrite() > 0)
        delivered = peer.waitForBytesWritten(kWaitMs);
    // The kernel takes the bytes even from a first instance that hangs; only
    // its answer says that it holds them.
    if (delivered) {
        QElapsedTimer waited;
        waited.start();
        while (peer.bytesAvailable() < 1 && peer.state() == QLocalSocket::ConnectedState &&
               waited.elapsed() < m_iAnswerWaitMs)
            peer.waitForReadyRead(int(std::max<qint64>(1, m_iAnswerWaitMs - waited.elapsed())));
        delivered = peer.read(1) == QByteArray(1, kAnswer);
    }
    peer.disconnectFromServer();
    if (peer.state() != QLocalSocket::UnconnectedState)
        peer.waitForDisconnected(kWaitMs);
    return delivered;
}

void SingleInstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Each open connection holds a descriptor: a start sends at once, so
        // the oldest is the one that has waited longest for nothing.
        if (m_arrival.size() >= m_iMaxOpenConnections)
            m_arrival.first()->abort();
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
    auto pending = m_pending.find(socket);
    if (pending == m_pending.end())
        return;
    const QByteArray chunk = socket->readAll();
    // A peer that sends more than one message can hold is cut, never stored.
    const qsizetype room = 1 + kMessageCapacity + 1 - pending->size();
    if (room > 0)
        pending->append(chunk.left(room));
    const qsizetype end = pending->indexOf(kMessageEnd);
    if (end < 0)
        return;
    const QByteArray received = pending->left(end);
    m_pending.erase(pending);
    const bool isMessage = received.startsWith(kMessageMark);
    if (isMessage) {
        socket->write(QByteArray(1, kAnswer));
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

void SingleInstanceChannel::finish(QLocalSocket* socket)
{
    receiveFrom(socket);
    // A connection that closed without a whole message carried none: the
    // start that made it was only looking, or gave up waiting.
    m_pending.remove(socket);
    if (m_arrival.removeOne(socket))
        socket->deleteLater();
}
