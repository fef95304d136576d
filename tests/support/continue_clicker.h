#pragma once

// Clicks "Fortfahren" of the progress session that waits after an error
// report, keeping the message log it showed.

#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_window.h"

#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QTimer>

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
            window->ContinueButton()->click();
        });
        m_timer.start();
    }
    QString log;

private:
    QTimer m_timer;
};

}  // namespace testsupport
