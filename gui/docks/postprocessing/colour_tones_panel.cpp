// The colour-tones panel: eight toning presets that put hue, saturation and
// opacity on three sliders. The chain takes none of the values; a change only
// asks for a recalculation of the current chain and of the preset previews.
// The panel is built hidden.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/pixel_math.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/hdr_slider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Slider positions as fractions from 0 to 1. The table below fills the fields by position, so
// their order must stay opacity, saturation, hue.
struct SColorTone {
    float opacity;
    float saturation;
    float hue;
};

// Hues are fractions of the 0 to 360 slider range: 1/15 stands for 24, 37/60 for 222, 19/120 for
// 57 and 1/36 for 10. The index matches the preset button's.
const SColorTone kColorTones[8] = {
    {0.5f, 0.5f, 1.0f / 15.0f}, {0.75f, 0.75f, 37.0f / 60.0f}, {0.5f, 0.35f, 0.25f}, {0.5f, 0.6f, 0.5f},
    {0.4f, 0.6f, 0.4f},         {0.6f, 0.25f, 0.75f},          {0.5f, 0.4f, 19.0f / 120.0f}, {0.5f, 0.35f, 1.0f / 36.0f},
};

// The table lies outside the class, so the translation context has to be named; the strings serve
// as keys for tooltip().
const char* const kColorToneTooltips[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 1"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 2"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 3"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 4"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 5"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 6"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 7"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 8"),
};

// Corner colours of the six hue sectors: red, yellow, green, cyan, blue, magenta.
const float kColorTonesCorners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                        {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

}  // namespace

// Needs m_pContentLayout to exist. Builds the reset button, the eight presets and the three
// sliders, and leaves the group hidden.
void HDRPostProcessingDockWidget::InitializeColorTones()
{
    const int step = ScreenSizeStep();
    const int buttonSide = IsLargeDockScreen() ? 24 : 18;
    m_pColorTonesGroupBox = new QGroupBox(tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setToolTip(tooltip("tooltip Farbtonungen Groupbox"));
    m_pColorTonesGroupBox->setFixedWidth(254 + step);
    m_pContentLayout->addWidget(m_pColorTonesGroupBox);
    auto* layout = new QVBoxLayout(m_pColorTonesGroupBox);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pColorTonesResetButton = new QPushButton(m_pColorTonesGroupBox);
    m_pColorTonesResetButton->setIcon(QIcon::fromTheme("FarbfilterToDefault"));
    m_pColorTonesResetButton->setFixedSize(buttonSide, buttonSide);
    m_pColorTonesResetButton->setToolTip(tooltip("Tooltip ColorTones Reset"));
    // No preset is checked at the start, so there is nothing to reset; updateColorTonesControls
    // applies the same rule later.
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    // The buttons form no exclusive group. colortonesButtonClicked unchecks them by hand, which
    // also permits the state with no preset checked after a reset.
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(m_pColorTonesGroupBox);
        button->setIcon(QIcon::fromTheme(QString("Farbtonung%1").arg(i + 1)));
        button->setFixedSize(buttonSide, buttonSide);
        button->setCheckable(true);
        button->setToolTip(tooltip(kColorToneTooltips[i]));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        row->addWidget(button);
        m_pColorTonesButtons[i] = button;
    }

    const QString grey = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";
    m_pColorTonesHueSlider = new HDRSlider(
        m_pColorTonesGroupBox, tr("Farbton"), tr("-180°"), tr("180°"), "°", 0, 360, 10, 1, false,
        "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, stop:0.83 "
        "#ff00ff, stop:1.0 #ff00ff",
        false, 1);
    m_pColorTonesHueSlider->setToolTip(tooltip("tooltip ColorTones Angle Slider"));
    m_pColorTonesSaturationSlider = new HDRSlider(m_pColorTonesGroupBox, tr("Sättigung"), tr("gering"), tr("hoch"),
                                                  "%", 0, 100, 10, 1, false, grey, false, 1);
    m_pColorTonesSaturationSlider->setToolTip(tooltip("tooltip ColorTones Saturation Slider"));
    m_pColorTonesOpacitySlider = new HDRSlider(m_pColorTonesGroupBox, tr("Deckkraft"), tr("gering"), tr("hoch"), "%",
                                               0, 100, 10, 1, false, grey, false, 1);
    m_pColorTonesOpacitySlider->setToolTip(tooltip("tooltip ColorTones Deckkraft Slider"));
    // The start value is set before the connection is made, so building the panel cannot trigger
    // ColorTonesChanged. The sliders stay hidden until a preset is checked.
    for (HDRSlider* slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider}) {
        slider->setKeyInterval(400.0);
        slider->setRelativeValue(0.0f);
        slider->hide();
        layout->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }
    m_pColorTonesGroupBox->hide();
}

// Serves the reset button and the presets alike: finds the tone by sender(), writes it to the
// sliders, then refreshes once.
void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    // The clicked button has already toggled itself. Clearing all and checking the sender again
    // means that a second click on the active preset keeps it checked and restores its slider
    // values.
    for (QPushButton* button : m_pColorTonesButtons)
        button->setChecked(false);
    // The reset button keeps this zero tone, and since no preset is checked afterwards the sliders
    // disappear as well.
    SColorTone tone = {0.0f, 0.0f, 0.0f};
    bool known = sender() == m_pColorTonesResetButton;
    for (int i = 0; i < 8; ++i) {
        if (sender() == m_pColorTonesButtons[i]) {
            tone = kColorTones[i];
            m_pColorTonesButtons[i]->setChecked(true);
            known = true;
        }
    }
    // Without this, a call from another sender would write the zero tone to the sliders.
    if (!known)
        return;
    const std::pair<HDRSlider*, float> values[] = {{m_pColorTonesOpacitySlider, tone.opacity},
                                                   {m_pColorTonesSaturationSlider, tone.saturation},
                                                   {m_pColorTonesHueSlider, tone.hue}};
    for (const auto& [slider, value] : values) {
        // Holds back valueUpdated while the three sliders change one after the other. Otherwise
        // ColorTonesChanged could ask for a recalculation with a half-written tone. The blocker
        // ends with each pass, so later moves by the user are reported again.
        const QSignalBlocker blocker(slider);
        slider->setRelativeValue(value);
        // Read after the new value is set, so the slider's default becomes the preset's value.
        slider->setDefaultValue(slider->value());
    }
    // Has to follow the slider writes, because the saturation gradient is computed from the hue
    // slider and the blocked signals have updated nothing.
    updateColorTonesControls();
    RefreshAssistantChange();
}

// A slider moved by hand leaves the preset button checked, so the sliders stay visible although
// the tone now differs from the preset.
void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesControls();
    RefreshAssistantChange();
}

// Derives the visibility and the reset button from the checked presets alone, so it can be called
// after any change.
void HDRPostProcessingDockWidget::updateColorTonesControls()
{
    bool anyChecked = false;
    for (QPushButton* button : m_pColorTonesButtons)
        anyChecked = anyChecked || button->isChecked();
    for (HDRSlider* slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        slider->setVisible(anyChecked);
    m_pColorTonesResetButton->setEnabled(anyChecked);
    updateColorTonesSaturationGradient();
}

// Colours the saturation groove from near grey to the current hue. The exponent sets the strength:
// close to 0 it pulls the channels together, close to 1 it leaves them almost as they are. For hue
// 0, the colour (1, 0.1, 0.1) gives about (149, 146, 146) at the left end and (252, 24, 24) at the
// right.
void HDRPostProcessingDockWidget::updateColorTonesSaturationGradient()
{
    const std::array<float, 3> rgb = colorTonesHueToRgb();
    auto hexOf = [&rgb](float exponent) {
        float channel[3];
        for (int c = 0; c < 3; ++c)
            channel[c] = std::pow(rgb[c], exponent);
        // Dividing by the vector length keeps each channel at or below 1, so the results fit 0 to
        // 255. The lower bound prevents a division by zero; with the present corner colours the
        // length does not fall below 1.
        const float length =
            MP_MaxFloat(std::sqrt(channel[0] * channel[0] + channel[1] * channel[1] + channel[2] * channel[2]), 0.001f);
        return ColorToHex(static_cast<int>(channel[0] / length * 255.0f), static_cast<int>(channel[1] / length * 255.0f),
                          static_cast<int>(channel[2] / length * 255.0f), 1.0f);
    };
    m_pColorTonesSaturationSlider->setGrooveGradient("stop:0.0 #" + hexOf(0.01f) + ", stop:1.0 #" + hexOf(1.01f));
}

// Blends linearly between neighbouring corner colours. A slider at 1/15 gives c = 0.4, so sector 0
// with f = 0.4: green becomes 0.6 * 0.1 + 0.4 * 1.0 = 0.46, and the result is (1, 0.46, 0.1), an
// orange.
std::array<float, 3> HDRPostProcessingDockWidget::colorTonesHueToRgb() const
{
    const float c = 6.0f * m_pColorTonesHueSlider->getRelativeValue();
    const float floorC = std::floor(c);
    const float f = c - floorC;
    // Whole part modulo 6, also for a value at or past the right end.
    const int k = ((static_cast<int>(floorC) % 6) + 6) % 6;
    // Sector 5 blends from magenta back to red. At the right end c is 6, which wraps to sector 0
    // with f = 0 and gives the same red as the left end.
    const int next = (k + 1) % 6;
    std::array<float, 3> rgb{};
    for (int channel = 0; channel < 3; ++channel)
        rgb[channel] = (1.0f - f) * kColorTonesCorners[k][channel] + f * kColorTonesCorners[next][channel];
    return rgb;
}
