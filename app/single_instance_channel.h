#pragma once

// The channel between the first running instance and later starts: a local
// socket in the user's runtime folder, named by the program id. The first
// instance listens; a later start finds it by connecting and hands over one
// message, its joined command line.
//
// Every message travels on its own connection, so two quick starts both
// arrive, in order, and nothing can be overwritten between reading and
// resetting. A socket file left by a killed instance accepts no connection:
// the next start removes it and becomes the first instance.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class SingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    // Bytes of UTF-8 one message carries; a longer message arrives cut.
    static constexpr int kMessageCapacity = 4095;

    explicit SingleInstanceChannel(const QString& programId, QObject* parent = nullptr);
    ~SingleInstanceChannel() override;

    // True when another instance was running at construction.
    bool isRunning() const { return m_peer != nullptr; }
    // True when this instance receives the messages of later starts.
    bool isListening() const { return m_server != nullptr; }
    // The socket's path in the runtime folder.
    static QString socketPath(const QString& programId);

    // Hands the message to the running instance: false, without sending, when
    // none runs or the message could not be written.
    bool sendMessage(const QString& message);

signals:
    void messageAvailable(const QString& message);

private:
    void acceptConnections();
    // Collects what a connection sent, up to one message.
    void receiveFrom(QLocalSocket* socket);
    // The connection has closed: hands on its message, if it carried one.
    void finish(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    QLocalSocket* m_peer = nullptr;
    // What each open connection has sent so far.
    QHash<QLocalSocket*, QByteArray> m_pending;
};
