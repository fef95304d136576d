// The zoom panel's values reaching the super-resolution engine: a stand-in
// entry records the 59 arguments of each path (video step, still save,
// batch save), and the hooks around a run are checked on a real dock.

#include "engine/settings.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"
#include "tests/gui/docks/zoom/zoom_dock_fixture.h"
#include "tests/support/main_window_stand_in.h"
#include "tests/support/modal_box_answerer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

using D = HDRPostProcessingDockWidget;

// The arguments of every call of the stand-in entry, by position 1..59.
std::vector<std::array<double, 60>> g_calls;

// The parameter order is the contract: the n-th parameter lands at index n of the recorded array,
// so `kArguments` and the tests can name an argument by its position. The signature has to match
// what `SetSRCalcEntry` takes.
void recordCall(float zoom, float contrast, float tone, float saturation, float artifacts, float sharpen,
                int sharpenlocal, int sharpenodrv, float grain, int grainspace, int mode, int SRpclen, int SRpcbit,
                int SRpcmp, int SRpds, int patchtype, int SRpfcd, float SRpfcf, int denoisealias, float SRpdnv,
                int qualityalias, int gammaalias, int gammaadaptive, int gammaaliasps, int symalias, int multiexp,
                int subpixel, int SRmse, int SReq, int SRbc, int SRpr, int SRpmthd, int SRpmal, int searchtype,
                int colornorm, int SRavg, int SRrefl, int SRrskp, int SRpapr, int SRpgpd, int SRpm, int metricType,
                float SRpstp, int materialMask, int SRbps, int SRbpgs, int SRbpvh, int SRbpvlMode, int SRbppw,
                int SRbpbw, int SRbpbm, int SRbpty, const uint16_t* source, int width, int height,
                int progressCategory, int sequenceMem, int recalcTable, int splitFlags)
{
    // The address is widened to a double so that it fits the array. A double holds integers
    // exactly up to 2^53, and the test that reads position 53 converts its own pointer the same
    // way before comparing.
    const double pointer = static_cast<double>(reinterpret_cast<uintptr_t>(source));
    // The leading 0 fills index 0, which no argument uses, so that positions count from 1. Float
    // arguments widen to double without loss.
    g_calls.push_back({0, zoom, contrast, tone, saturation, artifacts, sharpen, double(sharpenlocal),
                       double(sharpenodrv), grain, double(grainspace), double(mode), double(SRpclen), double(SRpcbit),
                       double(SRpcmp), double(SRpds), double(patchtype), double(SRpfcd), SRpfcf, double(denoisealias),
                       SRpdnv, double(qualityalias), double(gammaalias), double(gammaadaptive), double(gammaaliasps),
                       double(symalias), double(multiexp), double(subpixel), double(SRmse), double(SReq), double(SRbc),
                       double(SRpr), double(SRpmthd), double(SRpmal), double(searchtype), double(colornorm),
                       double(SRavg), double(SRrefl), double(SRrskp), double(SRpapr), double(SRpgpd), double(SRpm),
                       double(metricType), SRpstp, double(materialMask), double(SRbps), double(SRbpgs),
                       double(SRbpvh), double(SRbpvlMode), double(SRbppw), double(SRbpbw), double(SRbpbm),
                       double(SRbpty), pointer, double(width), double(height), double(progressCategory),
                       double(sequenceMem), double(recalcTable), double(splitFlags)});
}

// Routes the engine entry to `recordCall` for the length of one test. The entry, the memory probe,
// the current image, the patch cache and `g_calls` live outside the fixture, so whatever a test
// changes there would carry over into the next one if it were not undone.
class ZoomEngineValuesTest : public ZoomDockTest
{
protected:
    void SetUp() override
    {
        ZoomDockTest::SetUp();
        g_calls.clear();
        SetSRCalcEntry(&recordCall);
        // At this rate a cache length of 2 seconds becomes 2 * 25 = 50 on the video path, the
        // number `kPaths` expects.
        MP_UI_SetVideoFPS(25.0f);
    }

    void TearDown() override
    {
        SetSRCalcEntry(nullptr);
        SetSRAvailableMemoryProbe({});
        // `ResetPresetRecomputesTheDestinationForANewImage` registers a vector local to its body,
        // so the pointer must not stay registered for the next test.
        SetCurrentImage(nullptr, 0, 0);
        MP_SR_freePatchCache();
        ZoomDockTest::TearDown();
    }

    // With the spin box's signals blocked, no slot reacts to the new width, and the zoom slider
    // keeps its own position. The tests need the two to disagree: width 128 on a 64 pixel image
    // means zoom 2.0 while the slider stands at 3.0, which shows which of them a path uses.
    void setDestWidth(int width)
    {
        const QSignalBlocker blocker(dock->zoomPanel()->m_pSRDestWidthSpinBox);
        dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(width);
    }

    // Needs at least one recorded call, since `back()` on an empty vector is undefined. The
    // reference is valid only until the next call is recorded or `g_calls` is cleared.
    const std::array<double, 60>& lastCall() const { return g_calls.back(); }

    // Three values per pixel, 64 * 36 * 3 = 6912 in all. Some tests pass this buffer with a larger
    // nominal size; the recorder keeps only the address and reads no pixel.
    std::vector<uint16_t> image = std::vector<uint16_t>(64 * 36 * 3, 1000);
};

// One control and the argument it feeds. The setters all run on the same dock before the first
// path is run, so a case must not disturb the control of another.
struct SArgumentCase {
    int iPosition;
    std::function<void(D*)> set;
    // Held as a double but compared as a float, so a literal such as 0.11f matches the recorded
    // float argument.
    double dExpected;
};

// Takes a panel's button array, which decays to a pointer to its first element. The index is not
// checked. Unlike `setValueSilent` on the sliders, `click()` emits the button's signals, so the
// panel's handlers run.
void click(QPushButton* const* row, int index) { row[index]->click(); }

// Every control set away from its start value, and where it must arrive.
const SArgumentCase kArguments[] = {
    {2, [](D* d) { d->zoomPanel()->m_pSRContrastSlider->setValueSilent(11); }, 0.11f},
    {3, [](D* d) { d->zoomPanel()->m_pSRBrightnessSlider->setValueSilent(-40); }, 0.3f},
    {4, [](D* d) { d->zoomPanel()->m_pSRColorSlider->setValueSilent(150); }, 0.75f},
    {5, [](D* d) { d->zoomPanel()->m_pSRArtifactsSlider->setValueSilent(13); }, 0.13f},
    {6, [](D* d) { d->zoomPanel()->m_pSRSharpenSlider->setValueSilent(17); }, 0.17f},
    {7, [](D* d) { click(d->zoomPanel()->m_pSRSharpenLocalKernelButton, 3); }, 3},
    {8, [](D* d) { click(d->zoomPanel()->m_pSRSharpenOverdriveButton, 2); }, 2},
    {9, [](D* d) { d->zoomPanel()->m_pSRGrainSlider->setValueSilent(19); }, 0.19f},
    {10, [](D* d) { click(d->zoomPanel()->m_pSRGrainSpaceButton, 1); }, 1},
    {13, [](D* d) { d->zoomPanel()->m_pSRPatchCacheMemorySize7BitButton->click(); }, 7},
    {14, [](D* d) { click(d->zoomPanel()->m_pSRPatchCachePrecisionButton, 3); }, 180},
    {15, [](D* d) { click(d->zoomPanel()->m_pSRPatchDeepSearchButton, 2); }, 4},
    {16, [](D* d) { d->zoomPanel()->m_pSRPatchTypeComboBox->setCurrentIndex(33); }, 33},
    {17, [](D* d) { click(d->zoomPanel()->m_pSRPatchChannelFindDifferenceButton, 4); }, 1024},
    {18, [](D* d) { click(d->zoomPanel()->m_pSRPatchChannelFindFactorButton, 8); }, 0.064f},
    {19, [](D* d) { click(d->zoomPanel()->m_pSRDenoiseAliasButton, 5); }, 5},
    {20, [](D* d) { d->zoomPanel()->m_pSRPatchDenoiseMaxSlider->setValueSilent(37); }, 0.37f},
    {21, [](D* d) { click(d->zoomPanel()->m_pSRQualityAliasButton, 4); }, 4},
    {22, [](D* d) { click(d->zoomPanel()->m_pSRGammaAliasButton, 6); }, 64},
    {23, [](D* d) { click(d->zoomPanel()->m_pSRGammaAdaptiveButton, 4); }, 768},
    {24, [](D* d) { click(d->zoomPanel()->m_pSRGammaAliasPatchStepButton, 1); }, 2},
    {25, [](D* d) { click(d->zoomPanel()->m_pSRAliasButton, 3); }, 3},
    {26, [](D* d) { click(d->zoomPanel()->m_pSRMultiExponentButton, 2); }, 2},
    {27, [](D* d) { click(d->zoomPanel()->m_pSRSubPixelButton, 5); }, 5},
    {28, [](D* d) { d->zoomPanel()->m_pSRPrecisionSlider->setValueSilent(60); }, 59085},
    {29, [](D* d) { d->zoomPanel()->m_pSRDenoiseSlider->setValueSilent(90); }, 1894},
    {30, [](D* d) { d->zoomPanel()->m_pSRContourSlider->setValueSilent(3); }, 40},
    {31, [](D* d) { d->zoomPanel()->m_pSRPatchMask24BitButton->click(); }, 0xFC00},
    {32, [](D* d) { d->zoomPanel()->m_pSRPatchMethodDokumentButton->click(); }, 1},
    {33, [](D* d) { click(d->zoomPanel()->m_pSRPatchMethodMetricAliasButton, 3); }, 3},
    {34, [](D* d) { click(d->zoomPanel()->m_pSRPatchSearchButton, 1); }, 1},
    {35, [](D* d) { d->zoomPanel()->m_pSRColorNormSharpButton->click(); }, 0},
    {36, [](D* d) { d->zoomPanel()->m_pSRPatchSoftnessSlider->setValueSilent(200); }, 128},
    {37, [](D* d) { click(d->zoomPanel()->m_pSRReflectionsButton, 3); }, 3},
    {38, [](D* d) { d->zoomPanel()->m_pSRReflectionSkipButton->click(); }, 0},
    {39, [](D* d) { click(d->zoomPanel()->m_pSRPatchAllowPerReflectionButton, 1); }, 1},
    {40, [](D* d) { click(d->zoomPanel()->m_pSRPatchGaussPyramidButton, 2); }, 2},
    {41, [](D* d) { click(d->zoomPanel()->m_pSRPatchMetricButton, 16); }, 17},
    {42, [](D* d) { click(d->zoomPanel()->m_pSRSearchMetricButton, 0); }, 0},
    {43, [](D* d) { click(d->zoomPanel()->m_pSRPatchSteppingButton, 8); }, 0.45f},
    {45, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternSizeButton, 1);
                // The expected 4097 is 4096 + 1: this row delivers a sum of parts, not just the
                // value of the button clicked last.
                click(d->zoomPanel()->m_pSRBigPatternSizeButton, 12); }, 4097},
    {46, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternGlobalStepButton, 3); }, 4},
    {47, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternPixelVarMaxButton, 3); }, 511},
    {48, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternPixelVarMinButton, 2); }, 2},
    {49, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternPixelWeightButton, 0); }, 0},
    {50, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternBaseWeightButton, 4); }, 10},
    {51, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternBlendModeButton, 1);
                click(d->zoomPanel()->m_pSRBigPatternBlendModeButton, 3); },
     15},
    {52, [](D* d) { click(d->zoomPanel()->m_pSRBigPatternImageTypeButton, 1);
                click(d->zoomPanel()->m_pSRBigPatternImageTypeButton, 2); },
     7},
    {59, [](D* d) { click(d->zoomPanel()->m_pSRSplitButton, 1);
                click(d->zoomPanel()->m_pSRSplitButton, 4); }, 9},
};

// What differs between the three ways into the engine when they are given the same record and the
// same image.
struct SPathCase {
    const char* pName;
    // Runs the path on a 64 x 36 image.
    void (*run)(const SSRValues& values, const SSRSource& image);
    // The video step and the still save derive the zoom from the width, 128 / 64 = 2.0; the batch
    // save takes the slider's 3.0.
    double dZoom;  // with a destination width of 128 and the zoom slider at 3.0
    // Only the video path turns seconds into frames, 2 * 25 = 50. The still and batch saves pass
    // the 2 on as it is.
    double dCacheLength;  // for 2 seconds at 25 frames per second
    int iSequenceMem;
    int iRecalcTable;
};

// The video entry is wrapped to bind frame 0, the frame for which the table argument is 1; later
// frames are covered by `ZoomCacheLengthAndTablesPerPath`. The other two functions already have
// the signature of `run`.
const SPathCase kPaths[] = {
    {"video", [](const SSRValues& v, const SSRSource& s) { SRCalcVideoFrame(v, s, 0); }, 2.0, 50, 1, 1},
    {"still", &SRCalcStill, 2.0, 2, 0, 1},
    {"batch", &SRCalcBatch, 3.0, 2, 0, 1},
};

}  // namespace

// The table covers 49 positions and the explicit checks the other ten (1, 11, 12, 44 and 53 to
// 58), so a swapped pair anywhere in the 59 arguments shows up unless both hold the same value. A
// new engine argument needs an entry in one of the two.
TEST_F(ZoomEngineValuesTest, EveryControlArrivesAtItsPositionOnEveryPath)
{
    for (const SArgumentCase& c : kArguments)
        c.set(dock);
    dock->zoomPanel()->m_pSRPatchCacheLengthComboBox->setCurrentIndex(4);  // 2 seconds
    setDestWidth(128);
    // The slider's relative range 0 to 1 spans zooms from 0.01 to 30, so zoom 3.0 sits at 2.99 /
    // 29.99, about 0.0997.
    dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue((3.0f - 0.01f) / 29.99f);
    // One record is taken after all the changes and handed to each path, so differences between
    // the recorded calls come from the paths and not from the dock.
    const SSRValues values = dock->GetSRValues();
    for (const SPathCase& path : kPaths) {
        // Emptied for each path so that the size check proves exactly one engine call. That check
        // is an ASSERT because `lastCall()` must not run on an empty list.
        g_calls.clear();
        path.run(values, {image.data(), 64, 36});
        ASSERT_EQ(g_calls.size(), 1u) << path.pName;
        const auto& args = lastCall();
        for (const SArgumentCase& c : kArguments)
            EXPECT_FLOAT_EQ(args[c.iPosition], c.dExpected) << path.pName << " argument " << c.iPosition;
        // A tolerance is needed because the batch zoom has been converted to a slider position and
        // back, which can cost the last digits.
        EXPECT_NEAR(args[1], path.dZoom, 1e-5) << path.pName;
        EXPECT_EQ(args[12], path.dCacheLength) << path.pName;
        // Positions 11 and 44 have no case in the table: they stay 0 although the other controls
        // have been moved.
        EXPECT_EQ(args[11], 0) << path.pName;
        EXPECT_EQ(args[44], 0) << path.pName;
        EXPECT_EQ(args[53], static_cast<double>(reinterpret_cast<uintptr_t>(image.data()))) << path.pName;
        EXPECT_EQ(args[54], 64) << path.pName;
        EXPECT_EQ(args[55], 36) << path.pName;
        EXPECT_EQ(args[56], 28) << path.pName;
        EXPECT_EQ(args[57], path.iSequenceMem) << path.pName;
        EXPECT_EQ(args[58], path.iRecalcTable) << path.pName;
    }
}

// The zoom follows from the destination width and the width of the image passed in: 3840 / 1920 =
// 2.0 for the still save, 3840 / 1280 = 3.0 for video. The cache length is left at its start
// setting, which arrives as -1 on each path; the video path does not multiply it by the frame
// rate.
TEST_F(ZoomEngineValuesTest, ZoomCacheLengthAndTablesPerPath)
{
    setDestWidth(3840);
    SSRValues values = dock->GetSRValues();
    SRCalcStill(values, {image.data(), 1920, 1080});
    EXPECT_FLOAT_EQ(lastCall()[1], 2.0f);
    EXPECT_EQ(lastCall()[12], -1);
    SRCalcBatch(values, {image.data(), 1920, 1080});
    EXPECT_EQ(lastCall()[12], -1);

    // Only frame 0 asks for the tables to be recalculated; frames 1 and 2 pass 0 there, while
    // argument 57 stays 1 throughout.
    for (int frame = 0; frame < 3; ++frame) {
        SRCalcVideoFrame(values, {image.data(), 1280, 720}, frame);
        EXPECT_FLOAT_EQ(lastCall()[1], 3.0f);
        EXPECT_EQ(lastCall()[12], -1);
        EXPECT_EQ(lastCall()[57], 1);
        EXPECT_EQ(lastCall()[58], frame == 0 ? 1 : 0) << frame;
    }
}

TEST_F(ZoomEngineValuesTest, StillSaveAsksOnlyWhenTheEstimateExceedsTheMemory)
{
    // With no exposure series in existence there is nothing to estimate, and the result is 0.
    EXPECT_EQ(dock->EstimateSRMemory(), 0.0);

    // Creating the series is enough for the dock to find it: it is never passed to
    // `EstimateSRMemory`, yet the estimate changes from 0. It has to live until the last save
    // below.
    CExposureSeries series;
    series.m_iPreviewWidth = 64;
    series.m_iPreviewHeight = 36;
    const double estimate = dock->EstimateSRMemory();
    ASSERT_GT(estimate, 200.0);

    bool asked = false;
    // Exactly as much memory as estimated is still enough; the question comes only when the
    // estimate is larger, as the probe reporting 1 less shows further down.
    SetSRAvailableMemoryProbe([estimate] { return static_cast<float>(estimate); });
    // Armed although no box is expected, so that an unexpected one is noticed through `asked`. It
    // must be cancelled before the next step, which arms an answer of its own.
    testsupport::EscapeNextModalBox([&asked](QWidget*) { asked = true; });
    EXPECT_TRUE(SRCalcStillConfirmed(*dock, nullptr, {image.data(), 64, 36}));
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(asked);
    EXPECT_EQ(g_calls.size(), 1u);

    SetSRAvailableMemoryProbe([estimate] { return static_cast<float>(estimate) - 1.0f; });
    // The answer is armed before the call because the call returns only once the box has been
    // answered.
    testsupport::AnswerNextModalBox("Nein", [](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Inside the lambda a failed ASSERT leaves just the lambda, which is enough to keep the
        // null pointer from being used below.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Speicher Warnung");
        EXPECT_EQ(box->text(), "Zoom Hoher Speicherbedarf - fortfahren?");
        EXPECT_EQ(box->defaultButton()->text(), "Ja");
    });
    // Declining returns false and starts no calculation, so the running total of calls stays at 1;
    // accepting below raises it to 2.
    EXPECT_FALSE(SRCalcStillConfirmed(*dock, nullptr, {image.data(), 64, 36}));
    EXPECT_EQ(g_calls.size(), 1u);

    testsupport::AnswerNextModalBox("Ja");
    EXPECT_TRUE(SRCalcStillConfirmed(*dock, nullptr, {image.data(), 64, 36}));
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(ZoomEngineValuesTest, ForcedUpdateNeedsAChainAndVideoSplitValuesAreFixed)
{
    // The window connects the dock's request, as it does when it builds it.
    CMainWindowStandIn mainWindow;
    QObject::connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &mainWindow,
                     &CMainWindowStandIn::updateCurrentPostProcessing);
    dock->ForcePostProcessingUpdate(true, true);
    EXPECT_EQ(mainWindow.m_iUpdates, 0);

    CPostProcessing chain;
    // Both flags are cleared first, so that finding them set can only be the work of
    // `ForcePostProcessingUpdate`.
    chain.m_bChanged = false;
    chain.m_bForceUpdate = false;
    dock->SetCurrentPostProcessing(&chain);
    dock->ForcePostProcessingUpdate(true, true);
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_TRUE(chain.m_bForceUpdate);
    EXPECT_EQ(mainWindow.m_iUpdates, 1);
    // The dock belongs to the fixture and outlives `chain`, so it has to let go of the pointer
    // before this scope ends.
    dock->SetCurrentPostProcessing(nullptr);

    // The first pass reads the start state, the second the state after a preset and a split button
    // were chosen. The three values must be the same both times.
    for (int state = 0; state < 2; ++state) {
        EXPECT_EQ(dock->GetVideoSplitMode(), 0);
        EXPECT_EQ(dock->GetVideoSplitFrameCount(), 1);
        EXPECT_EQ(dock->GetVideoSplitIndex(), 0);
        dock->zoomPanel()->m_pSRPresetComboBox->setCurrentIndex(2);
        dock->zoomPanel()->m_pSRSplitButton[0]->click();
    }
}

// The test never sets the destination boxes itself, so their values come from the reset: the zoom
// of 2.0 is kept and applied to the current image, 1280 * 2 = 2560 and 720 * 2 = 1440.
TEST_F(ZoomEngineValuesTest, ResetPresetRecomputesTheDestinationForANewImage)
{
    std::vector<uint16_t> pixels(1280 * 720 * 3, 0);
    SetCurrentImage(pixels.data(), 1280, 720);
    dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue((2.0f - 0.01f) / 29.99f);
    GUI::SetCurrentIndex(dock->zoomPanel()->m_pSRZoomPresetComboBox, 3, true);
    dock->ResetSRZoomPreset();
    EXPECT_EQ(dock->zoomPanel()->m_pSRZoomPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->zoomPanel()->m_pSRZoomPresetComboBox->currentText(), D::tr("Benutzer"));
    EXPECT_EQ(dock->zoomPanel()->m_pSRDestWidthSpinBox->value(), 2560);
    EXPECT_EQ(dock->zoomPanel()->m_pSRDestHeightSpinBox->value(), 1440);
}

namespace {
// Atomic because Qt runs a message handler on the thread that logs, which here can be the batch
// thread.
std::atomic<int> g_offThreadReads{0};
QtMessageHandler g_previousHandler = nullptr;

// Counts the warnings about access from the wrong thread and passes every message on, so the log
// stays complete.
void countOffThreadReads(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("outside the GUI thread"))
        ++g_offThreadReads;
    g_previousHandler(type, context, message);
}
}  // namespace

// `step` orders the two threads: 1 means the batch has its record, 2 that the slider was changed
// afterwards. Both engine calls therefore run after the change and must still carry the old value.
TEST_F(ZoomEngineValuesTest, BatchRunsOnARecordTakenOnTheGuiThread)
{
    setDestWidth(200);
    const SSRValues onGuiThread = dock->GetSRValues();
    g_previousHandler = qInstallMessageHandler(countOffThreadReads);

    std::atomic<int> step{0};
    SSRValues batchRecord;
    std::thread batch([&] {
        batchRecord = dock->GetSRValues();
        step = 1;
        while (step != 2)
            std::this_thread::yield();
        SRCalcBatch(batchRecord, {image.data(), 64, 36});
        SRCalcBatch(batchRecord, {image.data(), 64, 36});
        step = 3;
    });
    // Events are processed while waiting, so that work the batch thread hands to the GUI thread
    // can run there. A plain wait would leave such a request unanswered.
    while (step != 1)
        QCoreApplication::processEvents();
    dock->zoomPanel()->m_pSRSharpenSlider->spinboxUpdated(90);  // a change while the batch runs
    step = 2;
    // The join comes before any check: `batchRecord` and `g_calls` are written by the batch thread
    // without a lock.
    batch.join();
    qInstallMessageHandler(g_previousHandler);

    EXPECT_EQ(g_offThreadReads, 0);
    EXPECT_TRUE(batchRecord == onGuiThread);
    ASSERT_EQ(g_calls.size(), 2u);
    // 0.35 is the sharpening held in the record, while the dock already reports the new 90 / 100 =
    // 0.9.
    for (const auto& call : g_calls)
        EXPECT_FLOAT_EQ(call[6], 0.35f);
    EXPECT_FLOAT_EQ(dock->GetSRSharpen(), 0.9f);
}

// At its start setting the record asks for a flush, so starting a job frees the cache. One click
// on the flush button turns that off, and the second job leaves the cache in place.
TEST_F(ZoomEngineValuesTest, VideoJobFlushesThePatchCacheOnlyWhenAsked)
{
    const auto allocate = [] {
        MP_SR_settings.SRpclen = 0;
        MP_SR_settings.SRpcbit = 6;
        MP_SR_AllocPatchCacheMemory(1);
    };
    setDestWidth(3840);
    allocate();
    ASSERT_NE(MP_SR_getPatchCacheEntries(), nullptr);
    // The zoom is worked out from the source width given here, 3840 / 1920 = 2.0.
    const SSRVideoJob job = StartSRVideoJob(dock->GetSRValues(), 1920);
    EXPECT_FLOAT_EQ(job.fZoom, 2.0f);
    EXPECT_EQ(MP_SR_getPatchCacheEntries(), nullptr);

    // The first job freed the cache, so a new one is needed before the opposite case can be shown.
    allocate();
    dock->zoomPanel()->m_pSRPatchCacheMemoryFlushButton->click();
    // The record is taken again because the earlier one would not contain the click.
    StartSRVideoJob(dock->GetSRValues(), 1920);
    EXPECT_NE(MP_SR_getPatchCacheEntries(), nullptr);
}
