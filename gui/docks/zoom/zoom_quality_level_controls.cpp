// The zoom panel's quality section: the default button, the quality-level
// combo the user sees, and the hidden patch-search rows whose values the
// levels write. A level is a fixed table of buttons to check; it checks them
// with setChecked, so no row handler runs and the combo keeps the level. A
// click on a row by hand puts the combo back on "User".

#include "gui/docks/zoom/zoom_panel.h"

#include "engine/settings.h"
#include "gui/docks/zoom/zoom_button_rows.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <cstdio>

namespace {

// Combo indices, not level values. The separator occupies index 1, so the levels start at index 2,
// and index 5 is the entry shown as " 4 - " with level value 5.
constexpr int kUserLevelIndex = 0;
constexpr int kDefaultLevelIndex = 5;

// Each table runs parallel to the buttons of one row: entry i is the value of button i. A change
// to a row's texts in InitializeSRQualityArea therefore needs the same change here. In this row
// the button "Max" stands for 99.
constexpr std::array<int, 5> kDeepSearchValues = {0, 2, 4, 8, 99};
constexpr std::array<int, 5> kChannelDifferenceValues = {0, 256, 512, 768, 1024};
constexpr std::array<float, 9> kChannelFactorValues = {0.0f,   0.008f, 0.016f, 0.024f, 0.032f,
                                                       0.040f, 0.048f, 0.056f, 0.064f};
// This table and the next two hold the button's position and not the factor in its caption: "8x"
// in the denoise row gives 3.
constexpr std::array<int, 7> kDenoiseAliasValues = {0, 1, 2, 3, 4, 5, 6};
constexpr std::array<int, 4> kMethodMetricAliasValues = {0, 1, 2, 3};
constexpr std::array<int, 6> kQualityAliasValues = {0, 1, 2, 3, 4, 5};
// Unlike the other alias tables, this one holds the factor itself, so "Aus" is 1 and not 0, and
// "8x" is 8.
constexpr std::array<int, 9> kGammaAliasValues = {1, 2, 4, 8, 16, 32, 64, 128, 256};
// One SReq counts as 256: "½ SReq" gives 128 and "3 SReq" gives 768.
constexpr std::array<int, 5> kGammaAdaptiveValues = {0, 128, 256, 512, 768};
constexpr std::array<int, 3> kGammaPatchStepValues = {1, 2, 99};
constexpr std::array<int, 4> kSymmetryAliasValues = {0, 1, 2, 3};
constexpr std::array<int, 3> kMultiExponentValues = {0, 1, 2};
constexpr std::array<int, 3> kSearchMetricValues = {0, 1, 2};

// The four levels in the order of their values 1, 2, 4 and 5.
constexpr int kLevelValues[] = {1, 2, 4, 5};

// Turns a level value into its column in the level tables. The values have a gap, so level 4 is
// column 2 and level 5 is column 3. Values outside the list, such as -1 for "User", give -1, which
// the caller takes as "write nothing".
int levelColumn(int level)
{
    for (int i = 0; i < 4; ++i)
        if (kLevelValues[i] == level)
            return i;
    return -1;
}

}  // namespace

// Builds the visible heading and level combo, then the patch type combo and the button rows, which
// are hidden but hold the values the getters read. SRPresetComboBoxChanged also uses widgets not
// created here, such as m_pSRReflectionSkipButton, so those must exist before the level first
// changes.
void HDRZoomPanel::InitializeSRQualityArea()
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    using D = HDRZoomPanel;

    auto* separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(ExpandStyleTokens("border: 1px outset #STYLE_BACKGROUND+3;"));
    m_pSRLayout->addWidget(separator);

    auto* headRow = new QHBoxLayout();
    m_pSRDefaultButton = ZoomRows::CreateDefaultButton(this, tooltip("Tooltip SR Default Button"));
    connect(m_pSRDefaultButton, &QPushButton::clicked, this, &D::SRDefaultButtonClicked);
    auto* heading = new _QLabel(this);
    heading->setText(trPanel("SR Qualität"));
    heading->setStyleSheet("font: 20px;");
    headRow->addWidget(m_pSRDefaultButton);
    headRow->addWidget(heading);
    m_pSRLayout->addLayout(headRow);

    m_pSRPresetComboBox = new GUI::CComboBox(this, false);
    m_pSRPresetComboBox->setToolTip(tooltip("Tooltip SR Presets Combobox"));
    m_pSRPresetComboBox->addItem(trPanel("SR Qualitylevel User"), -1);
    m_pSRPresetComboBox->insertSeparator(1);
    const char* const levelKeys[] = {QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Qualitylevel 0"), QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Qualitylevel 0b"), QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Qualitylevel 2"),
                                     QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Qualitylevel 3")};
    // The caption counts 1 to 4 while the data holds the level value, so the entry " 3 - " carries
    // level 4.
    for (int i = 0; i < 4; ++i)
        m_pSRPresetComboBox->addItem(QString::asprintf(" %d - ", i + 1) + trPanel(levelKeys[i]), kLevelValues[i]);
    m_pSRPresetComboBox->setCurrentIndex(0);
    m_pSRPresetComboBox->setMaxVisibleItems(30);
    m_pSRPresetComboBox->setFixedHeight(32);
    m_pSRPresetComboBox->setStyleSheet("font-weight:bold;");
    m_pSRLayout->addWidget(m_pSRPresetComboBox);
    // Connected after the entries and the start index are set. Earlier, adding the first entry
    // would already run the handler, before the rows it works on are built.
    connect(m_pSRPresetComboBox, &QComboBox::currentIndexChanged, this, &D::SRPresetComboBoxChanged);

    auto* variationLabel = new _QLabel(this);
    variationLabel->setText("Variation");
    m_pSRLayout->addWidget(variationLabel);
    m_pSRPatchTypeComboBox = new GUI::CComboBox(this, false);
    // Four families of ten variants; the entry index is the patch type.
    for (int family : {1, 3, 6, 24})
        for (int variant = 1; variant <= 10; ++variant)
            m_pSRPatchTypeComboBox->addItem(QString::asprintf("%2d-%d | rgb%d", family, variant, 2 * variant - 1));
    m_pSRPatchTypeComboBox->setCurrentIndex(0);
    m_pSRPatchTypeComboBox->setMaxVisibleItems(40);
    m_pSRPatchTypeComboBox->setFixedHeight(large ? 32 : 24);
    m_pSRLayout->addWidget(m_pSRPatchTypeComboBox);
    // Also connected after filling, because SRPatchTypeComboBoxChanged reacts to index changes by
    // putting the level combo on "User".
    connect(m_pSRPatchTypeComboBox, &QComboBox::currentIndexChanged, this, &D::SRPatchTypeComboBoxChanged);
    variationLabel->hide();
    m_pSRPatchTypeComboBox->hide();

    // Describes one button row. The span does not own anything: it views the panel's member array,
    // so buttons stored through it are the ones the getters and level tables use later. The slot
    // is a member function without arguments, which is why each row needs its own small handler.
    struct SRow {
        QString strCaption;
        std::span<QPushButton*> buttons;
        QStringList texts;
        int iChecked;
        void (D::*slot)();
    };
    const QStringList gammaTexts = {trPanel("SRga Aus"), trPanel("SRga2x"),   trPanel("SRga 4x"),   trPanel("SRga 8x"),  trPanel("SRga 16x"),
                                    trPanel("SRga 32x"), trPanel("SRga 64x"), trPanel("SRga 128x"), trPanel("SRga 256x")};
    // iChecked is the index of the button checked at the start. The patch stepping row has -1,
    // which names no button; its getter then falls back to 1, the value of "Each". The range row
    // starts on index 1, "2.0-1.0".
    const SRow rows[] = {
        {"Patch Deep Search", m_pSRPatchDeepSearchButton, {"Aus", "2", "4", "8", "Max"}, 0,
         &D::SRPatchDeepSearchButtonClicked},
        {"Patch Find Channel Difference (SRpfcd)", m_pSRPatchChannelFindDifferenceButton,
         {"0x0000", "0x0100", "0x0200", "0x0300", "0x0400"}, 0, &D::SRPatchChannelFindDifferenceButtonClicked},
        {"Patch Find Channel Factor (SRpfcf)", m_pSRPatchChannelFindFactorButton,
         {".000", ".008", ".016", ".024", ".032", ".040", ".048", ".056", ".064"}, 0,
         &D::SRPatchChannelFindFactorButtonClicked},
        {"Quality Aliasing Level (SRqalv)", m_pSRQualityAliasButton, {"Aus", "2x", "4x", "8x", "16x", "32x"}, 0,
         &D::SRQualityAliasButtonClicked},
        {"Patch Denoise Aliasing Level (SRpdnl)", m_pSRDenoiseAliasButton,
         {"Aus", "2x", "4x", "8x", "16x", "32x", "64x"}, 0, &D::SRDenoiseAliasButtonClicked},
        {"PatchMethodMetric Aliasing Level (SRpmal)", m_pSRPatchMethodMetricAliasButton, {"Aus", "2x", "4x", "8x"},
         0, &D::SRPatchMethodMetricAliasButtonClicked},
        {trPanel("Gamma-Aliasing Stufe"), m_pSRGammaAliasButton, gammaTexts, 0, &D::SRGammaAliasButtonClicked},
        {"Adaptive Gamma Aliasing (SRagal)", m_pSRGammaAdaptiveButton,
         {"Aus", "½ SReq", "1 SReq", "2 SReq", "3 SReq"}, 0, &D::SRGammaAdaptiveButtonClicked},
        {"Gamma Patch Stepping (SRgaps)", m_pSRGammaAliasPatchStepButton, {"Each", "2nd", "Once"}, -1,
         &D::SRGammaAliasPatchStepButtonClicked},
        {"Symmetrie Aliasing", m_pSRAliasButton, {"1x", "2x", "4x", "8x"}, 0, &D::SRAliasButtonClicked},
        {"Multi-Exponent Aliasing (Pattern Search)", m_pSRMultiExponentButton, {"Aus", "2x", "4x"}, 0,
         &D::SRMultiExponentButtonClicked},
        {"Multi-Exponent Range (SRmet1, SRmet2)", m_pSRSearchMetricButton, {"2.0-1.5", "2.0-1.0", "2.0-0.5"}, 1,
         &D::SRSearchMetricButtonClicked},
    };
    for (const SRow& row : rows) {
        // A row is recognised by the address of its member array, here and in the tests below.
        // Only the gamma row grows to 32, and only from a screen width of 3840.
        const int height = row.buttons.data() == m_pSRGammaAliasButton && large ? 32 : 24;
        QLabel* caption = ZoomRows::AddRow(m_pSRLayout, this, row.strCaption, row.buttons, row.texts, row.iChecked,
                                           height, this, row.slot);
        if (row.buttons.data() == m_pSRSearchMetricButton)
            m_pSRSearchMetricLabel = caption;
        if (row.buttons.data() == m_pSRGammaAliasButton)
            for (QPushButton* button : row.buttons)
                button->setToolTip(tooltip("Tooltip SR GammAlias Button"));
        // Created inside the loop so that the slider lands in the layout directly below the
        // denoise row.
        if (row.buttons.data() == m_pSRDenoiseAliasButton) {
            m_pSRPatchDenoiseMaxSlider = new HDRSlider(this, "Patch Denoise Max", QT_TRANSLATE_NOOP("HDRZoomPanel", "-"), QT_TRANSLATE_NOOP("HDRZoomPanel", "+"), " ", 0, 100, false);
            m_pSRLayout->addWidget(m_pSRPatchDenoiseMaxSlider);
            m_pSRPatchDenoiseMaxSlider->setGrooveGradient("stop:0.0 #0f0f0f, stop:1.00 #ffffff");
            // Rounded: 0.22 of the range is value 22.
            m_pSRPatchDenoiseMaxSlider->setRelativeDefaultValueRounded(0.22f);
            m_pSRPatchDenoiseMaxSlider->setKeyInterval(400.0);
            m_pSRPatchDenoiseMaxSlider->resetToDefault();
            m_pSRPatchDenoiseMaxSlider->hide();
        }
        // Hiding leaves the check states untouched, so levels can still write these rows and the
        // getters can still read them.
        caption->hide();
        ZoomRows::SetVisible(row.buttons, false);
    }
}

// Applies the chosen level to the rows. The index argument is ignored, as the level comes from the
// entry's data. "User" has no column, so it leaves the rows as they are; this lets the click
// handlers switch to "User" without losing the button just clicked.
void HDRZoomPanel::SRPresetComboBoxChanged(int)
{
    const int level = m_pSRPresetComboBox->currentData(Qt::UserRole).toInt();
    if (MP_UI_GetDebugOutput()) {
        std::printf("SRPresetComboBoxChanged: %d \r\n", level);
        std::fflush(stdout);
    }
    const int column = levelColumn(level);
    // Level 4, for example, is column 2: patch type 12, stepping button 3 (20 %), gamma button 2
    // ("4x", read back as 4) and adaptive button 2 ("1 SReq", read back as 256).
    if (column >= 0) {
        // Button index to check per level 1, 2, 4, 5.
        const struct {
            // Each row pairs a button array with four button indices, one per column of
            // kLevelValues. A new level needs a further entry in each row, in patchTypes and in
            // the loop bound of levelColumn.
            std::span<QPushButton* const> buttons;
            int aiIndex[4];
        } levelRows[] = {
            {m_pSRPatchDeepSearchButton, {0, 0, 0, 0}},
            {m_pSRPatchMetricButton, {0, 0, 0, 0}},
            {m_pSRPatchSteppingButton, {1, 2, 3, 4}},  // 10, 15, 20, 25 %
            {m_pSRPatchChannelFindDifferenceButton, {2, 2, 2, 2}},
            {m_pSRPatchChannelFindFactorButton, {3, 3, 3, 3}},
            {m_pSRDenoiseAliasButton, {0, 0, 0, 0}},
            {m_pSRPatchMethodMetricAliasButton, {0, 0, 0, 0}},
            {m_pSRQualityAliasButton, {0, 0, 0, 0}},
            {m_pSRGammaAliasButton, {0, 1, 2, 3}},
            {m_pSRGammaAdaptiveButton, {3, 3, 2, 2}},  // 2 SReq, 1 SReq
            {m_pSRGammaAliasPatchStepButton, {2, 2, 2, 2}},
            {m_pSRAliasButton, {0, 0, 0, 0}},
            {m_pSRMultiExponentButton, {0, 0, 0, 0}},
            {m_pSRSubPixelButton, {0, 0, 0, 0}},
            {m_pSRReflectionsButton, {0, 0, 0, 0}},
            {m_pSRPatchGaussPyramidButton, {0, 0, 0, 0}},
            {m_pSRPatchAllowPerReflectionButton, {0, 0, 0, 0}},
        };
        // Entry indices of the patch type combo, ten per family: 10, 11 and 12 are variants 1 to 3
        // of family 3, and 21 is variant 2 of family 6. The combo's own handler selects "User", so
        // a plain setCurrentIndex that changes the entry would undo the level being applied.
        const int patchTypes[] = {10, 11, 12, 21};
        GUI::SetCurrentIndex(m_pSRPatchTypeComboBox, patchTypes[column], true);
        for (const auto& row : levelRows)
            ZoomRows::CheckIndex(row.buttons, row.aiIndex[column]);
        // A single button and not a row, with the same state for all four levels, so it stands
        // outside the table.
        m_pSRReflectionSkipButton->setChecked(true);
    }
    // Outside the condition, so that a change to "User" refreshes the default button too.
    SetSRDefaultButtonState();
}

// Restores the default of the whole quality section, beyond what the level covers. If the level
// combo already shows the default level, setting it emits nothing and the rows are not written
// again; the row handlers below move the combo to "User", so a row changed through them does get
// rewritten.
void HDRZoomPanel::SRDefaultButtonClicked()
{
    m_pSRPresetComboBox->setCurrentIndex(kDefaultLevelIndex);
    // Through the first entry, so the default entries apply even when chosen.
    m_pSRAdvancedComboBox->setCurrentIndex(0);
    m_pSRAdvancedComboBox->setCurrentIndex(2);
    // Both buttons of a pair are set explicitly. setChecked does not emit clicked, so a handler
    // bound to that signal cannot be relied on to clear the other one.
    m_pSRPatchMethodFotoButton->setChecked(true);
    m_pSRPatchMethodDokumentButton->setChecked(false);
    m_pSRPatchSoftnessSlider->resetToDefault();
    m_pSRColorNormSharpButton->setChecked(false);
    m_pSRColorNormSoftButton->setChecked(true);
    m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    m_pSRFotoSettingsComboBox->setCurrentIndex(3);
    // click() instead of setChecked(false), because only a click emits clicked and so lets the
    // handlers bound to it follow the collapse.
    for (QPushButton* expander : {m_pSRPatchMethodPlusButton, m_pSRAdvancedPlusButton, m_pSRFotoSettingsPlusButton})
        if (expander->isChecked())
            expander->click();
    // Called last, when the combos, buttons and expanders have their final state.
    SetSRDefaultButtonState();
}

// A patch type chosen by hand no longer matches a level. Selecting "User" writes no rows, so the
// choice stands.
void HDRZoomPanel::SRPatchTypeComboBoxChanged(int)
{
    m_pSRPresetComboBox->setCurrentIndex(kUserLevelIndex);
}

// Shared by the rows that a level sets. sender() is the clicked button only while a signal is
// being delivered to this panel; in a direct call it is null. The row is updated before the combo,
// so that SetSRDefaultButtonState, reached through the combo's change, finds the new state. If the
// combo is already on "User", no change is emitted and that call does not happen.
void HDRZoomPanel::SRExclusiveRowClicked(std::span<QPushButton* const> row)
{
    ZoomRows::CheckOnly(row, sender());
    m_pSRPresetComboBox->setCurrentIndex(kUserLevelIndex);
}

// The handlers differ only in the member array they pass on. sender() still works one call deeper,
// since it belongs to the panel and not to the slot function.
void HDRZoomPanel::SRPatchDeepSearchButtonClicked() { SRExclusiveRowClicked(m_pSRPatchDeepSearchButton); }
void HDRZoomPanel::SRPatchChannelFindDifferenceButtonClicked() { SRExclusiveRowClicked(m_pSRPatchChannelFindDifferenceButton); }
void HDRZoomPanel::SRPatchChannelFindFactorButtonClicked() { SRExclusiveRowClicked(m_pSRPatchChannelFindFactorButton); }
void HDRZoomPanel::SRDenoiseAliasButtonClicked() { SRExclusiveRowClicked(m_pSRDenoiseAliasButton); }
void HDRZoomPanel::SRPatchMethodMetricAliasButtonClicked() { SRExclusiveRowClicked(m_pSRPatchMethodMetricAliasButton); }
void HDRZoomPanel::SRQualityAliasButtonClicked() { SRExclusiveRowClicked(m_pSRQualityAliasButton); }
void HDRZoomPanel::SRGammaAliasButtonClicked() { SRExclusiveRowClicked(m_pSRGammaAliasButton); }
void HDRZoomPanel::SRGammaAdaptiveButtonClicked() { SRExclusiveRowClicked(m_pSRGammaAdaptiveButton); }
void HDRZoomPanel::SRGammaAliasPatchStepButtonClicked() { SRExclusiveRowClicked(m_pSRGammaAliasPatchStepButton); }
void HDRZoomPanel::SRAliasButtonClicked() { SRExclusiveRowClicked(m_pSRAliasButton); }
void HDRZoomPanel::SRMultiExponentButtonClicked() { SRExclusiveRowClicked(m_pSRMultiExponentButton); }

void HDRZoomPanel::SRSearchMetricButtonClicked()
{
    // This row belongs to the advanced settings, not to the level.
    m_pSRAdvancedComboBox->setCurrentIndex(0);
    // Comes after the combo change, so the clicked button has the last word on this row whatever
    // the combo's handlers did to it.
    ZoomRows::CheckOnly(m_pSRSearchMetricButton, sender());
    SetSRAdvancedPlusButtonState();
}

// The index runs from 0 to 39: ten times the family's position plus the variant less one. Family
// 24, variant 10 gives 39.
int HDRZoomPanel::GetSRPatchType() const { return m_pSRPatchTypeComboBox->currentIndex(); }

// With no button checked these rows give their first button's value.
int HDRZoomPanel::GetSRPatchDeepSearch() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchDeepSearchButton, kDeepSearchValues, kDeepSearchValues[0]);
}

// Gives the caption's hexadecimal number as an integer: "0x0300" is 768.
int HDRZoomPanel::GetSRPatchChannelFindDifference() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchChannelFindDifferenceButton, kChannelDifferenceValues, kChannelDifferenceValues[0]);
}

float HDRZoomPanel::GetSRPatchChannelFindFactor() const
{
    return ZoomRows::LastChecked<float>(m_pSRPatchChannelFindFactorButton, kChannelFactorValues, kChannelFactorValues[0]);
}

// Returns the step and not the factor: "64x" gives 6.
int HDRZoomPanel::GetSRDenoiseAlias() const
{
    return ZoomRows::LastChecked<int>(m_pSRDenoiseAliasButton, kDenoiseAliasValues, kDenoiseAliasValues[0]);
}

int HDRZoomPanel::GetSRPatchMethodMetricAlias() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchMethodMetricAliasButton, kMethodMetricAliasValues, kMethodMetricAliasValues[0]);
}

int HDRZoomPanel::GetSRQualityAlias() const
{
    return ZoomRows::LastChecked<int>(m_pSRQualityAliasButton, kQualityAliasValues, kQualityAliasValues[0]);
}

// Returns the factor, so "off" reads as 1. Callers testing for 0 would never find it.
int HDRZoomPanel::GetSRGammaAlias() const
{
    return ZoomRows::LastChecked<int>(m_pSRGammaAliasButton, kGammaAliasValues, kGammaAliasValues[0]);
}

int HDRZoomPanel::GetSRGammaAdaptive() const
{
    return ZoomRows::LastChecked<int>(m_pSRGammaAdaptiveButton, kGammaAdaptiveValues, kGammaAdaptiveValues[0]);
}

// "Once" reads as 99, and no checked button reads as 1, the same as "Each".
int HDRZoomPanel::GetSRGammaAliasPatchStep() const
{
    return ZoomRows::LastChecked<int>(m_pSRGammaAliasPatchStepButton, kGammaPatchStepValues, kGammaPatchStepValues[0]);
}

// Returns the step, so "1x" is 0 and "8x" is 3.
int HDRZoomPanel::GetSRSymmetryAlias() const
{
    return ZoomRows::LastChecked<int>(m_pSRAliasButton, kSymmetryAliasValues, kSymmetryAliasValues[0]);
}

int HDRZoomPanel::GetSRMultiExponent() const
{
    return ZoomRows::LastChecked<int>(m_pSRMultiExponentButton, kMultiExponentValues, kMultiExponentValues[0]);
}

// The fallback is 0, "2.0-1.5", although the row starts with button 1 checked.
int HDRZoomPanel::GetSRSearchMetric() const
{
    return ZoomRows::LastChecked<int>(m_pSRSearchMetricButton, kSearchMetricValues, kSearchMetricValues[0]);
}

// Returns the position within the range and not the slider's number: 22 on the scale of 0 to 100
// is 0.22.
float HDRZoomPanel::GetSRPatchDenoiseMax() const
{
    return m_pSRPatchDenoiseMaxSlider->getRelativeValue();
}
