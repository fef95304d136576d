// The slider sweep on the real main window: the slider's path and its
// return, the engine settings during and after, Esc, skipping behind slow
// recomputations (their duration comes from the test's clock), the preview
// question, and a sender that is no texture button.

#include "tests/gui/docks/postprocessing/test_pp_dock_tools_fixture.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/hdr_slider.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

class SliderSweepTest : public DockToolsTest
{
protected:
    void SetUp() override
    {
        DockToolsTest::SetUp();
        MP_UI_SetLoopstepMultiplier(0.65f);
        MP_UI_SetKernelExponent(3.0f);
        Select(kTexture);
        // Nothing starts a sweep in the program; here the texture button does
        // in place of the texture selector.
        QObject::disconnect(TextureButton(), &QPushButton::clicked, Dock(),
                            &HDRPostProcessingDockWidget::textureButtonPressed);
        QObject::connect(TextureButton(), &QPushButton::clicked, Dock(),
                         &HDRPostProcessingDockWidget::sliderButtonPressed);
        Dock()->m_sweepMilliseconds = [this] { return m_dNowMs; };
        // Every recomputation records the parameter and the engine state.
        m_standIn.m_onUpdate = [this] {
            m_values.push_back(m_chain.m_Operators[kTexture].Parameters[0].pfValues[0]);
            m_cheapEngine.push_back(MP_UI_GetLoopstepMultiplier() == 0.45f && MP_UI_GetKernelExponent() == 3.5f &&
                                    MP_UI_GetRealtimePreview() == 1);
            m_dNowMs += m_dRecomputeMs;
            if (m_iEscapeAtUpdate == m_standIn.m_iUpdates)
                MP_UI_SetEscapePressed(1);
        };
    }
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetEscapePressed(0);
        CApplicationState::Instance()->m_bPreviewMode = true;
        DockToolsTest::TearDown();
    }

    HDRSlider* Slider() const { return Desc(kTexture).m_aSliders[0]; }
    QPushButton* TextureButton() const { return Desc(kTexture).m_aTextureButtons[0]; }
    int AnimCounter() const { return Window()->m_pHDRStatistic->Value("m_iAnimModeUsed"); }
    void ExpectEngineRestored() const
    {
        EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
        EXPECT_EQ(MP_UI_GetKernelExponent(), 3.0f);
        EXPECT_EQ(MP_UI_GetRealtimePreview(), 0);
        EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
    }

    double m_dNowMs = 1000.0;
    double m_dRecomputeMs = 0.0;
    int m_iEscapeAtUpdate = -1;
    // Per recomputation: the engine ran cheaply and held the input off.
    std::vector<bool> m_cheapEngine;
    std::vector<float> m_values;
};

TEST_F(SliderSweepTest, TheSliderClimbsFallsAndReturnsWithEveryStepComputed)
{
    ASSERT_FLOAT_EQ(Slider()->getRelativeValue(), 0.25f);
    const int counter = AnimCounter();
    TextureButton()->click();

    ASSERT_EQ(m_values.size(), 1500u);
    // The last step computes with the settings already restored.
    EXPECT_EQ(std::count(m_cheapEngine.begin(), m_cheapEngine.end(), true), 1499);
    EXPECT_FALSE(m_cheapEngine.back());
    EXPECT_EQ(*std::max_element(m_values.begin(), m_values.end()), 1.0f);
    EXPECT_EQ(*std::min_element(m_values.begin(), m_values.end()), 0.0f);
    const auto top = std::max_element(m_values.begin(), m_values.end());
    const auto bottom = std::min_element(m_values.begin(), m_values.end());
    EXPECT_LT(top, bottom);
    EXPECT_TRUE(std::is_sorted(m_values.begin(), top));
    EXPECT_TRUE(std::is_sorted(bottom, m_values.end() - 1));
    EXPECT_FLOAT_EQ(m_values.back(), 0.25f);
    EXPECT_FLOAT_EQ(Slider()->getRelativeValue(), 0.25f);
    EXPECT_TRUE(m_chain.m_bChanged);
    ExpectEngineRestored();
    EXPECT_EQ(AnimCounter(), counter + 1);
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
}

TEST_F(SliderSweepTest, EscapeEndsTheSweepWhereItStands)
{
    m_iEscapeAtUpdate = 301;  // during step 300
    TextureButton()->click();

    // Step 301 sees the flag and is the last, computed at its own position.
    ASSERT_EQ(m_values.size(), 302u);
    float x = 0.25f;
    for (int step = 0; step <= 301; ++step)
        x += 1.0f / 750.0f;
    EXPECT_NEAR(Slider()->getRelativeValue(), x, 0.01f);
    EXPECT_EQ(m_values.back(), Slider()->getRelativeValue());
    EXPECT_GT(Slider()->getRelativeValue(), 0.6f);
    ExpectEngineRestored();
}

TEST_F(SliderSweepTest, SlowRecomputationsSkipStepsButNeverTheLast)
{
    // 10 ms a recomputation: two steps of 3.5 ms are skipped after each, so
    // steps 0, 3, ..., 1497 are computed, and 1499 as the last.
    m_dRecomputeMs = 10.0;
    TextureButton()->click();
    ASSERT_EQ(m_values.size(), 501u);
    EXPECT_FLOAT_EQ(m_values.back(), 0.25f);
    ExpectEngineRestored();
}

TEST_F(SliderSweepTest, OutsidePreviewModeNeinChangesNothingAndJaSwitchesItOn)
{
    g_pImagePreview->GetPreviewModeButton()->toggle();
    ASSERT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
    Window()->saveProjectAct->setEnabled(false);
    const int counter = AnimCounter();

    QString title;
    QString text;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) {
        title = box->windowTitle();
        text = static_cast<QMessageBox*>(box)->text();
    });
    TextureButton()->click();
    EXPECT_EQ(title, "Titel Echtzeit-Wiedergabe");
    EXPECT_EQ(text, "Message Echtzeit-Wiedergabe nur im Preview Mode");
    EXPECT_TRUE(m_values.empty());
    EXPECT_EQ(AnimCounter(), counter);
    EXPECT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 3.0f);

    testsupport::AnswerNextModalBox("Ja");
    TextureButton()->click();
    EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
    EXPECT_EQ(m_values.size(), 1500u);
    EXPECT_EQ(AnimCounter(), counter + 1);
}

TEST_F(SliderSweepTest, ASenderThatIsNoTextureButtonLeavesTheProgramUsable)
{
    QPushButton stranger;
    QObject::connect(&stranger, &QPushButton::clicked, Dock(), &HDRPostProcessingDockWidget::sliderButtonPressed);
    const int counter = AnimCounter();
    stranger.click();

    EXPECT_TRUE(m_values.empty());
    EXPECT_FLOAT_EQ(Slider()->getRelativeValue(), 0.25f);
    EXPECT_EQ(AnimCounter(), counter + 1);
    ExpectEngineRestored();
    Window()->show();
    // The sweep counted a change; the window may ask before it closes.
    testsupport::AnswerNextModalBox("Ja");
    EXPECT_TRUE(Window()->close());
}

}  // namespace
