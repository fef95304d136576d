#pragma once

// The channel between the first running instance and later starts: a local
// socket in a private folder of the user's own (0700), named by the program
// id and the machine's identity (Helper::BootIdentity). It is always the
// same folder, ~/.cache/quorvel/instance, whether the user logged in with a
// runtime folder or without one (ssh, su, cron): two starts that looked in
// two places would both run as the first. A home shared by several machines
// holds one channel for each of them: a socket is reached only from the
// machine that listens at it, and a lock may be seen by one machine only,
// so a start never takes, nor removes, another machine's. The first
// instance listens; a later start finds it by connecting and hands over one
// message, its joined command line. Where no such folder can be had there is
// no channel, and each start runs on its own.
//
// Which start is the first instance is decided by a lock file beside the
// socket, locked by the first instance for its whole life: the kernel lets
// go of the lock when that process ends, however it ends. A start that finds
// the lock held knows that a first instance lives and tries to reach it for
// a few seconds (it listens at once, but its queue of connections may be
// full). One it cannot reach in that time (it hangs, or another process holds
// the lock and listens nowhere) is left alone: the start runs as a window of
// its own without the channel, as where no private folder can be had. A
// socket file left by a killed instance is taken over by the next start,
// which finds the lock free. Folder, lock
// and socket are reached through the folder's descriptor, never by following
// a link.
//
// Every message travels on its own connection, so two quick starts both
// arrive, in order, and nothing can be overwritten between reading and
// resetting. A message ends with a zero byte. Once all of it is written into
// the connection it is the first instance's: the first reads every whole
// message it is given, however late (stopped, busy), and acts on it, even
// when the start has ended meanwhile. The first answers a message with one
// byte once it holds it; a start that gets no answer in time says that the
// program is busy, not that the message was lost. A start that could not
// connect or write all of it has handed over nothing, and nothing arrives.
// Nor is a message ever cut: one longer than a message may be is not sent.
//
// Connections cost the first instance a descriptor each until they close, so
// it keeps only so many open, a share of its own descriptor limit, and drops
// the oldest that has not sent a whole message beyond that, after taking
// what it did send; and when the listening socket is closed anyway (an
// accept failed for want of descriptors), it listens again, so a later start
// still finds it.

#include "engine/helper/private_folder.h"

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
    // Bytes of UTF-8 one message carries at most: room for a whole command
    // line (the system takes 2 MiB of arguments unless its stack limit is
    // raised) once its names are made absolute. A longer message is not sent.
    static constexpr int kMessageCapacity = 4 * 1024 * 1024;

    // How long a later start tries to hand its message over, a long one
    // written into a first that reads slowly included.
    static constexpr int kAnswerWaitMs = 20000;
    // How long a start tries to connect to the first instance that holds the
    // lock (no longer than the answer wait): the first listens from the
    // moment it holds the lock, so only a first that hangs or is swamped
    // takes longer.
    static constexpr int kReachWaitMs = 3000;
    // How long a start that has handed its message over waits for the
    // first's answer before it says that the program is busy.
    static constexpr int kTakenWaitMs = 5000;

    // Connections the first instance keeps open at once, at most; fewer when
    // the process may open few descriptors (OpenConnectionsAllowed).
    static constexpr int kMaxOpenConnections = 64;
    // The share of the process's descriptor limit the connections may take.
    static constexpr int kConnectionShareDivisor = 16;
    static constexpr int kMinOpenConnections = 2;

    // The sub-folder of the user's private folder that holds lock and socket.
    static constexpr const char* kFolderName = "instance";

    // What became of a later start's message.
    enum EHandOver {
        // Not all of it reached the first instance (none runs, it could not
        // be reached, the connection broke): it never arrives.
        eNOT_HANDED_OVER = 0,
        // The first instance holds it and has said so.
        eTAKEN = 1,
        // All of it is in the first instance's connection, but the first has
        // not answered in time: it takes it once it runs again.
        eHANDED_OVER_BUSY = 2,
        // Longer than kMessageCapacity: nothing was sent.
        eTOO_LONG = 3,
    };

    // The connections kept open under a descriptor limit: a sixteenth of it,
    // between kMinOpenConnections and kMaxOpenConnections, so that the
    // program's own work (files, pipes, threads) never runs short.
    static int OpenConnectionsAllowed(quint64 descriptorLimit);

    explicit SingleInstanceChannel(const QString& programId, QObject* parent = nullptr,
                                   int answerWaitMs = kAnswerWaitMs);
    ~SingleInstanceChannel() override;

    // False when no private folder could be had, or the first instance that
    // holds the lock could not be reached: there is no channel, and
    // `failure` says which folder or channel and what is wrong with it, in
    // the language of the moment it is asked.
    bool isUsable() const { return m_iFolder >= 0; }
    QString failure() const { return m_failure.Text(); }
    // True when there is no channel because the first could not be reached.
    bool isFirstUnreachable() const { return m_bFirstUnreachable; }
    // True when another instance was running at construction.
    bool isRunning() const { return m_bOtherRunning; }
    // True when this instance receives the messages of later starts.
    bool isListening() const;
    // Where this machine's socket is (for tests and log lines only; the
    // channel itself reaches it through the folder's descriptor). Empty
    // without a folder.
    static QString socketPath(const QString& programId);
    // The socket's name on this machine; the lock's is this + ".lock".
    static QString channelName(const QString& programId);

    // Hands the message to the running instance.
    EHandOver sendMessage(const QString& message);

signals:
    void messageAvailable(const QString& message);

private:
    // The socket's address through the folder's descriptor.
    QByteArray address() const;
    // Whether the first can be reached: a descriptor connected to it, trying
    // for up to the reach wait; -1 else.
    int connectToFirst() const;
    bool listenAnew();
    void acceptConnections();
    // Collects what a connection sent, up to one message; a complete message
    // is answered and handed on.
    void receiveFrom(QLocalSocket* socket);
    void collect(QLocalSocket* socket, const QByteArray& chunk);
    // Drops a connection for room: what it wrote before is still taken.
    void drop(QLocalSocket* socket);
    // The connection has closed: forgets it.
    void finish(QLocalSocket* socket);
    // Listens again when the listening socket has been closed under us.
    void keepListening();

    int m_iAnswerWaitMs;
    QString m_strName;
    Helper::SPrivateFolderFailure m_failure;
    // The private folder, opened without following a link; -1 without one.
    int m_iFolder = -1;
    // The lock file's descriptor while this instance is the first; -1 else.
    int m_iInstanceLock = -1;
    bool m_bOtherRunning = false;
    bool m_bFirstUnreachable = false;
    // The connection to the first a later start found it by, until it sends.
    int m_iFirstConnection = -1;
    QLocalServer* m_server = nullptr;
    QTimer* m_listenCheck = nullptr;
    int m_iMaxOpenConnections = kMaxOpenConnections;
    // What each open connection has sent so far, until a whole message.
    QHash<QLocalSocket*, QByteArray> m_pending;
    // The open connections, oldest first.
    QList<QLocalSocket*> m_arrival;
};
