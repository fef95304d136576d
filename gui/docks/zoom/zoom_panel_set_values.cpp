// Putting the zoom panel's controls where they give a record back. The
// getters map control states to engine values in many ways (last checked
// button, sum of checked buttons, curves over a slider); rather than invert
// each mapping, every field tries its control's states until its getter
// gives the wanted value, so the getters stay the one definition. A field no
// state can give leaves its control as it was.

#include "gui/docks/zoom/zoom_panel.h"

#include "gui/docks/zoom/zoom_button_rows.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <vector>

namespace {

using Row = std::span<QPushButton* const>;

// Tries states 0 .. count-1 until `get` gives `wanted`; otherwise `restore`.
template <typename T, typename Put, typename Get, typename Restore>
void findState(int count, Put put, Get get, T wanted, Restore restore)
{
    // Several states can give the same value, so a control that already matches is not moved to
    // another equivalent state. The comparison is exact, also for floats: a value that came from
    // the same getter is found, while one rounded elsewhere may match no state and leads to the
    // restore.
    if (get() == wanted)
        return;
    // The first match wins, so where several states are equivalent the lowest one is chosen.
    for (int state = 0; state < count; ++state) {
        put(state);
        if (get() == wanted)
            return;
    }
    // Needed because the loop has left the control in its last tried state.
    restore();
}

// Copies the checks before the search changes them; the caller keeps the copy alive for the
// restore lambda, which refers to it.
std::vector<bool> checkedStates(Row row)
{
    std::vector<bool> states;
    for (QPushButton* button : row)
        states.push_back(button->isChecked());
    return states;
}

// Expects a state for each button, so the vector has to come from checkedStates() on the same row.
void setCheckedStates(Row row, const std::vector<bool>& states)
{
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->setChecked(states[i]);
}

// A row read by its last checked button: one button (or none) checked.
template <typename T, typename Get>
void setExclusiveRow(Row row, Get get, T wanted)
{
    // One state per button plus a last one with none checked, which reaches a getter's fallback
    // value. For five buttons, states 0 to 4 check one button each and state 5 becomes index -1,
    // clearing the row. Being last, the empty row is used only if no single button gives the
    // value.
    const int count = static_cast<int>(row.size());
    // The whole row is saved, not one index, because it may start with several buttons checked and
    // must come back exactly so.
    const std::vector<bool> before = checkedStates(row);
    findState(
        count + 1, [row, count](int state) { ZoomRows::CheckIndex(row, state < count ? state : -1); }, get, wanted,
        [row, &before] { setCheckedStates(row, before); });
}

// A row read as a sum: any combination of checked buttons.
template <typename Get>
void setSumRow(Row row, Get get, int wanted)
{
    // The number of combinations doubles with each button: three give 8, the fourteen pattern size
    // buttons give 16384, each trial setting all fourteen. The shift is done in int, so a row must
    // stay below 31 buttons.
    const int count = static_cast<int>(row.size());
    const std::vector<bool> before = checkedStates(row);
    findState(
        1 << count,
        [row, count](int mask) {
            // Bit i of the mask is button i, and unset bits uncheck. Mask 5 on three buttons is
            // binary 101: the first and third are checked, the second is cleared.
            for (int i = 0; i < count; ++i)
                row[i]->setChecked((mask >> i) & 1);
        },
        get, wanted, [row, &before] { setCheckedStates(row, before); });
}

template <typename T, typename Get>
void setSlider(HDRSlider* slider, Get get, T wanted)
{
    // Both ends of the range are tried, hence the + 1 below. A slider from -50 to 50 has 101
    // states, state 0 being -50 and state 100 being 50. Where the getter gives the same value for
    // neighbouring positions, the lowest of them is taken unless the current position already
    // fits.
    const int minimum = slider->minimum();
    const int before = slider->value();
    findState(
        slider->maximum() - minimum + 1, [slider, minimum](int state) { slider->setValueSilent(minimum + state); },
        get, wanted, [slider, before] { slider->setValueSilent(before); });
}

template <typename T, typename Get>
void setCombo(QComboBox* combo, Get get, T wanted)
{
    // Without the blocker each trial would emit an index change and run connected slots, which
    // could move other controls during the search. It lasts until the function returns, so the
    // final index is not announced by the combo either.
    const QSignalBlocker blocker(combo);
    // May be -1 for no selection; setCurrentIndex(-1) restores that as well.
    const int before = combo->currentIndex();
    findState(
        combo->count(), [combo](int index) { combo->setCurrentIndex(index); }, get, wanted,
        [combo, before] { combo->setCurrentIndex(before); });
}

// One of two buttons that exclude each other: `second` checked or the other.
template <typename Get>
void setPair(QPushButton* first, QPushButton* second, Get get, int wanted)
{
    // Only the second button is saved, since the first is taken to be its opposite. This relies on
    // exactly one of the two being checked beforehand.
    const bool before = second->isChecked();
    findState(
        2,
        [first, second](int state) {
            second->setChecked(state == 1);
            first->setChecked(state != 1);
        },
        get, wanted,
        [first, second, before] {
            second->setChecked(before);
            first->setChecked(!before);
        });
}

template <typename Get>
void setButton(QPushButton* button, Get get, int wanted)
{
    // Both the unchecked and the checked state are tried, so the getter may map them to any two
    // ints, not just 0 and 1.
    const bool before = button->isChecked();
    findState(
        2, [button](int state) { button->setChecked(state == 1); }, get, wanted,
        [button, before] { button->setChecked(before); });
}

}  // namespace

// Counterpart of values(): every field except the zoom factor is put back, each through the getter
// that values() reads. The spin box keeps the width within its own range, so a width outside it
// ends at the nearest limit instead of leaving the control unchanged.
void HDRZoomPanel::setValues(const SSRValues& v)
{
    {
        // Blocks only the panel's own signals. The child controls still emit, so the width's slots
        // can update height and zoom, while the valuesChanged() reports this causes are swallowed.
        const QSignalBlocker blocker(this);
        // The width leads; height and zoom follow it as when it is typed.
        m_pSRDestWidthSpinBox->setValue(v.iDestWidth);

        setSlider(m_pSRContrastSlider, [this] { return GetSRContrast(); }, v.fContrast);
        setSlider(m_pSRBrightnessSlider, [this] { return GetSRBrightness(); }, v.fTone);
        setSlider(m_pSRColorSlider, [this] { return GetSRColor(); }, v.fSaturation);
        setSlider(m_pSRArtifactsSlider, [this] { return GetSRArtifacts(); }, v.fArtifacts);
        setSlider(m_pSRSharpenSlider, [this] { return GetSRSharpen(); }, v.fSharpen);
        setExclusiveRow(m_pSRSharpenLocalKernelButton, [this] { return GetSRSharpenLocalKernel(); }, v.iSharpenLocal);
        setExclusiveRow(m_pSRSharpenOverdriveButton, [this] { return GetSRSharpenOverdrive(); }, v.iSharpenOdrv);
        setSlider(m_pSRGrainSlider, [this] { return GetSRGrain(); }, v.fGrain);
        setExclusiveRow(m_pSRGrainSpaceButton, [this] { return GetSRGrainSpace(); }, v.iGrainSpace);

        setCombo(m_pSRPatchCacheLengthComboBox, [this] { return GetSRPatchCacheLength(); }, v.iSRpclen);
        // The first button of a pair is state 0 and is tried before the second, here 6 bit before
        // 7 bit.
        setPair(m_pSRPatchCacheMemorySize6BitButton, m_pSRPatchCacheMemorySize7BitButton,
                [this] { return GetSRPatchCacheMemorySize(); }, v.iSRpcbit);
        setExclusiveRow(m_pSRPatchCachePrecisionButton, [this] { return GetSRPatchCachePrecision(); }, v.iSRpcmp);
        // The getter returns bool, so both sides are turned into 0 or 1 for the int comparison in
        // setButton().
        setButton(m_pSRPatchCacheMemoryFlushButton, [this] { return GetSRPatchCacheMemoryFlushButtonActive() ? 1 : 0; },
                  v.bFlushPatchCache ? 1 : 0);

        setExclusiveRow(m_pSRPatchDeepSearchButton, [this] { return GetSRPatchDeepSearch(); }, v.iSRpds);
        setCombo(m_pSRPatchTypeComboBox, [this] { return GetSRPatchType(); }, v.iPatchType);
        setExclusiveRow(m_pSRPatchChannelFindDifferenceButton, [this] { return GetSRPatchChannelFindDifference(); },
                        v.iSRpfcd);
        setExclusiveRow(m_pSRPatchChannelFindFactorButton, [this] { return GetSRPatchChannelFindFactor(); },
                        v.fSRpfcf);
        setExclusiveRow(m_pSRDenoiseAliasButton, [this] { return GetSRDenoiseAlias(); }, v.iDenoiseAlias);
        setSlider(m_pSRPatchDenoiseMaxSlider, [this] { return GetSRPatchDenoiseMax(); }, v.fSRpdnv);
        setExclusiveRow(m_pSRQualityAliasButton, [this] { return GetSRQualityAlias(); }, v.iQualityAlias);
        setExclusiveRow(m_pSRGammaAliasButton, [this] { return GetSRGammaAlias(); }, v.iGammaAlias);
        setExclusiveRow(m_pSRGammaAdaptiveButton, [this] { return GetSRGammaAdaptive(); }, v.iGammaAdaptive);
        setExclusiveRow(m_pSRGammaAliasPatchStepButton, [this] { return GetSRGammaAliasPatchStep(); },
                        v.iGammaAliasPs);
        setExclusiveRow(m_pSRAliasButton, [this] { return GetSRSymmetryAlias(); }, v.iSymAlias);
        setExclusiveRow(m_pSRMultiExponentButton, [this] { return GetSRMultiExponent(); }, v.iMultiExp);
        setExclusiveRow(m_pSRSubPixelButton, [this] { return GetSRSubPixel(); }, v.iSubPixel);
        // These three getters turn a slider position into an int, so the slider may end at a
        // different position than the one the record was taken from, with the same engine value.
        setSlider(m_pSRPrecisionSlider, [this] { return GetSRPrecision(); }, v.iSRmse);
        setSlider(m_pSRDenoiseSlider, [this] { return GetSRDenoise(); }, v.iSReq);
        setSlider(m_pSRContourSlider, [this] { return GetSRContour(); }, v.iSRbc);
        setPair(m_pSRPatchMask20BitButton, m_pSRPatchMask24BitButton, [this] { return GetSRPatchMask(); }, v.iSRpr);
        setPair(m_pSRPatchMethodFotoButton, m_pSRPatchMethodDokumentButton, [this] { return GetSRPatchMethod(); },
                v.iSRpmthd);
        setExclusiveRow(m_pSRPatchMethodMetricAliasButton, [this] { return GetSRPatchMethodMetricAlias(); },
                        v.iSRpmal);
        setExclusiveRow(m_pSRPatchSearchButton, [this] { return GetSRPatchSearch(); }, v.iSearchType);
        setPair(m_pSRColorNormSharpButton, m_pSRColorNormSoftButton, [this] { return GetSRColorNorm(); },
                v.iColorNorm);
        setSlider(m_pSRPatchSoftnessSlider, [this] { return GetSRPatchSoftness(); }, v.iSRavg);
        setExclusiveRow(m_pSRReflectionsButton, [this] { return GetSRReflections(); }, v.iSRrefl);
        setButton(m_pSRReflectionSkipButton, [this] { return GetSRReflectionSkip(); }, v.iSRrskp);
        setExclusiveRow(m_pSRPatchAllowPerReflectionButton, [this] { return GetSRPatchAllowPerReflection(); },
                        v.iSRpapr);
        setExclusiveRow(m_pSRPatchGaussPyramidButton, [this] { return GetSRPatchGaussPyramid(); }, v.iSRpgpd);
        setExclusiveRow(m_pSRPatchMetricButton, [this] { return GetSRPatchMetric(); }, v.iSRpm);
        setExclusiveRow(m_pSRSearchMetricButton, [this] { return GetSRSearchMetric(); }, v.iMetricType);
        // Twenty buttons need at most 21 trials here, while a search over their combinations would
        // need over a million; rows with one effective button belong in setExclusiveRow().
        setExclusiveRow(m_pSRPatchSteppingButton, [this] { return GetSRPatchStepping(); }, v.fSRpstp);
        // Read as a sum, so several sizes can be active together; setExclusiveRow() could reach
        // only values of a single button.
        setSumRow(m_pSRBigPatternSizeButton, [this] { return GetSRBigPatternSize(); }, v.iSRbps);
        setExclusiveRow(m_pSRBigPatternGlobalStepButton, [this] { return GetSRBigPatternGlobalStep(); }, v.iSRbpgs);
        setExclusiveRow(m_pSRBigPatternPixelVarMaxButton, [this] { return GetSRBigPatternPixelVarMax(); },
                        v.iSRbpvh);
        setExclusiveRow(m_pSRBigPatternPixelVarMinButton, [this] { return GetSRBigPatternPixelVarMin(); },
                        v.iSRbpvlMode);
        setExclusiveRow(m_pSRBigPatternPixelWeightButton, [this] { return GetSRBigPatternPixelWeight(); },
                        v.iSRbppw);
        setExclusiveRow(m_pSRBigPatternBaseWeightButton, [this] { return GetSRBigPatternBaseWeight(); }, v.iSRbpbw);
        // Four buttons give at most 16 trials, the three below 8, and the five split buttons 32.
        setSumRow(m_pSRBigPatternBlendModeButton, [this] { return GetSRBigPatternBlendMode(); }, v.iSRbpbm);
        setSumRow(m_pSRBigPatternImageTypeButton, [this] { return GetSRBigPatternImageType(); }, v.iSRbpty);
        setSumRow(m_pSRSplitButton, [this] { return GetSRSplitMode(); }, v.iSplitFlags);
    }
    // Has to stay outside the block above: the blocker is gone here, so this single report gets
    // through. It is sent even when no control moved.
    emit valuesChanged();
}
