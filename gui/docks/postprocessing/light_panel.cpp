// The light-effect panel: how many extra passes every tone-mapping effect
// makes (daylight, dusk, night) and how strongly it keeps to the pixel's own
// colour at strong edges. Both are program-wide engine values, so they act on
// every chain, the preset previews included. The panel is built hidden.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/hdr_slider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user pick one of three light modes and an edge protection value, and writes both to the
// engine's settings. The buttons are kept exclusive by hand, with the button index serving as the
// engine's mode number. A changed mode runs through RefreshAssistantChange, which also renews the
// previews, while the slider recomputes the current chain alone. UpdateTonemappingMultipleButtons
// works the other way and brings the engine's mode back into the buttons. The panel has to be
// built before the other slots run, as they use its widgets unchecked.
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    const int step = ScreenSizeStep();
    m_pTonemappingMultipleGroupBox = new QGroupBox(tr("Lichtwirkung"), this);
    m_pTonemappingMultipleGroupBox->setMinimumWidth(254 + step);
    m_pTonemappingMultipleGroupBox->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(m_pTonemappingMultipleGroupBox);
    m_pTonemappingMultipleGroupBox->setToolTip(tooltip("tooltip Lichtwirkung im Tonemapping"));
    auto* layout = new QVBoxLayout(m_pTonemappingMultipleGroupBox);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // QT_TR_NOOP marks the texts for translation; tr() fetches the translation when the button is
    // created.
    const char* const texts[3] = {QT_TR_NOOP("Tageslicht"), QT_TR_NOOP("Dämmerung"), QT_TR_NOOP("Nacht")};
    const char* const tips[3] = {QT_TR_NOOP("tooltip Lichtwirkung Tageslicht"),
                                 QT_TR_NOOP("tooltip Lichtwirkung Dämmerung"), QT_TR_NOOP("tooltip Lichtwirkung Nacht")};
    for (int mode = 0; mode < 3; ++mode) {
        auto* button = new QPushButton(tr(texts[mode]), m_pTonemappingMultipleGroupBox);
        button->setToolTip(tooltip(tips[mode]));
        button->setFixedHeight(IsLargeDockScreen() ? 32 : 24);
        button->setCheckable(true);
        button->setChecked(mode == 0);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        row->addWidget(button);
        m_pTonemappingMultipleButtons[mode] = button;
    }

    m_pTonemappingEdgeProtectSlider =
        new HDRSlider(m_pTonemappingMultipleGroupBox, tr("Detailschutz"), tr("-"), tr("+"), "%", 0, 100, 10, 1, false,
                      "stop:0 #7f7f7f, stop:1 #2f2f2f", false, 1);
    m_pTonemappingEdgeProtectSlider->setToolTip(tooltip("tooltip TM Detailschutz Slider"));
    m_pTonemappingEdgeProtectSlider->setRelativeDefaultValue(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    m_pTonemappingEdgeProtectSlider->setKeyInterval(400.0);
    layout->addWidget(m_pTonemappingEdgeProtectSlider);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

    // Checking a button in code does not emit clicked, and the slider was reset before its
    // connection, so the start state is written to the engine here. Building the panel therefore
    // replaces whatever mode and edge protection were set before.
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->getRelativeValue());
    // Hidden on its own as well, so showing the group box does not bring the slider up with it.
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::UpdateTonemappingMultipleButtons()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    for (QPushButton* button : m_pTonemappingMultipleButtons)
        button->setChecked(false);
    // A mode other than 1 or 2 falls back to the first button, so a stored 5 or -1 shows as
    // daylight and cannot index outside the array. setChecked does not emit clicked, so nothing is
    // recalculated.
    m_pTonemappingMultipleButtons[mode == 1 || mode == 2 ? mode : 0]->setChecked(true);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Read before the new mode is written, otherwise the comparison below would find no change.
    const int previous = MP_UI_GetTonemappingMultipleMode();
    int mode = -1;
    for (int i = 0; i < 3; ++i)
        if (sender() == m_pTonemappingMultipleButtons[i])
            mode = i;
    if (mode < 0)
        return;
    // A click on the button that is on leaves it on.
    for (int i = 0; i < 3; ++i)
        m_pTonemappingMultipleButtons[i]->setChecked(i == mode);
    MP_UI_SetTonemappingMultipleMode(mode);
    // A click on dusk while mode 1 is active ends here: the button is checked again, but chain and
    // previews are not recalculated.
    if (mode == previous)
        return;
    RefreshAssistantChange();
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->getRelativeValue());
    // Only the current chain: the previews keep their pictures until their
    // next refresh.
    ForcePostProcessingUpdate(true, true);
}

// Shared by the light modes and the grey conversion for changes that also affect the previews. The
// order matters: running preview work is waited for, then the current chain is updated, and the
// previews are started last.
void HDRPostProcessingDockWidget::RefreshAssistantChange()
{
    waitForPresetPreviews();
    ForcePostProcessingUpdate(true, true);
    if (HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr)
        presets->updateAllPreviews(true);
}
