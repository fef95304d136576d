/*
 * Routes a message to the installed presenter in the application's thread, or to standard error
 * when there is none.
 */
#include "app/critical_box.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<CriticalBoxPresenter> g_presenter{nullptr};

}  // namespace

void SetCriticalBoxPresenter(CriticalBoxPresenter presenter) { g_presenter.store(presenter); }

void ShowCriticalBox(const QString& title, const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    const CriticalBoxPresenter presenter = g_presenter.load();
    if (!app || !presenter) {
        fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    // A blocking queued call to the own thread would deadlock, hence the direct call. The lambda's
    // references stay valid because the worker waits.
    if (app->thread() == QThread::currentThread())
        presenter(title, text);
    else
        QMetaObject::invokeMethod(app, [&] { presenter(title, text); }, Qt::BlockingQueuedConnection);
}
