// The fusion dock's hidden calculation groups: the compression curve by
// screen class, the range label, the automatic optimisation, the fusion
// method buttons, the exclusive sums and the depth map.

#include "tests/gui/docks/operator/fusion_dock_fixture.h"

#include "app/application_state.h"
#include "gui/widgets/combo_box.h"
#include "model/exposure_series.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

// Preview mode lives in the application state, which outlasts a single test. It is remembered in
// SetUp and put back in TearDown, so that a test may switch it freely.
class FusionDynamicsTest : public FusionDockTest
{
protected:
    void SetUp() override
    {
        FusionDockTest::SetUp();
        m_previewWas = CApplicationState::Instance()->m_bPreviewMode;
    }
    void TearDown() override
    {
        CApplicationState::Instance()->m_bPreviewMode = m_previewWas;
        FusionDockTest::TearDown();
    }

    // A flat grey picture of the given 16-bit level.
    uint16_t* Grey(int* width, int* height, uint16_t level)
    {
        // 16 by 8 pixels with three channels make 384 values. The fixture keeps ownership: the
        // pointer handed out belongs to the vector, holds the latest picture only and must not be
        // freed by the receiver.
        m_picture.assign(16 * 8 * 3, level);
        *width = 16;
        *height = 8;
        return m_picture.data();
    }

    bool m_previewWas = true;
    std::vector<uint16_t> m_picture;
};

}  // namespace

TEST_F(FusionDynamicsTest, TheCurvePictureGrowsWithTheScreenClass)
{
    struct SCase {
        int screen, width, height;
    };
    // Build() passes the screen width to MP_Init() before it creates the dock, so each size needs
    // a new dock. The width grows by 50 pixels from one class to the next.
    for (const SCase& c : {SCase{1920, 286, 187}, SCase{2560, 336, 225}, SCase{3840, 386, 262}}) {
        HDROperatorDockWidget* dock = Build(c.screen);
        EXPECT_EQ(dock->m_pSigmoidCurveLabel->size(), QSize(c.width, c.height)) << c.screen;
        EXPECT_EQ(dock->m_pSigmoidCurveLabel->pixmap().size(), QSize(c.width, c.height)) << c.screen;
    }
}

TEST_F(FusionDynamicsTest, TheRangeLabelShowsRatioAndStopsOutsidePreviewMode)
{
    HDROperatorDockWidget* dock = Build();
    // The host has no series yet, so the label has to stay empty instead of showing a ratio.
    dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(dock->m_pDynamicRangeLabel->text(), "");

    CExposureSeries series;
    // The stops are the base-2 logarithm of the ratio plus one: log2(100) gives 6.64, where
    // log2(99) would give 6.63. For 1023 it is log2(1024), exactly 10. The shorter number is
    // padded to the same width.
    series.m_fDynamicRange = 99.0f;
    m_host.m_pSeries = &series;
    CApplicationState::Instance()->m_bPreviewMode = false;
    dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(dock->m_pDynamicRangeLabel->text(), "Dynamik: 99:1 ( 6.64 EV)");
    series.m_fDynamicRange = 1023.0f;
    dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(dock->m_pDynamicRangeLabel->text(), "Dynamik: 1023:1 (10.00 EV)");
    // The series is a local object and ends with this test, while the dock and the host live on
    // until TearDown, so the pointer is taken away here.
    m_host.m_pSeries = nullptr;
}

TEST_F(FusionDynamicsTest, OptimisationRunsTwoToTenPassesAndAsksOnlyOutsidePreviewMode)
{
    HDROperatorDockWidget* dock = Build();
    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
    bool asked = false;

    // A picture that never changes settles after the second pass.
    CApplicationState::Instance()->m_bPreviewMode = true;
    // 16384 is a quarter of the 16-bit range, which gives the expected value below: 0.75 to the
    // power of 2.2, about 0.53.
    m_host.m_ImageSource = [this](int* w, int* h) { return Grey(w, h, 16384); };
    testsupport::AnswerNextModalBox("Nein", [&](QWidget*) { asked = true; });
    dock->sigmoidOptimalButtonClicked();
    EXPECT_EQ(forced.count(), 2);
    EXPECT_FALSE(asked);
    // No box came up, so the armed answer is still waiting. It has to go before the third part
    // arms its own.
    testsupport::CancelModalBoxAnswers();
    const float expected = std::pow(1.0f - 0.25f, 2.2f);
    EXPECT_NEAR(dock->GetSigmoidRelativeValue(), expected, 0.011f);

    // One that keeps jumping stops after ten.
    forced.clear();
    int calls = 0;
    // Alternates between 5000 and 50000, beginning with the dark one. The function refers to the
    // local counter, so it may be used only while this test runs; the third part replaces it.
    m_host.m_ImageSource = [&](int* w, int* h) { return Grey(w, h, (calls++ % 2) ? 50000 : 5000); };
    dock->sigmoidDarkButtonClicked();
    EXPECT_EQ(forced.count(), 10);

    // Full-size mode asks first; "Nein" still optimises.
    forced.clear();
    CApplicationState::Instance()->m_bPreviewMode = false;
    m_host.m_ImageSource = [this](int* w, int* h) { return Grey(w, h, 30000); };
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) {
        asked = true;
        EXPECT_EQ(box->windowTitle(), "HDR-Dynamik Optimierung");
    });
    dock->sigmoidBrightButtonClicked();
    EXPECT_TRUE(asked);
    // The grey picture is constant again, so two passes are enough, as in preview mode.
    EXPECT_EQ(forced.count(), 2);
}

TEST_F(FusionDynamicsTest, SumButtonsExcludeEachOtherAndEachClickForcesOneRecalculation)
{
    HDROperatorDockWidget* dock = Build();
    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
    dock->m_pFusionSum1Button->click();
    dock->m_pFusionSharpButton->click();
    dock->m_pFusionSum2Button->click();
    // The second sum switched off the first, while the sharpening button stays on because it is
    // not part of the exclusive set.
    EXPECT_FALSE(dock->m_pFusionSum1Button->isChecked());
    EXPECT_TRUE(dock->m_pFusionSum2Button->isChecked());
    EXPECT_FALSE(dock->m_pFusionSum3Button->isChecked());
    EXPECT_TRUE(dock->m_pFusionSharpButton->isChecked());
    // Clicking the active sum again switches it off and leaves none chosen, which an exclusive
    // QButtonGroup would not allow.
    dock->m_pFusionSum2Button->click();
    EXPECT_FALSE(dock->m_pFusionSum1Button->isChecked());
    EXPECT_FALSE(dock->m_pFusionSum2Button->isChecked());
    EXPECT_FALSE(dock->m_pFusionSum3Button->isChecked());
    // Four clicks, four signals: when one sum switches another off, that does not count as a
    // change of its own.
    EXPECT_EQ(forced.count(), 4);
}

TEST_F(FusionDynamicsTest, TheUltraButtonChoosesIntegralFusionAndShowsTheMetric)
{
    HDROperatorDockWidget* dock = Build();
    // Starts from the plain fusion, so that the metric is known to be hidden. The spy comes after
    // this click and counts the second one only.
    dock->m_pHDRFusionButton->click();
    EXPECT_TRUE(dock->m_pHDRFusionButton->isChecked());
    // Asked relative to the method group, because that group can itself be hidden in the dock.
    EXPECT_FALSE(dock->m_pFusionMetricComboBox->isVisibleTo(dock->m_pHDRMethodGroupBox));

    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
    dock->m_pUltraHDRFusionButton->click();
    EXPECT_EQ(dock->m_pFusionComboBox->currentText(), "Integrale Fusion (Ultra HDR)");
    EXPECT_TRUE(dock->m_pUltraHDRFusionButton->isChecked());
    EXPECT_FALSE(dock->m_pHDRFusionButton->isChecked());
    EXPECT_TRUE(dock->m_pFusionMetricLabel->isVisibleTo(dock->m_pHDRMethodGroupBox));
    EXPECT_TRUE(dock->m_pFusionMetricComboBox->isVisibleTo(dock->m_pHDRMethodGroupBox));
    // The click changes the buttons and the combo box together, yet the picture may be recomputed
    // only once.
    EXPECT_EQ(forced.count(), 1);
}

TEST_F(FusionDynamicsTest, DepthMapControlsForceRecalculationSaveThroughTheWindowAndReset)
{
    HDROperatorDockWidget* dock = Build();
    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
    // All three controls are moved away from their reset values, so that the checks after
    // ResetDepthMapControls() mean something.
    MoveSlider(dock->m_pDepthmapSmoothSlider, 90);
    MoveSlider(dock->m_pDepthmapErodeSlider, 30);
    dock->m_pDepthmapInvertButton->click();
    EXPECT_EQ(forced.count(), 3);
    dock->m_pDepthmapSaveButton->click();
    EXPECT_EQ(m_host.m_iDepthMapSaves, 1);

    dock->ResetDepthMapControls();
    EXPECT_FLOAT_EQ(dock->m_pDepthmapSmoothSlider->getRelativeValue(), 0.5f);
    EXPECT_FLOAT_EQ(dock->m_pDepthmapErodeSlider->getRelativeValue(), 0.0f);
    EXPECT_FALSE(dock->m_pDepthmapInvertButton->isChecked());
}
