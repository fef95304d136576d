// Pixmaps for worker threads: a pixmap may only be made in the GUI thread, so
// a worker hands its request here and waits until the GUI thread has served
// it. Workers queue one behind the other on the request mutex: the hand-off
// holds one pending request, and no worker may overwrite another's.

#include "gui/mainwindow/display/display_manager.h"

#include "app/thread_safe_pixmap.h"
#include "gui/mainwindow/main_window.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {

QPixmap pixmapOf(const CThreadSafePixmap& request)
{
    return request.image ? QPixmap::fromImage(*request.image) : QPixmap();
}

}  // namespace

void CDisplayManager::CreatePixmapThreadSafe(CThreadSafePixmap* request)
{
    if (QCoreApplication::instance()->thread() == QThread::currentThread()) {
        // The GUI thread never touches the pending request.
        request->pixmap = pixmapOf(*request);
        return;
    }

    QMutexLocker queue(&m_PixmapRequestMutex);
    QMutexLocker lock(&m_PixmapMutex);
    m_pPendingPixmap = request;
    m_bPixmapDone = false;
    emit m_window.CreatePixmapThreadSafeSignal();
    // The time limit keeps the worker responsive should a wake be missed.
    while (!m_bPixmapDone)
        m_PixmapCondition.wait(&m_PixmapMutex, 5);
    m_pPendingPixmap = nullptr;
}

void CDisplayManager::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&m_PixmapMutex);
    // A late queued call finds the request already served, or none.
    if (!m_pPendingPixmap || m_bPixmapDone)
        return;
    m_pPendingPixmap->pixmap = pixmapOf(*m_pPendingPixmap);
    m_bPixmapDone = true;
    m_PixmapCondition.wakeAll();
}
