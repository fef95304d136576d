/*
 * Fetches one URL asynchronously and keeps the bytes for whoever listens to the signal.
 */
#include "app/file_downloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent)
    : QObject(parent)
{
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_Manager.get(QNetworkRequest(url));
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::NoError)
        m_Data = reply->readAll();
    // The reply is still in use by the signal being delivered, so its deletion waits for the event
    // loop.
    reply->deleteLater();
    emit downloaded();
}
