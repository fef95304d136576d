// The end of the main window: "Beenden", the close handling that may refuse
// (a calculation or the real-time preview running, changed work kept) and
// otherwise stores the window state on the way out.

#include "gui/mainwindow/main_window.h"

#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/presets/presets_dock.h"
#include "video/movie_handling.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>

#include <cstdio>

void HDRMainWindow::exit()
{
    printf("HDRMainWindow::exit()\n");
    fflush(stdout);
    close();
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // The run is on the stack below this event: it stops first, when the
    // user agrees, and the quit follows once it has ended.
    if (m_pMovieHandling && m_pMovieHandling->IsRunning()) {
        event->ignore();
        if (m_pMovieHandling->RequestStop())
            m_bQuitAfterVideoRun = true;
        return;
    }
    if (MP_UI_GetRealtimePreview() == 1 || MP_UI_GetCalcRunning() == 1) {
        event->ignore();
        return;
    }
    m_uiClosingTime = m_utcSeconds ? m_utcSeconds()
                                   : static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    // A clock set back gives no negative run time.
    const uint32_t duration = m_uiStartTime < m_uiClosingTime ? m_uiClosingTime - m_uiStartTime : 0;
    printf("Starting Time: %u\n", m_uiStartTime);
    printf("Closing  Time: %u\n", m_uiClosingTime);
    printf("Difference   : %u sec\n", duration);
    fflush(stdout);

    if (postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->waitForPreviewCreation();
    // Stored below is the normal geometry, never the full-screen one.
    if (showFullscreenAct->isChecked())
        showFullscreenAct->activate(QAction::Trigger);

    if (!IsFilterPluginMode() && MP_UI_GetSaveQuery() != 0 && saveProjectAct->isEnabled() &&
        AskDiscardCurrentWork() == -1) {
        event->ignore();
        return;
    }

    if (HDRProgressThread* session = HDRProgressThread::Current())
        session->Finish();
    event->accept();
    SaveRestoreWindowState(true);
    QMainWindow::closeEvent(event);
}
