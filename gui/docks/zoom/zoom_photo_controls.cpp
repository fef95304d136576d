// The zoom panel's photographic settings: a preset combo over six sliders
// (artefacts, sharpening, micro detail, brightness, colour, grain) and three
// hidden button rows (local sharpening kernel, overdrive, grain colour
// space). A preset is found by its key, never by its index; a change by
// hand puts the combo back on "SR fotopreset Benutzer".

#include "gui/docks/zoom/zoom_panel.h"

#include "engine/settings.h"
#include "gui/docks/zoom/zoom_button_rows.h"
#include "gui/docks/zoom/zoom_preset_slider.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Relative positions in hundredths and the buttons to check, by preset key.
struct SPhotoPreset {
    // Matched against the number stored with a combo entry. A new preset needs both a row in
    // kPhotoPresets and a combo entry with the same key.
    int iKey;
    // This field and the five after it are positions along the slider in hundredths, not the
    // values the slider displays. They are divided by 100 before they reach setRelativeValue.
    int iArtifacts;
    int iSharpen;
    int iContrast;
    int iBrightness;
    int iColor;
    int iGrain;
    // This field and the next two are button indices within their rows, starting at 0.
    int iLocalKernel;
    int iOverdrive;
    int iGrainSpace;
};

// The rows differ in artefacts, sharpening and overdrive; the other columns are the same
// throughout. Keys 15 to 17 repeat the artefact and overdrive settings of 11 to 13 with more
// sharpening, for example 45 instead of 20 for key 16 against 12. Key 0 has no row, so the user
// entry loads nothing.
constexpr SPhotoPreset kPhotoPresets[] = {
    {2, 0, 0, 0, 50, 50, 0, 0, 0, 0},    {3, 0, 35, 0, 50, 50, 0, 0, 1, 0},   {4, 0, 60, 0, 50, 50, 0, 0, 1, 0},
    {5, 0, 70, 0, 50, 50, 0, 0, 2, 0},   {6, 0, 80, 0, 50, 50, 0, 0, 2, 0},   {11, 12, 10, 0, 50, 50, 0, 0, 1, 0},
    {12, 25, 20, 0, 50, 50, 0, 0, 1, 0}, {13, 50, 35, 0, 50, 50, 0, 0, 2, 0}, {15, 12, 30, 0, 50, 50, 0, 0, 1, 0},
    {16, 25, 45, 0, 50, 50, 0, 0, 1, 0}, {17, 50, 60, 0, 50, 50, 0, 0, 2, 0},
};

// The texts in these specs are only marked for translation; trPanel looks them up when the slider
// is built. This slider has "+" on the left and "-" on the right, the reverse of the other five.
const SZoomSliderSpec kArtifactsSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "Artefakte"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), "%", 0, 100, 0.0f,
    "stop:0 #2f2f2f, stop:0.05 #dfdfdf, stop:0.11 #3f3f3f, stop:0.18 #cfcfcf, stop:0.26 #4f4f4f, stop:0.35 "
    "#bfbfbf, stop:0.45 #5f5f5f, stop:0.56 #afafaf, stop:0.68 #6f6f6f, stop:0.82 #8f8f8f, stop:1 #7f7f7f"};
const SZoomSliderSpec kSharpenSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "Schärfe"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", 0, 100, 0.0f,
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 "
    "#bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f"};
const SZoomSliderSpec kContrastSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "Mikrodetails"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", 0, 100, 0.0f,
    "stop:0 #7f7f7f, stop:0.10 #7f7f7f, stop:0.101 #777777, stop:0.20 #77777f, stop:0.201 #878787, stop:0.30 "
    "#878787, stop:0.301 #6f6f6f, stop:0.40 #6f6656, stop:0.401 #8f8f8f, stop:0.50 #8f8f8f, stop:0.501 #676767, "
    "stop:0.60 #676767, stop:0.601 #979797, stop:0.70 #979797, stop:0.701 #5f5f5f, stop:0.80 #5f5f5f, stop:0.801 "
    "#9f9f9f, stop:0.90 #9f9f9f, stop:0.901 #575757, stop:1.0 #575757"};
// The range runs on both sides of zero, so the relative position 0.5 is the value 0. The presets'
// 50 hundredths mean the same point.
const SZoomSliderSpec kBrightnessSpec = {QT_TRANSLATE_NOOP("HDRZoomPanel", "Helligkeit"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", -100, 100, 0.5f,
                                         "stop:0 #0f0f0f, stop:1 #efefef"};
// With a range of 0 to 200 the relative position 0.5 is 100, again the point that the presets set.
const SZoomSliderSpec kColorSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "Farbe"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", 0, 200, 0.5f,
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 "
    "#7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, "
    "stop:1 #7f7fef"};
const SZoomSliderSpec kGrainSpec = {
    QT_TRANSLATE_NOOP("HDRZoomPanel", "Fraktales Korn"), QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), "%", 0, 100, 0.0f,
    "stop:0 #7f7f7f, stop:0.18 #6f6f6f, stop:0.32 #8f8f8f, stop:0.44 #5f5f5f, stop:0.55 #9f9f9f, stop:0.65 "
    "#4f4f4f, stop:0.74 #afafaf, stop:0.82 #3f3f3f, stop:0.89 #bfbfbf, stop:0.95 #2f2f2f, stop:1 #cfcfcf"};

// Searches from the end, so with buttons 1 and 2 both checked the result is 2. Index 0 is not
// tested, because it is the result anyway when nothing later is checked.
int lastCheckedIndex(std::span<QPushButton* const> buttons)
{
    // The size is cast to int before 1 is subtracted. For an empty row the loop then starts at -1
    // and ends at once, instead of wrapping round to a huge unsigned number.
    for (int i = static_cast<int>(buttons.size()) - 1; i > 0; --i)
        if (buttons[i]->isChecked())
            return i;
    return 0;
}

}  // namespace

// Creates the widgets in display order and leaves their visibility alone. Showing and hiding is
// the work of SetSRFotoSettingsPlusButtonState, which can run only once everything here exists.
void HDRZoomPanel::InitializeSRFotoSettingsArea()
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    using D = HDRZoomPanel;
    // Builds a slider from its spec and adds it at the end of the layout. The signal is connected
    // after creation, so a value set while the slider is being built cannot reach
    // SRFotoSettingsSliderChanged.
    auto slider = [this](const SZoomSliderSpec& spec, const char* tooltipKey) {
        HDRSlider* created = CreateZoomPresetSlider(this, spec, trPanel(spec.pTitle), trPanel(spec.pLeft), trPanel(spec.pRight),
                                                    tooltip(tooltipKey));
        m_pSRLayout->addWidget(created);
        connect(created, &HDRSlider::valueUpdated, this, &HDRZoomPanel::SRFotoSettingsSliderChanged);
        return created;
    };
    // The icons may be null for a row with text alone, but tooltipKeys needs one entry for each
    // button. FillLine creates the buttons in the member array behind the span, so the loop that
    // sets icons and tooltips has to come after it.
    auto buttonRow = [this](std::span<QPushButton*> buttons, const QStringList& texts, const char* const* icons,
                            const char* const* tooltipKeys, int height, void (D::*slot)()) {
        QBoxLayout* line = ZoomRows::NewLine();
        ZoomRows::AddLine(m_pSRLayout, line);
        ZoomRows::FillLine(line, this, buttons, texts, 0, height, this, slot);
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (icons)
                buttons[i]->setIcon(QIcon::fromTheme(icons[i]));
            buttons[i]->setToolTip(tooltip(tooltipKeys[i]));
        }
    };
    // A label of fixed height in place of a layout spacing: being a widget, it can be hidden with
    // the sliders, so a closed area leaves no gap.
    auto spacer = [this] {
        auto* created = new QLabel(this);
        created->setFixedHeight(10);
        m_pSRLayout->addWidget(created);
        return created;
    };

    auto* head = new QHBoxLayout();
    m_pSRFotoSettingsPlusButton = new QPushButton(QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), this);
    m_pSRFotoSettingsPlusButton->setFixedSize(20, large ? 24 : 20);
    m_pSRFotoSettingsPlusButton->setFlat(true);
    // The check state is the record of whether the area is open; SetSRFotoSettingsPlusButtonState
    // reads it from here.
    m_pSRFotoSettingsPlusButton->setCheckable(true);
    SetGreenButtonStyle(m_pSRFotoSettingsPlusButton);
    m_pSRFotoSettingsLabel = new _QLabel(this);
    m_pSRFotoSettingsLabel->setText(trPanel("SR Photographic settings"));
    head->addWidget(m_pSRFotoSettingsPlusButton);
    head->addWidget(m_pSRFotoSettingsLabel);
    m_pSRLayout->addLayout(head);
    connect(m_pSRFotoSettingsPlusButton, &QPushButton::clicked, this, &D::SRFotoSettingsPlusButtonClicked);

    const char* const kernelIcons[] = {"SharpenLocalSize0", "SharpenLocalSize1", "SharpenLocalSize2",
                                       "SharpenLocalSize3"};
    const char* const kernelTooltips[] = {QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen LocalKernel Inaktiv"), QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen LocalKernel Size1"),
                                          QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen LocalKernel Size2"), QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen LocalKernel Size3")};
    // The text list is empty because these four buttons show icons alone.
    buttonRow(m_pSRSharpenLocalKernelButton, {}, kernelIcons, kernelTooltips, large ? 40 : 32,
              &D::SRSharpenLocalKernelButtonClicked);

    m_pSRFotoSettingsComboBox = new GUI::CComboBox(this, false);
    m_pSRFotoSettingsComboBox->setFixedHeight(large ? 32 : 24);
    m_pSRFotoSettingsComboBox->setMaxVisibleItems(30);
    // The numbers are the keys of kPhotoPresets, and each one above 0 has a row there. Entries may
    // be moved or inserted without touching the presets, except that the user entry has to stay at
    // index 0, which the slots select by position.
    const ZoomRows::SComboEntry entries[] = {
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset Benutzer"), 0},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset Original"), 2},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset Naturlich"), 3},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset Konturen"), 4},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset Schärfen"), 5},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset Kristallklar"), 6},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset geringe Jpg-Artefakte"), 11},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset mittlere Jpg-Artefakte"), 12},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset starke Jpg-Artefakte"), 13},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset geringe Jpg-Artefakte - hohe Schärfe"), 15},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe"), 16},
        {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR fotopreset starke Jpg-Artefakte - hohe Schärfe"), 17},
    };
    ZoomRows::AddComboEntries(m_pSRFotoSettingsComboBox, entries);
    m_pSRFotoSettingsComboBox->setToolTip(tooltip("Tooltip SR Zoom Fotosettings ComboBox"));
    // Index 1 is the entry without text, whose value is 0, so no preset is selected yet. A later
    // move to the user entry or to a preset therefore counts as a change and emits the signal.
    m_pSRFotoSettingsComboBox->setCurrentIndex(1);
    m_pSRLayout->addWidget(m_pSRFotoSettingsComboBox);
    // Connected after the first selection, so that setting it does not run the slot while the
    // sliders and most of the button rows are still missing.
    connect(m_pSRFotoSettingsComboBox, &QComboBox::currentIndexChanged, this, &D::SRFotoSettingsComboBoxChanged);

    m_pSRArtifactsSlider = slider(kArtifactsSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Artifacts Slider"));
    m_pSRSharpenSlider = slider(kSharpenSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen Slider"));
    m_pSRLayout->addSpacing(6);
    // The caption and the overdrive row belong to the sharpening slider above them, so they have
    // to be added before the spacer and the next slider.
    m_pSRSharpenOverdriveLabel = new _QLabel(this);
    m_pSRSharpenOverdriveLabel->setText(trPanel("Sharpen Overdrive Mode"));
    m_pSRLayout->addWidget(m_pSRSharpenOverdriveLabel);
    const char* const overdriveTooltips[] = {QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen Overdrive Inaktiv"), QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen Overdrive Fein"),
                                             QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Sharpen Overdrive Hoch")};
    buttonRow(m_pSRSharpenOverdriveButton, {trPanel("Inaktiv"), trPanel("Fein"), trPanel("Hoch")}, nullptr, overdriveTooltips,
              large ? 32 : 24, &D::SRSharpenOverdriveButtonClicked);
    m_pSRFotoSettingsSpacer1 = spacer();
    m_pSRContrastSlider = slider(kContrastSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Contrast Slider"));
    m_pSRBrightnessSlider = slider(kBrightnessSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Brightness Slider"));
    m_pSRColorSlider = slider(kColorSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Color Slider"));
    m_pSRFotoSettingsSpacer2 = spacer();
    m_pSRGrainSlider = slider(kGrainSpec, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR Grain Slider"));
    const char* const spaceIcons[] = {"Space_RGB", "Space_HSV", "Space_HSL"};
    const char* const spaceTooltips[] = {QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR GrainSpace RGB"), QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR GrainSpace HSV"),
                                         QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR GrainSpace HSL")};
    // The two leading spaces keep the text clear of the icon.
    buttonRow(m_pSRGrainSpaceButton, {"  " + trPanel("RGB"), "  " + trPanel("HSV"), "  " + trPanel("HSL")}, spaceIcons,
              spaceTooltips, large ? 28 : 24, &D::SRGrainSpaceButtonClicked);
}

// Applies the plus button's check state: the sliders and spacers follow it, and the button shows
// "-" while open. The kernel, overdrive and grain space rows and the overdrive caption are hidden
// in both states, so opening the area does not bring them up.
void HDRZoomPanel::SetSRFotoSettingsPlusButtonState()
{
    const bool open = m_pSRFotoSettingsPlusButton->isChecked();
    m_pSRFotoSettingsPlusButton->setText(open ? QT_TRANSLATE_NOOP("HDRZoomPanel", "-") : QT_TRANSLATE_NOOP("HDRZoomPanel", "+"));
    ZoomRows::SetVisible(m_pSRSharpenLocalKernelButton, false);
    m_pSRSharpenOverdriveLabel->hide();
    ZoomRows::SetVisible(m_pSRSharpenOverdriveButton, false);
    ZoomRows::SetVisible(m_pSRGrainSpaceButton, false);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pSRArtifactsSlider, m_pSRContrastSlider, m_pSRSharpenSlider, m_pSRBrightnessSlider, m_pSRColorSlider,
             m_pSRGrainSlider, m_pSRFotoSettingsSpacer1, m_pSRFotoSettingsSpacer2})
        widget->setVisible(open);
}

void HDRZoomPanel::SRFotoSettingsPlusButtonClicked() { SetSRFotoSettingsPlusButtonState(); }

// Loads the preset whose key is stored with the chosen entry. Key 12, for example, sets artefacts
// to 0.25 and sharpening to 0.20 and checks overdrive button 1. The keys in the table are unique,
// so at most one row is applied.
void HDRZoomPanel::SRFotoSettingsComboBoxChanged(int)
{
    const int key = m_pSRFotoSettingsComboBox->currentData(Qt::UserRole).toInt();
    for (const SPhotoPreset& preset : kPhotoPresets) {
        // Key 0, the user entry, is skipped for every row, so returning to it keeps the sliders
        // and buttons as they are.
        if (key <= 0 || preset.iKey != key)
            continue;
        // Loading a preset relies on setRelativeValue not emitting valueUpdated. If it did,
        // SRFotoSettingsSliderChanged would put the combo back on the user entry in the middle of
        // the preset.
        m_pSRArtifactsSlider->setRelativeValue(static_cast<float>(preset.iArtifacts) / 100.0f);
        m_pSRBrightnessSlider->setRelativeValue(static_cast<float>(preset.iBrightness) / 100.0f);
        m_pSRColorSlider->setRelativeValue(static_cast<float>(preset.iColor) / 100.0f);
        m_pSRContrastSlider->setRelativeValue(static_cast<float>(preset.iContrast) / 100.0f);
        m_pSRSharpenSlider->setRelativeValue(static_cast<float>(preset.iSharpen) / 100.0f);
        m_pSRGrainSlider->setRelativeValue(static_cast<float>(preset.iGrain) / 100.0f);
        ZoomRows::CheckIndex(m_pSRSharpenLocalKernelButton, preset.iLocalKernel);
        ZoomRows::CheckIndex(m_pSRSharpenOverdriveButton, preset.iOverdrive);
        ZoomRows::CheckIndex(m_pSRGrainSpaceButton, preset.iGrainSpace);
    }
    // Runs for every change of entry, also when no preset was applied.
    SetSRDefaultButtonState();
}

// Moving the combo to index 0 runs SRFotoSettingsComboBoxChanged with key 0, which loads nothing,
// so the slider keeps the position just set. While the combo already stands on 0, setCurrentIndex
// emits nothing and further slider moves cost no extra work.
void HDRZoomPanel::SRFotoSettingsSliderChanged() { m_pSRFotoSettingsComboBox->setCurrentIndex(0); }

// The combo change runs another slot in between. Qt restores sender() when that slot returns, so
// CheckOnly still receives the clicked button.
void HDRZoomPanel::SRSharpenLocalKernelButtonClicked()
{
    m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    ZoomRows::CheckOnly(m_pSRSharpenLocalKernelButton, sender());
}

void HDRZoomPanel::SRSharpenOverdriveButtonClicked()
{
    m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    ZoomRows::CheckOnly(m_pSRSharpenOverdriveButton, sender());
}

// The user entry loads no preset, so selecting it first does not disturb the row before CheckOnly
// sets it.
void HDRZoomPanel::SRGrainSpaceButtonClicked()
{
    m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    ZoomRows::CheckOnly(m_pSRGrainSpaceButton, sender());
}

// This getter and the five below return the relative position along the slider, not the percentage
// on display. For brightness a position of 0.5 therefore means no change, 0 on its scale of -100
// to 100.
float HDRZoomPanel::GetSRArtifacts() const { return m_pSRArtifactsSlider->getRelativeValue(); }
float HDRZoomPanel::GetSRSharpen() const { return m_pSRSharpenSlider->getRelativeValue(); }
float HDRZoomPanel::GetSRContrast() const { return m_pSRContrastSlider->getRelativeValue(); }
float HDRZoomPanel::GetSRBrightness() const { return m_pSRBrightnessSlider->getRelativeValue(); }
float HDRZoomPanel::GetSRColor() const { return m_pSRColorSlider->getRelativeValue(); }
float HDRZoomPanel::GetSRGrain() const { return m_pSRGrainSlider->getRelativeValue(); }

// The later button wins, the first one being the fallback.
int HDRZoomPanel::GetSRSharpenLocalKernel() const
{
    return lastCheckedIndex(m_pSRSharpenLocalKernelButton);
}

// The index itself is the mode: 0 for "Inaktiv", 1 for "Fein" and 2 for "Hoch". Reordering the
// buttons would change what the caller receives.
int HDRZoomPanel::GetSRSharpenOverdrive() const { return lastCheckedIndex(m_pSRSharpenOverdriveButton); }
// 0 is RGB, 1 is HSV and 2 is HSL; RGB is also the result when no button is checked.
int HDRZoomPanel::GetSRGrainSpace() const { return lastCheckedIndex(m_pSRGrainSpaceButton); }
