// The optimiser assistant of the post-processing dock: five optimisation
// toggles with a slider each, whose offset from the slider's base position is
// the user's trend, an opacity slider, the optimisation type with its variant
// browser button, and the reset. Built hidden; no effect reads its values,
// but its slots recompute the chain and the project keeps its state.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Keeps a base position and the user's offset from it for five optimisations, and shows their sum
// on a slider. A moved slider stores slider minus base in fTrend; SetOptimizerBase goes the other
// way, placing the slider at base plus trend and repainting its groove. ResetOptimizerTrends
// clears the offsets and sends the bases through SetOptimizerBase again so that the sliders
// follow. These enum values index both the text table and m_aOptimizerTrends, so their orders must
// agree; the last value, 5, is the count.
enum { kOptimizeDenoise, kOptimizeGamma, kOptimizeContrast, kOptimizeColor, kOptimizeSharpen, kOptimizeControls };

// Texts for one toggle and the slider below it. They are stored untranslated and passed through
// tr() or tooltip() when the panel is built.
struct SOptimizerControlText {
    const char* icon;
    const char* text;
    const char* tooltip;
    // Labels of the low and high end of the slider.
    const char* left;
    const char* right;
    const char* sliderTooltip;
};

// Rows stand in the order of the enum, since the build loop uses one index for the row, the trend
// entry and the slots. A new optimisation needs its enum value and its row at the same position,
// and a place in m_aOptimizerTrends.
const SOptimizerControlText kOptimizerControls[kOptimizeControls] = {
    {"OptimizerEntrauschen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {"OptimizerTonwert", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {"OptimizerKlarheity", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {"OptimizerColor", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {"OptimizerScharf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")}};

// Added to the combo box in this order, so the position here becomes the combo box index: 0 is
// natural, 7 is low key.
const char* const kOptimizerTypes[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key")};

}  // namespace

// Creates the widgets, gives them their start values and makes most connections at the end, so
// that setting the start values does not trigger a recalculation.
void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    const bool large = IsLargeDockScreen();
    m_pOptimizeGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), this);
    m_pOptimizeGroupBox->setToolTip(tooltip("tooltip Optimierungs-Assistent"));
    m_pOptimizeGroupBox->setMinimumWidth(254 + ScreenSizeStep());
    m_pOptimizeGroupBox->setMaximumWidth(254 + ScreenSizeStep());
    m_pContentLayout->addWidget(m_pOptimizeGroupBox);
    auto* layout = new QVBoxLayout(m_pOptimizeGroupBox);

    auto* row1 = new QHBoxLayout();
    layout->addLayout(row1);
    m_pOptimizeTypBrowserButton = new QPushButton(m_pOptimizeGroupBox);
    m_pOptimizeTypBrowserButton->setIcon(QIcon::fromTheme("HDRBrowser"));
    m_pOptimizeTypBrowserButton->setToolTip(tooltip("Tooltip OptimizerVarianten Browser Button"));
    m_pOptimizeTypBrowserButton->setFixedSize(32, large ? 32 : 26);
    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pOptimizeGroupBox, false);
    m_pOptimizeTypComboBox->setToolTip(tooltip("Tooltip OptimizeType Combobox"));
    for (const char* type : kOptimizerTypes)
        m_pOptimizeTypComboBox->addItem(QIcon(), tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(large ? 32 : 26);
    // Chosen before currentIndexChanged is connected further down, so this selection does not run
    // the slot.
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    row1->addWidget(m_pOptimizeTypBrowserButton);
    row1->addWidget(m_pOptimizeTypComboBox);
    // The type row is hidden separately from the group box and stays hidden when the box is shown,
    // until these widgets are shown themselves.
    m_pOptimizeTypBrowserButton->hide();
    m_pOptimizeTypComboBox->hide();

    auto* row2 = new QHBoxLayout();
    layout->addLayout(row2);
    m_pOptimizeResetButton = new QPushButton(m_pOptimizeGroupBox);
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setIcon(QIcon::fromTheme("ResetOptimizer"));
    m_pOptimizeResetButton->setToolTip(tooltip("Tooltip Optimizer Reset"));
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeAllActiveButton = new QPushButton(tr("Alle aktivieren"), m_pOptimizeGroupBox);
    m_pOptimizeAllActiveButton->setToolTip(tooltip("tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton = new QPushButton(tr("Alle abschalten"), m_pOptimizeGroupBox);
    m_pOptimizeAllInActiveButton->setToolTip(tooltip("tooltip Optimize Alles abschalten"));
    row2->addWidget(m_pOptimizeResetButton);
    for (QPushButton* button : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
        button->setCheckable(true);
        button->setFlat(true);
        button->setFixedHeight(large ? 24 : 20);
        row2->addWidget(button);
    }

    m_pOptimizeOpacitySlider = new HDRSlider(m_pOptimizeGroupBox, tr("Deckkraft"), "-", "+", "%", 0, 100, 10, 1,
                                             false, "stop:0 #3f3f3f, stop:1 #bfbfbf", false, 1);
    m_pOptimizeOpacitySlider->setToolTip(tooltip("tooltip OptimizerOpacity Slider"));
    m_pOptimizeOpacitySlider->setRelativeDefaultValue(1.0f);
    // Full opacity is both the start value and the default.
    m_pOptimizeOpacitySlider->setRelativeValue(1.0f);
    m_pOptimizeOpacitySlider->hide();
    layout->addWidget(m_pOptimizeOpacitySlider);
    layout->addSpacing(10);

    for (int control = 0; control < kOptimizeControls; ++control) {
        const SOptimizerControlText& text = kOptimizerControls[control];
        // A reference into the member array: the button and slider created here are the ones the
        // slots, the reset and SetOptimizerBase reach later.
        SOptimizerTrend& trend = m_aOptimizerTrends[control];
        trend.pButton = new QPushButton(QIcon::fromTheme(text.icon), tr(text.text), m_pOptimizeGroupBox);
        trend.pButton->setCheckable(true);
        trend.pButton->setFixedHeight(large ? 40 : 32);
        trend.pButton->setToolTip(tooltip(text.tooltip));
        trend.pSlider = new HDRSlider(m_pOptimizeGroupBox, tr(text.left), tr(text.right));
        trend.pSlider->setGrooveGradient("stop:0 #5f5f5f, stop:1 #5f5f5f");
        trend.pSlider->setToolTip(tooltip(text.sliderTooltip));
        // The middle serves as start and default position until SetOptimizerBase supplies a real
        // base and replaces both.
        trend.pSlider->setRelativeDefaultValue(0.5f);
        trend.pSlider->setRelativeValue(0.5f);
        // Hidden independently of its toggle, so the button can be visible without its slider.
        trend.pSlider->hide();
        layout->addWidget(trend.pButton);
        layout->addWidget(trend.pSlider);
        // The index is captured by value, so a button keeps its own number after the loop has
        // moved on. Passing this as context ends the connection when the dock is destroyed.
        connect(trend.pButton, &QPushButton::clicked, this, [this, control] { optimizeToggleClicked(control); });
        connect(trend.pSlider, &HDRSlider::valueUpdated, this, [this, control] { optimizeSliderChanged(control); });
    }

    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    m_pOptimizeGroupBox->hide();
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    // The box is fitted to its contents just when it is on screen; the recalculation below runs in
    // either case.
    if (m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    ForcePostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked() { optimizeAllActiveButtonClicked(); }

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged() { ForcePostProcessingUpdate(true, true); }

// Shared by the five toggles, with control as an enum value that is not range checked.
void HDRPostProcessingDockWidget::optimizeToggleClicked(int control)
{
    SOptimizerTrend& trend = m_aOptimizerTrends[control];
    // Qt has already flipped the button when clicked arrives, so isChecked gives the new state.
    // Switching on starts again from a trend of zero, while switching off keeps the trend. The
    // slider is not moved here.
    if (trend.pButton && trend.pButton->isChecked())
        trend.fTrend = 0.0f;
    ForcePostProcessingUpdate(true, true);
}

// Shared by the five sliders; control must be one of the enum values below kOptimizeControls.
void HDRPostProcessingDockWidget::optimizeSliderChanged(int control)
{
    SOptimizerTrend& trend = m_aOptimizerTrends[control];
    if (trend.pSlider)
        trend.fTrend = trend.pSlider->getRelativeValue() - trend.fBase;
    ForcePostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked() { optimizeToggleClicked(kOptimizeDenoise); }
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked() { optimizeToggleClicked(kOptimizeGamma); }
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked() { optimizeToggleClicked(kOptimizeContrast); }
void HDRPostProcessingDockWidget::optimizeColorButtonClicked() { optimizeToggleClicked(kOptimizeColor); }
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked() { optimizeToggleClicked(kOptimizeSharpen); }
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged() { optimizeSliderChanged(kOptimizeDenoise); }
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged() { optimizeSliderChanged(kOptimizeGamma); }
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged() { optimizeSliderChanged(kOptimizeContrast); }
void HDRPostProcessingDockWidget::optimizeColorSliderChanged() { optimizeSliderChanged(kOptimizeColor); }
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged() { optimizeSliderChanged(kOptimizeSharpen); }

// The index parameter is ignored; a change of type asks for a recalculation.
void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    ForcePostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    // With security queries turned off in the options the trends are deleted at once, without a
    // question.
    if (AlwaysShowSecurityQueries()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Alle Trends löschen?"),
                          tr("Sollen alle Trends gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(IsLargeDockScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                              : "QPushButton{min-width:80px; min-height: 20px}");
        PresetRunModal(box);
        // An answer other than yes leaves the trends and the settings file untouched.
        if (!box.isYes())
            return;
    }
    ResetOptimizerTrends();
}

// Clears the trends without asking, so a caller that wants a confirmation has to get it first, as
// optimizeResetButtonClicked does. The bases are kept.
void HDRPostProcessingDockWidget::ResetOptimizerTrends()
{
    // The file name is appended without a separator, so the user folder has to end with one.
    const QString path = Helper::UserFolder() + "optimizer.ini";
    if (QFile::exists(path))
        QFile::remove(path);
    // Both the working and the saved trend go to zero. This must happen before the calls below,
    // which place the sliders at base plus trend.
    for (SOptimizerTrend& trend : m_aOptimizerTrends) {
        trend.fTrend = 0.0f;
        trend.fSavedTrend = 0.0f;
    }
    // Handing each control its own base again moves the slider back onto it: with base 0.4 and a
    // trend of 0.15 the slider stood at 0.55, and with the trend cleared it goes to 0.4. The
    // groove is repainted on the way.
    SetOptimizerDenoiseBase(m_aOptimizerTrends[kOptimizeDenoise].fBase);
    SetOptimizerGammaBase(m_aOptimizerTrends[kOptimizeGamma].fBase);
    SetOptimizerContrastBase(m_aOptimizerTrends[kOptimizeContrast].fBase);
    SetOptimizerColorBase(m_aOptimizerTrends[kOptimizeColor].fBase);
    SetOptimizerSharpenBase(m_aOptimizerTrends[kOptimizeSharpen].fBase);
    // Outside the post-processing mode, or without a host, the trends are cleared but nothing is
    // recalculated.
    if (m_pHost && m_pHost->IsPostProcessingModeActive()) {
        // Preview work still running is waited for before the chain is updated; the previews are
        // renewed after that.
        waitForPresetPreviews();
        ForcePostProcessingUpdate(true, true);
        if (HDRPresetsDockWidget* presets = m_pHost->GetPresetsDock())
            presets->updateAllPreviews(true);
    }
}

// Sets a new base for one control and brings the slider position, its default and its groove in
// line with it. The user's trend is added on top and not replaced.
void HDRPostProcessingDockWidget::SetOptimizerBase(int control, float x)
{
    SOptimizerTrend& trend = m_aOptimizerTrends[control];
    // Before the panel is built there is no slider, and the base is then not stored either, so the
    // call has to be repeated later.
    if (!trend.pSlider)
        return;
    // Stored before the slider moves, because optimizeSliderChanged subtracts fBase and would
    // otherwise work with the old one.
    trend.fBase = x;
    // Base plus trend can leave the slider's range: 0.8 with a trend of 0.3 gives 1.1 and is
    // placed at 1.0.
    trend.pSlider->setRelativeValue(std::clamp(x + trend.fTrend, 0.0f, 1.0f));
    // The default is the base without the trend, so returning the slider to its default means a
    // trend of zero.
    trend.pSlider->setRelativeDefaultValue(x);
    // The gradient adds stops 0.001 beside both positions. Limiting them to 0.01 and 0.99 keeps
    // those stops between 0.009 and 0.991, clear of the fixed stops at 0 and 1. The position is
    // read back from the slider, so the band ends where the handle stands.
    trend.pSlider->setGrooveGradient(BuildOptimizerGrooveGradient(
        std::clamp(trend.fBase, 0.01f, 0.99f), std::clamp(trend.pSlider->getRelativeValue(), 0.01f, 0.99f)));
}

void HDRPostProcessingDockWidget::SetOptimizerDenoiseBase(float x) { SetOptimizerBase(kOptimizeDenoise, x); }
void HDRPostProcessingDockWidget::SetOptimizerGammaBase(float x) { SetOptimizerBase(kOptimizeGamma, x); }
void HDRPostProcessingDockWidget::SetOptimizerContrastBase(float x) { SetOptimizerBase(kOptimizeContrast, x); }
void HDRPostProcessingDockWidget::SetOptimizerColorBase(float x) { SetOptimizerBase(kOptimizeColor, x); }
void HDRPostProcessingDockWidget::SetOptimizerSharpenBase(float x) { SetOptimizerBase(kOptimizeSharpen, x); }

// Builds the stops for a dark groove with a lighter band between the base b and the current
// position c. The band is brighter for a position above the base than for one below it. Both
// arguments must keep more than 0.001 distance from 0 and 1.
QString HDRPostProcessingDockWidget::BuildOptimizerGrooveGradient(float b, float c)
{
    // Formats one stop with a leading comma, so the pieces can be appended to the first stop
    // directly. %f prints six decimals, enough to keep stops 0.001 apart distinct.
    const auto stop = [](float position, const char* colour) {
        return QString::asprintf(", stop:%f %s", double(position), colour);
    };
    QString stops = "stop:0 #5f5f5f";
    // With no offset a narrow mark shows the base: at 0.5 the groove is dark up to 0.499, light at
    // 0.5 and dark again from 0.501. An exact comparison is enough, since nearly equal values
    // still give rising stops in the other branches.
    if (b == c) {
        stops += stop(b - 0.001f, "#5f5f5f") + stop(b, "#bfbfbf") + stop(c + 0.001f, "#5f5f5f");
    } else if (b < c) {
        // For b = 0.5 and c = 0.7 the light band runs from 0.5 to 0.7, and the 0.001 steps on both
        // sides give it hard edges instead of a fade.
        stops += stop(b - 0.001f, "#5f5f5f") + stop(b, "#bfbfbf") + stop(c, "#bfbfbf") + stop(c + 0.001f, "#5f5f5f");
    } else {
        // Here c is the smaller value and comes first, so the stops keep rising: b = 0.5 and c =
        // 0.3 give 0.299, 0.3, 0.5 and 0.501.
        stops += stop(c - 0.001f, "#5f5f5f") + stop(c, "#9f9f9f") + stop(b, "#9f9f9f") + stop(b + 0.001f, "#5f5f5f");
    }
    return stops + ", stop:1 #5f5f5f";
}

// Checks that the tone and clarity optimisations are on before it opens the variant browser for
// the optimisation type, and asks the user if either is off.
void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    SOptimizerTrend& gamma = m_aOptimizerTrends[kOptimizeGamma];
    SOptimizerTrend& contrast = m_aOptimizerTrends[kOptimizeContrast];
    // A button that has not been built counts as switched off.
    const bool gammaOn = gamma.pButton && gamma.pButton->isChecked();
    const bool contrastOn = contrast.pButton && contrast.pButton->isChecked();
    if (!gammaOn || !contrastOn) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Optimierungen einschalten?"),
                          tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten "
                             "die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                             "Optimierungen aktivieren?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(IsLargeDockScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                              : "QPushButton{min-width:80px; min-height: 20px}");
        PresetRunModal(box);
        // Declining ends the slot, so no variants are rendered.
        if (!box.isYes())
            return;
    }
    // The combo box is passed along with the selector kind that tells the shared variant code
    // which setting is being varied.
    RenderSelectorVariants(m_pOptimizeTypComboBox, EVariantSelector::OptimizeType);
}
