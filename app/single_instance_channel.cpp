#include "app/single_instance_channel.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include <sys/resource.h>

namespace {

// The first byte of a connection marks a message; a start that only looked
// for a running instance closes its connection without it.
constexpr char kMessageMark = '1';
constexpr char kMessageEnd = '\0';
constexpr char kAnswer = '1';
constexpr int kWaitMs = 3000;
// How often the first instance makes sure it still listens.
constexpr int kListenCheckMs = 1000;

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

    const QString& path = m_strPath;

    // Two starts at the same moment must not both become the first instance.
    QLockFile startLock(path + QStringLiteral(".lock"));
    startLock.tryLock(kWaitMs);

    auto* peer = new QLocalSocket(this);
    peer->connectToServer(path);
    if (peer->waitForConnected(kWaitMs)) {
        m_peer = peer;
        return;
    }
    delete peer;

    // Nobody answers: whatever socket file is there was left by a killed
    // instance.
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        qDebug("Unable to create single instance.");
        delete server;
        return;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnections);
    m_listenCheck = new QTimer(this);
    m_listenCheck->setInterval(kListenCheckMs);
    connect(m_listenCheck, &QTimer::timeout, this, &SingleInstanceChannel::keepListening);
    m_listenCheck->start();
}

void SingleInstanceChannel::keepListening()
{
    if (m_server->isListening())
        return;
    // A start that found nobody meanwhile is the first instance now: its
    // socket is left alone.
    QLocalSocket probe;
    probe.connectToServer(m_strPath);
    if (probe.waitForConnected(kWaitMs)) {
        probe.abort();
        m_listenCheck->stop();
        qDebug("Single instance channel taken over by another start.");
        return;
    }
    QLocalServer::removeServer(m_strPath);
    // Still short of descriptors: the next check tries again.
    if (m_server->listen(m_strPath))
        qDebug("Single instance channel listens again.");
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_server)
        m_server->close();
}

bool SingleInstanceChannel::sendMessage(const QString& message)
{
    if (!m_peer)
        return false;
    QByteArray bytes(1, kMessageMark);
    // A zero byte ends the message, so none may stand inside it.
    bytes += message.toUtf8().left(kMessageCapacity).replace(kMessageEnd, ' ');
    bytes += kMessageEnd;
    bool delivered = m_peer->write(bytes) == bytes.size();
    while (delivered && m_peer->bytesToWrite() > 0)
        delivered = m_peer->waitForBytesWritten(kWaitMs);
    // The kernel takes the bytes even from a first instance that hangs; only
    // its answer says that it holds them.
    if (delivered) {
        QElapsedTimer waited;
        waited.start();
        while (m_peer->bytesAvailable() < 1 && m_peer->state() == QLocalSocket::ConnectedState &&
               waited.elapsed() < m_iAnswerWaitMs)
            m_peer->waitForReadyRead(int(std::max<qint64>(1, m_iAnswerWaitMs - waited.elapsed())));
        delivered = m_peer->read(1) == QByteArray(1, kAnswer);
    }
    m_peer->disconnectFromServer();
    if (m_peer->state() != QLocalSocket::UnconnectedState)
        m_peer->waitForDisconnected(kWaitMs);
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
