// The application-wide event filter, installed at the end of the
// construction. It runs for every event of the program, so it stays cheap.

#include "gui/mainwindow/main_window.h"

#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/mainwindow/loading/loading_manager.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/progress/progress_window.h"
#include "gui/options/options_window.h"
#include "video/movie_handling.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

bool quitFromWaitingProgress(HDRMainWindow* window)
{
    // A progress window that waits for its continue after an error is modal
    // and holds this window's shortcuts; the quit key still quits. The quit
    // follows once that session has ended and its window is gone.
    HDRProgressWindow* progress = HDRProgressWindow::Of(HDRProgressThread::Current());
    if (!progress || progress->ContinueButton()->isHidden() || MP_UI_GetVideoProcessing())
        return false;
    MainWindowLog("HDRMainWindow::eventFilter() -> Quit while an error notice waits");
    QObject::connect(progress, &QObject::destroyed, window,
                     [window] { QTimer::singleShot(0, window, [window] { window->exit(); }); });
    progress->ContinueButton()->click();
    return true;
}

}  // namespace

bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // After the user's input the save mark follows the document.
    if (m_pLoading)
        m_pLoading->NoteUserInput(event);
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!m_pOptionsWindow || m_pOptionsWindow->m_pToolTipsCheckBox->checkState() != Qt::Checked)
            return true;
        break;
    case QEvent::Wheel:
        // The styled combo boxes handle the wheel themselves; a plain one
        // would change its value while the user scrolls a dock.
        if (qobject_cast<QComboBox*>(watched) && !watched->inherits("GUI::CComboBox")) {
            MainWindowLog("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.");
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A video run disables this window, and its shortcuts with it; the
        // quit key still asks to stop the run.
        if (m_pMovieHandling && m_pMovieHandling->IsRunning() && exitAct &&
            exitAct->shortcuts().contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
            exit();
            return true;
        }
        if (exitAct && exitAct->shortcuts().contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())) &&
            quitFromWaitingProgress(this))
            return true;
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && showFullscreenAct &&
            showFullscreenAct->isChecked()) {
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
