/*
 * Checks which operators the RAW adjustment chain runs for a given record, in which order, with
 * which parameters and with which share of the progress range. Tests start from a neutral record,
 * move one or two values and either record the operator calls or put a small driver of their own
 * in an operator's place. Drivers, debug output, panorama mode, view options and series host are
 * global state, so what a test changes is put back before the next one. The later tests reach the
 * chain through the batch development, through CalcHDR with a video loaded, and from two threads
 * at once.
 */
#include "model/exposure_series.h"

#include "engine/compute/operator_registry.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "engine/settings.h"
#include "model/raw_module_data.h"
#include "model/series_host.h"
#include "model/view_options.h"
#include "tests/support/model_test_support.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

using namespace modeltest;

namespace {

class RawAdjustChain : public ModelTest {};

// Every operator the chain may run.
std::vector<const char*> rawChainOperators()
{
    // RecordingDrivers gets these names, so an operator added to the chain belongs here too;
    // otherwise the checks on the number of calls would not cover it.
    return {"MP_calcPixelDeNoiseColor",       "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelColorClouds",
            "MP_calcPixelDeNoiseBanding",     "MP_calcPixelLocalContrast",    "MP_calcPixelDeNoiseMedian",
            "MP_calcPixelColorTemperature",   "MP_calcPixelWhitebalance",     "MP_calcPixelChromaticZoom",
            "MP_calcPixelChromaticAberration", "MP_calcPixelColorBalance",    "MP_calcPixelBWcorrection",
            "MP_calcPixelExposureValue",      "MP_calcPixelWeighedBW",        "MP_calcPixelBasicTools",
            "MP_calcPixelDynamicLuminance",   "MP_calcPixelLightShadow",      "MP_calcPixelSoftContrast",
            "MP_calcPixelBalanceShadowLight", "MP_calcPixelmanualbwpoint",    "MP_calcPixelSoftDetail",
            "MP_calcPixelColorFilter",        "MP_calcPixelColorVibrance",    "MP_calcPixelColorIntensity",
            "MP_calcPixelGammaColor",         "MP_calcPixelHSL",              "MP_calcPixelColorPalette",
            "MP_calcPixelColorLightShadow",   "MP_calcPixelPastell",          "MP_calcPixelBleachBypass",
            "MP_calcPixelVignette",           "MP_calcPixelRAWGeometry",      "MP_calcPixelHDLumSharpen"};
}

// The common starting point: any call recorded later comes from the values a test moves away from
// this record.
SRawModuleData neutralRecord()
{
    SRawModuleData record;
    record.SetNeutral();
    return record;
}

// Counts how often the chain hands the options' luminance weights to the engine.
class CountingViewOptions : public IViewOptions
{
public:
    // Registers itself for its lifetime. The destructor sets null, not an earlier object, so two
    // of these must not be nested.
    CountingViewOptions() { SetViewOptions(this); }
    ~CountingViewOptions() override { SetViewOptions(nullptr); }
    void ApplyLuminanceWeights() override { ++applied; }
    bool IsGammaViewChecked() const override { return false; }
    int applied = 0;
};

// Gives the same values on every call, so a test can rebuild the source for comparison instead of
// keeping it. Neighbouring values differ widely, 0 and then 40503, so a shifted or partial copy
// would show.
std::vector<uint16_t> rampImage(int width, int height)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t((i * 2654435761u) >> 16);
    return image;
}

// What one run leaves behind: the recorded calls in the order they ran, and the destination image.
struct ChainRun {
    std::vector<OperatorCall> calls;
    std::vector<uint16_t> result;
};

// Runs the chain once from a ramp image into a separate buffer. The destination starts filled with
// 7, so pixels the chain fails to write do not pass for a copy of the source. Progress goes to id
// 5 over the whole range, offset 0 and scale 1, which lets tests compare the recorded offsets and
// scales directly as fractions.
ChainRun runChain(const SRawModuleData& record, int width = 16, int height = 12)
{
    RecordingDrivers recorder(rawChainOperators());
    CExposureSeries series;
    series.m_iWidth = width;
    series.m_iHeight = height;
    const std::vector<uint16_t> source = rampImage(width, height);
    std::vector<uint16_t> destination(source.size(), 7);
    series.CalcRAWAdjustOnBuffer(record, width, height, source.data(), destination.data(), 5, 0.0f, 1.0f, 1.0f);
    return {recorder.calls, destination};
}

}  // namespace

TEST_F(RawAdjustChain, NeutralRecordCopiesTheSourceAndRunsNothing)
{
    CountingViewOptions options;
    // Set to 1 before the run, so that the check at the end notices a chain that leaves debug
    // output switched off.
    MP_UI_SetDebugOutput(1);
    MP_UI_SetPanoramaMode(0);
    float before[3];
    MP_UI_GetLuminanceWeights(&before[0], &before[1], &before[2]);

    const ChainRun run = runChain(neutralRecord());
    EXPECT_TRUE(run.calls.empty());
    EXPECT_EQ(run.result, rampImage(16, 12));
    EXPECT_EQ(options.applied, 0);
    float after[3];
    MP_UI_GetLuminanceWeights(&after[0], &after[1], &after[2]);
    // Compares bits, not rounded values: a run without any step must leave the three weights
    // exactly as they were.
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);
    MP_UI_SetDebugOutput(0);
}

TEST_F(RawAdjustChain, DenoiseAloneRunsTwiceWithThreeQuartersAndOneQuarter)
{
    SRawModuleData record = neutralRecord();
    record.SetValue(5, 0.5f);
    const ChainRun run = runChain(record);
    ASSERT_EQ(run.calls.size(), 2u);
    // The step's cost is 0.1 * 995.8 = 99.58 and the total 99.581, the 0.001 being there even when
    // no step has a cost. The first pass therefore covers about 0 to 0.75 of the progress and the
    // second the rest.
    const float cost = (3.0f * 0.0f + 0.1f) * 995.8f;
    const float total = 0.001f + cost;
    for (const OperatorCall& call : run.calls) {
        EXPECT_EQ(call.name, "MP_calcPixelDeNoiseLumHD");
        EXPECT_EQ(call.progressId, 5);
    }
    EXPECT_NEAR(run.calls[0].progressOffset, 0.0f, 1e-6f);
    EXPECT_NEAR(run.calls[0].progressScale, 0.75f * cost / total, 1e-5f);
    EXPECT_NEAR(run.calls[1].progressOffset, 0.75f * cost / total, 1e-5f);
    EXPECT_NEAR(run.calls[1].progressScale, 0.25f * cost / total, 1e-5f);
    // 0.5 to the power of 1.2 is about 0.435 for the first pass; the second gets a third of it,
    // about 0.145.
    const float strength = std::pow(0.5f, 1.2f);
    EXPECT_NEAR(run.calls[0].params->p[0][0], strength, 1e-5f);
    EXPECT_NEAR(run.calls[1].params->p[0][0], strength * 0.33333f, 1e-5f);
    EXPECT_NEAR(run.calls[0].params->p[1][0], 0.001f, 1e-6f);
    EXPECT_NEAR(run.calls[1].params->p[1][0], 0.0005f, 1e-6f);
    EXPECT_EQ(run.calls[1].params->p[3][1], 100.0f);
}

TEST_F(RawAdjustChain, ColourStepsRunInTableOrderWithTheirShareOfProgress)
{
    CountingViewOptions options;
    SRawModuleData record = neutralRecord();
    record.SetValue(12, 0.7f);
    record.SetValue(58, 0.6f);
    const ChainRun run = runChain(record);
    ASSERT_EQ(run.calls.size(), 2u);
    EXPECT_EQ(run.calls[0].name, "MP_calcPixelColorBalance");
    EXPECT_NEAR(run.calls[0].params->p[0][0], 0.6f, 1e-6f);
    EXPECT_NEAR(run.calls[0].params->p[1][0], 0.5f, 1e-6f);
    EXPECT_EQ(run.calls[1].name, "MP_calcPixelHSL");
    EXPECT_NEAR(run.calls[1].params->p[0][0], 0.6f, 1e-6f);
    // The two steps cost 17.7 and 39.4, with 0.001 added: 57.101 in all. The second starts where
    // the first ends, at about 0.31, and takes the remaining 0.69.
    EXPECT_NEAR(run.calls[1].progressOffset, 17.7f / 57.101f, 1e-5f);
    EXPECT_NEAR(run.calls[1].progressScale, 39.4f / 57.101f, 1e-5f);
    // Once before the steps, after step 20 and after step 41.
    EXPECT_EQ(options.applied, 3);
}

TEST_F(RawAdjustChain, ClarityStrengthBelowAndAboveNeutral)
{
    // One value on each side of neutral, each close to it and each still running the operator. The
    // strength is not continuous there: 0.26 arrives as 0.02, but 0.24 arrives unchanged.
    for (const auto& [value, expected] : {std::pair{0.26f, 0.02f}, std::pair{0.24f, 0.24f}}) {
        SRawModuleData record = neutralRecord();
        record.SetValue(36, value);
        const ChainRun run = runChain(record);
        ASSERT_EQ(run.calls.size(), 1u) << value;
        EXPECT_EQ(run.calls[0].name, "MP_calcPixelLocalContrast");
        EXPECT_EQ(run.calls[0].params->p[0][0], 1.0f);
        EXPECT_NEAR(run.calls[0].params->p[1][0], expected, 1e-5f) << value;
        // Shadows, midtones and lights at 0.5: y of the first and the third point.
        EXPECT_NEAR(run.calls[0].params->p[2][1], 0.5f, 1e-6f);
        // Points lie as x, y pairs, so index 5 is the y of the third point.
        EXPECT_NEAR(run.calls[0].params->p[2][5], 0.625f, 1e-6f);
    }
}

TEST_F(RawAdjustChain, PanoramaSwitchHoldsForTheRunOnly)
{
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetDebugOutput(0);
    SRawModuleData record = neutralRecord();
    record.iPanoramaMode = 1;
    record.SetValue(75, 0.8f);
    const ChainRun run = runChain(record);
    ASSERT_EQ(run.calls.size(), 1u);
    EXPECT_EQ(run.calls[0].name, "MP_calcPixelVignette");
    // The global mode is 0 and the record asks for 1: the operator must see 1 while it runs, and
    // the caller must find 0 again afterwards.
    EXPECT_EQ(run.calls[0].panoramaMode, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetDebugOutput(), 0);
}

namespace {

// Paints the whole destination white whatever the source holds, so the amount of white in the
// final image shows how strongly the chain mixed the operator's result in.
int whiteWeighedBW(int width, int height, unsigned short*, unsigned short* destination, int, int, MP_Params*)
{
    std::fill(destination, destination + size_t(width) * height * 3, uint16_t(65535));
    return 0;
}

}  // namespace

TEST_F(RawAdjustChain, BrillianceBlendsTheResultWithTheImageBefore)
{
    const MP_DriverSlot saved = MP_GetOperatorDriver("MP_calcPixelWeighedBW");
    ASSERT_TRUE(MP_SetOperatorDriver("MP_calcPixelWeighedBW", &whiteWeighedBW));
    std::vector<uint16_t> image(8 * 8 * 3, 1000);
    CExposureSeries series;
    series.m_iWidth = series.m_iHeight = 8;
    for (const auto& [amount, expected] : {std::pair{1.0f, 65535}, std::pair{0.25f, (1000 + 65535) / 2}}) {
        // Source and destination are the same buffer, so each run overwrites its input and the
        // next amount needs a fresh 1000. It also means the chain has to keep the image before the
        // step for the blend. Amount 0.25 gives an even mix: (1000 + 65535) / 2 = 33267.
        std::fill(image.begin(), image.end(), uint16_t(1000));
        SRawModuleData record = neutralRecord();
        record.SetValue(25, amount);
        series.CalcRAWAdjustOnBuffer(record, 8, 8, image.data(), image.data(), -1, 0.0f, 1.0f, 1.0f);
        EXPECT_EQ(image[0], expected) << amount;
        EXPECT_EQ(image.back(), expected) << amount;
    }
    // The driver table is shared by the whole process; without this, later tests would still paint
    // white.
    MP_SetOperatorDriver("MP_calcPixelWeighedBW", saved.driver);
}

TEST_F(RawAdjustChain, GeometryCountsAsChangedFromItsOwnThresholds)
{
    const struct {
        int index;
        float value;
        // Each index has its own tolerance: 0.0002 away from 0.5 counts for index 77, while 0.0009
        // does not for index 78. Index 88 does not count even at 0.9.
        bool changed;
    } cases[] = {{77, 0.4998f, true}, {78, 0.5009f, false}, {78, 0.502f, true},
                 {76, 0.50005f, false}, {87, 0.498f, true}, {88, 0.9f, false}};
    for (const auto& c : cases) {
        SRawModuleData record = neutralRecord();
        record.SetValue(c.index, c.value);
        EXPECT_EQ(CExposureSeries::IsRawGeometryChanged(record), c.changed) << c.index << " " << c.value;
    }
    EXPECT_FALSE(CExposureSeries::IsRawGeometryChanged(neutralRecord()));
}

TEST_F(RawAdjustChain, DevelopmentSkipsTheDarkFrameAndCountsTheOthers)
{
    SetProgressViewFactory(nullptr);
    CExposureSeries series;
    std::vector<CExposureBatch*> exposures;
    for (int i = 0; i < 3; ++i) {
        auto* exposure = new CExposureBatch;
        exposure->m_iWidth = 8;
        exposure->m_iHeight = 6;
        exposure->m_iPreviewWidth = 4;
        exposure->m_iPreviewHeight = 3;
        exposure->m_fAvgLuminance = 0.2f * float(i + 1);
        // 8 x 6 pixels with three 2-byte values each, 288 bytes.
        exposure->m_pRGB = static_cast<uint16_t*>(std::malloc(8 * 6 * 6));
        std::fill(exposure->m_pRGB, exposure->m_pRGB + 8 * 6 * 3, uint16_t(1000));
        // The middle one is the dark frame, so a count that merely stopped early or started late
        // would not give the expected result.
        exposure->m_bDark = i == 1;
        series.AddBatchExposure(exposure);
        // Kept only to read the planes later, while series is alive; the test does not delete the
        // exposures itself.
        exposures.push_back(exposure);
    }
    const MP_DriverSlot saved = MP_GetOperatorDriver("MP_calcPixelWeighedBW");
    ASSERT_TRUE(MP_SetOperatorDriver("MP_calcPixelWeighedBW", &whiteWeighedBW));
    QStringList titles;
    {
        // The session ends with this block, before titles is read. The list is declared outside
        // because the connected lambda writes to it by reference.
        HDRProgressThread session(1, 0);
        QObject::connect(&session, &HDRProgressThread::updateWindowTitle,
                         [&titles](const QString& title) { titles.append(title); });
        ProgressAddCategory(22, 0);
        SRawModuleData record = neutralRecord();
        record.SetValue(25, 1.0f);
        series.ApplyRawDevelopment(record);
    }
    MP_SetOperatorDriver("MP_calcPixelWeighedBW", saved.driver);

    // A title may arrive more than once; the first of each stays, in order. Two exposures are
    // developed out of three, so the total reads 2 and the dark frame takes no number.
    titles.removeDuplicates();
    EXPECT_EQ(titles, (QStringList{"RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2"}));
    EXPECT_EQ(exposures[0]->m_pRGB[0], 65535);
    EXPECT_EQ(exposures[1]->m_pRGB[0], 1000);
    EXPECT_EQ(exposures[2]->m_pRGB[0], 65535);
}

namespace {

// A main window with a video loaded and the RAW module's record at hand.
class VideoRawHost : public ISeriesHost
{
public:
    // Registered for its lifetime like CountingViewOptions, and likewise replaced by null at the
    // end. Returning true from GetVideoRawModuleRecord is what tells the series that a record was
    // supplied.
    explicit VideoRawHost(const SRawModuleData& record) : m_record(record) { SetSeriesHost(this); }
    ~VideoRawHost() override { SetSeriesHost(nullptr); }
    HDRStatistic* GetStatistic() override { return nullptr; }
    int GetWeightPresetIndex() const override { return -1; }
    void NoteSeriesCalculated() override {}
    void RefreshCompareDockUnlessPostProcessing() override {}
    bool IsFilterPluginMode() const override { return false; }
    bool GetVideoRawModuleRecord(SRawModuleData& record) const override
    {
        record = m_record;
        return true;
    }

private:
    SRawModuleData m_record;
};

}  // namespace

TEST_F(RawAdjustChain, WhileAVideoIsLoadedTheCalculationDevelopsTheWorkingImage)
{
    SRawModuleData record = neutralRecord();
    record.SetValue(12, 0.7f);
    // Declared before series, so it is destroyed after it and stays registered for as long as the
    // series exists.
    VideoRawHost host(record);
    CExposureSeries series;
    auto* exposure = new CExposureBatch;
    exposure->m_iWidth = exposure->m_iPreviewWidth = 16;
    exposure->m_iHeight = exposure->m_iPreviewHeight = 12;
    exposure->m_pRGB = static_cast<uint16_t*>(std::calloc(16 * 12 * 3, 2));
    exposure->m_pPreviewRGB = static_cast<uint16_t*>(std::calloc(16 * 12 * 3, 2));
    series.AddBatchExposure(exposure);
    MP_UI_SetDebugOutput(1);
    std::vector<OperatorCall> calls;
    {
        RecordingDrivers recorder(rawChainOperators());
        // Keeps what CalcHDR prints out of the test's own output, as debug output is on. Each
        // capture has to be ended by GetCapturedStdout.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(series.CalcHDR(true, false));
        testing::internal::GetCapturedStdout();
        calls = recorder.calls;
    }
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);
    MP_UI_SetDebugOutput(0);
    ASSERT_EQ(calls.size(), 1u);  // the preview pass of the preview mode
    EXPECT_EQ(calls[0].name, "MP_calcPixelColorBalance");
    EXPECT_EQ(calls[0].width, 16);
    EXPECT_EQ(calls[0].progressId, -1);
}

namespace {

// Atomic because the drivers of both threads change them at the same time.
std::atomic<int> g_chainRunsInside{0};
std::atomic<int> g_chainRunsOverlapped{0};

int overlapProbe(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    // fetch_add returns the count before the addition, so anything above 0 means another run is
    // inside at this moment. The short sleep widens that window, making an overlap likely to be
    // seen if the chain allows one.
    if (g_chainRunsInside.fetch_add(1) > 0)
        ++g_chainRunsOverlapped;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    g_chainRunsInside.fetch_sub(1);
    return 0;
}

}  // namespace

TEST_F(RawAdjustChain, RunsOfTwoThreadsDoNotInterleave)
{
    const MP_DriverSlot saved = MP_GetOperatorDriver("MP_calcPixelHSL");
    ASSERT_TRUE(MP_SetOperatorDriver("MP_calcPixelHSL", &overlapProbe));
    SRawModuleData record = neutralRecord();
    record.SetValue(58, 0.6f);
    // Differs from the global 0 on purpose. If runs interleaved, one could save the other's 1 as
    // the old mode and restore it last, leaving 1 behind for the final check.
    record.iPanoramaMode = 1;
    MP_UI_SetPanoramaMode(0);
    // Each thread has its own series and image, so the chain's global state is what they compete
    // for. The record is shared by reference and is not changed while they run.
    const auto run = [&record] {
        CExposureSeries series;
        std::vector<uint16_t> image(8 * 8 * 3, 100);
        for (int i = 0; i < 5; ++i)
            series.CalcRAWAdjustOnBuffer(record, 8, 8, image.data(), image.data(), -1, 0.0f, 1.0f, 1.0f);
    };
    std::thread preview(run);
    run();
    // Join before restoring the driver and reading the counters, since the other thread may still
    // be inside the chain.
    preview.join();
    MP_SetOperatorDriver("MP_calcPixelHSL", saved.driver);
    EXPECT_EQ(g_chainRunsOverlapped.load(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}
