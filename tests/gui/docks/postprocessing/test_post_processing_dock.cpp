// The post-processing dock built for real offscreen beside the central
// preview, on an engine started for a given screen width: its construction
// phases, its sizes by screen class and the zoom panel's size controls
// coupled with the preview's zoom slider.

#include "engine/engine_init.h"
#include "enlargement/destination_size.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Maps a zoom factor from 0.01 to 30 onto the slider's relative range from 0 to 1. Zoom 2 gives
// 1.99 / 29.99, about 0.0664, and zoom 30 gives exactly the right end.
float positionOfZoom(float zoom) { return (zoom - 0.01f) / 29.99f; }

// The slider keeps whole control units, 1 / 299,900,000 of its range.
constexpr float kPositionTolerance = 1e-6f;

// Holds a dock coupled to a preview, plus the pixels of the current image. Tests call build()
// first and then, if they need a picture, showImage(). The preview is a member and so outlives the
// dock, which TearDown() deletes.
class PostProcessingDockTest : public testing::Test
{
protected:
    // The engine must know the screen width before the widgets are made, since the dock's sizes
    // follow it. A second call replaces the preview but merely overwrites the dock pointer, so the
    // caller deletes the old dock first.
    void build(int screenWidth)
    {
        MP_Init("", 2, screenWidth, 1080);
        preview = std::make_unique<HDRImagePreview>(nullptr, nullptr, false);
        testing::internal::CaptureStdout();
        dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
        // Kept for the test that checks the construction phases.
        log = QString::fromStdString(testing::internal::GetCapturedStdout());
        // As the main window does once both exist.
        dock->SetImagePreview(preview.get());
    }

    // Shows an image of that size and lays the panel out as the main window
    // does after a new chain.
    void showImage(int width, int height)
    {
        // Three 16-bit channels per pixel. The buffer is a member because SetCurrentImage() takes
        // a raw pointer to it, and assign() may move the storage, so the pointer is handed over
        // again after each resize. The cast comes first so that the product is computed in size_t.
        pixels.assign(static_cast<size_t>(width) * height * 3, 0);
        SetCurrentImage(pixels.data(), width, height);
        dock->SRZoomSliderChanged();
    }

    void TearDown() override
    {
        // Null for a test that has already deleted its dock, which is harmless.
        delete dock;
        // The current image is shared beyond this fixture. It is cleared so that the next test
        // starts without one and no pointer into the dying pixel buffer remains.
        SetCurrentImage(nullptr, 0, 0);
    }

    int destWidth() const { return dock->zoomPanel()->m_pSRDestWidthSpinBox->value(); }
    int destHeight() const { return dock->zoomPanel()->m_pSRDestHeightSpinBox->value(); }
    // The groove colours are set as a style sheet on the plain QSlider inside the HDRSlider.
    QString grooveOf(HDRSlider* slider) const { return slider->findChild<QSlider*>()->styleSheet(); }

    std::unique_ptr<HDRImagePreview> preview;
    HDRPostProcessingDockWidget* dock = nullptr;
    QString log;
    std::vector<uint16_t> pixels;
};

TEST_F(PostProcessingDockTest, ConstructionLogsEveryTimedPhaseInOrder)
{
    build(1920);
    QStringList phases;
    // Matches log lines such as " 12 ms - Clear Data" and captures the name behind the dash. The
    // multiline option lets the anchors work on each line, so other output in between is skipped.
    const QRegularExpression line("^ \\d+ ms - (.+)$", QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(log); match.hasNext();)
        phases << match.next().captured(1);
    const QStringList expected = {"Clear Data",
                                  "SetupOptimizerTrends",
                                  "InitializeEditingMode",
                                  "InitializeExportArea",
                                  "InitializeVideoSplitArea",
                                  "InitializeExpertInfoArea",
                                  "InitializeTonemappingPostprocessList",
                                  "InitializeGreyConversion",
                                  "InitializeFilmtypes",
                                  "InitializeMultipleTonemapping",
                                  "InitializeStructureDetection",
                                  "InitializeOptimizerArea",
                                  "InitializeColorTones",
                                  "InitializeStencilPainter",
                                  "InitializeWebAnimArea",
                                  "InitializeFilterStack",
                                  "AddEffectsToStackedWidget",
                                  "Addons AddEffectsToStackedWidget",
                                  "AddEffectsToListWidgets",
                                  "RecalcExpertInfoArea",
                                  "updateListHeader",
                                  "SetDynamicStyleSheets",
                                  "ResetAllFilterButtons",
                                  "SetupDockWidgetByMode"};
    // The whole list is compared, so a missing, additional or reordered phase fails the test.
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(g_pPostProcessingDockWidget, dock);

    QString info;
    dock->getInfoText(info);
    EXPECT_TRUE(info.endsWith("</br>"));
    EXPECT_EQ(dock->FindEffectIndexById(12345), 0);

    // Deleted here rather than in TearDown() to see the destructor clear the global pointer. The
    // member is then nulled so that TearDown() does not delete the dock twice.
    delete dock;
    dock = nullptr;
    EXPECT_EQ(g_pPostProcessingDockWidget, nullptr);
}

// Counts sliders, combos and spline pickers as a measure of how far the pages are built; other
// control kinds are left out.
size_t builtControls(const HDRPostProcessingDockWidget& dock)
{
    size_t count = 0;
    for (const SPPEffectDesc& desc : dock.m_aEffectDescs)
        count += size_t(desc.m_aSliders.size() + desc.m_aComboBoxes.size() + desc.m_aSplinePickers.size());
    return count;
}

// The pages' controls are built once the event loop runs, or at once when a
// chain needs its pages before that.
TEST_F(PostProcessingDockTest, EffectPageControlsFollowTheEventLoopOrTheFirstChain)
{
    // The first pass lets the event loop build the controls, the second lets a chain force them
    // before the loop has run.
    for (const bool chainFirst : {false, true}) {
        SCOPED_TRACE(chainFirst);
        build(1920);
        ASSERT_FALSE(dock->m_aEffectDescs.empty());
        // The pages themselves exist from the start, one per description, which keeps their
        // indices valid while their contents are pending.
        EXPECT_EQ(dock->m_pEffectPages->count(), int(dock->m_aEffectDescs.size()));
        EXPECT_EQ(dock->m_aPendingPages.size(), dock->m_aEffectDescs.size());
        EXPECT_EQ(builtControls(*dock), 0u);

        CPostProcessing chain;
        if (chainFirst) {
            // A chain with a single operator is enough to build the pages of the whole catalogue,
            // as the empty pending list below shows.
            chain.m_Operators = {dock->m_vDefaultOperators[0]};
            dock->SetCurrentPostProcessing(&chain);
        } else {
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(dock->m_aPendingPages.empty());
        EXPECT_GT(builtControls(*dock), 100u);
        // Nothing is built twice.
        const size_t built = builtControls(*dock);
        // In the chain-first pass this is the first time the test runs the event loop, so a build
        // still queued from construction would come due here and must find nothing left to do.
        QCoreApplication::processEvents();
        EXPECT_EQ(builtControls(*dock), built);
        // The chain is local to this pass, so the dock lets go of it first. The dock is then
        // deleted because the next build() overwrites the pointer.
        dock->SetCurrentPostProcessing(nullptr);
        delete dock;
        dock = nullptr;
    }
}

struct SScreenCase {
    int iScreenWidth;
    int iGroupWidth;
    int iDestFieldWidth;
    QSize listSize;
    QSize stackSize;
};

// Adds a parameter to the ordinary dock fixture, so the same build() serves both and the plain
// tests stay free of parameters.
class PostProcessingDockScreenTest : public PostProcessingDockTest, public testing::WithParamInterface<SScreenCase>
{
};

TEST_P(PostProcessingDockScreenTest, SizesFollowTheScreenClass)
{
    const SScreenCase& c = GetParam();
    build(c.iScreenWidth);
    // Equal minimum and maximum mean that the group has a fixed width.
    EXPECT_EQ(dock->zoomPanel()->m_pSRGroupBox->minimumWidth(), c.iGroupWidth);
    EXPECT_EQ(dock->zoomPanel()->m_pSRGroupBox->maximumWidth(), c.iGroupWidth);
    EXPECT_EQ(dock->zoomPanel()->m_pSRDestWidthSpinBox->width(), c.iDestFieldWidth);
    EXPECT_EQ(dock->zoomPanel()->m_pSRDestHeightSpinBox->width(), c.iDestFieldWidth);
    EXPECT_EQ(QSize(dock->m_pPostProcessList->minimumWidth(), dock->m_pPostProcessList->minimumHeight()),
              c.listSize);
    EXPECT_EQ(QSize(dock->m_pStackList->minimumWidth(), dock->m_pStackList->minimumHeight()), c.stackSize);

    // After construction each filter listed here is on; panorama is the exception.
    for (QPushButton* button : {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton,
                                dock->m_pFilterExposureButton, dock->m_pFilterColorizeButton,
                                dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton, dock->m_pFilterMaskButton})
        EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(dock->m_pFilterPanoramaButton->isChecked());
}

// Each screen class widens the group by 50 pixels, and both lists stay 24 pixels narrower than the
// group: 304 - 24 = 280.
INSTANTIATE_TEST_SUITE_P(ScreenClasses, PostProcessingDockScreenTest,
                         // The empty stack list shows one row.
                         testing::Values(SScreenCase{1920, 304, 86, {280, 207}, {280, 19}},
                                         SScreenCase{2560, 354, 103, {330, 262}, {330, 24}},
                                         SScreenCase{3840, 404, 120, {380, 317}, {380, 29}}));

// With no current image, source and destination both fall back to 32 x 32 instead of zero.
TEST_F(PostProcessingDockTest, WithoutAnImageTheDestinationIsTheSmallestSize)
{
    build(1920);
    dock->SRZoomSliderChanged();
    EXPECT_EQ(dock->zoomPanel()->m_pSRSourceWidthSpinBox->value(), 32);
    EXPECT_EQ(dock->zoomPanel()->m_pSRSourceHeightSpinBox->value(), 32);
    EXPECT_EQ(destWidth(), 32);
    EXPECT_EQ(destHeight(), 32);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRZoomDefaultButton->isEnabled());
}

TEST_F(PostProcessingDockTest, SizeButtonsAndZoomFollowEachOther)
{
    build(1920);
    showImage(1920, 1080);
    // The zoom starts at 100 %, so the destination equals the image. The default button has
    // nothing to reset and is disabled, and the HD button is checked because the size happens to
    // match it.
    EXPECT_EQ(destWidth(), 1920);
    EXPECT_EQ(destHeight(), 1080);
    EXPECT_FALSE(dock->zoomPanel()->m_pSRZoomDefaultButton->isEnabled());
    EXPECT_TRUE(dock->zoomPanel()->m_pSRZoomSizeHDButton->isChecked());
    EXPECT_FALSE(dock->zoomPanel()->m_pSRZoomSizeUHDButton->isChecked());

    dock->zoomPanel()->m_pSRZoomSizeUHDButton->click();
    EXPECT_EQ(destWidth(), 3840);
    EXPECT_EQ(destHeight(), 2160);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRZoomSizeUHDButton->isChecked());
    EXPECT_FALSE(dock->zoomPanel()->m_pSRZoomSizeHDButton->isChecked());
    // 3840 / 1920 is zoom 2. The panel's slider and the preview's slider both have to arrive there
    // after a click on the panel.
    EXPECT_NEAR(dock->zoomPanel()->m_pSRZoomSlider->getRelativeValue(), positionOfZoom(2.0f), kPositionTolerance);
    EXPECT_NEAR(preview->GetZoomSlider()->getRelativeValue(), positionOfZoom(2.0f), kPositionTolerance);
    // The preview slider counts 100,000 units per percent, so 200 % is about 20,000,000.
    EXPECT_NEAR(preview->GetZoomSlider()->value() / 100000.0, 200.0, 0.01);
    EXPECT_TRUE(dock->zoomPanel()->m_pSRPresetComboBox->isEnabled());

    // Half size gives 1920 * 0.5 = 960. The change handler is called by hand after the slider is
    // moved, and the enlargement controls are disabled because the picture now shrinks.
    dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue(positionOfZoom(0.5f));
    dock->SRZoomSliderChanged();
    EXPECT_EQ(destWidth(), 960);
    EXPECT_FALSE(dock->zoomPanel()->m_pSRPresetComboBox->isEnabled());
    EXPECT_FALSE(dock->zoomPanel()->m_pSRAdvancedComboBox->isEnabled());
    EXPECT_FALSE(dock->zoomPanel()->m_pSRContourSlider->isEnabled());
    EXPECT_FALSE(dock->zoomPanel()->m_pSRPrecisionSlider->isEnabled());
    EXPECT_FALSE(dock->zoomPanel()->m_pSRDenoiseSlider->isEnabled());
}

// The action is a plain function pointer, so the lambdas in the table cannot capture anything and
// work on the dock they are given.
struct SLimitCase {
    const char* pName;
    int iImageWidth;
    int iImageHeight;
    // One user action on the panel.
    void (*act)(HDRPostProcessingDockWidget* dock);
    int iDestWidth;
    int iDestHeight;
};

// The longer edge stops at 4096: 4096 / 1920 = 2.133 and 1080 * 2.133 = 2304, whether the request
// was zoom 30, width 10000 or three times the edge. HD on the portrait image is bound by the
// height, and 1080 * 1080 / 1920 = 607.5 becomes 607. The small image reaches the slider's end
// first, at 30 * 100 = 3000.
const SLimitCase kLimitCases[] = {
    {"slider at 3000 %", 1920, 1080,
     [](HDRPostProcessingDockWidget* dock) {
         dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue(1.0f);
         dock->SRZoomSliderChanged();
     },
     4096, 2304},
    {"typed width 10000", 1920, 1080,
     [](HDRPostProcessingDockWidget* dock) { dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(10000); }, 4096, 2304},
    {"HD on a portrait image", 1080, 1920,
     [](HDRPostProcessingDockWidget* dock) { dock->zoomPanel()->m_pSRZoomSizeHDButton->click(); }, 607, 1080},
    {"slider at its maximum on a small image", 100, 80,
     [](HDRPostProcessingDockWidget* dock) {
         dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue(1.0f);
         dock->SRZoomSliderChanged();
     },
     3000, 2400},
    {"three times the edge length", 1920, 1080,
     [](HDRPostProcessingDockWidget* dock) { dock->zoomPanel()->m_pSRZoomPresetComboBox->setCurrentIndex(3); }, 4096, 2304},
};

// The cases share one dock. The slider is compared with the size in whole pixels, so the portrait
// case expects zoom 607 / 1080 rather than the 0.5625 that was asked for.
TEST_F(PostProcessingDockTest, DestinationStaysWithinItsLimits)
{
    build(1920);
    for (const SLimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.pName);
        showImage(c.iImageWidth, c.iImageHeight);
        c.act(dock);
        EXPECT_EQ(destWidth(), c.iDestWidth);
        EXPECT_EQ(destHeight(), c.iDestHeight);
        // The slider snaps to the size actually reached.
        EXPECT_NEAR(dock->zoomPanel()->m_pSRZoomSlider->getRelativeValue(),
                    positionOfZoom(static_cast<float>(c.iDestWidth) / c.iImageWidth), kPositionTolerance);
        // Zoom and preset go back to their defaults so that the next case does not start from this
        // one's state.
        dock->SRZoomDefaultButtonClicked();
        GUI::SetCurrentIndex(dock->zoomPanel()->m_pSRZoomPresetComboBox, 0, true);
    }
}

// An edge of 100 would need zoom 40.96 to reach 4096, beyond the slider's 30, so no part of the
// groove lies past the limit. At 1920 the limit falls at about 213 %, which leaves a red part.
TEST_F(PostProcessingDockTest, SmallImageAtTheMaximumHasAnAllGreenGroove)
{
    build(1920);
    showImage(100, 80);
    dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue(1.0f);
    dock->SRZoomSliderChanged();
    EXPECT_TRUE(grooveOf(dock->zoomPanel()->m_pSRZoomSlider).contains("stop: 0 #4f7f4f, stop:1 #4f7f4f"));
    EXPECT_TRUE(grooveOf(preview->GetZoomSlider()).contains("stop: 0 #4f7f4f, stop:1 #4f7f4f"));

    // A large image turns red beyond its limit.
    showImage(1920, 1080);
    EXPECT_TRUE(grooveOf(dock->zoomPanel()->m_pSRZoomSlider).contains("#9f4f4f"));
}

TEST_F(PostProcessingDockTest, ZoomPresetHoldsUntilTheNextRelayout)
{
    build(1920);
    showImage(1920, 1080);
    dock->zoomPanel()->m_pSRZoomPresetComboBox->setCurrentIndex(3);
    EXPECT_EQ(destWidth(), 4096);
    EXPECT_EQ(destHeight(), 2304);
    EXPECT_EQ(dock->zoomPanel()->m_pSRZoomPresetComboBox->currentIndex(), 3);

    // Relayout returns the preset box to its first entry, but the size it produced stays.
    preview->resizeLabel(true);
    EXPECT_EQ(dock->zoomPanel()->m_pSRZoomPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(destWidth(), 4096);
}

TEST_F(PostProcessingDockTest, SplitModeAddsTheCheckedViews)
{
    build(1920);
    QPushButton* const* split = dock->zoomPanel()->m_pSRSplitButton;
    EXPECT_EQ(dock->GetSRSplitMode(), 0);
    split[1]->click();
    EXPECT_EQ(dock->GetSRSplitMode(), 1);
    // Buttons 0 and 4 can be checked together, while button 1 is released by these clicks. The
    // mode then follows from the pair alone.
    split[0]->click();
    split[4]->click();
    EXPECT_FALSE(split[1]->isChecked());
    EXPECT_EQ(dock->GetSRSplitMode(), 25);
}

// The path function is static, so no engine or dock is needed. A name containing either kind of
// slash yields an empty path; a plain name is placed below the user folder in Addons/xml.
TEST(PostProcessingDockAddons, CatalogueNamesThatLeaveTheirFolderAreNotOpened)
{
    EXPECT_TRUE(HDRPostProcessingDockWidget::AddonCataloguePath("/u/", "../x.xml").isEmpty());
    EXPECT_TRUE(HDRPostProcessingDockWidget::AddonCataloguePath("/u/", "a/x.xml").isEmpty());
    EXPECT_TRUE(HDRPostProcessingDockWidget::AddonCataloguePath("/u/", "a\\x.xml").isEmpty());
    EXPECT_EQ(HDRPostProcessingDockWidget::AddonCataloguePath("/u/", "x.xml"), "/u/Addons/xml/x.xml");
}

}  // namespace

TEST_F(PostProcessingDockTest, PreviewAndPanelSettleOnOnePositionAndTheRoundedSize)
{
    build(1920);
    showImage(1000, 563);
    // Moved on the preview: the panel takes the position and the size is
    // rounded, as when the panel's own slider moves.
    for (const float zoom : {1.5f, 0.731f, 2.25f}) {
        SCOPED_TRACE(zoom);
        // Moves the slider and then calls the preview's handler directly, which carries the
        // position over to the panel. Both sliders must agree exactly, not just within the
        // tolerance.
        preview->GetZoomSlider()->setRelativeValue(positionOfZoom(zoom));
        preview->sliderValueUpdated();
        EXPECT_EQ(dock->zoomPanel()->m_pSRZoomSlider->getRelativeValue(), preview->GetZoomSlider()->getRelativeValue());
        // The zoom is recomputed from the whole-pixel width. Feeding it back into
        // SRDestinationSize() must return the same width, so the size has settled. For zoom 0.731
        // that is 731 pixels, with a height within half a pixel of 411.55.
        const float reached = static_cast<float>(destWidth()) / 1000.0f;
        EXPECT_EQ(destWidth(), SRDestinationSize(reached, 1000, 563).iWidth);
        EXPECT_NEAR(destHeight(), reached * 563.0f, 0.5f);
    }
}
