#pragma once

// Clicks "Fortfahren" of the progress session that waits after an error
// report, keeping the message log it showed.

#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_window.h"

#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace testsupport {

class ContinueClicker
{
public:
    ContinueClicker()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            HDRProgressThread* session = HDRProgressThread::Current();
            HDRProgressWindow* window = session ? HDRProgressWindow::Of(session) : nullptr;
            if (!window || !window->ContinueButton()->isVisible())
                return;
            log += window->MessageLog()->toPlainText();
            if (beforeClick)
                beforeClick(window);
            window->ContinueButton()->click();
        });
        m_timer.start();
    }
    QString log;
    // Sees the waiting window first (a test's screenshot).
    std::function<void(HDRProgressWindow*)> beforeClick;

private:
    QTimer m_timer;
};

}  // namespace testsupport
