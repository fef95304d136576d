#pragma once

// One HTTP GET, started by the constructor. When the reply has finished,
// successfully or not, downloaded() is emitted once; only a successful reply
// leaves its bytes, so an error page never passes for the resource.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    FileDownloader(const QUrl& url, QObject* parent);

    // The reply's bytes; empty before the reply and after a failed request.
    QByteArray getDownloadedData() const { return m_Data; }

signals:
    void downloaded();

private:
    void fileDownloaded(QNetworkReply* reply);

    QNetworkAccessManager m_Manager;
    QByteArray m_Data;
};
