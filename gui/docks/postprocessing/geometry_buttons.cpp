// The four buttons under a geometry picker: edit its point groups in the
// geometry painter, copy them into the dock's clipboard, paste the clipboard
// into another effect's picker, or clear them. Paste and clear write through
// the picker's own valueUpdated(), so the chain is stored and recomputed like
// after any edit on the page.
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "app/application_state.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/options/dialog_options.h"
#include "gui/preview/image_preview.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/position_picker.h"

#include <QPushButton>

#include <cstdio>

namespace {

// Links the geometry buttons of the current effect page to their position pickers and carries out
// the chosen action. One slot serves all the buttons: it takes the effect from the current stack
// row, then finds the sender in that effect's button lists, which yields both action and picker.
// Copy fills a clipboard held by the dock, so its groups can be pasted after switching to another
// effect.
enum class EGeometryAction { Edit, Copy, Paste, Clear };

// A null picker means that no button matched. The default action is Edit, so the picker has to be
// tested before the action is used.
struct SGeometryButton {
    EGeometryAction eAction = EGeometryAction::Edit;
    HDRPositionPicker* pPicker = nullptr;
};

// The action and picker of a button of the page; no picker when the button
// is not one of them.
SGeometryButton findGeometryButton(const SPPEffectDesc& desc, const QObject* sender)
{
    const std::pair<EGeometryAction, const QVector<QPushButton*>*> lists[] = {
        {EGeometryAction::Edit, &desc.m_aGeometryEditButtons},
        {EGeometryAction::Copy, &desc.m_aGeometryCopyButtons},
        {EGeometryAction::Paste, &desc.m_aGeometryPasteButtons},
        {EGeometryAction::Clear, &desc.m_aGeometryClearButtons},
    };
    // Button n belongs to picker n in all four lists. Buttons beyond the last picker are ignored,
    // and the null test keeps an empty slot from matching a null sender.
    for (const auto& [action, buttons] : lists)
        for (qsizetype n = 0; n < buttons->size() && n < desc.m_aGeometryPickers.size(); ++n)
            if ((*buttons)[n] && (*buttons)[n] == sender)
                return {action, desc.m_aGeometryPickers[n]};
    return {};
}

}  // namespace

void HDRPostProcessingDockWidget::SetImagePreview(HDRImagePreview* preview)
{
    m_pImagePreview = preview;
    m_pZoomPanel->setPreview(preview);
}

// Goes through the button so that its toggled signal reaches whatever is connected to it. Without
// a preview the call does nothing.
void HDRPostProcessingDockWidget::TogglePreviewMode()
{
    if (m_pImagePreview)
        m_pImagePreview->GetPreviewModeButton()->toggle();
}

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    // Relies on sender(), so it works only when called through a signal connection. With no row
    // selected, or a row without an effect, it ends here.
    const int row = m_pStackList->currentRow();
    const int effect = effectIndexOfRow(row);
    if (effect < 0)
        return;
    const SGeometryButton found = findGeometryButton(m_aEffectDescs[static_cast<size_t>(effect)], sender());
    HDRPositionPicker* picker = found.pPicker;
    if (!picker)
        return;
    std::printf("corresponding GeometryPicker found\n");
    std::fflush(stdout);

    switch (found.eAction) {
    case EGeometryAction::Edit: {
        CApplicationState* state = CApplicationState::Instance();
        // The mode is remembered because the painter needs preview mode on. If it was off, it is
        // switched on here and back after editing; if it was on, neither toggle runs.
        const bool previewMode = state->m_bPreviewMode;
        if (!previewMode)
            TogglePreviewMode();
        const QString title = m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_Operators.size()
                                  ? m_pCurrentPostProcessing->m_Operators[row].strName
                                  : QString();
        CGeometryPainter* painter = m_pHost ? m_pHost->GetGeometryPainter() : nullptr;
        if (!painter || !painter->Show(picker, title))
            return;
        if (state->m_bPreviewMode != previewMode)
            TogglePreviewMode();
        UpdateStackItemStates();
        return;
    }
    case EGeometryAction::Copy:
        // Pending pages are built first, because the loop can enable only those paste buttons that
        // already exist.
        BuildPendingEffectPages();
        for (const SPPEffectDesc& desc : m_aEffectDescs)
            for (QPushButton* paste : desc.m_aGeometryPasteButtons)
                if (paste)
                    paste->setEnabled(true);
        // All 32 groups of eight floats are copied, 256 values in all, used or not. A later paste
        // therefore replaces the target's whole set and does not merge with it.
        for (unsigned group = 0; group < 32; ++group) {
            float* p = m_aGeometryClipboard[group];
            picker->getPointGroup(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7], group);
        }
        return;
    case EGeometryAction::Paste:
        if (!GUI::SecurityQuery(this, tr("Geometrien einfügen"),
                                tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"), tr("Ja"),
                                tr("Nein"), AlwaysShowSecurityQueries(), false))
            return;
        for (unsigned group = 0; group < 32; ++group) {
            const float* p = m_aGeometryClipboard[group];
            picker->setPointGroup(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], group);
        }
        // Emitted once after the loop, so listeners see all 32 groups in place.
        picker->emitValueUpdated();
        UpdateStackItemStates();
        return;
    case EGeometryAction::Clear:
        if (GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                               tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"), tr("Ja"), tr("Nein"),
                               AlwaysShowSecurityQueries(), false)) {
            // The reset comes before the signal so that the chain stores the cleared groups, not
            // the old ones. Answering no skips both.
            picker->resetValues(true);
            picker->emitValueUpdated();
        }
        UpdateStackItemStates();
        return;
    }
}
