// The presets dock's previews: the highlighted tile's preview and the main
// view at once, every other tile one or two a tick of a 20-ms timer of the
// GUI thread, so the event loop stays responsive between ticks.

#include "gui/docks/exposure/exposure_label.h"
#include "gui/docks/presets/presets_dock.h"
#include "postprocessing/post_processing.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// The destructor of CPresetPreviewPause restarts the same timer with its own literal 20, so the
// two values need to change together.
constexpr int kPreviewInterval = 20;

}  // namespace

void HDRPresetsDockWidget::waitForPreviewCreation()
{
    // Previews run only inside createOnePreview on this very thread. Outside
    // one nothing is running once the timer stops; from within one (an event
    // handled during a preview) no wait could see it end, so none is made.
    m_PreviewTimer.stop();
}

// Marks every tile stale, then draws all of them now or, when deferred, only the target tile and
// leaves the rest to the timer. Either way the target's call with false comes last, after its own
// preview.
void HDRPresetsDockWidget::updateAllPreviews(bool deferred)
{
    waitForPreviewCreation();

    bool anyCalculated = false;
    // Earlier highlights are not cleared here, so tiles that are already highlighted remain
    // candidates for the target below.
    for (qsizetype i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) {
        if (m_PresetGroupBoxes[i]->m_bCalculated) {
            m_PresetGroupBoxes[i]->setHighlighted(true);
            anyCalculated = true;
        }
    }
    if (!anyCalculated) {
        for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
            if (box->m_bVisible) {
                box->setHighlighted(true);
                break;
            }
        }
    }
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        box->m_bPreviewCreated = false;

    // The last highlighted tile becomes the target: with tiles 1 and 3 highlighted it is 3. With
    // none highlighted it stays 0, the first tile, visible or not.
    int target = 0;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        HDRPresetGroupBox* box = m_PresetGroupBoxes[i];
        if (!deferred) {
            emit updatePostProcessing(box->m_pPostProcessing, box, true);
            box->m_bPreviewCreated = true;
        }
        if (box->m_pLabel->m_bHighlighted)
            target = i;
    }
    // Without tiles the timer stays stopped and a pending scroll position is kept for a later
    // call.
    if (m_PresetGroupBoxes.isEmpty())
        return;
    HDRPresetGroupBox* targetBox = m_PresetGroupBoxes[target];
    if (deferred) {
        emit updatePostProcessing(targetBox->m_pPostProcessing, targetBox, true);
        targetBox->m_bPreviewCreated = true;
    }
    emit updatePostProcessing(targetBox->m_pPostProcessing, targetBox, false);
    if (deferred)
        m_PreviewTimer.start(kPreviewInterval);

    // A value of -1 means nothing is pending. Each position is applied once and then reset, so
    // later updates leave the user's scrolling alone.
    if (m_iPendingScrollVerPos >= 0) {
        m_pPresetScrollArea->verticalScrollBar()->setValue(m_iPendingScrollVerPos);
        m_iPendingScrollVerPos = -1;
    }
    if (m_iPendingScrollHorPos >= 0) {
        m_pPresetScrollArea->horizontalScrollBar()->setValue(m_iPendingScrollHorPos);
        m_iPendingScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::createOnePreview()
{
    // Raised for the length of the call and lowered on both ways out; a new early return must
    // lower it too.
    ++m_iPreviewsRunning;
    if (!isVisible()) {
        --m_iPreviewsRunning;
        return;
    }
    QString key;
    // Button 0 is left out. If no other button is checked the key stays empty, and both passes
    // take the next stale tile of any category.
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        if (m_FilterButtons[i]->isChecked()) {
            key = m_FilterButtons[i]->m_strKey;
            break;
        }
    }
    // The checked category's next stale tile, then the next stale tile of any.
    for (int pass = 0; pass < 2; ++pass) {
        // With the key on A and stale tiles 0 (B), 1 (A) and 2 (A), this tick draws 1 and then 0,
        // and the next one draws 2.
        for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
            if (box->m_bPreviewCreated || (!key.isEmpty() && box->m_pPostProcessing->GetCategory() != key))
                continue;
            box->createPreview();
            box->m_bPreviewCreated = true;
            // Starting a running timer begins its interval anew, so the next tick is counted from
            // the end of this preview, however long it took.
            m_PreviewTimer.start(kPreviewInterval);
            break;
        }
        key.clear();
    }
    --m_iPreviewsRunning;
}

void HDRPresetsDockWidget::clearAllPreviews()
{
    // Stopped first so that no later tick draws into the tiles just cleared; nothing here starts
    // it again.
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        box->clearPreview();
}

HDRPresetGroupBox* HDRPresetsDockWidget::highlightedPresetGroupBox() const
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (box->m_pLabel->m_bHighlighted)
            return box;
    }
    return nullptr;
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        box->setHighlighted(false);
}

// With these flags cleared, updateAllPreviews highlights the first visible tile instead of the
// calculated ones.
void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes))
        box->m_bCalculated = false;
}

// Reaches hidden tiles too, so their chains agree once they are shown. This and the two setters
// below neither mark previews stale nor start the timer; updateAllPreviews does that.
void HDRPresetsDockWidget::setGreyScale(float hue, float intensity)
{
    for (qsizetype i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) {
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleHue(hue);
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleIntensity(intensity);
    }
}

void HDRPresetsDockWidget::setFilmType(int id)
{
    for (qsizetype i = m_PresetGroupBoxes.size() - 1; i >= 0; --i)
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetFilmType(id);
}

void HDRPresetsDockWidget::setStructure(int type, float value1, float value2, float value3, float value4,
                                        float value5, bool flag, uint32_t colour1, uint32_t colour2,
                                        uint32_t colour3, uint32_t colour4)
{
    for (qsizetype i = m_PresetGroupBoxes.size() - 1; i >= 0; --i)
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetStructure(type, value1, value2, value3, value4, value5, flag,
                                                               colour1, colour2, colour3, colour4);
}
