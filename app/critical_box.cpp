#include "app/critical_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <cstdio>

void ShowCriticalBox(const QString& title, const QString& text)
{
    QCoreApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    const auto show = [&] { QMessageBox::critical(nullptr, title, text, QMessageBox::Ok); };
    if (app->thread() == QThread::currentThread())
        show();
    else
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
}
