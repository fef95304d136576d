// The main window serves requests while it exists; before it is built and
// after it is gone, a worker's request is a blocking queued call into the GUI
// thread.
#include "app/thread_safe_pixmap.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace {
PixmapServer g_pServer = nullptr;
}

void SetPixmapServer(PixmapServer server) { g_pServer = server; }

CThreadSafePixmap::CThreadSafePixmap(const QImage* source) { Create(source); }

void CThreadSafePixmap::Create(const QImage* source)
{
    image = source;
    if (g_pServer) {
        g_pServer(this);
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread()) {
        pixmap = image ? QPixmap::fromImage(*image) : QPixmap();
        return;
    }
    QMetaObject::invokeMethod(app, [this] { pixmap = image ? QPixmap::fromImage(*image) : QPixmap(); },
                              Qt::BlockingQueuedConnection);
}
