// The series alignment as a driver: which exposures each step hands to its
// jobs, how results exclude exposures and block steps, the crop, progress
// and the temporary re-exposures. Jobs are scripted; the previews run for real.

#include "model/exposure_series.h"

#include "engine/alignment/align_settings.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "model/alignment_thread.h"
#include "tests/support/model_test_support.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace modeltest;

namespace {

// A batch exposure of one grey value with all four planes.
CExposureBatch* greyExposure(int width, int height, uint16_t value, const QString& name, bool master = false)
{
    // A colour pixel takes three 16-bit values, hence 6 bytes; a painted map takes one, hence 2.
    // The maps come from calloc, so they start at zero, with nothing painted.
    auto* e = new CExposureBatch;
    e->m_iWidth = width;
    e->m_iHeight = height;
    // At least one pixel a side, so that a picture one pixel wide still gets a preview plane.
    e->m_iPreviewWidth = std::max(1, width / 2);
    e->m_iPreviewHeight = std::max(1, height / 2);
    const size_t full = size_t(width) * height, preview = size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight;
    e->m_pRGB = static_cast<uint16_t*>(std::malloc(full * 6));
    e->m_pPaintedWeightMap = static_cast<int16_t*>(std::calloc(full, 2));
    e->m_pPreviewRGB = static_cast<uint16_t*>(std::malloc(preview * 6));
    e->m_pPaintedWeightMapPreview = static_cast<int16_t*>(std::calloc(preview, 2));
    // i / 3 is the pixel number, so the three channels of a pixel stay equal and the picture stays
    // grey. The values climb in seven steps of 40: 12000 gives 12000 to 12240, then starts over.
    // The preview below is flat.
    for (size_t i = 0; i < full * 3; ++i)
        e->m_pRGB[i] = uint16_t(value + (i / 3) % 7 * 40);
    for (size_t i = 0; i < preview * 3; ++i)
        e->m_pPreviewRGB[i] = value;
    e->m_strFileName = name;
    e->m_bMaster = master;
    return e;
}

void sizeSeries(CExposureSeries& series)
{
    // Call it after the exposures are added: the sizes come from exposure 0, which must exist, and
    // they are right for the series only if the other exposures have the same size.
    const CExposure* first = series.GetExposure(0);
    series.m_iWidth = first->m_iWidth;
    series.m_iHeight = first->m_iHeight;
    series.m_iPreviewWidth = first->m_iPreviewWidth;
    series.m_iPreviewHeight = first->m_iPreviewHeight;
}

// One job as the script saw it.
struct JobSeen {
    int pass;
    int job;
    int index;
    float progress;  // the session's fraction when the job ran
    float radius;
    float accuracy;
    int interpolation;
};

// What a scripted search job reports: code, match before and after, bounds.
struct JobAnswer {
    // The defaults describe a search that found no improvement: a negative code and the same match
    // before and after.
    int code = -5;
    float before = 0.5f;
    float after = 0.5f;
    int left = 0, top = 0, right = -1, bottom = -1;  // -1: the whole image
};

// Installs a script that records every job, answers search jobs through
// `answer` and runs every other job for real.
class ScriptedJobs
{
public:
    std::function<JobAnswer(int pass, int job, int index)> answer = [](int, int, int) { return JobAnswer(); };
    std::vector<JobSeen> seen;

    // The script keeps a pointer to this object, so the object must stay where it was built until
    // its destructor takes the script out again. Tests therefore hold it as a local next to the
    // series and may replace answer before the run starts.
    ScriptedJobs()
    {
        SetAlignmentJobScript([this](CAlignmentThread& thread) {
            HDRProgressThread* session = HDRProgressThread::Current();
            // Recorded before the job is answered or run, so the fraction is the one at the job's
            // start. Without a progress session it is -1.
            seen.push_back({thread.m_iPass, thread.m_iJob, thread.m_iIndex, session ? session->OverallFraction() : -1,
                            thread.m_fRadius, thread.m_fQuality, thread.m_iInterpolation});
            const int job = thread.m_iJob;
            // These five codes are the searches whose outcome the tests dictate. Other jobs, such
            // as the 5 of the one-image test, really run, and in the calling thread, so they are
            // finished when the script returns.
            if (job != 1 && job != 2 && job != 3 && job != 25 && job != 26) {
                thread.RunInCallingThread();
                return;
            }
            const JobAnswer a = answer(thread.m_iPass, job, thread.m_iIndex);
            thread.m_iResult = a.code;
            thread.m_fMatchBefore = a.before;
            thread.m_fMatchAfter = a.after;
            thread.m_iValidLeft = a.left;
            thread.m_iValidTop = a.top;
            // A negative bound becomes the size of the job's own image, so one default answer fits
            // pictures of different sizes. Right and bottom are exclusive: 1000 covers a width of
            // 1000.
            thread.m_iValidRight = a.right < 0 ? thread.m_iWidth : a.right;
            thread.m_iValidBottom = a.bottom < 0 ? thread.m_iHeight : a.bottom;
        });
    }
    ~ScriptedJobs() { SetAlignmentJobScript(nullptr); }

    // The series indices that got a job of the code in the pass.
    std::vector<int> indices(int pass, int job) const
    {
        // The order of the calls is kept, so comparing with {0, 2} also checks that exposure 0
        // came before exposure 2.
        std::vector<int> result;
        for (const JobSeen& s : seen)
            if (s.pass == pass && s.job == job)
                result.push_back(s.index);
        return result;
    }
    int count(int job) const
    {
        int n = 0;
        for (const JobSeen& s : seen)
            n += s.job == job ? 1 : 0;
        return n;
    }
};

class SeriesAlignment : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        MP_UI_SetDebugOutput(0);
    }

    // Three exposures, the middle one the master.
    void threeExposures(CExposureSeries& series, int width = 40, int height = 30)
    {
        // The order fixes the indices the tests use: 0 and 2 are the exposures to align, 1 is the
        // master and gets no search job.
        series.AddBatchExposure(greyExposure(width, height, 12000, "a.tif"));
        series.AddBatchExposure(greyExposure(width, height, 30000, "b.tif", true));
        series.AddBatchExposure(greyExposure(width, height, 50000, "c.tif"));
        sizeSeries(series);
    }

    // Runs the alignment with the given switches and returns its log.
    std::string align(CExposureSeries& series, bool shift, bool rotation, bool zoom, bool detail, bool micro,
                      bool crop, bool multiPass, CExposure* target = nullptr)
    {
        // The log is whatever the run writes to stdout. GoogleTest allows one stdout capture at a
        // time, so a test must not call this while a capture of its own is open.
        testing::internal::CaptureStdout();
        series.AlignExposures(2, shift, rotation, zoom, detail, micro, 0.5f, 0.5f, crop, 1, multiPass, target);
        return testing::internal::GetCapturedStdout();
    }
};

int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(SeriesAlignment, OneImageSeriesReExposesTheMasterAndRebuildsOnePreview)
{
    for (const bool multiPass : {true, false}) {
        SCOPED_TRACE(multiPass);
        CExposureSeries series;
        series.AddBatchExposure(greyExposure(24, 16, 20000, "one.tif", true));
        sizeSeries(series);
        ScriptedJobs jobs;
        RecordedMessages messages;
        const std::string log = align(series, true, false, false, true, false, true, multiPass);

        EXPECT_NE(log.find("0 Pictures found for alignment"), std::string::npos);
        EXPECT_TRUE(messages.has("Berechne Verschiebungs-Bildausrichtung", 0));
        EXPECT_TRUE(messages.has("Masterbild wird temporär umbelichtet", 0));
        EXPECT_TRUE(messages.has("Masterbild wird wieder hergestellt", 0));
        // Two passes still lead to a single job: the code 5 runs once for the whole alignment, not
        // once a pass.
        ASSERT_EQ(jobs.seen.size(), 1u);
        EXPECT_EQ(jobs.seen[0].job, 5);
        // Cropping was asked for, but with no exposure to align there is nothing to crop to, and
        // the width stays 24.
        EXPECT_EQ(log.find("Cropping Images"), std::string::npos);
        EXPECT_EQ(occurrences(log, "Alignment Pass "), multiPass ? 2 : 1);
        EXPECT_NE(log.find("Alignment Pass 1 "), std::string::npos);
        EXPECT_EQ(log.find("Alignment Pass 2 ") != std::string::npos, multiPass);
        // The detail step may start in pass 2 only.
        EXPECT_EQ(messages.has("Berechne Detail-Bildausrichtung", 0), multiPass);
        EXPECT_EQ(series.m_iWidth, 24);
    }
}

TEST_F(SeriesAlignment, WithoutAMasterOnlyTheSettingsAreApplied)
{
    CExposureSeries series;
    series.AddBatchExposure(greyExposure(24, 16, 20000, "one.tif"));
    sizeSeries(series);
    // Another level is set beforehand. The run replaces it with the 2 that align() passes,
    // although it finds no master and starts no job.
    MP_SetAlignQuality(4);
    MP_UI_SetDebugOutput(0);
    ScriptedJobs jobs;
    RecordedMessages messages;
    const std::string log = align(series, true, true, true, true, true, true, true);

    EXPECT_EQ(MP_align_max_passes, 5);  // the level "normal" is in force
    EXPECT_EQ(MP_UI_GetDebugOutput(), 0);
    EXPECT_NE(log.find("Alignment -> Radius: "), std::string::npos);
    EXPECT_EQ(log.find("Pictures found"), std::string::npos);
    EXPECT_TRUE(jobs.seen.empty());
    EXPECT_FALSE(messages.has("Masterbild wird temporär umbelichtet", 0));
}

TEST_F(SeriesAlignment, TooLittleInformationDropsAnExposureNotNeededOnlyFromTheDetailSteps)
{
    CExposureSeries series;
    threeExposures(series);
    ScriptedJobs jobs;
    // Exposure 0 answers -3 in the first step and gets no job after that. Exposure 2 answers -4
    // twice with different effects: after the shift (job 1) it still goes on to job 26 and into
    // pass 2, but after the detail step (job 2) it no longer reaches job 3.
    jobs.answer = [](int pass, int job, int index) {
        JobAnswer a{0, 0.6f, 0.7f};  // every job improves, so passes go on
        if (pass == 1 && job == 25 && index == 0)
            a.code = -3;
        if (pass == 1 && job == 1 && index == 2)
            a.code = -4;
        if (pass == 2 && job == 2 && index == 2)
            a.code = -4;
        return a;
    };
    RecordedMessages messages;
    align(series, true, true, true, true, true, false, true);

    EXPECT_EQ(jobs.indices(1, 25), (std::vector<int>{0, 2}));
    EXPECT_EQ(jobs.indices(1, 1), (std::vector<int>{2}));
    EXPECT_EQ(jobs.indices(1, 26), (std::vector<int>{2}));  // -4 of the shift keeps it
    EXPECT_EQ(jobs.indices(2, 2), (std::vector<int>{2}));
    EXPECT_EQ(jobs.indices(2, 3), (std::vector<int>{}));    // -4 of the detail drops it
    EXPECT_EQ(jobs.indices(3, 25), (std::vector<int>{}));
    EXPECT_TRUE(messages.has("a.tif enthält zu wenig Information", 1));
    EXPECT_TRUE(messages.has("c.tif benötigt keine Ausrichtung", 1));
    EXPECT_TRUE(messages.has("c.tif wurde erfolgreich ausgerichtet", 0));
}

TEST_F(SeriesAlignment, UnimprovedExposuresSitOutAndAFailedDetailStepNeverRunsAgain)
{
    CExposureSeries series;
    threeExposures(series);
    ScriptedJobs jobs;
    // Exposure 0 is tried once, in pass 1, and then left out. Exposure 2 improves with each shift
    // and so keeps the passes going, while jobs 2 and 3 fail for it in pass 2 and are blocked from
    // then on.
    jobs.answer = [](int, int job, int index) {
        // Exposure 0 never improves; the detail steps never succeed.
        if (index == 0 || job == 2 || job == 3)
            return JobAnswer{-5, 0.6f, 0.6f};
        return JobAnswer{0, 0.6f, 0.7f};
    };
    align(series, true, false, false, true, true, false, true);

    EXPECT_EQ(jobs.indices(1, 1), (std::vector<int>{0, 2}));
    EXPECT_EQ(jobs.indices(2, 1), (std::vector<int>{2}));
    EXPECT_EQ(jobs.indices(2, 2), (std::vector<int>{2}));
    EXPECT_EQ(jobs.indices(2, 3), (std::vector<int>{2}));
    // Shows that pass 3 takes place at all; otherwise the two empty lists below would prove
    // nothing.
    EXPECT_GE(jobs.indices(3, 1).size(), 1u);
    EXPECT_EQ(jobs.indices(3, 2), (std::vector<int>{}));
    EXPECT_EQ(jobs.indices(3, 3), (std::vector<int>{}));
}

TEST_F(SeriesAlignment, CropKeepsWhatEveryAlignedExposureCovers)
{
    CExposureSeries series;
    threeExposures(series, 1000, 700);
    ScriptedJobs jobs;
    // Exposure 0 covers 10 to 1000 across and the full height, exposure 2 covers 0 to 990 across
    // and 5 to 700 down. What both cover is 10,5 to 990,700, which is 980 x 695.
    jobs.answer = [](int, int job, int index) {
        JobAnswer a{0, 0.6f, 0.7f};
        if (job == 1 && index == 0) {
            a.left = 10;
            a.right = 1000;
        }
        if (job == 1 && index == 2) {
            a.top = 5;
            a.right = 990;
        }
        return a;
    };
    const std::string log = align(series, true, false, false, false, false, true, false);

    EXPECT_NE(log.find("Planned Size: 10,5 - 990,700"), std::string::npos);
    EXPECT_EQ(series.m_iWidth, 980);
    EXPECT_EQ(series.m_iHeight, 695);
    // The master is cropped along with the others, although no search job gave it bounds; all
    // exposures must end at one size.
    for (const CExposure* e : series.GetExposures())
        EXPECT_EQ(e->m_iWidth, 980);
}

// The preparation hands the import window's choices to the run: a bracket
// whose outer frames came out shifted ends cropped only with the automatic
// crop ticked; the sliders arrive as factors, the interpolation as its index.
TEST_F(SeriesAlignment, PreparationTakesTheImportWindowsChoices)
{
    for (bool crop : {false, true}) {
        SCOPED_TRACE(crop ? "automatic crop" : "no crop");
        SRawImportSettings settings;
        settings.bAlignment = true;
        settings.bAlignDisplacement = true;
        settings.bAlignAutoCrop = crop;
        settings.iAlignReduceArtifacts = 3;
        settings.fAlignSearchRadius = 0.25f;
        settings.fAlignAccuracy = 0.9f;
        // Tied to the crop switch only so that the two rounds see this option both on and off.
        settings.bAlignGenetic = crop;
        // Must be in place before PrepareSeries, which gets no alignment choices as arguments, and
        // it lasts to the end of the round.
        SettingsScope scope(settings);
        CExposureSeries series;
        threeExposures(series, 1000, 700);
        ScriptedJobs jobs;
        // The shift is found in the first pass; later passes move nothing.
        jobs.answer = [](int pass, int job, int index) {
            // Bounds come from pass 1 alone: 12 columns go on the left and 10 rows at the bottom,
            // so 1000 x 700 becomes 988 x 690. Later passes report the whole image, which must not
            // undo that.
            JobAnswer a{0, 0.6f, 0.7f};
            if (pass == 1 && job == 1 && index == 0)
                a.left = 12;
            if (pass == 1 && job == 1 && index == 2)
                a.bottom = 690;
            return a;
        };
        testing::internal::CaptureStdout();
        series.PrepareSeries(nullptr);
        testing::internal::GetCapturedStdout();

        EXPECT_EQ(series.m_iWidth, crop ? 988 : 1000);
        EXPECT_EQ(series.m_iHeight, crop ? 690 : 700);
        EXPECT_EQ(MP_UI_GetAlignGenetic(), crop ? 1 : 0);
        const auto shiftJob =
            std::find_if(jobs.seen.begin(), jobs.seen.end(), [](const JobSeen& s) { return s.job == 1; });
        // Has to be an ASSERT, because the iterator is dereferenced in the next line.
        ASSERT_NE(shiftJob, jobs.seen.end());
        const JobSeen& shift = *shiftJob;
        // The radius slider is mapped to a factor, 0.6 * 0.25 + 0.2 = 0.35, while the accuracy
        // arrives as it was set.
        EXPECT_FLOAT_EQ(shift.radius, 0.6f * 0.25f + 0.2f);
        EXPECT_FLOAT_EQ(shift.accuracy, 0.9f);
        EXPECT_EQ(shift.interpolation, 3);
    }
}

TEST_F(SeriesAlignment, NarrowCropBoundsWidenToThirtyTwoPixels)
{
    CExposureSeries series;
    threeExposures(series, 64, 48);
    ScriptedJobs jobs;
    // The bounds 20 to 40 leave 20 columns, 12 short of 32. Six more on each side give 14 to 46,
    // which is the count of 6 in the log. The height of 48 is above the minimum and stays.
    jobs.answer = [](int, int, int) {
        JobAnswer a{0, 0.6f, 0.7f};
        a.left = 20;
        a.right = 40;
        return a;
    };
    const std::string log = align(series, true, false, false, false, false, true, false);

    EXPECT_NE(log.find("Count: 6 Cropped Size: 14,0 - 46,48"), std::string::npos);
    EXPECT_EQ(series.m_iWidth, 32);
    EXPECT_EQ(series.m_iHeight, 48);
}

TEST_F(SeriesAlignment, ProgressGrowsByStepAndCropSharesAndEndsAtOne)
{
    CExposureSeries series;
    threeExposures(series);
    ScriptedJobs jobs;
    jobs.answer = [](int pass, int, int) {
        JobAnswer a{0, 0.6f, pass == 1 ? 0.7f : 0.6f};  // pass 2 improves nothing: no pass 3
        // One column less than the 40 of the image, so the run has something to crop.
        a.right = 39;
        return a;
    };
    // Must exist before the run: the script reads its fraction from the current session.
    HDRProgressThread session(1, 0);
    align(series, true, true, false, false, false, true, true);

    // Two methods: 0.85 / 2 / 5 passes a step, 0.1 / 5 a crop.
    const float step = 0.85f / 2.0f / 5.0f, crop = 0.1f / 5.0f;
    auto progressAt = [&](int pass, int job) {
        for (const JobSeen& s : jobs.seen)
            if (s.pass == pass && s.job == job)
                return s.progress;
        // Fails the comparisons below if the job never ran, since no real fraction is negative.
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(progressAt(1, 25), 0.0f);
    EXPECT_NEAR(progressAt(1, 1), step, 1e-6);
    EXPECT_NEAR(progressAt(2, 25), 2 * step + crop, 1e-6);
    EXPECT_NEAR(progressAt(2, 1), 3 * step + crop, 1e-6);
    // Only two of the five passes ran, so the shares of the other three have to be filled up at
    // the end.
    EXPECT_FLOAT_EQ(session.OverallFraction(), 1.0f);
}

TEST_F(SeriesAlignment, NearlyBlackExposuresAreReExposedForTheRunOnly)
{
    CExposureSeries series;
    series.AddBatchExposure(greyExposure(40, 30, 576, "dark.tif"));          // luminance about 0.01
    series.AddBatchExposure(greyExposure(40, 30, 30000, "master.tif", true));
    series.AddBatchExposure(greyExposure(40, 30, 1966, "dim.tif"));          // about 0.03
    sizeSeries(series);
    // Replaces the seven-step pattern with the flat preview value, so the brightness of each
    // picture is that of its single grey. The loop bounds repeat the 40 x 30 used above and must
    // change with it.
    for (CExposure* e : series.GetExposures())
        for (int i = 0; i < 40 * 30 * 3; ++i)
            e->m_pRGB[i] = e->m_pPreviewRGB[0];
    ScriptedJobs jobs;
    // Records the calls of this one operator. The first parameter holds the level a re-exposure
    // starts from, the second the level it goes to.
    RecordingDrivers drivers({"MP_calcPixelReExposePicture"});
    RecordedMessages messages;
    const std::string log = align(series, true, false, false, false, false, false, false);

    EXPECT_TRUE(messages.has("dark.tif wird temporär umbelichtet", 0));
    EXPECT_FALSE(messages.has("dim.tif wird temporär umbelichtet", 0));
    std::vector<std::pair<float, float>> levels;
    for (const OperatorCall& call : drivers.calls)
        levels.emplace_back(call.params->p[0][0], call.params->p[1][0]);
    // Master out and back, the dark exposure to (1 - 0.01)^2 and back.
    ASSERT_EQ(levels.size(), 4u);
    // The calls nest: master out, dark exposure out, dark exposure back, master back. The third
    // must start at the level where the second ended, and both ways back must end at 0.5, or the
    // pictures would stay changed after the run.
    EXPECT_FLOAT_EQ(levels[0].first, 0.5f);
    EXPECT_FLOAT_EQ(levels[1].first, 0.5f);
    EXPECT_NEAR(levels[1].second, 0.9801f, 5e-4);
    EXPECT_FLOAT_EQ(levels[2].first, levels[1].second);
    EXPECT_FLOAT_EQ(levels[2].second, 0.5f);
    EXPECT_FLOAT_EQ(levels[3].second, 0.5f);
    EXPECT_NE(log.find("Umbelichtung von "), std::string::npos);
}

}  // namespace
