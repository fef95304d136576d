/*
 * Remembers the preview-mode flag at construction and compares the live flag with it later, while
 * the preview itself keeps the saved view state. There is no restoring destructor: the caller must
 * call both restore methods when its run ends.
 */
#include "gui/docks/presets/preset_run_view.h"

#include "app/application_state.h"
#include "gui/preview/image_preview.h"

#include <QPushButton>

CPresetRunView::CPresetRunView(HDRImagePreview* preview) : m_pPreview(preview), m_bPreviewMode(PreviewMode())
{
    if (m_pPreview)
        m_pPreview->SaveViewState();
}

bool CPresetRunView::PreviewMode() { return CApplicationState::Instance()->m_bPreviewMode; }

void CPresetRunView::TogglePreviewMode() const
{
    if (m_pPreview)
        m_pPreview->GetPreviewModeButton()->toggle();
}

void CPresetRunView::RestorePreviewMode() const
{
    if (PreviewMode() != m_bPreviewMode)
        TogglePreviewMode();
}

void CPresetRunView::RestoreViewState() const
{
    if (m_pPreview)
        m_pPreview->RestoreViewState();
}
