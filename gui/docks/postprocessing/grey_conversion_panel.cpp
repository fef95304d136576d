// The grey-conversion panel: a filter hue and an intensity for a black and
// white conversion, with one-click white and colour filters. Every change
// goes to the current chain and to every preset box's chain and asks for a
// recalculation. The panel is built hidden.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "gui/docks/postprocessing/screen_step.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/hdr_slider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Turns a filter choice or two slider positions into the hue and intensity of the black and white
// conversion. The two sliders hold the panel's state: a filter button copies a table entry into
// them, and GreyScaleChanged reads them back, hands the pair to the presets dock and the current
// chain, and ends in RefreshAssistantChange. A slider moved by hand enters at GreyScaleChanged
// through its own slot. InitializeGreyConversion has to run first, because the other methods use
// the buttons and sliders without a null check.
struct SGreyFilter {
    // Name looked up with QIcon::fromTheme.
    const char* icon;
    // Key handed to tooltip() when the button is built; QT_TRANSLATE_NOOP in the table marks the
    // text for translation and leaves the string as it is.
    const char* tooltipKey;
    // Relative slider position from 0 to 1 around the colour circle, so orange at 1/12 lies 30
    // degrees after red. It fits the groove colours of the hue slider: violet at 5/6 sits on the
    // magenta stop at 0.83.
    float hue;
    // Relative slider position. White differs from cyan by this value alone, since both use hue
    // 0.5.
    float intensity;
};

// White first, then the colours; the reset sets the white filter's values.
const SGreyFilter kGreyFilters[8] = {
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f, 0.333f},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"), 1.0f / 12.0f,
     0.333f},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), 1.0f / 6.0f,
     0.333f},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), 1.0f / 3.0f,
     0.333f},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f, 0.333f},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), 2.0f / 3.0f,
     0.333f},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
     5.0f / 6.0f, 0.333f},
};

}  // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    const int step = ScreenSizeStep();
    m_pGreyScaleGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setFixedWidth(254 + step);
    m_pContentLayout->addWidget(m_pGreyScaleGroupBox);
    auto* layout = new QVBoxLayout(m_pGreyScaleGroupBox);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pGreyScaleResetButton = new QPushButton(m_pGreyScaleGroupBox);
    m_pGreyScaleResetButton->setIcon(QIcon::fromTheme("FarbfilterToDefault"));
    m_pGreyScaleResetButton->setFixedSize(18, IsLargeDockScreen() ? 22 : 18);
    m_pGreyScaleResetButton->setToolTip(tooltip("Tooltip Farbfilter Reset"));
    connect(m_pGreyScaleResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    row->addWidget(m_pGreyScaleResetButton);
    // Integer division: a step of 20 gives 18 + 2 = 20 pixels, and a step below 9 adds nothing.
    const int side = 18 + step / 9;
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(m_pGreyScaleGroupBox);
        button->setIcon(QIcon::fromTheme(kGreyFilters[i].icon));
        button->setFixedSize(side, side);
        button->setToolTip(tooltip(kGreyFilters[i].tooltipKey));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(button);
        // The click slot finds its filter by comparing the sender with this array, so a button
        // must have the same index here as in kGreyFilters.
        m_pFarbfilterButtons[i] = button;
    }

    m_pGreyScaleColorSlider = new HDRSlider(
        m_pGreyScaleGroupBox, tr("Farbton"), tr("-180°"), tr("180°"), "°", 0, 360, 10, 1, false,
        "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, stop:0.83 "
        "#ff00ff, stop:1.0 #ff0000",
        false, 1);
    m_pGreyScaleColorSlider->setToolTip(tooltip("tooltip Greyscale Farbton Slider"));
    m_pGreyScaleColorSlider->setKeyInterval(400.0);
    // A double click returns to the neutral hue.
    m_pGreyScaleColorSlider->setRelativeDefaultValue(0.5f);
    m_pGreyScaleColorSlider->setRelativeValue(0.5f);
    layout->addWidget(m_pGreyScaleColorSlider);
    // Connected after the start value is set, so building the panel cannot start a recalculation
    // while the intensity slider does not exist yet.
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);

    m_pGreyScaleSaturationSlider =
        new HDRSlider(m_pGreyScaleGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 300, 10, 1, false,
                      "stop:0 #7f7f7f, stop:1 #ffffff", false, 1);
    m_pGreyScaleSaturationSlider->setToolTip(tooltip("tooltip Greyscale Intensity Slider"));
    m_pGreyScaleSaturationSlider->setKeyInterval(400.0);
    m_pGreyScaleSaturationSlider->setRelativeDefaultValue(0.0f);
    m_pGreyScaleSaturationSlider->resetToDefault();
    layout->addWidget(m_pGreyScaleSaturationSlider);
    connect(m_pGreyScaleSaturationSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);

    // Reads both sliders, so it has to come after they are built; at their start values of 0.5 and
    // 0 it disables the reset button.
    updateGreyScaleResetButton();
    m_pGreyScaleGroupBox->hide();
}

void HDRPostProcessingDockWidget::updateGreyScaleResetButton()
{
    // Compares with a tolerance instead of exactly, as a slider position is a float. Cyan has the
    // neutral hue 0.5, but its intensity of 0.333 keeps the reset enabled.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->getRelativeValue() - 0.5f) < 0.001f &&
                         std::fabs(m_pGreyScaleSaturationSlider->getRelativeValue()) < 0.001f;
    m_pGreyScaleResetButton->setEnabled(!neutral);
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    // The reset button shares this slot and stands for entry 0, the white filter; the loop below
    // is then skipped because filter is already set.
    const SGreyFilter* filter = sender() == m_pGreyScaleResetButton ? &kGreyFilters[0] : nullptr;
    for (int i = 0; i < 8 && !filter; ++i)
        if (sender() == m_pFarbfilterButtons[i])
            filter = &kGreyFilters[i];
    if (!filter)
        return;
    {
        // Without the blockers a slider could report its change after the first assignment, and
        // the new hue would go out with the old intensity. The block ends before GreyScaleChanged,
        // which is called once for the finished pair.
        const QSignalBlocker hueBlocker(m_pGreyScaleColorSlider);
        const QSignalBlocker intensityBlocker(m_pGreyScaleSaturationSlider);
        m_pGreyScaleColorSlider->setRelativeValue(filter->hue);
        m_pGreyScaleSaturationSlider->setRelativeValue(filter->intensity);
    }
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

// Common end of the slider slots and the filter buttons. The values are stored in the presets and
// the current chain first, because the refresh at the end recalculates from them.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    updateGreyScaleResetButton();
    const float hue = m_pGreyScaleColorSlider->getRelativeValue();
    const float intensity = m_pGreyScaleSaturationSlider->getRelativeValue();
    // The dock may have no host or the host no presets dock; the current chain is still updated
    // then.
    if (HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr)
        presets->setGreyScale(hue, intensity);
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetGreyScaleHue(hue);
        m_pCurrentPostProcessing->SetGreyScaleIntensity(intensity);
    }
    RefreshAssistantChange();
}
