// The critical box: the application's presenter shows a real message box in
// the GUI thread, also when a worker asks; without a presenter the text goes
// to standard error and nothing waits.

#include "app/critical_box.h"
#include "app/critical_message_box.h"
#include "tests/support/modal_box_answerer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <thread>

namespace {

// Checks both routes of ShowCriticalBox: through the installed presenter to a message box, and to
// standard error when the presenter is null. The presenter outlives a single test, so the first
// test clears it at its end and the second sets it to null itself, which keeps the two independent
// of their order.
TEST(CriticalBox, TheInstalledBoxOpensInTheGuiThreadAlsoForAWorker)
{
    InstallCriticalMessageBox();
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker);
        QString title;
        QString text;
        QThread* thread = nullptr;
        // Arranged before the box opens, because the checks after show() read what this callback
        // stored.
        testsupport::AnswerNextModalBox("OK", [&](QWidget* box) {
            title = box->windowTitle();
            text = qobject_cast<QMessageBox*>(box)->text();
            thread = QThread::currentThread();
        });
        const auto show = [] { ShowCriticalBox("Kritischer Fehler", "Es steht nicht genug Arbeitsspeicher zur Verfügung."); };
        if (fromWorker) {
            QEventLoop loop;
            std::thread worker([&] {
                show();
                // Queued, so that quit runs in the loop's own thread and only once exec() handles
                // events; a direct quit before exec() had started would be lost and the loop would
                // never end.
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
            loop.exec();
            worker.join();
        } else {
            show();
        }
        EXPECT_EQ(title, "Kritischer Fehler");
        EXPECT_EQ(text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    }
    SetCriticalBoxPresenter(nullptr);
}

TEST(CriticalBox, WithoutAPresenterTheTextGoesToStandardError)
{
    SetCriticalBoxPresenter(nullptr);
    testing::internal::CaptureStderr();
    ShowCriticalBox("Kritischer Fehler", "kein Speicher");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kritischer Fehler: kein Speicher\n");
}

}  // namespace
