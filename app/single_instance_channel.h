#pragma once

// The channel between the first running instance and later starts: a local
// socket in the user's runtime folder, named by the program id. The first
// instance listens; a later start finds it by connecting and hands over one
// message, its joined command line.
//
// Which start is the first instance is decided by a lock file beside the
// socket, locked by the first instance for its whole life: the kernel lets
// go of the lock when that process ends, however it ends. A start that finds
// the lock held knows that a first instance lives, even while it answers
// nothing (it may still be starting, or its queue of connections may be
// full): it keeps trying to hand over its message and, failing that, says so;
// it never becomes a second instance. A socket file left by a killed instance
// is taken over by the next start, which finds the lock free.
//
// Every message travels on its own connection, so two quick starts both
// arrive, in order, and nothing can be overwritten between reading and
// resetting. A message ends with a zero byte, and the first instance answers
// it with one byte once it holds it: a later start counts its message as
// delivered only on that answer, so a first instance that hangs (its socket
// still takes connections) loses nothing silently.
//
// Connections cost the first instance a descriptor each until they close, so
// it keeps only so many open, a share of its own descriptor limit, and drops
// the oldest beyond that; and when the
// listening socket is closed anyway (an accept failed for want of
// descriptors), it listens again, so a later start still finds it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QTimer;

class SingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    // Bytes of UTF-8 one message carries; a longer message arrives cut.
    static constexpr int kMessageCapacity = 4095;

    // How long a later start tries to reach the first instance, and then how
    // long it waits for it to take its message; a starting first instance
    // takes connections and answers only once its event loop runs.
    static constexpr int kAnswerWaitMs = 20000;

    // Connections the first instance keeps open at once, at most; fewer when
    // the process may open few descriptors (OpenConnectionsAllowed).
    static constexpr int kMaxOpenConnections = 64;
    // The share of the process's descriptor limit the connections may take.
    static constexpr int kConnectionShareDivisor = 16;
    static constexpr int kMinOpenConnections = 2;

    // The connections kept open under a descriptor limit: a sixteenth of it,
    // between kMinOpenConnections and kMaxOpenConnections, so that the
    // program's own work (files, pipes, threads) never runs short.
    static int OpenConnectionsAllowed(quint64 descriptorLimit);

    explicit SingleInstanceChannel(const QString& programId, QObject* parent = nullptr,
                                   int answerWaitMs = kAnswerWaitMs);
    ~SingleInstanceChannel() override;

    // True when another instance was running at construction.
    bool isRunning() const { return m_bOtherRunning; }
    // True when this instance receives the messages of later starts.
    bool isListening() const;
    // The socket's path in the runtime folder.
    static QString socketPath(const QString& programId);

    // Hands the message to the running instance: false when none runs, it
    // could not be reached, the message could not be written or the instance
    // did not answer in time.
    bool sendMessage(const QString& message);

signals:
    void messageAvailable(const QString& message);

private:
    // Connects to the first instance, trying for up to the answer wait.
    bool connectToFirst(QLocalSocket& peer) const;
    void acceptConnections();
    // Collects what a connection sent, up to one message; a complete message
    // is answered and handed on.
    void receiveFrom(QLocalSocket* socket);
    // The connection has closed: forgets it.
    void finish(QLocalSocket* socket);
    // Listens again when the listening socket has been closed under us.
    void keepListening();

    int m_iAnswerWaitMs;
    QString m_strPath;
    // The lock file's descriptor while this instance is the first; -1 else.
    int m_iInstanceLock = -1;
    bool m_bOtherRunning = false;
    QLocalServer* m_server = nullptr;
    QTimer* m_listenCheck = nullptr;
    int m_iMaxOpenConnections = kMaxOpenConnections;
    // What each open connection has sent so far.
    QHash<QLocalSocket*, QByteArray> m_pending;
    // The open connections, oldest first.
    QList<QLocalSocket*> m_arrival;
};
