#pragma once

// A tiny HTTP server on 127.0.0.1 for the download tests: every GET gets the
// reply its path selects (".ini" paths the first, all others the second),
// then the connection closes. No test talks to anything outside the machine.

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

struct HttpReply {
    int status = 200;
    QByteArray body;
};

class LoopbackHttpServer
{
public:
    LoopbackHttpServer(HttpReply iniReply, HttpReply otherReply)
        : m_ini(std::move(iniReply)), m_other(std::move(otherReply))
    {
        if (m_server.listen(QHostAddress::LocalHost, 0))
            m_port = m_server.serverPort();
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    bool IsListening() const { return m_port != 0; }
    // "http://127.0.0.1:<port>/"; after Close the port refuses connections.
    QString Base() const { return QString("http://127.0.0.1:%1/").arg(m_port); }
    void Close() { m_server.close(); }

private:

    void serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& request = m_requests[socket];
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            const QByteArray path = request.split(' ').value(1);
            const HttpReply& reply = path.endsWith(".ini") ? m_ini : m_other;
            socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\nContent-Length: " +
                          QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
            socket->disconnectFromHost();
            m_requests.remove(socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    HttpReply m_ini;
    HttpReply m_other;
    quint16 m_port = 0;
    QMap<QTcpSocket*, QByteArray> m_requests;
};

}  // namespace testsupport
