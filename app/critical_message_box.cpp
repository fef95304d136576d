/*
 * Supplies the widget side of the critical box and registers it as presenter.
 */
#include "app/critical_message_box.h"

#include "app/critical_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

void showCriticalMessageBox(const QString& title, const QString& text)
{
    // The cast also fails for a plain QCoreApplication, under which no widget may be created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

}  // namespace

void InstallCriticalMessageBox() { SetCriticalBoxPresenter(&showCriticalMessageBox); }
