// The fusion dock's plug-in export buttons: the same hand-over as the
// post-processing dock's.

#include "gui/docks/operator/operator_dock.h"

#include "engine/settings.h"
#include "gui/mainwindow/main_window.h"

// The main window decides the host by the name it stored, not by the button.
void HDROperatorDockWidget::exportLRButtonClicked()
{
    if (g_pMainWindow)
        g_pMainWindow->SendToPluginHost();
}

void HDROperatorDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetSaveQuery(0);
    if (g_pMainWindow)
        g_pMainWindow->exit();
}
