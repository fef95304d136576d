// The zoom panel's patch-metric, stepping, reflection and big-pattern rows:
// fourteen groups that are built hidden and only store values. The quality
// levels set the six patch-search groups and "mod2 skip"; the eight
// big-pattern groups keep their construction state.

#include "gui/docks/zoom/zoom_panel.h"

#include "engine/settings.h"
#include "gui/docks/zoom/zoom_button_rows.h"
#include "gui/widgets/combo_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// Entry of m_pSRPresetComboBox that the size, blend mode and image type slots select after a
// click. It is a position, not a key, so that entry has to stay first in the combo.
constexpr int kPatternUserLevelIndex = 0;

// In this table and the ones below, entry i belongs to button i of the row. A table and its button
// texts therefore have to be changed together.
constexpr std::array<int, 17> kPatchMetricValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// Entry i is 0.05 * (i + 1), the fraction for the percentage on the button: index 6 shows "35" and
// gives 0.35.
constexpr std::array<float, 20> kPatchSteppingValues = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f,
                                                        0.4f,  0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f,
                                                        0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f};
// The value is the power of four on the label: 2 stands for 16x = 4^2 and 5 for 1024x = 4^5, while
// 0 is off.
constexpr std::array<int, 6> kSubPixelValues = {0, 1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReflectionsValues = {0, 1, 2, 3, 4};
constexpr std::array<int, 3> kGaussPyramidValues = {0, 1, 2};
constexpr std::array<int, 2> kAllowPerReflectionValues = {0, 1};
// Bit n - 1 for block size n; "Off" adds nothing.
constexpr std::array<int, 14> kBlockSizeValues = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 4096, 16384};
// Codes for the labels "1", "b/2", "b" and "2b", not step widths: the starting button "b" gives 3.
constexpr std::array<int, 4> kGlobalStepValues = {1, 2, 3, 4};
// Each value is 256 times the label, less one: 0.25 gives 64 - 1 = 63 and 2.00 gives 512 - 1 =
// 511.
constexpr std::array<int, 4> kPixelVarMaxValues = {63, 127, 255, 511};
// Codes, not the fractions on the labels: "1/4" gives 1 and "1" gives 3.
constexpr std::array<int, 4> kPixelVarMinValues = {0, 1, 2, 3};
constexpr std::array<int, 2> kPixelWeightValues = {0, 1};
// Here the value is the factor on the label, so the last step goes from 5 to 10.
constexpr std::array<int, 5> kBaseWeightValues = {0, 1, 2, 5, 10};
// Separate bits, because several blend modes can be on at once and their values are added.
constexpr std::array<int, 4> kBlendModeValues = {1, 2, 4, 8};
// Bits again: Original and Train Images together give 1 + 4 = 5.
constexpr std::array<int, 3> kImageTypeValues = {1, 2, 4};

}  // namespace

// Creates the rows in display order, notes every caption and button in one list and hides that
// list at the end. The starting buttons chosen here matter even though the rows are hidden,
// because the getters read the check states.
void HDRZoomPanel::InitializeSRPatternArea()
{
    const int subPixelHeight = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    using D = HDRZoomPanel;
    using ZoomRows::AddCaption;
    using ZoomRows::FillLine;
    auto newLine = [this] {
        QBoxLayout* line = ZoomRows::NewLine();
        ZoomRows::AddLine(m_pSRLayout, line);
        return line;
    };
    std::vector<QWidget*> built;
    // Copies the pointers at the moment of the call, so it has to run after the row's buttons were
    // created. A widget that is never put on this list would stay visible.
    auto keep = [&built](QLabel* caption, std::span<QPushButton* const> buttons) {
        built.push_back(caption);
        built.insert(built.end(), buttons.begin(), buttons.end());
    };

    {
        QLabel* caption = AddCaption(m_pSRLayout, this, "Patch-Metriken (BrillianceCurves for Patches)");
        // One group of 17 buttons over two lines, nine and eight. Slot and getter treat the member
        // array as a single row, so the split concerns the layout alone.
        const std::span<QPushButton*> all(m_pSRPatchMetricButton);
        FillLine(newLine(), this, all.first(9), {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, 24, this,
                 &D::SRPatchMetricButtonClicked);
        // The -1 matches no index. A 0 here would name button "10" as a second starting choice
        // beside "1".
        FillLine(newLine(), this, all.subspan(9), {"10", "11", "12", "13", "14", "15", "16", "17"}, -1, 24, this,
                 &D::SRPatchMetricButtonClicked);
        keep(caption, all);
    }
    {
        // Shown as the odd percentages above the even ones; kept in value order.
        QLabel* caption = AddCaption(m_pSRLayout, this, "Patch-Stepping (percentage)");
        for (int row = 0; row < 2; ++row) {
            QBoxLayout* line = newLine();
            for (int column = 0; column < 10; ++column) {
                // Row 0 takes the even indices and row 1 the odd ones. Column 3 of row 1 is index
                // 7, which shows 5 * 8 = "40" and matches 0.4 in kPatchSteppingValues.
                const int index = 2 * column + row;
                QPushButton*& button = m_pSRPatchSteppingButton[index];
                // Index 19 is the 100 percent button, whose value 1.0 is also the getter's
                // fallback.
                button = ZoomRows::CreateButton(this, QString::number(5 * (index + 1)), 24, index == 19);
                line->addWidget(button);
                connect(button, &QPushButton::clicked, this, &D::SRPatchSteppingButtonClicked);
            }
        }
        keep(caption, m_pSRPatchSteppingButton);
    }
    {
        QLabel* caption = AddCaption(m_pSRLayout, this, trPanel("Super-Sampling Auflösung"));
        FillLine(newLine(), this, m_pSRSubPixelButton,
                 {trPanel("SRss Aus"), trPanel("SRss 4x"), trPanel("SRss 16x"), trPanel("SRss 64x"), trPanel("SRss 256x"), trPanel("SRss 1024x")},
                 0, subPixelHeight, this, &D::SRSubPixelButtonClicked);
        for (QPushButton* button : m_pSRSubPixelButton)
            button->setToolTip(tooltip("Tooltip SR SuperSampling Button"));
        keep(caption, m_pSRSubPixelButton);
    }
    {
        QLabel* caption = AddCaption(m_pSRLayout, this, "Spiegelungen (BaseAsTrain, Train, Material)");
        // Kept in a variable, unlike the lines above, because "mod2 skip" is added to the same
        // line after the five reflection buttons.
        QBoxLayout* line = newLine();
        FillLine(line, this, m_pSRReflectionsButton, {"Off", "1x", "2x", "3x", "4x"}, 0, 24, this,
                 &D::SRReflectionsButtonClicked);
        // A toggle of its own: no slot keeps it exclusive.
        m_pSRReflectionSkipButton = ZoomRows::CreateButton(this, "mod2 skip", 24, true);
        line->addWidget(m_pSRReflectionSkipButton);
        keep(caption, m_pSRReflectionsButton);
        built.push_back(m_pSRReflectionSkipButton);
    }

    // The data of one captioned row. The span points at the member array, so the buttons that
    // AddRow creates end up in the members. There has to be one text for each button, and iChecked
    // is an index into the row, not a value.
    struct SGroup {
        const char* pCaption;
        std::span<QPushButton*> buttons;
        QStringList texts;
        int iChecked;
        void (D::*slot)();
    };
    const SGroup patchGroups[] = {
        {"PatchAllowPerReflection Mode", m_pSRPatchAllowPerReflectionButton, {"Off", "On"}, 0,
         &D::SRPatchAllowPerReflectionButtonClicked},
        {"Patch Gauss-Pyramid Depth", m_pSRPatchGaussPyramidButton, {"Off", "1", "2"}, 0,
         &D::SRPatchGaussPyramidButtonClicked},
    };
    // Starting values follow from iChecked and the value tables: Global Step index 2 gives 3, the
    // 0.25 to 2.00 row index 2 gives 255, and the base weight index 1 gives 1.
    const SGroup bigPatternGroups[] = {
        {"Big Pattern - Block Size",
         m_pSRBigPatternSizeButton,
         {"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "15"},
         0,
         &D::SRBigPatternSizeButtonClicked},
        {"Global Step", m_pSRBigPatternGlobalStepButton, {"1", "b/2", "b", "2b"}, 2,
         &D::SRBigPatternGlobalStepButtonClicked},
        {"Average Luminance Distance per Pixel", m_pSRBigPatternPixelVarMaxButton, {"0.25", "0.50", "1.00", "2.00"},
         2, &D::SRBigPatternPixelVarMaxButtonClicked},
        {"Minimum Luminance Distance per Pixel (SRbpvl)", m_pSRBigPatternPixelVarMinButton, {"0", "1/4", "1/2", "1"},
         0, &D::SRBigPatternPixelVarMinButtonClicked},
        {"Average Luminance Distance per Pixel (SRbppw)", m_pSRBigPatternPixelWeightButton, {"1", "Contrast"}, 1,
         &D::SRBigPatternPixelWeightButtonClicked},
        {"Base Weight of pre-zoomed Image (SRbpbw)", m_pSRBigPatternBaseWeightButton, {"0x", "1x", "2x", "5x", "10x"},
         1, &D::SRBigPatternBaseWeightButtonClicked},
        {"Blend Mode to sum of found patterns", m_pSRBigPatternBlendModeButton,
         {"Distance", "Variance", "Contrast", "Balance"}, 0, &D::SRBigPatternBlendModeButtonClicked},
        {"Use Image Type", m_pSRBigPatternImageTypeButton, {"Original", "Materials", "Train Images"}, 0,
         &D::SRBigPatternImageTypeButtonClicked},
    };
    auto addGroup = [&](const SGroup& group) {
        QLabel* caption = ZoomRows::AddRow(m_pSRLayout, this, group.pCaption, group.buttons, group.texts,
                                           group.iChecked, 24, this, group.slot);
        keep(caption, group.buttons);
    };
    for (const SGroup& group : patchGroups)
        addGroup(group);
    m_pSRLayout->addSpacing(15);
    for (const SGroup& group : bigPatternGroups)
        addGroup(group);
    // Has to follow the loop above, which creates the button.
    m_pSRBigPatternSizeButton[0]->setFixedWidth(24);
    // Two blend modes start on together.
    m_pSRBigPatternBlendModeButton[2]->setChecked(true);

    for (QWidget* widget : built)
        widget->hide();
}

// This slot and the other one-line slots pass their row to SRExclusiveRowClicked. The block size,
// blend mode and image type rows have slots of their own, as several of their buttons may be on
// together.
void HDRZoomPanel::SRPatchMetricButtonClicked() { SRExclusiveRowClicked(m_pSRPatchMetricButton); }
void HDRZoomPanel::SRPatchSteppingButtonClicked() { SRExclusiveRowClicked(m_pSRPatchSteppingButton); }
void HDRZoomPanel::SRSubPixelButtonClicked() { SRExclusiveRowClicked(m_pSRSubPixelButton); }
void HDRZoomPanel::SRReflectionsButtonClicked() { SRExclusiveRowClicked(m_pSRReflectionsButton); }
void HDRZoomPanel::SRPatchAllowPerReflectionButtonClicked()
{
    SRExclusiveRowClicked(m_pSRPatchAllowPerReflectionButton);
}
void HDRZoomPanel::SRPatchGaussPyramidButtonClicked()
{
    SRExclusiveRowClicked(m_pSRPatchGaussPyramidButton);
}
void HDRZoomPanel::SRBigPatternGlobalStepButtonClicked()
{
    SRExclusiveRowClicked(m_pSRBigPatternGlobalStepButton);
}
void HDRZoomPanel::SRBigPatternPixelVarMaxButtonClicked()
{
    SRExclusiveRowClicked(m_pSRBigPatternPixelVarMaxButton);
}
void HDRZoomPanel::SRBigPatternPixelVarMinButtonClicked()
{
    SRExclusiveRowClicked(m_pSRBigPatternPixelVarMinButton);
}
void HDRZoomPanel::SRBigPatternPixelWeightButtonClicked()
{
    SRExclusiveRowClicked(m_pSRBigPatternPixelWeightButton);
}
void HDRZoomPanel::SRBigPatternBaseWeightButtonClicked()
{
    SRExclusiveRowClicked(m_pSRBigPatternBaseWeightButton);
}

// Example: with "Off" checked, a click on "3" checks it, "Off" is cleared and the sum is 4. A
// second click on "3" brings the sum to 0, so "Off" returns. The setChecked calls emit toggled but
// not clicked, so the slot does not start itself again.
void HDRZoomPanel::SRBigPatternSizeButtonClicked()
{
    // Sizes toggle freely; "Off" clears them and is checked exactly when no
    // size is.
    QPushButton* off = m_pSRBigPatternSizeButton[0];
    if (sender() == off)
        ZoomRows::CheckIndex(m_pSRBigPatternSizeButton, 0);
    // Qt has already flipped the clicked button when the slot runs. A click on a checked "Off"
    // would leave it unchecked, and this line checks it again.
    off->setChecked(sender() == off);
    // The test can use the sum because "Off" counts as 0, so its own state never influences the
    // result.
    if (GetSRBigPatternSize() == 0)
        off->setChecked(true);
    m_pSRPresetComboBox->setCurrentIndex(kPatternUserLevelIndex);
}

// Leaves the check states as the click made them. All four modes can be switched off, which makes
// the getter return 0.
void HDRZoomPanel::SRBigPatternBlendModeButtonClicked()
{
    m_pSRPresetComboBox->setCurrentIndex(kPatternUserLevelIndex);
}

void HDRZoomPanel::SRBigPatternImageTypeButtonClicked()
{
    m_pSRPresetComboBox->setCurrentIndex(kPatternUserLevelIndex);
}

int HDRZoomPanel::GetSRPatchMetric() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchMetricButton, kPatchMetricValues, 1);
}

// The fallback 1.0 equals the 100 percent button, so an empty row and that button cannot be told
// apart.
float HDRZoomPanel::GetSRPatchStepping() const
{
    return ZoomRows::LastChecked<float>(m_pSRPatchSteppingButton, kPatchSteppingValues, 1.0f);
}

int HDRZoomPanel::GetSRSubPixel() const
{
    return ZoomRows::LastChecked<int>(m_pSRSubPixelButton, kSubPixelValues, 0);
}

int HDRZoomPanel::GetSRReflections() const
{
    return ZoomRows::LastChecked<int>(m_pSRReflectionsButton, kReflectionsValues, 0);
}

int HDRZoomPanel::GetSRReflectionSkip() const { return m_pSRReflectionSkipButton->isChecked() ? 1 : 0; }

int HDRZoomPanel::GetSRPatchGaussPyramid() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchGaussPyramidButton, kGaussPyramidValues, 0);
}

int HDRZoomPanel::GetSRPatchAllowPerReflection() const
{
    return ZoomRows::LastChecked<int>(m_pSRPatchAllowPerReflectionButton, kAllowPerReflectionValues, 0);
}

// Adds the values of the checked sizes: 2 and 3 give 2 + 4 = 6, and 13 gives 4096. Sizes 12 and 14
// have no button, so bits 11 and 13 are never set.
int HDRZoomPanel::GetSRBigPatternSize() const
{
    return ZoomRows::CheckedSum(m_pSRBigPatternSizeButton, kBlockSizeValues);
}

// With no button checked these groups give 0, although not all have a
// button of that value.
int HDRZoomPanel::GetSRBigPatternGlobalStep() const
{
    return ZoomRows::LastChecked<int>(m_pSRBigPatternGlobalStepButton, kGlobalStepValues, 0);
}

int HDRZoomPanel::GetSRBigPatternPixelVarMax() const
{
    return ZoomRows::LastChecked<int>(m_pSRBigPatternPixelVarMaxButton, kPixelVarMaxValues, 0);
}

// Here 0 is also the value of the first button, so an empty row reads like "0". In the global step
// and maximum rows above no button gives 0.
int HDRZoomPanel::GetSRBigPatternPixelVarMin() const
{
    return ZoomRows::LastChecked<int>(m_pSRBigPatternPixelVarMinButton, kPixelVarMinValues, 0);
}

int HDRZoomPanel::GetSRBigPatternPixelWeight() const
{
    return ZoomRows::LastChecked<int>(m_pSRBigPatternPixelWeightButton, kPixelWeightValues, 0);
}

int HDRZoomPanel::GetSRBigPatternBaseWeight() const
{
    return ZoomRows::LastChecked<int>(m_pSRBigPatternBaseWeightButton, kBaseWeightValues, 0);
}

// With the starting state, Distance and Contrast, this gives 1 + 4 = 5; with all four modes on it
// gives 15.
int HDRZoomPanel::GetSRBigPatternBlendMode() const
{
    return ZoomRows::CheckedSum(m_pSRBigPatternBlendModeButton, kBlendModeValues);
}

int HDRZoomPanel::GetSRBigPatternImageType() const
{
    return ZoomRows::CheckedSum(m_pSRBigPatternImageTypeButton, kImageTypeValues);
}
