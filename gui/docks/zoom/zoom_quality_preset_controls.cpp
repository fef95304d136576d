// The zoom panel's two hidden quality-preset sections: "SR Erweiterte
// Qualitäts-Einstellungen" (a preset combo over the contour, precision and
// smoothing sliders) and "SR Verfahren" (patch method, computing precision,
// patch geometries, softness, colour normalisation). The engine values are
// computed from the sliders' relative positions in single precision and
// truncated.

#include "gui/docks/zoom/zoom_panel.h"

#include "engine/settings.h"
#include "gui/docks/zoom/zoom_button_rows.h"
#include "gui/docks/zoom/zoom_preset_slider.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Relative contour, precision and smoothing positions of the advanced
// presets 1 to 3, in hundredths.
constexpr int kAdvancedPresets[3][3] = {{0, 50, 70}, {50, 75, 40}, {100, 100, 20}};

// Title and end texts are only marked for translation here. The slider lambda in
// InitializeSRQualityPresetAreas passes them through trPanel, so each literal is also a
// translation key and changing one loses its translations.
const SZoomSliderSpec kContourSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Konturen"), QT_TRANSLATE_NOOP("HDRZoomPanel", "natürlich"), QT_TRANSLATE_NOOP("HDRZoomPanel", "scharf"), " ", 1, 3, 0.0f,
    "stop:0.0 #ffffff, stop:0.02 #5f5f5f, stop:0.48 #5f5f5f, stop:0.50 #ffffff, stop:0.52 #5f5f5f, stop:0.98 "
    "#5f5f5f, stop:1.00 #ffffff"};
// GetSRPrecision works on the relative position, so the 50 to 150 given here does not appear in
// its formula.
const SZoomSliderSpec kPrecisionSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Präzision"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", 50, 150, 0.5f,
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 "
    "#8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, "
    "stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 "
    "#bfbfbf, stop:1.0 #bfbfbf"};
const SZoomSliderSpec kDenoiseSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Glättung"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", 0, 100, 0.5f,
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
    "#bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"};
const SZoomSliderSpec kSoftnessSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "Weichheit"), QT_TRANSLATE_NOOP("HDRZoomPanel", "körnig"), QT_TRANSLATE_NOOP("HDRZoomPanel", "weich"), "", 1, 200, 0.5f,
    "stop:0 #2f2f2f, stop:0.05 #dfdfdf, stop:0.11 #3f3f3f, stop:0.18 #cfcfcf, stop:0.26 #4f4f4f, stop:0.35 "
    "#bfbfbf, stop:0.45 #5f5f5f, stop:0.56 #afafaf, stop:0.68 #6f6f6f, stop:0.82 #8f8f8f, stop:1 #7f7f7f"};

// The parent owns the widget; the caller still has to put it into a layout. The style tokens are
// expanded once, at creation.
QWidget* createSeparator(QWidget* parent)
{
    auto* separator = new QWidget(parent);
    separator->setFixedHeight(1);
    separator->setStyleSheet(ExpandStyleTokens("border: 1px outset #STYLE_BACKGROUND+3;"));
    return separator;
}

// The button's checked state is the open or closed state of its section. The two state methods
// read it and swap the text between "+" and "-", so a new button starts as closed.
QPushButton* createPlusButton(QWidget* parent)
{
    auto* button = new QPushButton(QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), parent);
    button->setFixedSize(20, 20);
    button->setFlat(true);
    button->setCheckable(true);
    SetGreenButtonStyle(button);
    return button;
}

}  // namespace

// Needs m_pSRLayout, because each row is appended to it and the order of the calls is the order on
// screen. Both sections end up hidden, but their widgets must exist: the getters read their values
// from them, and the size code enables and disables some of them.
void HDRZoomPanel::InitializeSRQualityPresetAreas()
{
    const int tall = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    using D = HDRZoomPanel;
    // Creates a slider, appends it to the panel's layout at once and returns it for the member.
    // Moving a call therefore moves the slider on screen.
    auto slider = [this](const SZoomSliderSpec& spec, const char* tooltipKey) {
        HDRSlider* created = CreateZoomPresetSlider(this, spec, trPanel(spec.pTitle), trPanel(spec.pLeft), trPanel(spec.pRight),
                                                    tooltip(tooltipKey));
        m_pSRLayout->addWidget(created);
        return created;
    };
    auto label = [this](const QString& text) {
        auto* created = new _QLabel(this);
        created->setText(text);
        return created;
    };

    // "SR Erweiterte Qualitäts-Einstellungen"
    QWidget* advancedSeparator = createSeparator(this);
    m_pSRLayout->addWidget(advancedSeparator);
    auto* advancedHead = new QHBoxLayout();
    m_pSRAdvancedPlusButton = createPlusButton(this);
    m_pSRAdvancedLabel = label(trPanel("SR Erweiterte Qualitäts-Einstellungen"));
    advancedHead->addWidget(m_pSRAdvancedPlusButton);
    advancedHead->addWidget(m_pSRAdvancedLabel);
    m_pSRLayout->addLayout(advancedHead);
    connect(m_pSRAdvancedPlusButton, &QPushButton::clicked, this, &D::SRAdvancedPlusButtonClicked);
    m_pSRAdvancedComboBox = new GUI::CComboBox(this, false);
    m_pSRAdvancedComboBox->setFixedHeight(tall);
    m_pSRAdvancedComboBox->setMaxVisibleItems(20);
    // The order is fixed by the indices used elsewhere: entry 0 is the user's own setting, entries
    // 1 to 3 select rows 0 to 2 of kAdvancedPresets, and SetSRDefaultButtonState compares against
    // index 2.
    for (const char* key : {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR advancedpreset Benutzer"), QT_TRANSLATE_NOOP("HDRZoomPanel", "SR advancedpreset natürlich"),
                            QT_TRANSLATE_NOOP("HDRZoomPanel", "SR advancedpreset scharfe Kanten"), QT_TRANSLATE_NOOP("HDRZoomPanel", "SR advancedpreset high defintion")})
        m_pSRAdvancedComboBox->addItem(trPanel(key));
    m_pSRAdvancedComboBox->setToolTip(tooltip("Tooltip SR Advanced ComboBox"));
    // Set before the signal is connected below. SRAdvancedComboBoxChanged would otherwise run now
    // and use the three sliders, which are not created yet.
    m_pSRAdvancedComboBox->setCurrentIndex(1);
    m_pSRLayout->addWidget(m_pSRAdvancedComboBox);
    connect(m_pSRAdvancedComboBox, &QComboBox::currentIndexChanged, this, &D::SRAdvancedComboBoxChanged);
    m_pSRContourSlider = slider(kContourSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Contour Slider"));
    m_pSRPrecisionSlider = slider(kPrecisionSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Precision Slider"));
    m_pSRDenoiseSlider = slider(kDenoiseSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Denoise Slider"));
    // Connected once all three exist. A change on one of them turns the combo back to entry 0,
    // since the values may no longer match a preset.
    for (HDRSlider* advanced : {m_pSRContourSlider, m_pSRPrecisionSlider, m_pSRDenoiseSlider})
        connect(advanced, &HDRSlider::valueUpdated, this, &D::SRAdvancedSlilderChanged);
    // Reads the plus button and all three sliders, so it can only run after they have been
    // created.
    SetSRAdvancedPlusButtonState();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             advancedSeparator, m_pSRAdvancedPlusButton, m_pSRAdvancedLabel, m_pSRAdvancedComboBox,
             m_pSRContourSlider, m_pSRPrecisionSlider, m_pSRDenoiseSlider})
        widget->hide();

    // "SR Verfahren"; the spacing and separator before it stay visible.
    m_pSRLayout->addSpacing(15);
    m_pSRLayout->addWidget(createSeparator(this));
    auto* methodHead = new QHBoxLayout();
    m_pSRPatchMethodPlusButton = createPlusButton(this);
    m_pSRPatchMethodLabel = label(trPanel("SR Verfahren"));
    methodHead->addWidget(m_pSRPatchMethodPlusButton);
    methodHead->addWidget(m_pSRPatchMethodLabel);
    m_pSRLayout->addLayout(methodHead);
    connect(m_pSRPatchMethodPlusButton, &QPushButton::clicked, this, &D::SRPatchMethodPlusButtonClicked);

    // Takes the two members by reference and fills them. The second button starts as the opposite
    // of the first, so exactly one is checked at the start. Both share one slot, which tells them
    // apart by sender().
    auto pairRow = [this](QPushButton*& first, QPushButton*& second, const QString& firstText,
                          const QString& secondText, bool firstChecked, void (D::*slot)()) {
        auto* row = new QHBoxLayout();
        first = ZoomRows::CreateButton(this, firstText, 24, firstChecked);
        second = ZoomRows::CreateButton(this, secondText, 24, !firstChecked);
        for (QPushButton* button : {first, second}) {
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, slot);
        }
        m_pSRLayout->addLayout(row);
    };
    pairRow(m_pSRPatchMethodFotoButton, m_pSRPatchMethodDokumentButton, trPanel("SR Fotografie"), trPanel("SR Dokument"), true,
            &D::SRPatchMethodButtonClicked);
    m_pSRPatchMethodFotoButton->setToolTip(tooltip("Tooltip SR PatchMedthod Foto Button"));
    m_pSRPatchMethodDokumentButton->setToolTip(tooltip("Tooltip SR PatchMedthod Dokument Button"));
    m_pSRPatchMaskLabel = label("Rechengenauigkeit");
    m_pSRLayout->addWidget(m_pSRPatchMaskLabel);
    // The first button starts checked, so GetSRPatchMask gives 0xF800 until the user changes it.
    pairRow(m_pSRPatchMask20BitButton, m_pSRPatchMask24BitButton, "20-Bit", "24-Bit", true,
            &D::SRPatchMaskButtonClicked);
    m_pSRPatchSearchLabel = label("Patch Geometrien");
    m_pSRLayout->addWidget(m_pSRPatchSearchLabel);
    auto* searchRow = ZoomRows::NewLine();
    ZoomRows::AddLine(m_pSRLayout, searchRow);
    ZoomRows::FillLine(searchRow, this, m_pSRPatchSearchButton, {"Einfach", "Spiegelung", "Permutation"}, 0, 24,
                       this, &D::SRPatchSearchButtonClicked);
    m_pSRPatchSoftnessSlider = slider(kSoftnessSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR PatchSoftness Slider"));
    m_pSRColorNormLabel = label(trPanel("SR Farb-Normalisierung"));
    m_pSRLayout->addWidget(m_pSRColorNormLabel);
    // Passing false checks the second button, so the colour normalisation starts as soft and
    // GetSRColorNorm returns 1.
    pairRow(m_pSRColorNormSharpButton, m_pSRColorNormSoftButton, trPanel("SR scharf"), trPanel("SR weich"), false,
            &D::SRColorNormButtonClicked);
    m_pSRColorNormSharpButton->setToolTip(tooltip("Tooltip SR ColorNorm scharf Button"));
    m_pSRColorNormSoftButton->setToolTip(tooltip("Tooltip SR ColorNorm weich Button"));
    // The three search buttons are listed one by one because the row is an array. A new widget in
    // this section must be added here too, or it shows up in the panel.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pSRPatchMethodPlusButton, m_pSRPatchMethodLabel, m_pSRPatchMethodFotoButton,
             m_pSRPatchMethodDokumentButton, m_pSRPatchMaskLabel, m_pSRPatchMask20BitButton, m_pSRPatchMask24BitButton,
             m_pSRPatchSearchLabel, m_pSRPatchSearchButton[0], m_pSRPatchSearchButton[1], m_pSRPatchSearchButton[2],
             m_pSRPatchSoftnessSlider, m_pSRColorNormLabel, m_pSRColorNormSharpButton, m_pSRColorNormSoftButton})
        widget->hide();
}

// Shows or hides only the three sliders; the combo box and the heading are left as they are. Runs
// once while the section is built and again after each click on the plus button.
void HDRZoomPanel::SetSRAdvancedPlusButtonState()
{
    const bool open = m_pSRAdvancedPlusButton->isChecked();
    m_pSRAdvancedPlusButton->setText(open ? QT_TRANSLATE_NOOP("HDRZoomPanel", "-") : QT_TRANSLATE_NOOP("HDRZoomPanel", "+"));
    for (HDRSlider* slider : {m_pSRContourSlider, m_pSRPrecisionSlider, m_pSRDenoiseSlider})
        slider->setVisible(open);
}

// A checkable button has already toggled when clicked arrives, so the state method sees the new
// state.
void HDRZoomPanel::SRAdvancedPlusButtonClicked() { SetSRAdvancedPlusButtonState(); }

// Applies a preset row to the sliders. Index 2 picks row 1, {50, 75, 40}, and sets contour to 0.5,
// precision to 0.75 and smoothing to 0.4.
void HDRZoomPanel::SRAdvancedComboBoxChanged(int index)
{
    // Entry 0 and the index -1 of an empty selection leave the sliders where they are. The check
    // also keeps index - 1 inside the three rows.
    if (index >= 1 && index <= 3) {
        const int* preset = kAdvancedPresets[index - 1];
        m_pSRContourSlider->setRelativeValue(static_cast<float>(preset[0]) / 100.0f);
        m_pSRPrecisionSlider->setRelativeValue(static_cast<float>(preset[1]) / 100.0f);
        m_pSRDenoiseSlider->setRelativeValue(static_cast<float>(preset[2]) / 100.0f);
    }
    // Runs for entry 0 as well, because this combo's index is one of the three that decide whether
    // the default button is enabled.
    SetSRDefaultButtonState();
}

// If a preset was selected, the index change calls SRAdvancedComboBoxChanged(0), which keeps the
// slider values and refreshes the default button. If entry 0 is already current, Qt sends no
// signal and nothing more happens.
void HDRZoomPanel::SRAdvancedSlilderChanged() { m_pSRAdvancedComboBox->setCurrentIndex(0); }

// Only the softness slider and the colour normalisation follow the plus button; the method,
// precision and geometry rows are not touched. InitializeSRArea calls this once after all sections
// are built.
void HDRZoomPanel::SetSRPatchMethodPlusButtonState()
{
    const bool open = m_pSRPatchMethodPlusButton->isChecked();
    m_pSRPatchMethodPlusButton->setText(open ? QT_TRANSLATE_NOOP("HDRZoomPanel", "-") : QT_TRANSLATE_NOOP("HDRZoomPanel", "+"));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pSRPatchSoftnessSlider, m_pSRColorNormLabel,
                                                          m_pSRColorNormSharpButton, m_pSRColorNormSoftButton})
        widget->setVisible(open);
}

void HDRZoomPanel::SRPatchMethodPlusButtonClicked() { SetSRPatchMethodPlusButtonState(); }

// Relies on sender(), which is the clicked button only while the slot runs from a signal. In a
// direct call it would be null.
void HDRZoomPanel::SRPatchMethodButtonClicked()
{
    QPushButton* const pair[] = {m_pSRPatchMethodFotoButton, m_pSRPatchMethodDokumentButton};
    ZoomRows::CheckOnly(pair, sender());
}

void HDRZoomPanel::SRPatchMaskButtonClicked()
{
    QPushButton* const pair[] = {m_pSRPatchMask20BitButton, m_pSRPatchMask24BitButton};
    ZoomRows::CheckOnly(pair, sender());
}

void HDRZoomPanel::SRPatchSearchButtonClicked() { SRExclusiveRowClicked(m_pSRPatchSearchButton); }

void HDRZoomPanel::SRColorNormButtonClicked()
{
    QPushButton* const pair[] = {m_pSRColorNormSharpButton, m_pSRColorNormSoftButton};
    ZoomRows::CheckOnly(pair, sender());
}

// Runs from 10 at position 0 to 40 at position 1. The exponent above 1 makes the lower half of the
// slider finer: position 0.5 gives 30 * 0.3415 = 10.2, truncated to 10, so 20 and not 25. The
// position must not be negative, as the power would then be NaN.
int HDRZoomPanel::GetSRContour() const
{
    const float r = m_pSRContourSlider->getRelativeValue();
    return 10 + static_cast<int>(30.0f * std::pow(r, 1.55f));
}

// Falls as the slider rises, from 65536 at position 0 to 1024 at position 1; 0.75 gives 65536 -
// 48384 = 17152. The truncation applies to the part subtracted, so a fraction there makes the
// result larger.
int HDRZoomPanel::GetSRPrecision() const
{
    return 65536 - static_cast<int>(64512.0f * m_pSRPrecisionSlider->getRelativeValue());
}

// Runs linearly from 512 to 2048. Position 0.4 gives 1536 * 0.4 = 614.4, truncated to 614, so
// 1126.
int HDRZoomPanel::GetSRDenoise() const
{
    return 512 + static_cast<int>(1536.0f * m_pSRDenoiseSlider->getRelativeValue());
}

// Runs from 1 to 128. The 1 is added before truncation and keeps the result from reaching 0 at the
// left end. Position 0.5 gives 127 * 0.159 + 1 = 21.2, so 21; most of the rise lies in the right
// half.
int HDRZoomPanel::GetSRPatchSoftness() const
{
    const float r = m_pSRPatchSoftnessSlider->getRelativeValue();
    return static_cast<int>(127.0f * std::pow(r, 2.65f) + 1.0f);
}

int HDRZoomPanel::GetSRPatchMethod() const { return m_pSRPatchMethodDokumentButton->isChecked() ? 1 : 0; }

// The 24-bit value has one more bit set than the 20-bit one. With neither button checked the
// result is the 20-bit value.
int HDRZoomPanel::GetSRPatchMask() const
{
    return m_pSRPatchMask24BitButton->isChecked() ? 0xFC00 : 0xF800;
}

// Returns the array index of the checked button, so the order of the texts given to FillLine
// decides the meaning of the number. If none is checked the result is 0, as for the first button.
int HDRZoomPanel::GetSRPatchSearch() const
{
    if (m_pSRPatchSearchButton[2]->isChecked())
        return 2;
    return m_pSRPatchSearchButton[1]->isChecked() ? 1 : 0;
}

int HDRZoomPanel::GetSRColorNorm() const { return m_pSRColorNormSoftButton->isChecked() ? 1 : 0; }
