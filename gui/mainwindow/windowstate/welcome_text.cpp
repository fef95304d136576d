// The welcome window: shown once a run while nothing was loaded, and again
// for a welcome text handed in when its box asks for every start.

#include "gui/mainwindow/windowstate/online_texts.h"

#include "gui/mainwindow/main_window.h"
#include "gui/windows/welcome_window.h"

void COnlineTexts::showWelcomeWindow()
{
    if (m_window.m_bWelcomeShown || !m_window.m_pWelcomeWindow)
        return;
    m_window.m_bWelcomeShown = true;
    m_window.m_pWelcomeWindow->show();
}

void COnlineTexts::getDownloadedWelcomeText()
{
    if (m_window.m_pWelcomeWindow && m_window.m_pWelcomeWindow->IsShowAlwaysChecked())
        showWelcomeWindow();
}
