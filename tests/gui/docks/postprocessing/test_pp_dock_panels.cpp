// The post-processing dock's light, grey-conversion, colour-tone, correction
// and web-animation panels and its texture buttons on the real main window.
// Stand-ins take the dock's recomputation requests and the presets dock's
// preview requests, so a test sees each one and what was waited for first.

#include "tests/gui/docks/postprocessing/test_pp_dock_tools_fixture.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "tests/gui/docks/one_image_series.h"
#include "tests/support/dock_host_stand_in.h"
#include "tests/support/modal_box_answerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Operates the dock's panels on the real main window and records what each action sets off outside
// the dock. Recomputations are counted in m_standIn, whose callback also notes whether the preview
// timer had been stopped by then; preview requests are counted in m_iPreviewRequests.
// PreviewsRunning() must come before the action under test, because a timer that never ran would
// look as if it had been waited for. Some tests give the dock a local host and must hand it back
// to the window before that host is destroyed.
class PanelsTest : public DockToolsTest
{
protected:
    void SetUp() override
    {
        DockToolsTest::SetUp();
        HDRPresetsDockWidget* presets = Presets();
        // The previews go to the test, not to the window.
        QObject::disconnect(presets, nullptr, Window(), nullptr);
        // The signal is overloaded, so qOverload picks the form for one preset group box.
        QObject::connect(
            presets,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
            [this](CPostProcessing*, HDRPresetGroupBox*, bool) { ++m_iPreviewRequests; });
        // Each recomputation notes whether the previews were waited for.
        m_standIn.m_onUpdate = [this] { m_waitedBeforeUpdate.push_back(!Presets()->m_PreviewTimer.isActive()); };
        // Taken before a test body can change it, so that the mode the window starts with can be
        // checked.
        m_iModeBefore = MP_UI_GetTonemappingMultipleMode();
    }

    void TearDown() override
    {
        // Unused answers are dropped first; the engine settings and preview flag below are global
        // and go back to their starting values before the window is torn down.
        testsupport::CancelModalBoxAnswers();
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTMEdgeProtect(0.0f);
        MP_UI_SetStencilActive(1);
        CApplicationState::Instance()->m_bPreviewMode = true;
        DockToolsTest::TearDown();
    }

    HDRPresetsDockWidget* Presets() const { return Window()->m_pPresetsDockWidget; }

    // Previews "being created": a wait stops the timer, a refresh starts it.
    void PreviewsRunning() const { Presets()->m_PreviewTimer.start(1000000); }

    int Updates() const { return m_standIn.m_iUpdates; }

    // One entry for each recomputation, in order: true if the preview timer was stopped when it
    // was requested.
    std::vector<bool> m_waitedBeforeUpdate;
    int m_iPreviewRequests = 0;
    int m_iModeBefore = 0;
};

// ---------------------------------------------------------------------------
// Light effect

TEST_F(PanelsTest, TheLightPanelIsBuiltHiddenOnDaylightWithoutEdgeProtection)
{
    HDRPostProcessingDockWidget* dock = Dock();
    EXPECT_EQ(m_iModeBefore, 0);
    // A factor of 0 with an exponent of 1 is the state without edge protection; TearDown returns
    // the slider's setting to it.
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
    EXPECT_TRUE(dock->m_pTonemappingMultipleButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_pTonemappingMultipleButtons[1]->isChecked());
    EXPECT_FALSE(dock->m_pTonemappingMultipleButtons[2]->isChecked());
    EXPECT_EQ(dock->m_pTonemappingMultipleGroupBox->title(), "Lichtwirkung");
    // isHidden() reports the panel's own state, independent of whether the window is shown.
    EXPECT_TRUE(dock->m_pTonemappingMultipleGroupBox->isHidden());
    EXPECT_TRUE(dock->m_pTonemappingEdgeProtectSlider->isHidden());
}

TEST_F(PanelsTest, TheDetailSliderSetsTheEdgeProtectionAndRecomputesOnlyTheChain)
{
    PreviewsRunning();
    // Acts like a value entered in the slider's spin box. 25 becomes the factor 0.25.
    Dock()->m_pTonemappingEdgeProtectSlider->spinboxUpdated(25);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.25f);
    // The exponent falls from 1 at 0 to 0.3 at 100, but not in a straight line, which would give 1
    // - 0.7 * 0.25 = 0.825 here.
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.598f, 0.0005f);
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(m_chain.m_bChanged);
    // The previews were neither waited for nor refreshed.
    EXPECT_EQ(m_waitedBeforeUpdate, std::vector<bool>{false});
    EXPECT_EQ(m_iPreviewRequests, 0);

    Dock()->m_pTonemappingEdgeProtectSlider->spinboxUpdated(100);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
}

TEST_F(PanelsTest, AModeChangeWaitsForThePreviewsRecomputesAndRefreshesThem)
{
    QPushButton** buttons = Dock()->m_pTonemappingMultipleButtons;
    PreviewsRunning();
    buttons[2]->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    // The wait stopped the timer before the recomputation, so a running timer here means the
    // refresh has started it again.
    EXPECT_TRUE(Presets()->m_PreviewTimer.isActive());  // the deferred refresh
    // How many requests a refresh sends is not fixed, so the test only compares for growth.
    const int requestsAfterNight = m_iPreviewRequests;
    EXPECT_GT(requestsAfterNight, 0);

    // Sets the timer going afresh, so that the second entry of m_waitedBeforeUpdate says something
    // about the second click.
    PreviewsRunning();
    buttons[0]->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(Updates(), 2);
    EXPECT_EQ(m_waitedBeforeUpdate, (std::vector<bool>{true, true}));
    EXPECT_GT(m_iPreviewRequests, requestsAfterNight);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());

    // Night twice: the second click changes nothing and keeps its button on.
    buttons[2]->click();
    buttons[2]->click();
    // Two clicks add one recomputation to the two before: choosing the current mode again is
    // ignored.
    EXPECT_EQ(Updates(), 3);
    // A click on a checked button would normally uncheck it, so the dock has to put the check
    // back.
    EXPECT_TRUE(buttons[2]->isChecked());

    // The project load's update follows the engine's mode.
    MP_UI_SetTonemappingMultipleMode(7);
    // Setting the engine's mode does not touch the buttons; this call does. No button belongs to
    // mode 7, so the first one is checked as the fallback.
    Dock()->UpdateTonemappingMultipleButtons();
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
}

// ---------------------------------------------------------------------------
// Grey conversion

TEST_F(PanelsTest, TheFilterButtonsSetBothSlidersAndPassTheValuesOnOnce)
{
    HDRPostProcessingDockWidget* dock = Dock();
    // Hue 180 with intensity 0 is the neutral state, in which the reset button is disabled.
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->value(), 180);
    EXPECT_EQ(dock->m_pGreyScaleSaturationSlider->value(), 0);
    EXPECT_FALSE(dock->m_pGreyScaleResetButton->isEnabled());

    PreviewsRunning();
    dock->m_pFarbfilterButtons[5]->click();  // cyan
    // Cyan has the same hue as the neutral state, so only the intensity moves and enables the
    // reset button.
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->value(), 180);
    EXPECT_EQ(dock->m_pGreyScaleSaturationSlider->value(), 100);
    EXPECT_TRUE(dock->m_pGreyScaleResetButton->isEnabled());
    // Two sliders are set, but the values are passed on together in one recomputation.
    EXPECT_EQ(Updates(), 1);
    EXPECT_EQ(m_waitedBeforeUpdate, std::vector<bool>{true});
    EXPECT_TRUE(Presets()->m_PreviewTimer.isActive());
    const float intensity = dock->m_pGreyScaleSaturationSlider->getRelativeValue();
    // The intensity slider runs to 300, so 100 is a third of its range. The hue is passed on as a
    // fraction of 360: 180 gives 0.5.
    EXPECT_FLOAT_EQ(intensity, 100.0f / 300.0f);
    EXPECT_FLOAT_EQ(m_chain.m_fGreyScaleHue, 0.5f);
    EXPECT_FLOAT_EQ(m_chain.m_fGreyScaleIntensity, intensity);
    // Without any boxes the loop below would check nothing.
    ASSERT_FALSE(Presets()->m_PresetGroupBoxes.isEmpty());
    // Each preset box has a chain of its own for its preview, and all of them must get the same
    // grey values as the main chain.
    for (const HDRPresetGroupBox* box : Presets()->m_PresetGroupBoxes) {
        EXPECT_FLOAT_EQ(box->m_pPostProcessing->m_fGreyScaleHue, 0.5f);
        EXPECT_FLOAT_EQ(box->m_pPostProcessing->m_fGreyScaleIntensity, intensity);
    }

    // Button, hue and intensity. Button 0 returns to the neutral state, and button 5 is left out
    // because it was tested above.
    const struct {
        int button;
        int hue;
        int intensity;
    } filters[] = {{0, 180, 0}, {1, 0, 100}, {2, 30, 100}, {3, 60, 100}, {4, 120, 100}, {6, 240, 100}, {7, 300, 100}};
    for (const auto& filter : filters) {
        dock->m_pFarbfilterButtons[filter.button]->click();
        EXPECT_EQ(dock->m_pGreyScaleColorSlider->value(), filter.hue) << filter.button;
        EXPECT_EQ(dock->m_pGreyScaleSaturationSlider->value(), filter.intensity) << filter.button;
        EXPECT_EQ(dock->m_pGreyScaleResetButton->isEnabled(), filter.button != 0) << filter.button;
    }
    // One from the cyan button and one for each of the seven clicks in the loop.
    EXPECT_EQ(Updates(), 8);

    dock->m_pGreyScaleResetButton->click();
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->value(), 180);
    EXPECT_EQ(dock->m_pGreyScaleSaturationSlider->value(), 0);
    EXPECT_FALSE(dock->m_pGreyScaleResetButton->isEnabled());
}

TEST_F(PanelsTest, TheResetButtonFollowsTheSlidersWithinAThousandth)
{
    HDRPostProcessingDockWidget* dock = Dock();
    // The smallest steps already count: one degree is 1/360 = 0.0028 and one intensity step is
    // 1/300 = 0.0033, both more than a thousandth away from neutral.
    const struct {
        int hue;
        int intensity;
        bool enabled;
    } cases[] = {{181, 0, true}, {180, 1, true}, {180, 0, false}, {179, 0, true}};
    for (const auto& c : cases) {
        // Both sliders are set in every case, so no case depends on the one before it.
        dock->m_pGreyScaleColorSlider->spinboxUpdated(c.hue);
        dock->m_pGreyScaleSaturationSlider->spinboxUpdated(c.intensity);
        EXPECT_EQ(dock->m_pGreyScaleResetButton->isEnabled(), c.enabled) << c.hue << " " << c.intensity;
    }
    // The top of the range has to arrive as exactly 1, in the main chain and in the preset's
    // chain.
    dock->m_pGreyScaleSaturationSlider->spinboxUpdated(300);
    EXPECT_EQ(m_chain.m_fGreyScaleIntensity, 1.0f);
    EXPECT_EQ(Presets()->m_PresetGroupBoxes.first()->m_pPostProcessing->m_fGreyScaleIntensity, 1.0f);
}

// ---------------------------------------------------------------------------
// Colour tones

TEST_F(PanelsTest, AToneButtonPutsItsValuesOnTheSlidersAndShowsThem)
{
    HDRPostProcessingDockWidget* dock = Dock();
    HDRSlider* hue = dock->m_pColorTonesHueSlider;
    HDRSlider* saturation = dock->m_pColorTonesSaturationSlider;
    HDRSlider* opacity = dock->m_pColorTonesOpacitySlider;
    EXPECT_FALSE(dock->m_pColorTonesResetButton->isEnabled());
    // Asks whether the slider would show if its group box did, since the box itself need not be
    // visible.
    EXPECT_FALSE(hue->isVisibleTo(dock->m_pColorTonesGroupBox));

    // Two different tones in a row, so that the first button has to be unchecked again by the
    // second click.
    dock->m_pColorTonesButtons[0]->click();
    dock->m_pColorTonesButtons[1]->click();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(dock->m_pColorTonesButtons[k]->isChecked(), k == 1) << k;
    // Values of the second tone: opacity 75, saturation 75, hue 222.
    EXPECT_EQ(opacity->value(), 75);
    EXPECT_EQ(saturation->value(), 75);
    EXPECT_EQ(hue->value(), 222);
    EXPECT_TRUE(dock->m_pColorTonesResetButton->isEnabled());
    for (HDRSlider* slider : {hue, saturation, opacity})
        EXPECT_TRUE(slider->isVisibleTo(dock->m_pColorTonesGroupBox));
    // One recomputation for each tone click, although every click sets three sliders.
    EXPECT_EQ(Updates(), 2);

    // A moved slider keeps the tone; the tone again restores values and defaults.
    saturation->spinboxUpdated(10);
    EXPECT_TRUE(dock->m_pColorTonesButtons[1]->isChecked());
    EXPECT_EQ(Updates(), 3);
    dock->m_pColorTonesButtons[1]->click();
    // Clicking the active tone again must not switch it off; it puts the tone's values back on the
    // sliders.
    EXPECT_TRUE(dock->m_pColorTonesButtons[1]->isChecked());
    EXPECT_EQ(saturation->value(), 75);
    saturation->setValueSilent(5);
    // The tone also set the slider's default, so a reset goes to 75 and not to 0.
    saturation->resetToDefault();
    EXPECT_EQ(saturation->value(), 75);

    // Tones are numbered from 1 here, so the button index is one less. Tone 2 is missing because
    // it was tested above.
    const struct {
        int tone;
        int opacity;
        int saturation;
        int hue;
    } tones[] = {{1, 50, 50, 24},  {3, 50, 35, 90},  {4, 50, 60, 180}, {5, 40, 60, 144},
                 {6, 60, 25, 270}, {7, 50, 40, 57}, {8, 50, 35, 10}};
    for (const auto& t : tones) {
        dock->m_pColorTonesButtons[t.tone - 1]->click();
        EXPECT_EQ(opacity->value(), t.opacity) << t.tone;
        EXPECT_EQ(saturation->value(), t.saturation) << t.tone;
        EXPECT_EQ(hue->value(), t.hue) << t.tone;
    }

    // The reset leaves no tone chosen, so the sliders go to 0 and disappear again.
    dock->m_pColorTonesResetButton->click();
    for (QPushButton* button : dock->m_pColorTonesButtons)
        EXPECT_FALSE(button->isChecked());
    for (HDRSlider* slider : {hue, saturation, opacity}) {
        EXPECT_EQ(slider->value(), 0);
        EXPECT_FALSE(slider->isVisibleTo(dock->m_pColorTonesGroupBox));
    }
    EXPECT_FALSE(dock->m_pColorTonesResetButton->isEnabled());
}

TEST_F(PanelsTest, TheSaturationGrooveRunsFromGreyToTheHuesColour)
{
    HDRPostProcessingDockWidget* dock = Dock();
    // Reads the style sheet anew at each call, because the dock rewrites it when the hue changes.
    // The groove belongs to the QSlider inside the HDRSlider.
    const auto groove = [dock] {
        return dock->m_pColorTonesSaturationSlider->findChild<QSlider*>()->styleSheet();
    };
    dock->m_pColorTonesButtons[0]->click();
    dock->m_pColorTonesHueSlider->spinboxUpdated(0);
    EXPECT_TRUE(groove().contains("stop:0.0 #959292, stop:1.0 #fc1818")) << groove().toStdString();
    // The fourth tone brings its own hue of 180, so the groove must change without the hue slider
    // being moved by hand.
    dock->m_pColorTonesButtons[3]->click();  // hue 180
    EXPECT_TRUE(groove().contains("stop:0.0 #909494, stop:1.0 #11b3b3")) << groove().toStdString();

    dock->m_pColorTonesHueSlider->setValueSilent(0);
    const std::array<float, 3> atZero = dock->colorTonesHueToRgb();
    // The components stay between 0.1 and 1, so even a pure hue is never fully saturated.
    EXPECT_EQ(atZero, (std::array<float, 3>{1.0f, 0.1f, 0.1f}));
    dock->m_pColorTonesHueSlider->setValueSilent(360);
    // The colour circle closes: 360 gives exactly the same colour as 0.
    EXPECT_EQ(dock->colorTonesHueToRgb(), atZero);
    dock->m_pColorTonesHueSlider->setValueSilent(90);  // halfway from yellow to green
    const std::array<float, 3> between = dock->colorTonesHueToRgb();
    // Red falls from 1 at hue 60 to 0.1 at hue 120, so halfway it is (1 + 0.1) / 2 = 0.55, while
    // green stays at 1 and blue at 0.1.
    EXPECT_NEAR(between[0], 0.55f, 1e-5f);
    EXPECT_NEAR(between[1], 1.0f, 1e-5f);
    EXPECT_NEAR(between[2], 0.1f, 1e-5f);
}

// ---------------------------------------------------------------------------
// Manual corrections

TEST_F(PanelsTest, TheCorrectionWindowSavesAnUndoPointOnlyWhenTheOptionSaysSo)
{
    QCheckBox* option = Window()->m_pOptionsWindow->m_pAutoUndoStencilCheckBox;
    option->setChecked(false);
    // Compared with a saved level, because the window may already have undo points.
    const int before = Window()->m_iUndoLevel;
    Dock()->m_pStencilOpenButton->click();
    EXPECT_EQ(Window()->m_iUndoLevel, before);
    option->setChecked(true);
    Dock()->m_pStencilOpenButton->click();
    // Only the click made with the option set may add a point, and it adds exactly one.
    EXPECT_EQ(Window()->m_iUndoLevel, before + 1);
}

TEST_F(PanelsTest, AWindowThatCannotOpenLeavesPreviewOnAndTheCorrectionsActive)
{
    // Without a document the window gets no picture and returns false.
    HDRPostProcessingDockWidget* dock = Dock();
    // Keeps the undo point out of this test.
    Window()->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(false);
    QPushButton* previewButton = Window()->m_pImagePreview->GetPreviewModeButton();
    // Preview and corrections both start switched off, the opposite of what is expected after the
    // failed opening.
    previewButton->setChecked(false);
    ASSERT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
    dock->m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    // The statistic may already hold a count, so only the difference is checked.
    const int counter = Window()->m_pHDRStatistic->Value("m_iStencilWindowOpened");
    testing::internal::CaptureStdout();
    dock->m_pStencilOpenButton->click();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CStencilPainter::Show() -> Return value: 0"),
              std::string::npos);
    EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
    EXPECT_TRUE(dock->m_pStencilActiveButton->isChecked());
    // The engine's setting has to agree with the button, which was checked again without a click.
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    // Attempts are counted, including one in which the window could not open.
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iStencilWindowOpened"), counter + 1);
}

TEST_F(PanelsTest, TheInfoSlotAnswersOnlyItsThreeButtons)
{
    HDRPostProcessingDockWidget* dock = Dock();
    bool shown = false;
    // Runs at the next turn of an event loop: inside a box's own loop if one opened, otherwise in
    // processEvents() below.
    QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
    QPushButton stranger;
    // Connected to the slot like a real info button, but unknown to the dock, so the slot has to
    // tell senders apart.
    QObject::connect(&stranger, &QPushButton::clicked, dock,
                     &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);
    stranger.click();
    // A direct call has no sender at all and must be ignored in the same way.
    dock->combinedRAWSelectiveStencilInfoButtonClicked();
    QApplication::processEvents();
    EXPECT_FALSE(shown);

    // A button the slot knows opens the notice.
    QPushButton info;
    // Makes the dock take the local button for one of its own.
    dock->m_pStencilInfoButton = &info;
    QObject::connect(&info, &QPushButton::clicked, dock,
                     &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);
    QString title;
    testsupport::AnswerNextModalBox("Ok", [&](QWidget* box) { title = box->windowTitle(); });
    info.click();
    // The button lives on this test's stack, so the dock must not keep its address.
    dock->m_pStencilInfoButton = nullptr;
    EXPECT_EQ(title, "combinedRAWSelectiveStencil Info Message Box Title");
}

// ---------------------------------------------------------------------------
// Web animation

// Records the writers' arguments in place of the window.
class CWebAnimHost : public CDockHostStandIn
{
public:
    void SaveWebAnimation(int quality, const QString& author, const QString& title) override
    {
        // Both strings go into one arg() call, which fills %2 and %3 in a single pass, so a
        // percent sign in the author's name is not replaced by the title. The bars keep empty and
        // swapped arguments recognisable.
        calls << QString("web %1|%2|%3").arg(quality).arg(author, title);
    }
    void SaveAnimationMovie(int quality, const QString& author, const QString& title) override
    {
        calls << QString("movie %1|%2|%3").arg(quality).arg(author, title);
    }
    QStringList calls;
};

TEST_F(PanelsTest, BothWritersGetQualityAuthorAndTitleInThatOrder)
{
    HDRPostProcessingDockWidget* dock = Dock();
    CWebAnimHost host;
    dock->SetDockHost(&host);
    dock->m_pWebAnimTitleEdit->setText("T");
    // The empty author must still be passed on as its own argument, which gives the two adjacent
    // bars in "web 80||T".
    dock->m_pWebAnimAuthorEdit->clear();
    EXPECT_EQ(dock->m_pWebAnimQualitySlider->value(), 80);
    dock->m_pWebAnimSaveButton->click();
    // The movie writer is reached by calling the slot directly; it uses the same three inputs as
    // the save button.
    dock->webAnimVideoSaveButtonClicked();
    EXPECT_EQ(host.calls, (QStringList{"web 80||T", "movie 80||T"}));
    // The local host is destroyed before the dock, so the dock goes back to the window first.
    dock->SetDockHost(Window());

    // Every slider value is the quality itself.
    for (int value = 10; value <= 100; ++value) {
        dock->m_pWebAnimQualitySlider->setValueSilent(value);
        // The slider value is used unscaled from 10 to 100.
        EXPECT_EQ(dock->WebAnimQuality(), value);
    }
    EXPECT_TRUE(dock->m_pWebAnimArea->isHidden());
    EXPECT_NE(qobject_cast<GUI::CLineEdit*>(dock->m_pWebAnimTitleEdit), nullptr);
}

// ---------------------------------------------------------------------------
// Copy to source with a document and a current image the test gives

class CCopySourceHost : public CDockHostStandIn
{
public:
    CExposureSeries* GetExposureSeries() const override { return series.get(); }
    uint16_t* GetCurrentImage(int* width, int* height) const override
    {
        *width = currentWidth;
        *height = currentHeight;
        // The method is const, so the vector is too, while the interface asks for a writable
        // pointer. The vector keeps ownership, and SetCurrent() may invalidate the pointer.
        return const_cast<uint16_t*>(current.data());
    }
    // Only counted: nothing is computed, so a test sees just what the dock itself changed.
    void RecalcExposureSeries(bool, bool) override { ++recalculations; }

    void SetCurrent(int width, int height, uint16_t value)
    {
        currentWidth = width;
        currentHeight = height;
        // Three values per pixel, kept in step with the stored size. The cast to size_t comes
        // first so that the product is not computed in int.
        current.assign(size_t(width) * height * 3, value);
    }

    std::unique_ptr<CExposureSeries> series = oneImageSeries();
    std::vector<uint16_t> current;
    int currentWidth = 0;
    int currentHeight = 0;
    int recalculations = 0;
};

TEST_F(PanelsTest, ACurrentImageOfAnotherSizeIsRefusedAndNothingChanges)
{
    CCopySourceHost host;
    CExposure* exposure = host.series->GetExposure(0);
    // The sizes tried below and the 320 * 240 * 3 values copied next rely on this.
    ASSERT_EQ(QSize(exposure->m_iWidth, exposure->m_iHeight), QSize(320, 240));
    const std::vector<uint16_t> before(exposure->m_pRGB, exposure->m_pRGB + 320 * 240 * 3);
    Dock()->SetDockHost(&host);
    // Larger, smaller and with the sides swapped. The last has the same 76800 pixels as the
    // source, so comparing pixel counts alone would let it through.
    for (const QSize size : {QSize(640, 480), QSize(160, 120), QSize(240, 320)}) {
        host.SetCurrent(size.width(), size.height(), 12345);
        QString text;
        // Armed anew in each round, because each refusal opens a box of its own.
        testsupport::AnswerNextModalBox("OK", [&](QWidget* box) { text = static_cast<QMessageBox*>(box)->text(); });
        testing::internal::CaptureStdout();
        Dock()->copyToOriginalClicked();
        testing::internal::GetCapturedStdout();
        // A text was captured, so the refusal was really shown.
        EXPECT_FALSE(text.isEmpty()) << size.width();
    }
    Dock()->SetDockHost(Window());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), exposure->m_pRGB));
    // A refused copy must stop before any side effect: no recalculation, and the operators and
    // preview mode below stay on.
    EXPECT_EQ(host.recalculations, 0);
    for (const SPPOperator& op : m_chain.m_Operators)
        EXPECT_TRUE(op.bActive);
    EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
}

TEST_F(PanelsTest, ASyntheticOnlyDocumentKeepsItsSourceAndTurnsInactive)
{
    CCopySourceHost host;
    CExposure* exposure = host.series->GetExposure(0);
    // The document's only exposure becomes a synthetic one, which leaves no real source to write
    // into.
    exposure->m_bSynthetic = true;
    // The size matches the source, so a size refusal cannot be the reason that the pixels stay as
    // they are.
    host.SetCurrent(320, 240, 12345);
    Dock()->SetDockHost(&host);
    Dock()->copyToOriginalClicked();
    Dock()->SetDockHost(Window());
    // A copy would have filled the source with 12345.
    EXPECT_FALSE(std::equal(host.current.begin(), host.current.end(), exposure->m_pRGB));
    EXPECT_FALSE(exposure->m_bActive);
    // Although no pixels are written, the rest of the action takes place: the exposure and all
    // operators are switched off and the series is recalculated once.
    EXPECT_EQ(host.recalculations, 1);
    for (const SPPOperator& op : m_chain.m_Operators)
        EXPECT_FALSE(op.bActive);
}

// ---------------------------------------------------------------------------
// Texture buttons

TEST_F(PanelsTest, ATextureSelectorWithoutANewChoiceStillResendsTheValueOnce)
{
    Select(kTexture);
    HDRSlider* slider = Desc(kTexture).m_aSliders[0];
    // Set before the signal is connected, so that only what the texture button causes is counted.
    slider->setValueSilent(7);
    int sent = 0;
    QObject::connect(slider, &HDRSlider::valueUpdated, [&] { ++sent; });
    // No textures are loaded in the range, so the selector keeps the value
    // (and would be left with Escape if it showed).
    testsupport::EscapeNextModalBox();
    Desc(kTexture).m_aTextureButtons[0]->click();
    // The value is sent again even though it is the same, and only once.
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(slider->value(), 7);

    // Not from a texture button, or without a current row: nothing.
    Dock()->textureButtonPressed();
    QPushButton stranger;
    // A button that is connected to the slot but is not a texture button of the current effect.
    QObject::connect(&stranger, &QPushButton::clicked, Dock(), &HDRPostProcessingDockWidget::textureButtonPressed);
    stranger.click();
    // -1 leaves the stack list without a current row, so even a real texture button has no effect
    // to act on.
    Dock()->m_pStackList->setCurrentRow(-1);
    Desc(kTexture).m_aTextureButtons[0]->click();
    // Covers all three attempts: no sender, a foreign sender and no current row.
    EXPECT_EQ(sent, 1);
}

// For a person to look at, under Xvfb: PANELS_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(PanelsTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("PANELS_SCREENSHOT_DIR");
    // Without a target folder there is nowhere to save the picture.
    ASSERT_FALSE(folder.isEmpty());
    HDRPostProcessingDockWidget* dock = Dock();
    // These settings give the panels something to show: a filter, a tone with its sliders, and a
    // title.
    dock->m_pFarbfilterButtons[5]->click();
    dock->m_pColorTonesButtons[1]->click();
    dock->m_pWebAnimTitleEdit->setText("Abendlicht");
    QWidget sheet;
    auto* layout = new QVBoxLayout(&sheet);
    // The casts give the list one element type, since the panels are of different widget classes.
    for (QWidget* panel : {static_cast<QWidget*>(dock->m_pTonemappingMultipleGroupBox),
                           static_cast<QWidget*>(dock->m_pGreyScaleGroupBox),
                           static_cast<QWidget*>(dock->m_pColorTonesGroupBox),
                           static_cast<QWidget*>(dock->m_pStencilGroupBox), dock->m_pWebAnimArea}) {
        panel->setParent(&sheet);
        // Needed after setParent(), which hides a widget even if it was visible before.
        panel->show();
        layout->addWidget(panel);
    }
    // This slider is hidden in the default light mode and would be missing from the picture.
    dock->m_pTonemappingEdgeProtectSlider->show();
    sheet.show();
    // Lets layout and painting take place before the sheet is grabbed.
    QApplication::processEvents();
    sheet.grab().save(folder + "/pp_panels.png");
}

}  // namespace
