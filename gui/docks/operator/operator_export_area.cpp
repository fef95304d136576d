// The fusion dock's plug-in export buttons: the same hand-over as the
// post-processing dock's.

#include "gui/docks/operator/operator_dock.h"

#include "engine/settings.h"

// The main window decides the host by the name it stored, not by the button.
void HDROperatorDockWidget::exportLRButtonClicked()
{
    if (m_pHost)
        m_pHost->SendToPluginHost();
}

void HDROperatorDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetSaveQuery(0);
    if (m_pHost)
        m_pHost->exit();
}
