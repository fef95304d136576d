// Least form; the display slots replace this file. A loaded series is made,
// recomputed and shown in the central preview with the document commands on,
// which is what loading needs until the exposure and post-processing display
// exists.

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/image_preview.h"
#include "gui/docks/series_docks.h"
#include "model/exposure_series.h"
#include "model/image_pixmaps.h"

#include <QAction>

bool HDRMainWindow::EnsureExposureSeries()
{
    if (!m_pExposureSeries)
        m_pExposureSeries = new CExposureSeries();
    return true;
}

void HDRMainWindow::RecalcExposureSeries(bool, bool bSkipPreviewPassInVideo)
{
    if (!m_pExposureSeries)
        return;
    if (MP_UI_GetVideoProcessing()) {
        m_pExposureSeries->CalcHDR(true, bSkipPreviewPassInVideo);
        return;
    }
    HDRProgressThread session(1, 500);
    m_pExposureSeries->CalcHDR(true, bSkipPreviewPassInVideo);
}

void HDRMainWindow::ShowLoadedSeries(bool, bool)
{
    if (!m_pExposureSeries)
        return;
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    const int width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    const int height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    const uint16_t* image = preview ? m_pExposureSeries->m_pPreviewRGB : m_pExposureSeries->m_pRGB;
    m_pImagePreview->SetPixmap(CreatePixmapFromRGB48(image, width, height, width, height));
    m_pImagePreview->setVisible(true);
    m_pImagePreview->HidePreviewModeButton();
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->hide();
    saveProjectAsAct->setEnabled(true);
    frameColorAct->setEnabled(true);
    setUndoAct->setEnabled(true);
    timelineWindowAct->setEnabled(true);
    SetToolBarByMode(true);
}
