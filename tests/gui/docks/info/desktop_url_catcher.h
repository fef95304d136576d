#pragma once

// Catches what would go to the desktop's browser or file handler while it
// lives, so that no test opens anything outside the process.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class DesktopUrlCatcher : public QObject
{
    Q_OBJECT

public:
    DesktopUrlCatcher()
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopUrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};
