// The fusion dock's preset strip and the smoothing choice of parameter
// position 4.

#include "gui/docks/operator/fusion_presets.h"
#include "gui/docks/operator/operator_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Applies a preset by copying its five values to the sliders of its operator and then selecting
// that operator. The smoothing combo box is a second view of the slider at parameter position 4:
// it is refilled from the slider when a preset is applied, and choosing an entry writes back to
// it. The operator list must be filled before fillPresetComboBox, which checks each preset against
// it. Signal blockers keep the two combo boxes from triggering each other while they are updated
// by code.
int fusionPresetOperatorRow(const SFusionPreset& preset) { return static_cast<int>(preset.operatorRow); }

// The strip's group height by screen class.
int fusionPresetGroupHeight()
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? 66 : (width >= 2560 ? 54 : 50);
}

}  // namespace

void HDROperatorDockWidget::buildPresetGroups()
{
    const int comboHeight = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;

    m_pPresetGroupBox->setToolTip(tooltip("tooltip HDRPreset Groupbox"));
    auto* presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox, true);
    presetLayout->addWidget(m_pPresetComboBox);

    m_pSmoothingGroupBox->setToolTip(tooltip("tooltip HDRSmoothing Groupbox"));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox, true);
    m_pSmoothingComboBox->setMinimumWidth(245);
    m_pSmoothingComboBox->setFixedHeight(comboHeight);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    // The combo box is still empty here. UpdateSmoothingComboBox fills it later with signals
    // blocked, so the slot reacts to a choice and not to the fill.
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);

    for (QGroupBox* box : {m_pPresetGroupBox, m_pSmoothingGroupBox})
        box->setFixedHeight(fusionPresetGroupHeight());
}

void HDROperatorDockWidget::fillPresetComboBox()
{
    // Table row 0 gets no entry. Presets whose operator lies beyond the end of the list are left
    // out, as they could not be selected.
    for (int row = 1; row < kFusionPresetRows; ++row) {
        const SFusionPreset& preset = kFusionPresets[static_cast<size_t>(row)];
        if (fusionPresetOperatorRow(preset) < m_pOperatorList->count())
            m_pPresetComboBox->addItem(tr(preset.name), QVariant());
    }
    m_pPresetComboBox->setMaxVisibleItems(41);
    m_pPresetComboBox->setMinimumWidth(245);
    m_pPresetComboBox->setFixedHeight(MP_UI_GetScreenWidth() >= 3840 ? 32 : 24);
    m_pPresetComboBox->setCurrentIndex(3);
    // Connected last, so preselecting entry 3 above only shows the name and moves no slider.
    // SetDefaultPreset is what applies the values.
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
}

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    const SFusionPreset& preset = FusionPresetForIndex(index);
    const int row = fusionPresetOperatorRow(preset);
    // Checked before anything is changed, so a preset without a listed operator leaves sliders and
    // selection untouched.
    if (row < 0 || row >= m_pOperatorList->count())
        return;
    // An operator may lack some of the five parameters; their preset values are skipped. The
    // values are set before the row is selected, so whatever reacts to the new row already finds
    // them.
    for (int p = 0; p < 5; ++p)
        if (HDRSlider* slider = ParameterSlider(row, p))
            slider->setRelativeValue(preset.values[p]);
    m_pOperatorList->setCurrentRow(row);
    // Has to follow setCurrentRow, because it reads the title and the smoothing value from the
    // current row.
    UpdateSmoothingComboBox();
    emit operatorUpdated();
}

// Compares the sliders of the preset's operator with its stored values. If another operator is
// selected the answer is true whatever the sliders say.
bool HDROperatorDockWidget::IsPresetModified() const
{
    const SFusionPreset& preset = FusionPresetForIndex(m_pPresetComboBox->currentIndex());
    const int row = fusionPresetOperatorRow(preset);
    bool modified = false;
    if (row >= 0) {
        for (int p = 0; p < 5; ++p) {
            const HDRSlider* slider = ParameterSlider(row, p);
            // Exact: a preset value is only met by setting it.
            if (slider && !(slider->getRelativeValue() == preset.values[p]))
                modified = true;
        }
    }
    return row == m_pOperatorList->currentRow() ? modified : true;
}

// QComboBox emits currentIndexChanged only for a real change, so selecting entry 3 again would do
// nothing; hence the direct call of the slot.
void HDROperatorDockWidget::SetDefaultPreset()
{
    // A new project starts from entry 3 even when the choice still shows it
    // while the sliders were reset under it.
    if (m_pPresetComboBox->currentIndex() == 3)
        comboBoxIndexChanged(3);
    else
        m_pPresetComboBox->setCurrentIndex(3);
}

void HDROperatorDockWidget::UpdateSmoothingComboBox()
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + " " + tr("Glättung"));
    const int row = m_pOperatorList->currentRow();
    // clear() and the first addItem change the index and would otherwise run smoothingSelected.
    // The blocker lasts until the method returns, by any path.
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr(kFusionSmoothingChoices[0].name), kFusionSmoothingChoices[0].value);
    // The operator in row 0 offers no choice: it keeps the single first entry, and the box is
    // disabled.
    if (row == 0) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    for (size_t i = 1; i < kFusionSmoothingChoices.size(); ++i)
        m_pSmoothingComboBox->addItem(tr(kFusionSmoothingChoices[i].name), kFusionSmoothingChoices[i].value);
    // An operator without a smoothing slider keeps "individuell".
    const HDRSlider* slider = ParameterSlider(row, 4);
    if (!slider)
        return;
    const float value = slider->getRelativeValue();
    for (size_t i = 1; i < kFusionSmoothingChoices.size(); ++i) {
        // A tolerance, as the slider need not hold the exact number: for a choice of 0.50 a value
        // of 0.495 matches and 0.48 does not. Without a match entry 0 stays selected.
        if (std::fabs(value - kFusionSmoothingChoices[i].value) < 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(static_cast<int>(i));
            break;
        }
    }
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Entry 0 stands for an individual value and has none to set; -1 means no selection.
    if (index <= 0)
        return;
    HDRSlider* slider = ParameterSlider(m_pOperatorList->currentRow(), 4);
    if (!slider)
        return;
    slider->setRelativeValue(m_pSmoothingComboBox->itemData(index).toFloat());
    {
        // Moves the preset choice to entry 0 silently. Unblocked, comboBoxIndexChanged would load
        // that entry's values over the smoothing just set.
        const QSignalBlocker blocker(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}
