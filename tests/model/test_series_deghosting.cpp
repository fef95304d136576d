// Exposure optimisation and deghosting of the series as drivers: what they
// measure and report, which jobs they post with which settings, and what
// they leave in the painted weight maps.

#include "model/exposure_series.h"

#include "engine/params.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/alignment_thread.h"
#include "tests/support/model_test_support.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace modeltest;

namespace {

// Builds a heap exposure whose four planes come from malloc, so each plane has to be filled before
// anything reads it. The caller hands the pointer on to a series.
CExposureBatch* mapExposure(int width, int height, int previewWidth, int previewHeight, uint16_t value,
                            bool master = false)
{
    auto* e = new CExposureBatch;
    e->m_iWidth = width;
    e->m_iHeight = height;
    e->m_iPreviewWidth = previewWidth;
    e->m_iPreviewHeight = previewHeight;
    const size_t full = size_t(width) * height, preview = size_t(previewWidth) * previewHeight;
    // Six bytes per pixel are three 16-bit channels and two bytes are one weight: 20 x 16 takes
    // 1920 bytes for the image and 640 for its map.
    e->m_pRGB = static_cast<uint16_t*>(std::malloc(full * 6));
    e->m_pPreviewRGB = static_cast<uint16_t*>(std::malloc(preview * 6));
    e->m_pPaintedWeightMap = static_cast<int16_t*>(std::malloc(full * 2));
    e->m_pPaintedWeightMapPreview = static_cast<int16_t*>(std::malloc(preview * 2));
    for (size_t i = 0; i < full * 3; ++i)
        e->m_pRGB[i] = value;
    // i / 3 is the pixel number, so the three channels of a pixel stay equal and the preview is
    // grey. Its pixels step through value, +300, +600, +900 and +1200; the largest value used
    // here, 50000, reaches 51200 and still fits 16 bits.
    for (size_t i = 0; i < preview * 3; ++i)
        e->m_pPreviewRGB[i] = uint16_t(value + (i / 3) % 5 * 300);
    // Both maps start at 7, neither zero nor a likely result, so a test can tell an untouched map
    // from a cleared one.
    for (size_t i = 0; i < full; ++i)
        e->m_pPaintedWeightMap[i] = 7;
    for (size_t i = 0; i < preview; ++i)
        e->m_pPaintedWeightMapPreview[i] = 7;
    e->m_bMaster = master;
    e->m_strFileName = master ? "master.tif" : "other.tif";
    return e;
}

// Gives the series the sizes of one of its exposures. The exposures within a test share one size,
// so the first can stand for them all.
void sizeLike(CExposureSeries& series, const CExposure* e)
{
    series.m_iWidth = e->m_iWidth;
    series.m_iHeight = e->m_iHeight;
    series.m_iPreviewWidth = e->m_iPreviewWidth;
    series.m_iPreviewHeight = e->m_iPreviewHeight;
}

// A copy of what a job carried when it was posted, independent of the thread object's later life.
// radius and passes are the first values of parameter rows 0 and 1, and are 0 for a job without
// parameters.
struct JobRecord {
    int job;
    int index;
    float target;
    float radius;
    float passes;
};

// Records every job; jobs 10 answer `deghostResult`, 9 and 11 do nothing,
// the rest runs.
class RecordedJobs
{
public:
    std::vector<JobRecord> jobs;
    int deghostResult = 1;
    RecordedJobs()
    {
        // The script captures this and is installed globally, so only one recorder can be in use
        // at a time and it has to outlive the calls it watches. Each job is recorded before it is
        // answered or run, which keeps the values as they were posted.
        SetAlignmentJobScript([this](CAlignmentThread& t) {
            jobs.push_back({t.m_iJob, t.m_iIndex, t.m_fTargetLuminance, t.m_pParams ? t.m_pParams->p[0][0] : 0.0f,
                            t.m_pParams ? t.m_pParams->p[1][0] : 0.0f});
            // Job 10 gets its answer without any computing. Running the others in the calling
            // thread means their work is finished when the script returns.
            if (t.m_iJob == 10)
                t.m_iResult = deghostResult;
            else if (t.m_iJob != 9 && t.m_iJob != 11)
                t.RunInCallingThread();
        });
    }
    // Removes the script, which would otherwise go on pointing at a destroyed recorder.
    ~RecordedJobs() { SetAlignmentJobScript(nullptr); }
};

class SeriesDeghosting : public ModelTest {};

}  // namespace

TEST_F(SeriesDeghosting, OneExposureIsOnlyMeasuredAndTheDebugFlagComesBack)
{
    // Both starting values are tried, because a run that simply left the flag at 0 or at 1 would
    // pass with one of them.
    for (const int debug : {0, 1}) {
        CExposureSeries series;
        series.AddBatchExposure(mapExposure(20, 16, 10, 8, 20000, true));
        sizeLike(series, series.GetExposure(0));
        // With one exposure the minimum and the maximum are the same number. It is measured here
        // from the same preview, so the log can be compared as text.
        const float L = MP_CalcAverageLuminance(10.0f, 8.0f, series.GetExposure(0)->m_pPreviewRGB);
        MP_UI_SetDebugOutput(debug);
        RecordedJobs jobs;
        RecordedMessages messages;
        testing::internal::CaptureStdout();
        series.OptimizeLatitude();
        const std::string log = testing::internal::GetCapturedStdout();

        char expected[128];
        snprintf(expected, sizeof expected, "Bilder:1 Min: %f Max:%f", double(L), double(L));
        EXPECT_NE(log.find(expected), std::string::npos) << log;
        EXPECT_NE(log.find("Belichtungsdistanz vergrößern Min: "), std::string::npos);
        EXPECT_TRUE(jobs.jobs.empty());
        EXPECT_TRUE(messages.has("Belichtungsreihen Optimierung abgeschlossen", 0));
        EXPECT_EQ(MP_UI_GetDebugOutput(), debug);
    }
    // The last round leaves the flag at 1, and it is global.
    MP_UI_SetDebugOutput(0);
}

TEST_F(SeriesDeghosting, CloseLuminancesAreSpreadOverAWidenedRange)
{
    CExposureSeries series;
    // Grey values whose luminances lie within 0.1 of each other.
    for (const uint16_t value : {19000, 22000, 24000})
        series.AddBatchExposure(mapExposure(20, 16, 10, 8, value, value == 22000));
    sizeLike(series, series.GetExposure(0));
    std::vector<float> L;
    for (const CExposure* e : series.GetExposures())
        L.push_back(MP_CalcAverageLuminance(10.0f, 8.0f, e->m_pPreviewRGB));
    // The test rests on this: the spread must be below 0.1 before the run, or the targets below
    // would not be the ones to expect. Using L[0] and L[2] as the ends also relies on the values
    // being added in rising order.
    ASSERT_LT(L[2] - L[0], 0.1f);
    RecordedJobs jobs;
    testing::internal::CaptureStdout();
    series.OptimizeLatitude();
    testing::internal::GetCapturedStdout();

    // For luminances between 0 and 1 the first exponent lowers the minimum and the second raises
    // the maximum: 0.3 becomes about 0.13 and 0.4 about 0.58.
    const float low = powf(L[0], 1.6666666f), high = powf(L[2], 0.6f);
    ASSERT_EQ(jobs.jobs.size(), 3u);
    EXPECT_FLOAT_EQ(jobs.jobs[0].target, low);
    // The middle one of three lies at 0.5 of the way, and the exponent bends that position. With
    // low 0.13, high 0.58 and an exponent of 1 it would be 0.355.
    EXPECT_FLOAT_EQ(jobs.jobs[1].target, powf(0.5f, MP_UI_GetLatitudeExponent()) * (high - low) + low);
    EXPECT_FLOAT_EQ(jobs.jobs[2].target, high);
}

TEST_F(SeriesDeghosting, OneImageKeepsItsMapsAndFinishesTheProgress)
{
    CExposureSeries series;
    series.AddBatchExposure(mapExposure(20, 16, 10, 8, 20000, true));
    sizeLike(series, series.GetExposure(0));
    RecordedJobs jobs;
    // The session has to exist before the run, since its overall fraction is read afterwards. It
    // must reach 1 although no job is posted.
    HDRProgressThread session(1, 0);
    testing::internal::CaptureStdout();
    series.AutoDeGhost(0.5f);
    testing::internal::GetCapturedStdout();

    EXPECT_TRUE(jobs.jobs.empty());
    EXPECT_FLOAT_EQ(session.OverallFraction(), 1.0f);
    const CExposure* e = series.GetExposure(0);
    for (int i = 0; i < 20 * 16; ++i)
        ASSERT_EQ(e->m_pPaintedWeightMap[i], 7);
    for (int i = 0; i < 10 * 8; ++i)
        ASSERT_EQ(e->m_pPaintedWeightMapPreview[i], 7);
}

// The import window's "use local MTB" box sets the engine's flag for the run.
TEST_F(SeriesDeghosting, TheLocalMtbFlagFollowsTheImportWindow)
{
    for (bool local : {false, true}) {
        SRawImportSettings settings;
        settings.bDeGhostLocal = local;
        SettingsScope scope(settings);
        // The flag first gets the opposite of the expected value, so the check passes only if the
        // run writes it. A single exposure is enough, as the flag is set even when there is
        // nothing to deghost.
        MP_UI_SetDeGhostLocal(local ? 0 : 1);
        CExposureSeries series;
        series.AddBatchExposure(mapExposure(20, 16, 10, 8, 20000, true));
        sizeLike(series, series.GetExposure(0));
        HDRProgressThread session(1, 0);
        testing::internal::CaptureStdout();
        series.AutoDeGhost(0.5f);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetDeGhostLocal(), local ? 1 : 0);
    }
}

TEST_F(SeriesDeghosting, MarkedMapsAreBlurredBySharpnessAndClearedToZero)
{
    CExposureSeries series;
    series.AddBatchExposure(mapExposure(1000, 800, 50, 40, 12000));
    // The master stands in the middle, so the jobs for exposures 0 and 2 show that it is skipped
    // by its mark and not by its position.
    series.AddBatchExposure(mapExposure(1000, 800, 50, 40, 30000, true));
    series.AddBatchExposure(mapExposure(1000, 800, 50, 40, 50000));
    sizeLike(series, series.GetExposure(0));
    RecordedJobs jobs;
    testing::internal::CaptureStdout();
    series.AutoDeGhost(1.0f);
    testing::internal::GetCapturedStdout();

    std::vector<JobRecord> deghost, blur;
    // Whatever is not job 10 counts as blur, so the size check below also fails if a job of
    // another kind is posted.
    for (const JobRecord& j : jobs.jobs)
        (j.job == 10 ? deghost : blur).push_back(j);
    ASSERT_EQ(deghost.size(), 2u);
    EXPECT_EQ(deghost[0].index, 0);
    EXPECT_EQ(deghost[1].index, 2);
    ASSERT_EQ(blur.size(), 4u);  // two full-size maps, then two previews
    // 1000 * 0.02 * 0.48 - 1 = 8.6 for the full width. The same formula gives -0.52 for the
    // preview width of 50, and that negative radius is expected as it is.
    EXPECT_NEAR(blur[0].radius, 8.6f, 1e-4);
    EXPECT_FLOAT_EQ(blur[0].passes, 2.0f);
    EXPECT_NEAR(blur[2].radius, 50.0f * 0.02f * 0.48f - 1.0f, 1e-4);

    series.ClearDeGhostMaps();
    for (const CExposure* e : series.GetExposures()) {
        // A step of 997 takes 803 samples from 800,000 values and moves through the columns,
        // because it is no divisor of the width. The master's maps are checked too.
        for (int i = 0; i < 1000 * 800; i += 997)
            ASSERT_EQ(e->m_pPaintedWeightMap[i], 0);
        for (int i = 0; i < 50 * 40; ++i)
            ASSERT_EQ(e->m_pPaintedWeightMapPreview[i], 0);
    }
}
