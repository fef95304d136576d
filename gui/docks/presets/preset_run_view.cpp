#include "gui/docks/presets/preset_run_view.h"

#include "app/application_state.h"
#include "gui/preview/image_preview.h"
#include "gui/mainwindow/main_window.h"

#include <QPushButton>

namespace {

HDRImagePreview* imagePreview() { return g_pMainWindow ? g_pMainWindow->m_pImagePreview : nullptr; }

}  // namespace

CPresetRunView::CPresetRunView() : m_bPreviewMode(PreviewMode())
{
    if (HDRImagePreview* preview = imagePreview())
        preview->SaveViewState();
}

bool CPresetRunView::PreviewMode() { return CApplicationState::Instance()->m_bPreviewMode; }

void CPresetRunView::TogglePreviewMode()
{
    if (HDRImagePreview* preview = imagePreview())
        preview->GetPreviewModeButton()->toggle();
}

void CPresetRunView::RestorePreviewMode() const
{
    if (PreviewMode() != m_bPreviewMode)
        TogglePreviewMode();
}

void CPresetRunView::RestoreViewState() const
{
    if (HDRImagePreview* preview = imagePreview())
        preview->RestoreViewState();
}
