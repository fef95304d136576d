// The post-processing dock's two edit modes ("Finalisieren", "Experte"), the
// groups each mode shows, the effect lists' heights and the dock's small
// slots (panorama, radius display, filter margins, video split).

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

// setChecked() does not emit clicked, so checking the finish button here does not arrange the
// groups. SetupDockWidgetByMode has to run for that, as it does at the end of LoadProject.
void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    const int height = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    auto* row = new QHBoxLayout();
    m_pInnerLayout->addLayout(row);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinishModeButton->setToolTip(tooltip("tooltip Finalisieren Button"));
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    m_pExpertModeButton->setToolTip(tooltip("tooltip Expertenmodus Button"));
    for (QPushButton* button : {m_pFinishModeButton, m_pExpertModeButton}) {
        button->setCheckable(true);
        button->setFixedHeight(height);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pFinishModeButton->setChecked(true);
    // Expert mode comes only from a project that was saved in it.
    m_pExpertModeButton->hide();
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // A pair: clicking the checked button keeps it checked.
    const QObject* origin = sender();
    // Qt flips a checkable button before its slot runs: a click on the checked expert button has
    // just unchecked it, and this checks it again.
    if (origin == m_pExpertModeButton) {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
    }
    if (origin == m_pFinishModeButton) {
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

// Reaches the same state as a click on the finish button, but without asking sender(), so it does
// not depend on who calls it.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

// Follows the two buttons' checked states, so they must exist before the first call. LoadProject
// sets each from its own key: if both are checked, the finish block runs last and wins; if neither
// is, the visibility stays as it was.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // Groups that are null are skipped.
    auto setShown = [](QWidget* group, bool shown) {
        if (group)
            group->setVisible(shown);
    };
    // The assistant panels stay hidden in both modes.
    QWidget* const panels[] = {m_pTonemappingBox,     m_pPostProcessBox,      m_pTonemappingMultipleGroupBox,
                               m_pGreyScaleGroupBox,  m_pFilmTypGroupBox,     m_pStructureGroupBox,
                               m_pOptimizeGroupBox,   m_pColorTonesGroupBox,  m_pStencilGroupBox,
                               m_pWebAnimArea};
    if (m_pExpertModeButton->isChecked()) {
        setShown(m_pChosenFilterGroupBox, true);
        // With an empty chain there is no effect to show a page for, so the pages stay hidden even
        // in expert mode.
        setShown(m_pEffectPages, m_pStackList && m_pStackList->count() > 0);
        setShown(m_pZoomPanel, false);
        for (QWidget* panel : panels)
            setShown(panel, false);
    }
    if (m_pFinishModeButton->isChecked()) {
        setShown(m_pChosenFilterGroupBox, false);
        setShown(m_pEffectPages, false);
        setShown(m_pZoomPanel, true);
        for (QWidget* panel : panels)
            setShown(panel, false);
    }
}

void HDRPostProcessingDockWidget::updateFilterTMList()
{
    for (int row = 0; row < m_pTonemappingList->count(); ++row)
        m_pTonemappingList->item(row)->setHidden(false);
    const int screenWidth = MP_UI_GetScreenWidth();
    // The class is 0 below 2560, 1 from 2560 and 2 from 3840, which gives row heights of 18, 23
    // and 28 and minimum heights of 70, 90 and 110.
    const int screenClass = (screenWidth >= 2560 ? 1 : 0) + (screenWidth >= 3840 ? 1 : 0);
    const int rowHeight = 18 + 5 * screenClass;
    const int minimum = 70 + 20 * screenClass;
    // At class 1, ten rows give 23 * 10 - 2 = 228, while three rows give 67 and are raised to the
    // minimum of 90.
    m_pTonemappingList->setFixedHeight(std::max(minimum, rowHeight * m_pTonemappingList->count() - 2));
    updateListHeader();
}

// The effect is found by the id stored in the item, not by the row's position. QListWidget::item()
// returns null for a row outside the list, -1 included, and the result is then 0.
int HDRPostProcessingDockWidget::EffectIndexOfRow(int row) const
{
    const QListWidgetItem* item = m_pStackList->item(row);
    return item ? FindEffectIndexById(item->data(Qt::UserRole).toUInt()) : 0;
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // The mode is set first, so that both the HDR calculation and the forced update after it work
    // with the new value.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (CExposureSeries* series = m_pHost ? m_pHost->GetExposureSeries() : nullptr)
        series->CalcHDR(false, true);
    ForcePostProcessingUpdate(true, true);
}

// Unlike the panorama switch, this one leaves the HDR calculation alone and only forces the
// post-processing update.
void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    ForcePostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::VideoSplitButtonClicked()
{
    // The dock builds no split buttons; the pair stays exclusive if it ever has them.
    auto* first = qobject_cast<QAbstractButton*>(m_pVideoSplitControls[0]);
    auto* second = qobject_cast<QAbstractButton*>(m_pVideoSplitControls[1]);
    if (!first || !second)
        return;
    // Only checking a button clears its partner. Unchecking one changes nothing else, so both can
    // be off.
    if (sender() == first && first->isChecked())
        second->setChecked(false);
    if (sender() == second && second->isChecked())
        first->setChecked(false);
}
