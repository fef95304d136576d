// The main window's display slots on a real window offscreen with a small
// document loaded from a PNG the test writes: dock arrangements, the progress
// delay, the exposure display and its actions, real-time and refresh, the
// throttled preview of a video run and the pictures other windows read.

#include "app/application_state.h"
#include "engine/settings.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_preview_pause.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include <FreeImage.h>

#include <vector>

namespace {

// A PNG of that size: red rising to the right, green downwards, blue fixed.
QString writeDisplayPicture(const QString& name, int width, int height)
{
    const QString path = testsupport::tempDir() + "/" + name;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first, so row y is written to scan line height - 1 - y;
        // without the inversion green would rise upwards in the picture.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // The quotient stays below 255 and fits a BYTE: at width 96 the last column gives 95 *
            // 255 / 96 = 252. The FI_RGBA constants cover FreeImage's channel order, which depends
            // on the platform.
            line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / width);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / height);
            line[x * 3 + FI_RGBA_BLUE] = 90;
        }
    }
    // EXPECT and not ASSERT, because gtest's fatal checks can only stand in functions returning
    // void. A failed save is recorded and the path is returned all the same.
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(bitmap);
    return path;
}

// Each test starts with a shown window that has no document; those that need one call
// LoadDocument, and those that run a chain call PickChain after it.
class DisplaySlotsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The modes live in the application's single state object, so they are set before the
        // window is constructed, and it starts in preview and real-time mode with no video run.
        state()->m_bPreviewMode = true;
        state()->m_bRealTimeMode = true;
        MP_UI_SetVideoProcessing(0);
        Construct();
        Window()->resize(1200, 900);
        // The window has to be shown, since isVisible() of a dock is false as long as its window
        // is hidden, and the dock tests rely on it.
        Window()->show();
    }

    // Tests switch the preview and real-time modes off and the video run on, and these settings
    // outlive the window. gtest calls this after a failed ASSERT too, so the next test gets the
    // usual values back.
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        state()->m_bRealTimeMode = true;
        state()->m_bPreviewMode = true;
        MainWindowTest::TearDown();
    }

    static CApplicationState* state() { return CApplicationState::Instance(); }

    // Loads a document of that size; exposures: the exposure docks stay, else
    // post-processing mode.
    void LoadDocument(int width = 96, int height = 64, bool exposures = false)
    {
        // The series is built here and put straight into the window's member, so no file dialog is
        // involved. If the picture doesn't load, the ASSERT leaves this helper before the window
        // receives the series.
        auto* series = new CExposureSeries();
        VecSExp entries{SExp{writeDisplayPicture("document.png", width, height), nullptr, -1.0f}};
        series->LoadImages(entries);
        ASSERT_EQ(series->GetExposureCount(), 1);
        Window()->m_pExposureSeries = series;
        Window()->ShowLoadedSeries(exposures, false);
    }

    // Picks a chain as the presets dock does, so that it becomes the current one.
    void PickChain()
    {
        // The window gets the address of the fixture's chain, so tests can set and read its flags
        // directly while the window works on the same object.
        Window()->m_pPresetsDockWidget->updatePostProcessing(&chain, nullptr);
        ASSERT_EQ(Window()->GetCurrentPostProcessing(), &chain);
    }

    bool PreviewShowsAPicture() const
    {
        return !Window()->m_pImagePreview->GetImageLabel()->pixmap().isNull();
    }

    // A member and not a local of PickChain, because the window still points to it after that
    // call; it lives until the fixture itself is destroyed, after TearDown.
    CPostProcessing chain;
};

TEST_F(DisplaySlotsTest, TheProgressDelayFollowsTheSizeAtTheCurrentMode)
{
    EXPECT_EQ(Window()->GetProgressDelay(), 0) << "no document";
    // 1600 x 1250 is exactly 2,000,000 pixels. Only the mode flag changes between the two checks
    // below, so the delay has to be worked out at each call, not stored at load.
    LoadDocument(1600, 1250);
    state()->m_bPreviewMode = false;
    EXPECT_EQ(Window()->GetProgressDelay(), 0) << "2 megapixels at full size";
    state()->m_bPreviewMode = true;
    EXPECT_EQ(Window()->GetProgressDelay(), 500) << "the preview of at most 1 megapixel";
}

TEST_F(DisplaySlotsTest, EachDockModeShowsItsPairAndSetsThePostProcessingAction)
{
    LoadDocument();
    HDRMainWindow* window = Window();
    struct Row {
        int mode;
        bool exposure, operators, presets, postProcessing, actionChecked;
        HDRDockWidget* active;
    };
    // Modes 1 and 2 expect the exposure pair, 3 and 4 the presets pair, 7 no dock at all. The last
    // column names the dock whose title carries the marker, null where no visible dock may have
    // it.
    const Row rows[] = {
        {1, true, true, false, false, false, nullptr},
        {2, true, true, false, false, false, nullptr},
        {3, false, false, true, true, true, window->m_pPresetsDockWidget},
        {4, false, false, true, true, true, window->m_pPostProcessingDockWidget},
        {7, false, false, false, false, false, nullptr},
    };
    const std::vector<HDRDockWidget*> docks = {window->m_pExposureDock, window->m_pHDROperatorDock,
                                               window->m_pPresetsDockWidget, window->m_pPostProcessingDockWidget};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // All rows run on the same window, so each switch also has to undo the one before: mode 3
        // must hide the pair that mode 2 left open.
        window->SwitchDockMode(row.mode);
        EXPECT_EQ(window->m_pExposureDock->isVisible(), row.exposure);
        EXPECT_EQ(window->m_pHDROperatorDock->isVisible(), row.operators);
        EXPECT_EQ(window->m_pPresetsDockWidget->isVisible(), row.presets);
        EXPECT_EQ(window->m_pPostProcessingDockWidget->isVisible(), row.postProcessing);
        EXPECT_EQ(window->postProcessingAct->isChecked(), row.actionChecked);
        // The hidden pair keeps whatever marker it had.
        for (HDRDockWidget* dock : docks) {
            if (dock->isVisible()) {
                // With a null active dock the right side is false for every dock, so no visible
                // title may start with the marker. In mode 4 the presets dock must have lost the
                // marker it got in mode 3.
                EXPECT_EQ(dock->windowTitle().startsWith(">> "), dock == row.active) << dock->objectName().toStdString();
            }
        }
    }
}

TEST_F(DisplaySlotsTest, AnEmptySeriesDisablesTheDocumentActionsAndAVideoEnablesSaveVideo)
{
    LoadDocument();
    HDRMainWindow* window = Window();
    const std::vector<QAction*> documentActions = {
        window->saveResultImageAct, window->printResultImageAct, window->clipboardResultImageAct,
        window->postProcessingAct,  window->showExifAct,         window->showHistogramAct,
        window->showHistogramMenuAct, window->showFullscreenAct};
    window->updateExposureDisplay(false, true, false);
    for (QAction* action : documentActions)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(window->saveResultVideoAct->isEnabled()) << "a still image";
    // An icon drawn from a pixmap has no theme name, so the name tells the rendered histogram from
    // the stock icon that the empty series brings back below.
    EXPECT_NE(window->showHistogramAct->icon().name(), "histogramm") << "the rendered histogram is the icon";

    // The test never writes clip.mp4: the project state alone has to enable saving a video.
    window->SetProjectState(QString(), true, testsupport::tempDir() + "/clip.mp4");
    window->updateExposureDisplay(false, true, false);
    EXPECT_TRUE(window->saveResultVideoAct->isEnabled()) << "a loaded video";

    // The loaded series is set aside, not deleted, while an empty one takes its place; it goes
    // back at the end, so that teardown meets the window with its own document.
    CExposureSeries* loaded = window->m_pExposureSeries;
    window->m_pExposureSeries = new CExposureSeries();
    window->updateExposureDisplay(false, true, false);
    for (QAction* action : documentActions)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // The project state still names the video here, so an empty series has to outweigh it.
    EXPECT_FALSE(window->saveResultVideoAct->isEnabled());
    EXPECT_EQ(window->showHistogramAct->icon().name(), "histogramm");
    EXPECT_FALSE(PreviewShowsAPicture());
    delete window->m_pExposureSeries;
    window->m_pExposureSeries = loaded;
}

TEST_F(DisplaySlotsTest, ASecondClickOnTheShownLabelShowsTheMergedImageAgain)
{
    LoadDocument(96, 64, true);
    HDRMainWindow* window = Window();
    CExposure* exposure = window->m_pExposureSeries->GetExposure(0);
    using Click = void (HDRMainWindow::*)(CExposure*);
    const Click colour = &HDRMainWindow::displayExposureColour;
    const Click weights = &HDRMainWindow::displayExposureWeightmap;
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        bool shown;
    };
    const Case cases[] = {
        {"colour once", {colour}, true},
        {"colour twice", {colour, colour}, false},
        {"weight map once", {weights}, true},
        {"weight map twice", {weights, weights}, false},
        {"colour, then weight map", {colour, weights}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case must start from the merged image. Otherwise the exposure left by "colour
        // once" would be switched off by the first click of "colour twice" and shown again by the
        // second, the reverse of what is expected.
        window->showResultImage();
        for (Click click : c.clicks)
            (window->*click)(exposure);
        // A repeated click clears the displayed exposure, while a click on the other label keeps
        // the exposure and changes only how it is shown.
        EXPECT_EQ(window->GetDisplayedExposure(), c.shown ? exposure : nullptr);
        EXPECT_EQ(window->GetDockMode(), 1);
        // Holds in both outcomes: the preview falls back to the merged image and is never left
        // empty.
        EXPECT_TRUE(PreviewShowsAPicture());
    }
}

TEST_F(DisplaySlotsTest, WithRealTimeOffAChangeOnlyMarksTheProjectUntilRefresh)
{
    LoadDocument();
    PickChain();
    HDRMainWindow* window = Window();
    HDRPresetGroupBox* box =
        window->m_pPresetsDockWidget->createPresetGroupBox(ProgramFolder() + "settings/quorvelpp_v2_plain.ini", true);
    // Clears the other highlights first, so that the box created here is the one whose buttons the
    // change should enable.
    window->m_pPresetsDockWidget->resetLabelHighlights();
    box->setHighlighted(true);

    window->realTimeModeToggled(false);
    // Disabled by hand, so that finding it enabled afterwards proves the change marked the
    // project.
    window->saveProjectAct->setEnabled(false);
    chain.m_bChanged = true;
    emit window->m_pPostProcessingDockWidget->updateCurrentPostProcessing();
    // Running the chain clears m_bChanged, so the flag serves as proof throughout this test: still
    // true means nothing was computed.
    EXPECT_TRUE(chain.m_bChanged) << "nothing computed";
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_TRUE(box->m_pResetButton->isEnabled());
    EXPECT_TRUE(box->m_pSaveButton->isEnabled());
    // The update pauses the preset previews while it works. The pause must also end when real-time
    // is off and the update returns early, or the previews would stay stopped.
    EXPECT_EQ(CPresetPreviewPause::Depth(), 0);
    EXPECT_TRUE(window->m_pPresetsDockWidget->m_PreviewTimer.isActive()) << "the pause ended on the early return";

    // Refresh computes once although real-time is off, and must leave that mode off.
    window->refreshClicked();
    EXPECT_FALSE(chain.m_bChanged) << "computed once";
    EXPECT_FALSE(chain.m_bForceUpdate);
    EXPECT_FALSE(state()->m_bRealTimeMode);

    // In the exposure mode refresh must not run the chain, so the flag set here survives.
    window->SwitchDockMode(1);
    chain.m_bChanged = true;
    window->refreshClicked();
    EXPECT_TRUE(chain.m_bChanged) << "refresh while the exposures are edited";
}

TEST_F(DisplaySlotsTest, ClickingTheCheckedPostProcessingActionKeepsItChecked)
{
    LoadDocument();
    HDRMainWindow* window = Window();
    window->SwitchDockMode(4);
    ASSERT_TRUE(window->postProcessingAct->isChecked());
    // trigger() unchecks a checked action before its handler runs, so the handler has to check it
    // again while it moves from mode 4 to mode 3.
    window->postProcessingAct->trigger();
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_EQ(window->GetDockMode(), 3);
    EXPECT_TRUE(window->m_pPresetsDockWidget->isVisible());
}

TEST_F(DisplaySlotsTest, AVideoRunRefreshesThePreviewOnTheFirstFrameThenRarely)
{
    LoadDocument();
    PickChain();
    HDRMainWindow* window = Window();
    MP_UI_SetVideoProcessing(1);
    // Lies so far back that frame 0 is more than 1,000 frames past it and refreshes at once.
    window->m_iVideoRefreshFrame = -99999999;
    struct Frame {
        int counter;
        double msSinceRefresh;
        bool refreshed;
    };
    // The rows build on each other, as the window remembers the last refreshed frame. After frame
    // 0, frame 1000 is 1,000 further and is skipped, 1001 refreshes. Frames 1002 and 1003 are too
    // close to count, so time decides: 2,900 ms is too short, 3,001 ms is enough.
    const Frame frames[] = {
        {0, 0.0, true},         // the first frame of the run
        {1000, 0.0, false},     // 1,000 frames are not more than 1,000
        {1001, 0.0, true},
        {1002, 2900.0, false},
        {1003, 3001.0, true},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.counter);
        // Emptied before each frame, so that a picture found afterwards can only come from this
        // frame.
        window->m_pImagePreview->ClearPixmap();
        window->m_iVideoFrameCounter = frame.counter;
        // The time stamp counts nanoseconds, hence the factor 1e6: 2,900 ms become 2.9e9.
        window->m_dVideoRefreshTime = MP_GetTimeStamp() - frame.msSinceRefresh * 1e6;
        chain.m_bChanged = true;
        window->updateCurrentPostProcessing();
        EXPECT_FALSE(chain.m_bChanged) << "every frame runs the chain";
        EXPECT_EQ(PreviewShowsAPicture(), frame.refreshed);
        if (frame.refreshed) {
            EXPECT_EQ(window->m_iVideoRefreshFrame, frame.counter);
        }
    }
}

TEST_F(DisplaySlotsTest, TheImageAccessorsReportNothingWithoutADocument)
{
    HDRMainWindow* window = Window();
    using Accessor = uint16_t* (HDRMainWindow::*)(int*, int*) const;
    for (Accessor accessor : {&HDRMainWindow::GetHDRImage, &HDRMainWindow::GetMasterImage,
                              &HDRMainWindow::GetCurrentImage, &HDRMainWindow::GetPostProcessingImage}) {
        // Starts at -1, so the zeros below show that the accessor wrote the size even though it
        // returns null.
        int width = -1;
        int height = -1;
        EXPECT_EQ((window->*accessor)(&width, &height), nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}

TEST_F(DisplaySlotsTest, TheCurrentImageIsTheChainResultOnlyAtTheDocumentsSize)
{
    LoadDocument(96, 64);
    PickChain();
    HDRMainWindow* window = Window();
    int width = 0;
    int height = 0;
    uint16_t* merged = window->GetHDRImage(&width, &height);
    // Also shows that a caller who needs only the pixels may pass null for both sizes.
    EXPECT_EQ(window->GetCurrentImage(nullptr, nullptr), CPostProcessing::GetDisplayBuffer());
    int resultWidth = 0;
    int resultHeight = 0;
    EXPECT_EQ(window->GetPostProcessingImage(&resultWidth, &resultHeight), CPostProcessing::GetDisplayBuffer());
    EXPECT_EQ(QSize(resultWidth, resultHeight), QSize(width, height));

    // A display buffer of another size is never read under the document's size.
    std::vector<uint16_t> larger(size_t(width) * 2 * height * 2 * 3, 0);
    // Now the display buffer is 192 x 128 while the document stays 96 x 64. Handing out that
    // buffer with the document's size would give rows of the wrong length, so the merged image is
    // expected instead.
    ASSERT_TRUE(CPostProcessing::PrepareDisplayBuffer(larger.data(), width * 2, height * 2, 0, 0, false));
    int currentWidth = 0;
    int currentHeight = 0;
    EXPECT_EQ(window->GetCurrentImage(&currentWidth, &currentHeight), merged);
    EXPECT_EQ(QSize(currentWidth, currentHeight), QSize(width, height));
}

TEST_F(DisplaySlotsTest, AVideoFrameReplacesTheMastersPictureFlippedAndAMissingFrameChangesNothing)
{
    LoadDocument(96, 64, true);
    HDRMainWindow* window = Window();
    CExposure* master = window->m_pExposureSeries->GetMaster();
    const size_t values = size_t(96) * 64 * 3;
    // A copy of all 18,432 values, since the master's own buffer is what a loaded frame
    // overwrites.
    const std::vector<uint16_t> before(master->m_pRGB, master->m_pRGB + values);

    window->LoadVideoFrameImage(testsupport::tempDir() + "/missing.png", false, false, 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), master->m_pRGB));

    // The frame: a white left column on black.
    FIBITMAP* frame = FreeImage_Allocate(96, 64, 24);
    // Every row is the same, so the bottom-up order needs no care here. FreeImage_Allocate clears
    // the bitmap, which leaves the other columns black.
    for (int y = 0; y < 64; ++y) {
        BYTE* line = FreeImage_GetScanLine(frame, y);
        line[0] = line[1] = line[2] = 255;
    }
    const QString path = testsupport::tempDir() + "/frame.png";
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, frame, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(frame);

    window->LoadVideoFrameImage(path, true, false, 0);
    // The last of 96 columns, at three values per pixel: offset 285 in the top row.
    const uint16_t* rightmost = master->m_pRGB + 95 * 3;
    // White arrives as 255 in the high byte of the 16-bit value: 255 * 256 = 0xFF00.
    EXPECT_EQ(rightmost[0], 0xFF00) << "mirrored to the right edge";
    // The left edge must be black now, which rules out a frame taken over without mirroring.
    EXPECT_EQ(master->m_pRGB[0], 0);
}

}  // namespace
