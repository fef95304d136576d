// The preset strip and the smoothing choice: the default preset, the choice
// shown for a position-4 value, a smoothing entry, the first operator's
// disabled choice and the jump back to the first preset.

#include "tests/gui/docks/operator/fusion_dock_fixture.h"

#include "gui/docks/operator/fusion_presets.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/combo_box.h"

#include <QGroupBox>
#include <QListWidget>

namespace {

using FusionPresetTest = FusionDockTest;

}  // namespace

TEST_F(FusionPresetTest, TheTableHoldsSeventyEightPresetsInRisingOperatorRows)
{
    // Row 0 is a placeholder without a name, so table row n + 1 belongs to entry n of the combo
    // box: row 4 here is entry 3, the default preset.
    EXPECT_EQ(kFusionPresets[0].name, nullptr);
    EXPECT_EQ(kFusionPresets[0].operatorRow, -1.0f);
    // The comparison starts at row 2, so the placeholder's -1 stays out. The rising order lets a
    // small catalogue show a leading part of the table: one entry for one operator, five for two.
    for (int row = 2; row < kFusionPresetRows; ++row)
        EXPECT_GE(kFusionPresets[row].operatorRow, kFusionPresets[row - 1].operatorRow) << row;
    EXPECT_STREQ(kFusionPresets[4].name, "HDR Preset Entropie weich");
    EXPECT_STREQ(kFusionPresets[78].name, "HDR Preset DetailRevealLUM weich");
    EXPECT_EQ(kFusionPresets[78].operatorRow, 24.0f);
    EXPECT_FLOAT_EQ(kFusionPresets[44].values[4], 0.75f);
}

TEST_F(FusionPresetTest, TheSingleShippedPresetSetsTheDenoiseSlider)
{
    HDROperatorDockWidget* dock = Build();
    // With a single operator there is no entry 3 to choose, so the call leaves the strip without a
    // preset and the slider at its default.
    dock->SetDefaultPreset();
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), -1);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.0f);

    QSignalSpy updated(dock, &HDROperatorDockWidget::operatorUpdated);
    // Goes from -1 to 0, which is a change, so the preset is now applied and moves the slider to
    // 0.2.
    dock->m_pPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(dock->m_pPresetComboBox->currentText(), "HDR Preset Durchschintt");
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.2f);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    EXPECT_GE(updated.count(), 1);
    // The first operator has no smoothing choice.
    EXPECT_EQ(dock->m_pSmoothingComboBox->count(), 1);
    EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), "individuell");
    EXPECT_FALSE(dock->m_pSmoothingComboBox->isEnabled());
}

TEST_F(FusionPresetTest, TwoOperatorsGetTheDefaultPresetAndTheSmoothingChoiceFollowsPositionFour)
{
    HDROperatorDockWidget* dock = BuildFrom(twoOperatorCatalogue());
    // One preset of the first operator and four of the second.
    ASSERT_EQ(dock->m_pPresetComboBox->count(), 5);
    // Row 1, made current by the reset, left the shown preset: the choice
    // fell back to the first preset and its operator.
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);

    dock->SetDefaultPreset();
    EXPECT_EQ(dock->m_pPresetComboBox->currentText(), "HDR Preset Entropie weich");
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    const float expected[5] = {0.01f, 0.5f, 0.0f, 0.5f, 0.2f};
    for (int p = 0; p < 5; ++p)
        EXPECT_FLOAT_EQ(dock->ParameterSlider(1, p)->getRelativeValue(), expected[p]) << p;
    // Applying a preset moves the sliders too, but that must not count as a change by the user.
    EXPECT_FALSE(dock->IsPresetModified());
    EXPECT_EQ(dock->GetCurrentOperatorKernel(), "MP_calcPixelHDRentropy");

    HDRSlider* smoothing = dock->ParameterSlider(1, 4);
    struct SCase {
        float value;
        const char* shown;
    };
    // 0.255 still shows "normal" and 0.27 no longer does, so a value matches an entry within a
    // small distance. Anything between the entries is "individuell".
    for (const SCase& c : {SCase{0.255f, "normal"}, SCase{0.27f, "individuell"}, SCase{0.0f, "scharf"}}) {
        smoothing->setRelativeValue(c.value);
        dock->UpdateSmoothingComboBox();
        EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), c.shown) << c.value;
        EXPECT_TRUE(dock->m_pSmoothingComboBox->isEnabled());
    }
    EXPECT_EQ(dock->m_pSmoothingGroupBox->title(), "Entropie Glättung");

    // A smoothing entry sets the slider and shows the first preset unapplied.
    QSignalSpy updated(dock, &HDROperatorDockWidget::operatorUpdated);
    dock->m_pSmoothingComboBox->setCurrentIndex(dock->m_pSmoothingComboBox->findText("weich"));
    EXPECT_FLOAT_EQ(smoothing->getRelativeValue(), 0.5f);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    // The operator stays current although the strip shows the first preset. A slider moved by the
    // user, as in the next test, also applies that preset and goes back to row 0.
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(FusionPresetTest, AChangedSliderSendsTheChoiceBackToTheFirstPreset)
{
    HDROperatorDockWidget* dock = BuildFrom(twoOperatorCatalogue());
    dock->m_pPresetComboBox->setCurrentIndex(2);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    QSignalSpy updated(dock, &HDROperatorDockWidget::operatorUpdated);
    // This goes through the slider's own report, as a user's change would; setValueSilent() in the
    // other tests is used where only the value matters.
    MoveSlider(dock->ParameterSlider(1, 1), 77);
    // The first preset belongs to row 0, which becomes current again.
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    // The first preset is really applied here: its 0.2 arrives at the slider of row 0.
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.2f);
    EXPECT_GE(updated.count(), 1);
}

TEST_F(FusionPresetTest, AnOperatorWithoutASmoothingSliderKeepsItsSmoothingAlone)
{
    QString xml = twoOperatorCatalogue();
    // Row 1 loses its position-4 slider.
    xml.replace("visible=\"1\" order=\"4\" type=\"slider\"", "visible=\"0\" order=\"4\" type=\"slider\"");
    HDROperatorDockWidget* dock = BuildFrom(xml);
    ASSERT_EQ(dock->ParameterSlider(1, 4), nullptr);
    dock->m_pOperatorList->setCurrentRow(1);
    dock->m_pPresetComboBox->setCurrentIndex(3);
    EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), "individuell");
    QSignalSpy updated(dock, &HDROperatorDockWidget::operatorUpdated);
    dock->smoothingSelected(3);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(updated.count(), 0);
}
