// Alignment of the series to its master: one job per exposure and step on
// the job list, the steps repeated in passes while they still improve the
// match, a crop to the area every aligned exposure covers, and the previews
// rebuilt at the end. Exposures that are nearly black or white are
// re-exposed for the run so that their bitmaps hold information.

#include "model/exposure_series.h"

#include "engine/alignment/align_settings.h"
#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/alignment_thread.h"
#include "model/user_messages.h"
#include "model/view_options.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kAlignCategory = 6;

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses and
// the German source text is shown.
QString alignText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

void alignMessage(const char* text) { SendUserMessage(kAlignCategory, alignText(text), 0); }

// Re-exposes an image in place from one exposure level to another.
void alignReExpose(MP_Params& params, uint16_t* image, int width, int height, float from, float to)
{
    if (!image || width <= 0 || height <= 0)
        return;
    params.p[0][0] = from;
    params.p[1][0] = to;
    // Source and target are the same buffer, so the old pixels are gone afterwards. A caller
    // undoes the change by calling again with both levels swapped, and therefore has to remember
    // the level it used.
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, image, image, 6, 6,
                                                &params, -1, 0.0f, 0.0f, true, true);
}

// The RAW import settings do not carry the quality buttons yet; with none
// of them to read the level counts as "normal".
int alignQualityLevel() { return 1; }

CExposure* alignLastMaster(const QVector<CExposure*>& exposures)
{
    // If several exposures carry the master flag the last one wins; with none the result is null.
    // Entries are dereferenced unchecked, so the list must not hold null pointers.
    CExposure* master = nullptr;
    for (CExposure* exposure : exposures) {
        if (exposure->m_bMaster)
            master = exposure;
    }
    return master;
}

uint8_t* allocateAlignPlane(uint64_t bytes)
{
    // Null stands for an empty size, a refused request and a failed malloc alike. The caller owns
    // the memory and releases it with std::free.
    if (bytes == 0 || !MP_AllocationAllowed(bytes))
        return nullptr;
    return static_cast<uint8_t*>(std::malloc(bytes));
}

// Maps a job's m_iResult to the message shown after the file name. A code that is not in the table
// produces no message.
struct SAlignResultText {
    int code;
    const char* text;
    int level;
};

constexpr SAlignResultText kAlignResultTexts[] = {
    {0, QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"), 0},
    {-1, QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"), 2},
    {-2, QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"), 2},
    {-3, QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"), 1},
    {-4, QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"), 1},
    {-5, QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung"), 1},
};

// One of the five steps of a pass, in the order they run.
struct SAlignStep {
    // Passed to AddThread, and compared by value in AlignExposures to choose job settings and
    // failure handling.
    int job;
    const char* message;
    // Used directly as a printf format, so it must take exactly one floating-point value.
    const char* timing;
    bool rigid;   // rotation, shift, zoom: their bounds narrow the crop
    bool detail;  // detail, micro-detail: -4 excludes, failure blocks the step
};

// The row order is tied to the arrays enabled and averages in AlignExposures: 0 rotation, 1 shift,
// 2 zoom, 3 detail, 4 micro-detail. Moving a row means moving the entries there and in the pass
// log too.
constexpr SAlignStep kAlignSteps[5] = {
    {25, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"), "%11.4f ms AlignRotate Gesamt\n",
     true, false},
    {1, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
     "%11.4f ms AlignScroll Gesamt\n", true, false},
    {26, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), "%11.4f ms AlignZoom Gesamt\n", true,
     false},
    {2, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), "%11.4f ms AlignDetail Gesamt\n",
     false, true},
    {3, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"),
     "%11.4f ms AlignMikro Gesamt\n", false, true},
};

// Keeps the debug output on for the run and gives the old flag back on
// every way out.
class AlignDebugScope
{
public:
    // The old flag is read in the initializer, before the body overwrites it.
    AlignDebugScope() : m_iDebug(MP_UI_GetDebugOutput()) { MP_UI_SetDebugOutput(1); }
    ~AlignDebugScope()
    {
        MP_UI_SetDebugOutput(m_iDebug);
        fflush(stdout);
    }

private:
    int m_iDebug;
};

}  // namespace

// Works directly on the exposures' pixel data. The master and very dark or bright exposures are
// first re-exposed, then each pass builds a bitmap of the master, runs the enabled steps one after
// another with one job per exposure, and may crop the series. Afterwards the re-exposures are
// undone in place, synthetic exposures are made again from the master and the previews are built.
// A non-null target limits the alignment to that one exposure, though crop and previews still
// cover the series.
void CExposureSeries::AlignExposures(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail,
                                     bool microDetail, float radiusFactor, float accuracyFactor, bool autoCrop,
                                     int interpolation, bool multiPass, CExposure* target)
{
    // Set-up.
    ProgressAddCategory(int(kAlignCategory), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    const int quality = alignQualityLevel();
    MP_SetAlignQuality(quality);
    auto params = std::make_unique<MP_Params>();
    // alignReExpose sets only two entries, so the rest must start as zero.
    std::memset(params.get(), 0, sizeof(MP_Params));
    AlignDebugScope debugScope;
    MP_UI_CalcZoomTable(interpolation);

    int width = m_iWidth, height = m_iHeight;
    int previewWidth = m_iPreviewWidth, previewHeight = m_iPreviewHeight;
    printf("%s\nAlignment -> Radius: %f Quality: %f\n", std::string(61, '_').c_str(), double(radiusFactor),
           double(accuracyFactor));
    SendUserMessage(kAlignCategory, alignText(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Bildausrichtung")), 0);
    ProgressSetValue(kAlignCategory, 0.0f);

    CExposure* master = alignLastMaster(m_vecExposures);
    const bool enabled[5] = {rotation, shift, zoom, detail, microDetail};
    int methods = 0;
    for (bool on : enabled)
        methods += on ? 1 : 0;
    // Share of the progress bar for one step over all passes; it is divided by maxPasses when
    // added. Shift, rotation and detail together give 0.85 / 3, about 0.283 each.
    float stepShare = shift ? 0.85f : 0.95f;
    if (methods >= 1)
        stepShare /= float(methods);
    MP_ClearBuffer();
    ApplyOptionsLuminanceWeights();
    // No pixel has been changed yet, so there is nothing to undo here.
    if (!master)
        return;

    // Temporary re-exposure of the master.
    alignMessage(QT_TRANSLATE_NOOP("CExposureSeries", "Masterbild wird temporär umbelichtet"));
    const float masterLuminance = MP_UI_GetAverageLuminance(float(width), float(height), master->m_pRGB);
    // Mirrors the measured brightness: a master at 0.3 is taken from level 0.5 to 0.7. The level
    // is kept for the whole run because the way back needs exactly this value.
    const float restoreLevel = 1.0f - masterLuminance;
    alignReExpose(*params, master->m_pRGB, width, height, 0.5f, restoreLevel);

    // Widened to 64 bits before multiplying, and negative sizes count as 0, so the product neither
    // overflows nor wraps.
    const uint64_t planeBytes = uint64_t(std::max(0, width)) * uint64_t(std::max(0, height));
    uint8_t* bitmapPlane = allocateAlignPlane(planeBytes);
    uint8_t* scratchPlane = bitmapPlane ? allocateAlignPlane(planeBytes) : nullptr;
    // If the second plane is missing only the first needs freeing. The master is already
    // re-exposed at this point and has to be set back before leaving.
    if (!bitmapPlane || !scratchPlane) {
        std::free(bitmapPlane);
        alignReExpose(*params, master->m_pRGB, width, height, restoreLevel, 0.5f);
        return;
    }

    const qsizetype count = m_vecExposures.size();
    // Also rules out a target that is itself the master or synthetic; toAlign is then 0.
    auto takesPart = [&](const CExposure* exposure) {
        return (!target || exposure == target) && !exposure->m_bSynthetic && !exposure->m_bMaster;
    };
    int toAlign = 0;
    for (const CExposure* exposure : std::as_const(m_vecExposures))
        toAlign += takesPart(exposure) ? 1 : 0;
    printf("%d Pictures found for alignment\n", toAlign);

    const bool anyMethod = methods > 0;
    // Remembers per exposure the level it was moved to. -1 marks an untouched one and cannot be
    // mistaken for a level, since those are squares.
    std::vector<float> level(size_t(count), -1.0f);
    if (anyMethod && toAlign > 0) {
        const double start = MP_GetTimeStamp();
        for (qsizetype i = 0; i < count; ++i) {
            CExposure* exposure = m_vecExposures[i];
            if (!takesPart(exposure))
                continue;
            const float a = MP_UI_GetAverageLuminance(float(width), float(height), exposure->m_pRGB);
            // Only extreme images are changed, and they move to the opposite side: an average of
            // 0.01 gives 0.99 squared = 0.9801, one of 0.99 gives 0.0001.
            if (a <= 0.02f || a >= 0.98f) {
                const float t = MP_PowFloat(1.0f - a, 2.0f);
                level[size_t(i)] = t;
                printf("Umbelichtung von %f auf %f\n", double(a), double(t));
                SendUserMessage(kAlignCategory,
                                exposure->GetFileName() + " " +
                                    alignText(QT_TRANSLATE_NOOP("CExposureSeries", "wird temporär umbelichtet")),
                                0);
                alignReExpose(*params, exposure->m_pRGB, width, height, 0.5f, t);
            }
        }
        printf("%11.4f ms Umbelichtung\n", MP_GetElapsedMs(start));
    }

    // Pass control.
    MP_UI_SetAlignGenetic(multiPass ? 1 : 0);
    // The flag is read back from the engine, so that answer and not multiPass itself sets the pass
    // limits.
    const bool genetic = MP_UI_GetAlignGenetic() != 0;
    const int minPasses = genetic ? 2 : 1;
    const int maxPasses = genetic ? MP_align_max_passes : 1;
    // Exclusion lasts for the rest of the run, while improved is cleared at each pass.
    std::vector<bool> excluded(size_t(count), false);
    std::vector<bool> improved(size_t(count), false);
    printf("Using up to %d threads at 32BIT\n", MP_ProbeBufferCount(width, height, 8));
    int bufferCount = 0;
    for (const CExposure* exposure : std::as_const(m_vecExposures))
        bufferCount += !exposure->m_bSynthetic && !exposure->m_bMaster ? 1 : 0;
    bufferCount = std::min(bufferCount, 64);
    // A buffer that cannot be had stays null: its jobs allocate their own.
    std::vector<uint8_t*> workBuffers(size_t(bufferCount), nullptr);
    for (uint8_t*& buffer : workBuffers)
        buffer = allocateAlignPlane(planeBytes * 8);

    const double passStart = MP_GetTimeStamp();
    bool detailFailed = false, microFailed = false;
    float overall = 0.0f;
    float progress = 0.0f;
    float passSum = 0.0f;
    int pass = 0;
    // The smallest number of passes runs in any case; a further one needs the previous pass to
    // have gained more than the threshold. A NaN sum fails this comparison and so ends the loop.
    while (pass < minPasses || (pass < maxPasses && passSum > MP_align_pass_min_improvement)) {
        ++pass;
        // Rebuilt in each pass because a crop may have changed the master's size. The planes keep
        // their first allocation, which stays large enough since the crop bounds never go beyond
        // the current image.
        MP_CreateMTB(-1, master->m_pRGB, bitmapPlane, width, height, nullptr, nullptr, nullptr);
        MP_BlurMTB(-1, 2, width, height, bitmapPlane, scratchPlane);
        std::fill(improved.begin(), improved.end(), false);
        // Starts as the whole image; each rigid job can only narrow it.
        int left = 0, top = 0, right = width, bottom = height;
        float averages[5] = {};

        for (int s = 0; s < 5; ++s) {
            const SAlignStep& step = kAlignSteps[s];
            bool runs = enabled[s];
            // A detail step that once ended without any success stays off for all later passes.
            // With firstDetailPass 2 and a single pass it does not run at all.
            if (step.job == 2)
                runs = runs && !detailFailed && pass >= firstDetailPass;
            if (step.job == 3)
                runs = runs && !microFailed && pass >= firstDetailPass;
            if (!runs)
                continue;
            const double stepStart = MP_GetTimeStamp();
            // Each step has its own list and is run to its end before the next is posted, so a
            // later step sees the pixels and exclusions the earlier one left.
            CAlignmentThreadList list;
            alignMessage(step.message);
            int posted = 0;
            for (qsizetype i = 0; i < count; ++i) {
                CExposure* exposure = m_vecExposures[i];
                if (!takesPart(exposure) || excluded[size_t(i)])
                    continue;
                CAlignmentThread* job = list.AddThread(step.job);
                job->m_pExposure = exposure;
                job->m_pMasterData = master->m_pRGB;
                job->m_pImageData = exposure->m_pRGB;
                job->m_iWidth = width;
                job->m_iHeight = height;
                // Micro-detail jobs keep their own defaults for quality and radius.
                if (step.job != 3) {
                    job->m_fQuality = accuracyFactor;
                    job->m_fRadius = radiusFactor;
                }
                if (step.job == 2)
                    job->m_iCellSize = 64;
                if (step.job == 25 || step.job == 26 || step.job == 2)
                    job->m_fMinEquality = 0.9f;
                job->m_pReferenceMTB = bitmapPlane;
                // Leads from the job back to its exposure. The position in the job list will not
                // do, because skipped exposures get no job.
                job->m_iIndex = int(i);
                job->m_iTaskGroup = int(i);
                job->m_iInterpolation = interpolation;
                job->m_iPass = pass;
                // Up to 64 jobs each have a buffer of their own; the 65th starts again with the
                // first.
                job->m_pBuffer = bufferCount > 0 ? workBuffers[size_t(posted % bufferCount)] : nullptr;
                ++posted;
            }
            list.RunAll();

            // Failure is assumed first and taken back below by any job that returns 0, so a step
            // without jobs also counts as failed.
            if (step.job == 2)
                detailFailed = true;
            if (step.job == 3)
                microFailed = true;
            float sum = 0.0f;
            const QVector<CAlignmentThread*>& jobs = list.Threads();
            for (qsizetype k = 0; k < jobs.size(); ++k) {
                const CAlignmentThread* job = jobs[k];
                const size_t index = size_t(job->m_iIndex);
                // Intersects the valid areas: left edges 5 and 12 give 12, right edges 990 and 980
                // give 980.
                if (step.rigid) {
                    left = std::max(left, job->m_iValidLeft);
                    top = std::max(top, job->m_iValidTop);
                    right = std::min(right, job->m_iValidRight);
                    bottom = std::min(bottom, job->m_iValidBottom);
                }
                if (job->m_iResult == 0) {
                    improved[index] = true;
                    sum += job->m_fMatchAfter - job->m_fMatchBefore;
                    if (step.job == 2)
                        detailFailed = false;
                    if (step.job == 3)
                        microFailed = false;
                }
                for (const SAlignResultText& result : kAlignResultTexts) {
                    if (result.code != job->m_iResult)
                        continue;
                    SendUserMessage(kAlignCategory, job->m_pExposure->GetFileName() + " " + alignText(result.text),
                                    result.level);
                    ProgressSetValue(kAlignCategory, progress);
                }
                // Too little information (-3) rules the exposure out of all further steps. "Needs
                // no alignment" (-4) does so only in the detail steps; after a rigid step the
                // others still get their turn.
                if (job->m_iResult == -3 || (step.detail && job->m_iResult == -4))
                    excluded[index] = true;
                printf("%d to Master - from %f to %f - Error:%d\n", int(k), double(job->m_fMatchBefore),
                       double(job->m_fMatchAfter), job->m_iResult);
            }
            // No exposure to align gives 0 / 0: no pass beyond the smallest number.
            averages[s] = toAlign > 0 ? sum / float(toAlign) : std::numeric_limits<float>::quiet_NaN();
            printf(step.timing, MP_GetElapsedMs(stepStart));
            progress += stepShare / float(maxPasses);
            ProgressSetValue(kAlignCategory, progress);
        }

        // Drops exposures for which no step of this pass succeeded. Master and synthetic entries
        // are marked too, without effect, since takesPart already skips them.
        if (MP_align_skip_on_no_change == 1) {
            for (qsizetype i = 0; i < count; ++i) {
                if (!improved[size_t(i)])
                    excluded[size_t(i)] = true;
            }
        }

        if (autoCrop && !(left == 0 && top == 0 && right == width && bottom == height)) {
            MP_StartTimer();
            alignMessage(QT_TRANSLATE_NOOP("CExposureSeries", "Unnötige Bereiche werden entfernt"));
            printf("Cropping Images\nOld size: %d/%d - %d/%d\nPlanned Size: %d,%d - %d,%d\n", width, height,
                   previewWidth, previewHeight, left, top, right, bottom);
            int iterations = 0;
            // Widens a crop that is too small to at least 32 pixels per side: 100..120 grows by
            // one at both ends and reaches 94..126 after six rounds. At an image edge only the
            // other end still moves. The round limit ends the loop when the image itself is
            // smaller than 32.
            while ((right - left < 32 || bottom - top < 32) && iterations < 1000) {
                if (right - left < 32) {
                    --left;
                    ++right;
                }
                if (bottom - top < 32) {
                    --top;
                    ++bottom;
                }
                left = std::max(left, 0);
                top = std::max(top, 0);
                right = std::min(right, width);
                bottom = std::min(bottom, height);
                ++iterations;
            }
            printf("Count: %d Cropped Size: %d,%d - %d,%d\n", iterations, left, top, right, bottom);
            // Only a result of 0 changes the working size. Size and master are then fetched again,
            // because the following passes and the restoring steps must use the cropped
            // dimensions.
            if (Resize(left, top, right, bottom, false) == 0) {
                width = m_iWidth;
                height = m_iHeight;
                previewWidth = m_iPreviewWidth;
                previewHeight = m_iPreviewHeight;
                printf("New size: %d/%d - %d/%d\n", width, height, previewWidth, previewHeight);
                master = alignLastMaster(m_vecExposures);
            }
            progress += 0.1f / float(maxPasses);
            ProgressSetValue(kAlignCategory, progress);
            printf("%11.4f ms Alignment Rescale\n", MP_GetTimerMs());
        }

        // Steps that did not run add 0; a single NaN average makes the whole sum NaN.
        passSum = averages[0] + averages[1] + averages[2] + averages[3] + averages[4];
        printf("Alignment Pass %d - avg.Improvement S:%8.6f R:%8.6f Z:%8.6f D:%8.6f M:%8.6f\n", pass,
               double(averages[1]), double(averages[0]), double(averages[2]), double(averages[3]),
               double(averages[4]));
        overall += passSum;
    }

    // Finish.
    printf("Overall Improvement: %7.5f\n", double(overall));
    for (uint8_t* buffer : workBuffers)
        std::free(buffer);
    if (anyMethod && toAlign > 0) {
        const double start = MP_GetTimeStamp();
        for (qsizetype i = 0; i < count; ++i) {
            // Relies on the exposures keeping their number and order since level was filled. Width
            // and height are the cropped ones by now.
            if (level[size_t(i)] >= 0.0f)
                alignReExpose(*params, m_vecExposures[i]->m_pRGB, width, height, level[size_t(i)], 0.5f);
        }
        printf("%11.4f ms Zurückbelichtung\n", MP_GetElapsedMs(start));
    }
    printf("%11.4f ms Alignment Full\n", MP_GetElapsedMs(passStart));

    master = alignLastMaster(m_vecExposures);
    if (master) {
        alignMessage(QT_TRANSLATE_NOOP("CExposureSeries", "Masterbild wird wieder hergestellt"));
        // Must come before the synthetic exposures are rebuilt, as they copy these pixels and
        // start from level 0.5.
        alignReExpose(*params, master->m_pRGB, width, height, restoreLevel, 0.5f);
    }

    alignMessage(QT_TRANSLATE_NOOP("CExposureSeries", "Erstelle Preview Belichtungsreihe"));
    MP_StartTimer();
    {
        CAlignmentThreadList list;
        for (CExposure* exposure : std::as_const(m_vecExposures)) {
            if (exposure->m_bSynthetic && master && exposure->m_pRGB && master->m_pRGB) {
                // Six bytes per pixel, three 16-bit channels. The synthetic exposure becomes a
                // copy of the restored master, shifted to its own exposure value, so it matches
                // the aligned and cropped series.
                std::memcpy(exposure->m_pRGB, master->m_pRGB, size_t(width) * size_t(height) * 6);
                alignReExpose(*params, exposure->m_pRGB, width, height, 0.5f, exposure->m_fExposureValue);
            }
            // Each exposure gets a preview job, including the master and those that a target left
            // out. The jobs start only after the loop, when all synthetic pixels are in place.
            list.AddThread(5)->m_pExposure = exposure;
        }
        list.RunAll();
    }
    printf("%11.4f ms build Preview exposure\n", MP_GetTimerMs());

    // The planes are released only here, so an early return added after their allocation would
    // have to free them itself.
    std::free(bitmapPlane);
    std::free(scratchPlane);
    ProgressSetValue(kAlignCategory, 1.0f);
}
