// The zoom panel's quality controls on a constructed dock: the start state
// every enlargement reads, the quality levels, the hidden rows clicked by
// hand, the quality presets and the photographic settings.

#include "engine/settings.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "tests/gui/docks/zoom/zoom_dock_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <span>
#include <string>

namespace {

using D = HDRPostProcessingDockWidget;

// Drives the zoom panel's widgets on a freshly constructed dock and reads the outcome back through
// the dock's getters. A test moves a combo box, button or slider, then checks the getter's value
// and whether a preset combo falls back to index 0, as it does after certain changes by hand. The
// table of start values serves twice, after construction and after the default button, so both
// must end in the same state. Steps within a test build on one another.
struct SGetterCase {
    const char* pName;
    std::function<double(const D*)> get;
    // Compared exactly, so a float getter needs its value written with the f suffix: 0.024f
    // widened to double equals the getter's widened float, while plain 0.024 is a different double
    // and would fail.
    double dExpected;
};

// Every getter after construction (level 5, "scharfe Kanten", "Naturlich").
const SGetterCase kStartState[] = {
    {"patch type", &D::GetSRPatchType, 21},
    {"deep search", &D::GetSRPatchDeepSearch, 0},
    {"channel difference", &D::GetSRPatchChannelFindDifference, 512},
    {"channel factor", &D::GetSRPatchChannelFindFactor, 0.024f},
    {"denoise alias", &D::GetSRDenoiseAlias, 0},
    {"denoise max", &D::GetSRPatchDenoiseMax, 0.22f},
    {"method-metric alias", &D::GetSRPatchMethodMetricAlias, 0},
    {"quality alias", &D::GetSRQualityAlias, 0},
    {"gamma alias", &D::GetSRGammaAlias, 8},
    {"gamma adaptive", &D::GetSRGammaAdaptive, 256},
    {"gamma patch step", &D::GetSRGammaAliasPatchStep, 99},
    {"symmetry", &D::GetSRSymmetryAlias, 0},
    {"multi-exponent", &D::GetSRMultiExponent, 0},
    {"search metric", &D::GetSRSearchMetric, 1},
    {"patch metric", &D::GetSRPatchMetric, 1},
    {"stepping", &D::GetSRPatchStepping, 0.25f},
    {"sub-pixel", &D::GetSRSubPixel, 0},
    {"reflections", &D::GetSRReflections, 0},
    {"reflection skip", &D::GetSRReflectionSkip, 1},
    {"gauss pyramid", &D::GetSRPatchGaussPyramid, 0},
    {"per reflection", &D::GetSRPatchAllowPerReflection, 0},
    {"block sizes", &D::GetSRBigPatternSize, 0},
    {"global step", &D::GetSRBigPatternGlobalStep, 3},
    {"pixel var max", &D::GetSRBigPatternPixelVarMax, 255},
    {"pixel var min", &D::GetSRBigPatternPixelVarMin, 0},
    {"pixel weight", &D::GetSRBigPatternPixelWeight, 1},
    {"base weight", &D::GetSRBigPatternBaseWeight, 1},
    {"blend mode", &D::GetSRBigPatternBlendMode, 5},
    {"image type", &D::GetSRBigPatternImageType, 1},
    {"contour", &D::GetSRContour, 20},
    {"precision", &D::GetSRPrecision, 17152},
    {"denoise", &D::GetSRDenoise, 1126},
    {"softness", &D::GetSRPatchSoftness, 20},
    {"method", &D::GetSRPatchMethod, 0},
    {"mask", &D::GetSRPatchMask, 0xF800},
    {"search", &D::GetSRPatchSearch, 0},
    {"colour norm", &D::GetSRColorNorm, 1},
    {"artifacts", &D::GetSRArtifacts, 0.0f},
    {"sharpen", &D::GetSRSharpen, 0.35f},
    {"contrast", &D::GetSRContrast, 0.0f},
    {"brightness", &D::GetSRBrightness, 0.5f},
    {"colour", &D::GetSRColor, 0.5f},
    {"grain", &D::GetSRGrain, 0.0f},
    {"local kernel", &D::GetSRSharpenLocalKernel, 0},
    {"overdrive", &D::GetSRSharpenOverdrive, 1},
    {"grain space", &D::GetSRGrainSpace, 0},
    {"cache length", &D::GetSRPatchCacheLength, -1},
    {"cache bits", &D::GetSRPatchCacheMemorySize, 6},
    {"cache precision", &D::GetSRPatchCachePrecision, 130},
};

void expectState(const D* dock, std::span<const SGetterCase> cases)
{
    for (const SGetterCase& c : cases)
        EXPECT_EQ(c.get(dock), c.dExpected) << c.pName;
}

}  // namespace

TEST_F(ZoomDockTest, ConstructionEndsOnTheDefaultQualityEntries)
{
    // The number in the text is one less than the combo index: this entry is index 5 and shows 4,
    // just as index 2 logs 1 in the next test.
    EXPECT_EQ(dock->zoomPanel()->m_pSRPresetComboBox->currentText(), " 4 - " + D::tr("SR Qualitylevel 3"));
    EXPECT_EQ(dock->GetSRQualityLevelText(), dock->zoomPanel()->m_pSRPresetComboBox->currentText());
    EXPECT_EQ(dock->zoomPanel()->m_pSRAdvancedComboBox->currentIndex(), 2);
    EXPECT_EQ(dock->zoomPanel()->m_pSRFotoSettingsComboBox->currentIndex(), 3);
    EXPECT_FALSE(dock->zoomPanel()->m_pSRDefaultButton->isEnabled());
    EXPECT_TRUE(dock->GetSRPatchCacheMemoryFlushButtonActive());
    expectState(dock, kStartState);
    // Only the level combo, the photographic row and its combo are shown.
    EXPECT_FALSE(dock->zoomPanel()->m_pSRPresetComboBox->isHidden());
    // isHidden() reports a widget's own hidden state. The fixture never shows the dock, so
    // isVisible() would be false for these rows too and could not tell them from the hidden ones.
    EXPECT_FALSE(dock->zoomPanel()->m_pSRFotoSettingsComboBox->isHidden());
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPatchTypeComboBox->isHidden());
    EXPECT_TRUE(dock->zoomPanel()->m_pSRBigPatternSizeButton[0]->isHidden());
    EXPECT_TRUE(dock->zoomPanel()->m_pSRSharpenSlider->isHidden());
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPatchCacheLengthComboBox->isHidden());
}

TEST_F(ZoomDockTest, LevelOneWritesItsRowsSilentlyAndLeavesTheBigPatterns)
{
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    dock->zoomPanel()->m_pSRPresetComboBox->setCurrentIndex(2);
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetDebugOutput(0);

    EXPECT_NE(log.find("SRPresetComboBoxChanged: 1 \r\n"), std::string::npos);
    // Writing the rows must not count as clicks by hand, which can send the level to index 0.
    // Index 2 here means the level survived its own writes.
    EXPECT_EQ(dock->zoomPanel()->m_pSRPresetComboBox->currentIndex(), 2);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRDefaultButton->isEnabled());
    // These four differ from the start table, so the level must have written them: type 21 to 10,
    // gamma alias 8 to 1, gamma adaptive 256 to 512, stepping 0.25 to 0.1.
    EXPECT_EQ(dock->GetSRPatchType(), 10);
    EXPECT_EQ(dock->GetSRGammaAlias(), 1);
    EXPECT_EQ(dock->GetSRGammaAdaptive(), 512);
    EXPECT_FLOAT_EQ(dock->GetSRPatchStepping(), 0.1f);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPatchSteppingButton[1]->isChecked());
    EXPECT_EQ(dock->GetSRBigPatternSize(), 0);
    EXPECT_EQ(dock->GetSRBigPatternGlobalStep(), 3);
    EXPECT_EQ(dock->GetSRBigPatternBlendMode(), 5);
    EXPECT_EQ(dock->GetSRBigPatternImageType(), 1);

    // "User" changes nothing.
    dock->zoomPanel()->m_pSRPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(dock->GetSRPatchType(), 10);
    EXPECT_EQ(dock->GetSRGammaAlias(), 1);

    // The default button brings level 5 and the other defaults back.
    dock->zoomPanel()->m_pSRDefaultButton->click();
    expectState(dock, kStartState);
    EXPECT_FALSE(dock->zoomPanel()->m_pSRDefaultButton->isEnabled());
}

TEST_F(ZoomDockTest, BlockSizesToggleWithOffCheckedExactlyWhenNoneIs)
{
    QPushButton** sizes = dock->zoomPanel()->m_pSRBigPatternSizeButton;
    const struct {
        int iButton;  // 0 "Off", 3 "3", 13 "15"
        // A bit mask with bit (size - 1) for a checked size: "3" sets bit 2, which is 4, and "15"
        // sets bit 14, which is 16384, so both give 16388. The clicks accumulate, so the order of
        // the entries matters: the last one releases the only size left and gives 0.
        int iExpected;
    } clicks[] = {{3, 4}, {13, 16388}, {0, 0}, {3, 4}, {3, 0}};
    for (const auto& click : clicks) {
        // Puts the level back to index 5, so that the last check of the round proves this click
        // sent it to 0. Choosing the level leaves the sizes alone, or the second round would give
        // 16384 without the 4.
        dock->zoomPanel()->m_pSRPresetComboBox->setCurrentIndex(5);
        sizes[click.iButton]->click();
        EXPECT_EQ(dock->GetSRBigPatternSize(), click.iExpected) << click.iButton;
        EXPECT_EQ(sizes[0]->isChecked(), click.iExpected == 0) << click.iButton;
        EXPECT_EQ(dock->zoomPanel()->m_pSRPresetComboBox->currentIndex(), 0) << click.iButton;
    }
}

TEST_F(ZoomDockTest, HiddenRowsClickedByHand)
{
    // A checked button clicked again stays the only one, and the level goes.
    dock->zoomPanel()->m_pSRPatchDeepSearchButton[0]->click();
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPatchDeepSearchButton[0]->isChecked());
    EXPECT_EQ(dock->GetSRPatchDeepSearch(), 0);
    EXPECT_EQ(dock->zoomPanel()->m_pSRPresetComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRDefaultButton->isEnabled());

    dock->zoomPanel()->m_pSRPatchSteppingButton[7]->click();
    EXPECT_FLOAT_EQ(dock->GetSRPatchStepping(), 0.4f);
    EXPECT_FALSE(dock->zoomPanel()->m_pSRPatchSteppingButton[4]->isChecked());

    // Brings the level back to index 5 after the clicks above sent it to 0; otherwise the check
    // after the two reflection clicks would say nothing about them.
    dock->zoomPanel()->m_pSRDefaultButton->click();
    dock->zoomPanel()->m_pSRReflectionSkipButton->click();
    EXPECT_EQ(dock->GetSRReflectionSkip(), 0);
    dock->zoomPanel()->m_pSRReflectionSkipButton->click();
    EXPECT_EQ(dock->GetSRReflectionSkip(), 1);
    EXPECT_EQ(dock->zoomPanel()->m_pSRPresetComboBox->currentIndex(), 5);

    // This click belongs to the advanced preset, which goes from index 2 to 0 while the quality
    // level keeps index 5.
    dock->zoomPanel()->m_pSRSearchMetricButton[2]->click();
    EXPECT_EQ(dock->GetSRSearchMetric(), 2);
    EXPECT_EQ(dock->zoomPanel()->m_pSRAdvancedComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->zoomPanel()->m_pSRPresetComboBox->currentIndex(), 5);

    // Toggle groups keep what the clicks gave, none included.
    dock->zoomPanel()->m_pSRBigPatternBlendModeButton[0]->click();
    dock->zoomPanel()->m_pSRBigPatternBlendModeButton[2]->click();
    EXPECT_EQ(dock->GetSRBigPatternBlendMode(), 0);
    // setChecked(true) leaves a button that is already on as it is, where a click would release
    // it. The image type starts at 1, so clicking would lose that bit and give 6 instead of 7.
    for (QPushButton* button : dock->zoomPanel()->m_pSRBigPatternImageTypeButton)
        button->setChecked(true);
    EXPECT_EQ(dock->GetSRBigPatternImageType(), 7);

    dock->zoomPanel()->m_pSRPatchSearchButton[2]->click();
    EXPECT_EQ(dock->GetSRPatchSearch(), 2);
    dock->zoomPanel()->m_pSRPatchMask20BitButton->click();
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPatchMask20BitButton->isChecked());
}

TEST_F(ZoomDockTest, EmptyRowsGiveTheirFallbacksAndTheLastCheckedButtonWins)
{
    // Empties a row without clicks, because setChecked(false) sends no clicked signal. The rows
    // passed must be arrays, since the span takes its length from the array type.
    auto uncheck = [](std::span<QPushButton* const> row) {
        for (QPushButton* button : row)
            button->setChecked(false);
    };
    uncheck(dock->zoomPanel()->m_pSRPatchSteppingButton);
    uncheck(dock->zoomPanel()->m_pSRBigPatternGlobalStepButton);
    uncheck(dock->zoomPanel()->m_pSRBigPatternPixelVarMaxButton);
    // With no button checked these getters return fixed fallbacks that differ from the initial
    // values: 1.0 instead of 0.25, 0 instead of 3, and 0 instead of 255.
    EXPECT_FLOAT_EQ(dock->GetSRPatchStepping(), 1.0f);
    EXPECT_EQ(dock->GetSRBigPatternGlobalStep(), 0);
    EXPECT_EQ(dock->GetSRBigPatternPixelVarMax(), 0);
    uncheck(dock->zoomPanel()->m_pSRGammaAliasPatchStepButton);
    EXPECT_EQ(dock->GetSRGammaAliasPatchStep(), 1);
    dock->zoomPanel()->m_pSRGammaAliasPatchStepButton[0]->setChecked(true);
    dock->zoomPanel()->m_pSRGammaAliasPatchStepButton[1]->setChecked(true);
    EXPECT_EQ(dock->GetSRGammaAliasPatchStep(), 2);

    // Button 2 holds the initial 130. Releasing it gives the fallback 200, and then buttons 0
    // (100) and 4 (250) checked together give 250.
    dock->zoomPanel()->m_pSRPatchCachePrecisionButton[2]->setChecked(false);
    EXPECT_EQ(dock->GetSRPatchCachePrecision(), 200);
    dock->zoomPanel()->m_pSRPatchCachePrecisionButton[0]->setChecked(true);
    dock->zoomPanel()->m_pSRPatchCachePrecisionButton[4]->setChecked(true);
    EXPECT_EQ(dock->GetSRPatchCachePrecision(), 250);
}

TEST_F(ZoomDockTest, AdvancedPresetsAndAHandMovedSlider)
{
    dock->zoomPanel()->m_pSRAdvancedComboBox->setCurrentIndex(3);
    // Slider positions and getter values are on different scales: contour position 3 reads as 40
    // and precision position 150 as 1024. Checking both notices a change in the preset as well as
    // in the conversion.
    EXPECT_EQ(dock->zoomPanel()->m_pSRContourSlider->value(), 3);
    EXPECT_EQ(dock->zoomPanel()->m_pSRPrecisionSlider->value(), 150);
    EXPECT_EQ(dock->GetSRContour(), 40);
    EXPECT_EQ(dock->GetSRPrecision(), 1024);
    EXPECT_EQ(dock->GetSRDenoise(), 819);

    dock->zoomPanel()->m_pSRAdvancedComboBox->setCurrentIndex(1);
    EXPECT_EQ(dock->GetSRContour(), 10);
    EXPECT_EQ(dock->GetSRPrecision(), 33280);
    EXPECT_EQ(dock->GetSRDenoise(), 1587);

    // Acts as a move by hand, unlike a preset's own writes: the advanced combo drops to 0, while
    // the denoise value of preset 1 stays at 1587.
    dock->zoomPanel()->m_pSRPrecisionSlider->spinboxUpdated(110);
    EXPECT_EQ(dock->zoomPanel()->m_pSRAdvancedComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->zoomPanel()->m_pSRPrecisionSlider->value(), 110);
    EXPECT_EQ(dock->GetSRDenoise(), 1587);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRDefaultButton->isEnabled());

    dock->zoomPanel()->m_pSRPatchSoftnessSlider->setRelativeValue(0.0f);
    EXPECT_EQ(dock->GetSRPatchSoftness(), 1);
    dock->zoomPanel()->m_pSRPatchSoftnessSlider->setRelativeValue(1.0f);
    EXPECT_EQ(dock->GetSRPatchSoftness(), 128);
}

TEST_F(ZoomDockTest, PhotographicPresetsAndTheirSection)
{
    dock->zoomPanel()->m_pSRFotoSettingsComboBox->setCurrentIndex(14);
    EXPECT_FLOAT_EQ(dock->GetSRArtifacts(), 0.5f);
    EXPECT_FLOAT_EQ(dock->GetSRSharpen(), 0.6f);
    EXPECT_EQ(dock->GetSRSharpenOverdrive(), 2);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRDefaultButton->isEnabled());

    // Found by key: index 8 is key 11.
    dock->zoomPanel()->m_pSRFotoSettingsComboBox->setCurrentIndex(8);
    EXPECT_EQ(dock->zoomPanel()->m_pSRArtifactsSlider->value(), 12);
    EXPECT_EQ(dock->zoomPanel()->m_pSRSharpenSlider->value(), 10);
    // The previous preset had set 2, so the 1 shows that a preset also writes a row the panel
    // keeps hidden.
    EXPECT_EQ(dock->GetSRSharpenOverdrive(), 1);

    // The ends -100 and 100 read as 0.0 and 1.0. The move drops the preset to index 0 but keeps
    // the other values it wrote, such as sharpen at 10.
    dock->zoomPanel()->m_pSRBrightnessSlider->spinboxUpdated(-100);
    EXPECT_FLOAT_EQ(dock->GetSRBrightness(), 0.0f);
    EXPECT_EQ(dock->zoomPanel()->m_pSRFotoSettingsComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->zoomPanel()->m_pSRSharpenSlider->value(), 10);
    dock->zoomPanel()->m_pSRBrightnessSlider->spinboxUpdated(100);
    EXPECT_FLOAT_EQ(dock->GetSRBrightness(), 1.0f);

    // Leaves index 0, where the slider move had put the combo, so that the next click can be seen
    // to send it back there.
    dock->zoomPanel()->m_pSRFotoSettingsComboBox->setCurrentIndex(3);
    dock->zoomPanel()->m_pSRGrainSpaceButton[2]->click();
    EXPECT_EQ(dock->GetSRGrainSpace(), 2);
    EXPECT_EQ(dock->zoomPanel()->m_pSRFotoSettingsComboBox->currentIndex(), 0);

    dock->zoomPanel()->m_pSRFotoSettingsPlusButton->click();
    EXPECT_EQ(dock->zoomPanel()->m_pSRFotoSettingsPlusButton->text(), "-");
    for (QWidget* shown : std::initializer_list<QWidget*>{
             dock->zoomPanel()->m_pSRArtifactsSlider, dock->zoomPanel()->m_pSRSharpenSlider, dock->zoomPanel()->m_pSRContrastSlider,
             dock->zoomPanel()->m_pSRBrightnessSlider, dock->zoomPanel()->m_pSRColorSlider, dock->zoomPanel()->m_pSRGrainSlider,
             dock->zoomPanel()->m_pSRFotoSettingsSpacer1, dock->zoomPanel()->m_pSRFotoSettingsSpacer2})
        EXPECT_FALSE(shown->isHidden());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             dock->zoomPanel()->m_pSRSharpenLocalKernelButton[0], dock->zoomPanel()->m_pSRSharpenOverdriveLabel,
             dock->zoomPanel()->m_pSRSharpenOverdriveButton[1], dock->zoomPanel()->m_pSRGrainSpaceButton[0]})
        EXPECT_TRUE(hidden->isHidden());

    // The default button closes the section again.
    dock->zoomPanel()->m_pSRDefaultButton->click();
    EXPECT_EQ(dock->zoomPanel()->m_pSRFotoSettingsPlusButton->text(), "+");
    EXPECT_TRUE(dock->zoomPanel()->m_pSRSharpenSlider->isHidden());
}

TEST_F(ZoomDockTest, PatchCacheLengthAndItsReset)
{
    QComboBox* lengths = dock->zoomPanel()->m_pSRPatchCacheLengthComboBox;
    lengths->setCurrentIndex(15);
    EXPECT_EQ(dock->GetSRPatchCacheLength(), 86400);
    // The reset button has to be enabled by now, since click() does nothing on a disabled button
    // and the reset below would never run.
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPatchCacheResetButton->isEnabled());
    dock->zoomPanel()->m_pSRPatchCacheMemorySize7BitButton->click();
    dock->zoomPanel()->m_pSRPatchCachePrecisionButton[0]->click();
    EXPECT_EQ(dock->GetSRPatchCacheMemorySize(), 7);
    EXPECT_EQ(dock->GetSRPatchCachePrecision(), 100);

    // Created after the index went to 15, so it counts only what the reset does. The reset moves
    // the combo to 0 without this signal, so slots connected to it do not run, and the memory
    // size, the precision and the button's own enabled state must be restored without their help.
    QSignalSpy changes(lengths, &QComboBox::currentIndexChanged);
    dock->zoomPanel()->m_pSRPatchCacheResetButton->click();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(lengths->currentIndex(), 0);
    EXPECT_EQ(dock->GetSRPatchCacheMemorySize(), 6);
    EXPECT_EQ(dock->GetSRPatchCachePrecision(), 130);
    EXPECT_FALSE(dock->zoomPanel()->m_pSRPatchCacheResetButton->isEnabled());
}
