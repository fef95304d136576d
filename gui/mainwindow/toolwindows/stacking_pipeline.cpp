/*
 * Adds up a sequence of frames in one 32-bit RGB buffer and returns it with the number of frames
 * added, from which the caller forms the mean. The frames pass in batches as large as the thread
 * count: workers read the files, this thread converts them one by one, workers align the light
 * frames, and this thread adds the batch to the sum. The first usable light frame becomes the
 * reference for brightness, half turns and alignment, and its bitmaps serve all later batches.
 * Within a batch, alignment must be finished before adding, and the buffers are freed before the
 * next batch allocates its own.
 */
#include "gui/mainwindow/toolwindows/stacking_pipeline.h"

#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/compute/opencl_manager.h"
#include "engine/convert/image_accumulation.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/params.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "engine/statistics/image_flip.h"
#include "engine/statistics/luminance_stats.h"
#include "engine/pixel_math.h"
#include "gui/mainwindow/main_window.h"
#include "model/alignment_thread.h"
#include "model/bitmap_conversion.h"
#include "model/raw_import_settings.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

namespace {

constexpr int kStackingPipelineCategory = 1;

class StackingPipelineText
{
    // Translation context of the two out-of-memory messages. The progress titles are looked up
    // under "ProgressWindowTitle" instead.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
};

// Written with fputs, not as a printf format, because the text can hold file paths and a percent
// sign in one must come out unchanged.
void StackingPrint(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

// The run's state beside the sum: the reference of the light frames.
struct SStackingReference {
    // Mean luminance of the first light frame, measured after any preview adjustment; the target
    // for each later light frame.
    float luminance = 0.0f;
    // Built from the reference brought to mid exposure, so that the later
    // frames' bitmaps are compared with a reference of even thresholds.
    std::vector<uint8_t> alignBitmap;
    // Made from the reference at its own exposure, since the frames it is compared with have
    // already been brought to that same luminance.
    std::vector<uint8_t> turnBitmap;
    // Work area for the blur; its content means nothing between calls.
    std::vector<uint8_t> scratchBitmap;
    // Bitmap of the frame being checked, overwritten for each one. Because it is shared, turn
    // checks cannot run side by side.
    std::vector<uint8_t> currentBitmap;
    // Receives the trial pictures of the exposure search and is kept between frames to save
    // allocating it each time.
    std::vector<uint16_t> searchBuffer;
};

// Re-exposes the frame in place with (p0, p1) on the compute device.
void StackingReExpose(uint16_t* frame, int width, int height, float p0, float p1)
{
    MP_Params params;
    // Only two entries are set afterwards; clearing the rest keeps stray stack values from
    // reaching the kernel.
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = p0;
    params.p[1][0] = p1;
    // The same buffer is passed as source and target, which is what makes the change happen in
    // place.
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, frame, frame, 6, 6,
                                                &params, -1, 0.0f, 0.0f, true, true);
}

// Brings a later light frame to the reference's mean luminance: a bisection
// of the re-exposure on a quarter-size copy, then the frame itself.
void StackingMatchLuminance(uint16_t* frame, int width, int height, SStackingReference& reference)
{
    const size_t elements = size_t(width) * size_t(height) * 3;
    if (reference.searchBuffer.size() < elements)
        reference.searchBuffer.resize(elements);
    // A 6000 x 4000 frame is searched at 1500 x 1000, a sixteenth of the pixels in each trial;
    // neither side goes below 32.
    const int smallWidth = std::max(32, width / 4);
    const int smallHeight = std::max(32, height / 4);
    std::vector<uint16_t> small(size_t(smallWidth) * size_t(smallHeight) * 3);
    MP_MT_ResampleImage(float(smallWidth), float(smallHeight), float(smallWidth), float(width), float(height), 0.0f,
                        0.0f, float(width), float(height), frame, small.data());
    // Starts in the middle and halves the step each round: 0.5, then 0.25 or 0.75, then an eighth
    // further on. Ten steps add up to just under 0.5, so the exposure always stays between 0 and
    // 1.
    float exposure = 0.5f;
    float step = 0.25f;
    float found = 0.0f;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    for (int iteration = 0; iteration < 10; ++iteration) {
        params.p[0][0] = 0.5f;
        params.p[1][0] = exposure;
        // Each trial reads the untouched small copy and writes elsewhere, so the trials do not
        // build on one another's rounding.
        MP_calcPixelReExposePicture(smallWidth, smallHeight, small.data(), reference.searchBuffer.data(), 6, 6,
                                    &params);
        found = MP_MT_CalcAverageLuminance(float(smallWidth), float(smallHeight), reference.searchBuffer.data());
        StackingPrint(QString::asprintf(" %f ", found));
        const float distance = std::fabs(found - reference.luminance);
        // Leaves before the exposure is moved again, so the value that gave the match is the one
        // applied to the full frame.
        if (distance < 0.001f)
            break;
        // Too bright lowers the exposure, too dark raises it; the search relies on luminance
        // rising with this value.
        exposure += found > reference.luminance ? -step : step;
        step *= 0.5f;
    }
    params.p[0][0] = 0.5f;
    params.p[1][0] = exposure;
    // The full-size frame is changed just once, with the value found on the small copy.
    MP_calcPixelReExposePicture(width, height, frame, frame, 6, 6, &params);
    StackingPrint(QString::asprintf("-> %f (changed)", found));
}

// Pulls a RAW frame's luminance towards that of its embedded preview.
void StackingCameraDisplayAdjust(uint16_t* frame, int width, int height, float previewLuminance)
{
    const float measured = MP_UI_GetAverageLuminance(float(width), float(height), frame);
    const float d = previewLuminance - measured;
    // The small exponent makes slight differences count strongly: a preview brighter by 0.1 gives
    // about 0.83, one darker by 0.1 about 0.17, and equal luminances give 0.5. The lower limit
    // matters for a difference near -1, which would otherwise end at 0.
    const float target =
        MP_ClampFloat(0.5f + 0.5f * MP_SignFloat(d) * MP_PowFloat(std::fabs(d), 0.175f), 0.01f, 1.0f);
    StackingReExpose(frame, width, height, 0.5f, target);
    StackingPrint(QString::asprintf("PrvLum %f: %f -> %f \r\n", previewLuminance, measured, target));
}

// The reference's blurred bitmaps: the turn check's from the frame as it is,
// the alignment's from the frame brought to mid exposure (undone after).
void StackingBuildReference(uint16_t* frame, int width, int height, SStackingReference& reference)
{
    // One byte per pixel. All four bitmaps get their size here, so the turn check may run only
    // after a reference has been built.
    const size_t pixels = size_t(width) * size_t(height);
    reference.alignBitmap.assign(pixels, 0);
    reference.turnBitmap.assign(pixels, 0);
    reference.scratchBitmap.assign(pixels, 0);
    reference.currentBitmap.assign(pixels, 0);
    // Must come before the re-exposure below, which changes the frame itself.
    MP_CreateMTB(0, frame, reference.turnBitmap.data(), width, height, nullptr, nullptr, nullptr);
    MP_BlurMTB(0, 2, width, height, reference.turnBitmap.data(), reference.scratchBitmap.data());
    const float luminance = MP_UI_GetAverageLuminance(float(width), float(height), frame);
    // The target mirrors the luminance around the middle: a dark frame of 0.3 is re-exposed from
    // 0.5 to 0.7, a bright one of 0.8 to 0.2.
    StackingReExpose(frame, width, height, 0.5f, 1.0f - luminance);
    MP_CreateMTB(0, frame, reference.alignBitmap.data(), width, height, nullptr, nullptr, nullptr);
    MP_BlurMTB(0, 2, width, height, reference.alignBitmap.data(), reference.scratchBitmap.data());
    // The same pair in reverse order takes the change back. This is needed because the reference
    // frame is itself added to the stack afterwards.
    StackingReExpose(frame, width, height, 1.0f - luminance, 0.5f);
}

// Turns the frame by half a turn when its bitmap matches the reference's
// better that way; true when it was turned.
bool StackingTurnCheck(uint16_t* frame, int width, int height, SStackingReference& reference, float* straight,
                       float* turned)
{
    // Made with the same level and blur as the reference's turn bitmap, so that the two can be
    // compared.
    MP_CreateMTB(0, frame, reference.currentBitmap.data(), width, height, nullptr, nullptr, nullptr);
    MP_BlurMTB(0, 2, width, height, reference.currentBitmap.data(), reference.scratchBitmap.data());
    *straight = 0.0f;
    *turned = 0.0f;
    MP_CalcMTBCongruence180(reference.turnBitmap.data(), reference.currentBitmap.data(), width, height, straight,
                            turned);
    // A tie leaves the frame as it is; only a strictly better score for the turned position
    // counts.
    if (*turned <= *straight)
        return false;
    // Mirroring in both directions equals half a turn: rows ab, cd become ba, dc and then dc, ba.
    // The size stays the same, so the buffer still fits.
    MP_MT_FlipHorizontal(frame, width, height);
    MP_MT_FlipVertical(frame, width, height);
    return true;
}

}  // namespace

// Returns the report as lines of text and, as a second result, lowers *threads when memory is too
// short for that many images at once. For 6000 x 4000 pixels a frame takes 144 MB and is counted
// twice, so 1500 MB are enough for 5 images and 8 threads become 5.
QStringList StackingMemoryReport(int width, int height, int frameCount, float totalMB, float availableMB,
                                 double diskTotalGB, double diskFreeGB, int* threads)
{
    const QString dashes(52, '-');
    // Six bytes per pixel for three 16-bit channels, in units of a million bytes. Computed as
    // double, so large sizes do not overflow.
    const double frameMB = double(width) * double(height) * 6.0 / 1000000.0;
    QStringList lines;
    lines << dashes + "\r\n";
    lines << QString::asprintf("Threads: %d \r\n", *threads);
    lines << QString::asprintf("ImageSize: %d/%d - %8.2f MB \r\n", width, height, frameMB);
    // No more images are in memory at once than there are frames. The figure uses the thread count
    // as passed in, before any reduction below.
    lines << QString::asprintf("Needed RAM: %8.2f MB \r\n", frameMB * std::min(*threads, frameCount) * 2.0);
    lines << QString::asprintf("Needed HD:  %8.2f MB \r\n", frameMB * frameCount);
    lines << QString::asprintf("RAM Available %8.2f MB of %8.2f MB \r\n", availableMB, totalMB);
    // A frame size of zero would mean dividing by zero; taking the thread count instead means no
    // reduction.
    const int fitting = frameMB > 0.0 ? int(double(availableMB) / (frameMB * 2.0)) : *threads;
    lines << QString::asprintf("Enough RAM for %d images \r\n", fitting);
    if (fitting < *threads) {
        *threads = std::max(1, std::min(*threads, fitting));
        lines << QString::asprintf("Reduced to %d threads \r\n", *threads);
    }
    lines << dashes + "\r\n";
    // The caller starts both disk values at 0, so these lines are left out when no figures were
    // obtained.
    if (diskTotalGB > 0.0 && diskFreeGB > 0.0) {
        lines << QString::asprintf("Total HD:  %8.2f GB \r\n", diskTotalGB);
        lines << QString::asprintf("Free HD:   %8.2f GB \r\n", diskFreeGB);
    }
    lines << dashes + "\r\n";
    return lines;
}

// Returns the sum, its size, the count, the batches and the thread count used. A frame that cannot
// be read, differs in size from the first or gets no buffer is left out and not counted, and the
// run goes on with the rest.
SStackingPipelineResult RunStackingPipeline(HDRMainWindow& window, const SStackingPipelineInput& input)
{
    SStackingPipelineResult result;
    // Keeps the 32-bit sum from overflowing: 30000 frames at the full 65535 give 1,966,050,000,
    // below the limit of 2,147,483,647.
    const int n = int(std::min<qsizetype>(input.frames.size(), 30000));
    const bool light = input.mode == 4 || input.mode == 5;
    int threads = input.threads > 0 ? input.threads : MP_UI_GetIdealThreadCount();
    // The thread count is also the step of the batch loop, so it must never be 0. The memory
    // report keeps to the same minimum of 1.
    threads = std::clamp(threads, 1, 64);

    double loadMs = 0, rotateMs = 0, convertMs = 0, previewMs = 0, luminanceMs = 0, turnMs = 0, alignMs = 0,
           memoryMs = 0;

    // Memory report from the first frame's header.
    if (n > 0) {
        const QString first = input.frames.first();
        int format = HDRMainWindow::FiGetFileType(first, 0);
        // Second attempt, by file name, when the type could not be told from the first call.
        if (format < 0)
            format = HDRMainWindow::FiGetFIFFromFilename(first);
        // Only the header is loaded, as width and height are all the report needs. If this fails
        // there is no report and the thread count stays as it is.
        FIBITMAP* header = format >= 0 && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))
                               ? HDRMainWindow::FiLoad(format, first, FIF_LOAD_NOPIXELS)
                               : nullptr;
        if (header) {
            float totalMB = 0.0f;
            float availableMB = 0.0f;
            MP_GetMemoryStatus(&totalMB, &availableMB);
            // A value of zero or more from the caller replaces the measured memory; a negative one
            // means measure.
            if (input.availableMB >= 0.0f)
                availableMB = input.availableMB;
            double diskTotal = 0.0;
            double diskFree = 0.0;
            MP_GetDiskSpace(QFile::encodeName(input.workFolder).constData(), &diskTotal, &diskFree);
            // The report is built once, before the first line is printed, and may lower the thread
            // count through the pointer. It therefore has to come before the batches are laid out.
            for (const QString& line : StackingMemoryReport(int(FreeImage_GetWidth(header)),
                                                            int(FreeImage_GetHeight(header)), n, totalMB,
                                                            availableMB, diskTotal, diskFree, &threads))
                StackingPrint(line);
            FreeImage_Unload(header);
        }
    }
    result.threads = threads;

    SStackingReference reference;
    bool haveReference = false;
    const bool cameraDisplay = light && GetRawImportSettings().bCameraDisplayMatch;
    // Task group of the next alignment job. It carries on across batches: with 4 threads the first
    // batch uses 0, 1, 2, as its reference needs no job, and the next batch starts at 3.
    int jobCounter = 0;
    {
        HDRProgressThread session(1, window.GetProgressDelay());
        ProgressAddCategory(kStackingPipelineCategory, 0);
        const QString title = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
        ProgressSetTitle(title);
        ProgressSetValue(kStackingPipelineCategory, 0.0f);
        // With 20 frames and 8 threads the batches are 0-7, 8-15 and 16-19. The batch size also
        // bounds how many decoded frames are held at a time.
        for (int batchStart = 0; batchStart < n; batchStart += threads) {
            const int batchEnd = std::min(batchStart + threads, n);
            const size_t batchSize = size_t(batchEnd - batchStart);
            // Stored with the last index included, whereas batchEnd is one past it.
            result.batches.append({batchStart, batchEnd - 1});
            ProgressSetTitle(title + QString::asprintf(" - %d/%d", batchStart, n));
            ProgressSetValue(kStackingPipelineCategory, float(batchStart) / float(n));
            std::fputs("\n", stdout);

            // The batch's files are read side by side.
            std::vector<FIBITMAP*> bitmaps(batchSize, nullptr);
            // A negative value stands for "no embedded preview", and the camera adjustment is
            // skipped for it.
            std::vector<float> previewLuminance(batchSize, -1.0f);
            double stamp = MP_GetTimeStamp();
            {
                CAlignmentThreadList loads;
                for (int j = batchStart; j < batchEnd; ++j)
                    loads.AddThread(29)->m_strFile = input.frames[j];
                loads.RunAll();
                // Jobs stand in the order they were added, so job k belongs to frame batchStart +
                // k. The bitmaps are taken over here and released by this function further down.
                const QVector<CAlignmentThread*>& jobs = loads.Threads();
                for (size_t k = 0; k < batchSize; ++k) {
                    bitmaps[k] = jobs[qsizetype(k)]->m_pBitmap;
                    previewLuminance[k] = jobs[qsizetype(k)]->m_fRawPreviewLuminance;
                }
            }
            loadMs += MP_GetElapsedMs(stamp);

            // An entry stays null for a frame that is left out; the adding loop recognises such
            // frames by that.
            std::vector<std::unique_ptr<uint16_t[]>> buffers(batchSize);
            CAlignmentThreadList alignments;
            for (int j = batchStart; j < batchEnd; ++j) {
                const size_t k = size_t(j - batchStart);
                FIBITMAP* bitmap = bitmaps[k];
                if (!bitmap)
                    continue;
                stamp = MP_GetTimeStamp();
                // Comes before the size is read, because a quarter turn swaps width and height.
                // Only the returned pointer is used from here on.
                bitmap = HDRMainWindow::RotateByExifOrientation(bitmap);
                bitmaps[k] = bitmap;
                rotateMs += MP_GetElapsedMs(stamp);
                const int width = int(FreeImage_GetWidth(bitmap));
                const int height = int(FreeImage_GetHeight(bitmap));
                stamp = MP_GetTimeStamp();
                // The first usable frame fixes the size of the stack. If the sum cannot be
                // allocated the size remains set, so there is no second attempt, the message
                // appears once and no later frame fits.
                if (result.width == 0 && width > 0 && height > 0) {
                    result.width = width;
                    result.height = height;
                    // The closing parentheses set the buffer to zero, which the adding relies on.
                    result.sum.reset(new (std::nothrow) int32_t[size_t(width) * size_t(height) * 3]());
                    if (!result.sum)
                        ProgressSendMessage(kStackingPipelineCategory,
                                            StackingPipelineText::tr("Nicht genug Speicher für das Stacking-Ergebnisbild"),
                                            2);
                    result.firstPath = input.frames[j];
                }
                // Frames are added value by value, so only those with exactly the size of the
                // first can take part.
                const bool fits = result.sum && width == result.width && height == result.height;
                uint16_t* frame = nullptr;
                if (fits) {
                    buffers[k].reset(new (std::nothrow) uint16_t[size_t(width) * size_t(height) * 3]);
                    frame = buffers[k].get();
                    if (!frame)
                        ProgressSendMessage(kStackingPipelineCategory,
                                            StackingPipelineText::tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                }
                memoryMs += MP_GetElapsedMs(stamp);
                if (frame) {
                    StackingPrint("---------------------------- convert to buffer \r\n");
                    stamp = MP_GetTimeStamp();
                    ConvertFiBitmapToRGB48(bitmap, frame, true);
                    convertMs += MP_GetElapsedMs(stamp);
                    if (light) {
                        // Runs before the luminance is measured, so the reference value and the
                        // later frames' matching both start from adjusted pictures.
                        if (cameraDisplay && previewLuminance[k] >= 0.0f) {
                            stamp = MP_GetTimeStamp();
                            StackingCameraDisplayAdjust(frame, width, height, previewLuminance[k]);
                            previewMs += MP_GetElapsedMs(stamp);
                        }
                        stamp = MP_GetTimeStamp();
                        if (!haveReference) {
                            reference.luminance = MP_CalcAverageLuminance(float(width), float(height), frame);
                            StackingPrint(QString::asprintf("%s - %f", input.frames[j].toLocal8Bit().constData(),
                                                            reference.luminance));
                        } else {
                            StackingPrint(input.frames[j] + " - ");
                            StackingMatchLuminance(frame, width, height, reference);
                        }
                        const double matched = MP_GetElapsedMs(stamp);
                        luminanceMs += matched;
                        StackingPrint(QString::asprintf(" -> %f ms \r\n", matched));
                        stamp = MP_GetTimeStamp();
                        // haveReference is still false here for the frame whose luminance was just
                        // stored, so one and the same frame supplies both luminance and bitmaps.
                        // The flag is set only after both are done.
                        if (!haveReference) {
                            StackingBuildReference(frame, width, height, reference);
                            haveReference = true;
                        } else {
                            float straight = 0.0f;
                            float turned = 0.0f;
                            // Done before the alignment job is set up, so that the worker receives
                            // the frame already the right way up.
                            const bool flipped = StackingTurnCheck(frame, width, height, reference, &straight, &turned);
                            StackingPrint(input.frames[j] + ": 180 Congruence: " + QString::number(straight) + " - " +
                                          QString::number(turned) + (flipped ? " - flipped" : " - not flipped"));
                            // Aligned in place to the reference by a worker.
                            CAlignmentThread* job = alignments.AddThread(31);
                            // Source and target are the same buffer. It stays owned by the batch's
                            // list, which is cleared only after the jobs have run.
                            job->m_pMasterData = frame;
                            job->m_pImageData = frame;
                            job->m_iWidth = width;
                            job->m_iHeight = height;
                            job->m_fQuality = input.precision;
                            job->m_fRadius = input.searchRadius;
                            // Points into the reference, which outlives the batch and is not
                            // rebuilt after the first light frame.
                            job->m_pReferenceMTB = reference.alignBitmap.data();
                            job->m_iInterpolation = input.interpolation;
                            job->m_fMinEquality = 0.9f;
                            job->m_iCellSize = 64;
                            job->m_iTaskGroup = jobCounter;
                            job->m_iIndex = j;
                            job->m_iPass = 1;
                            jobCounter = jobCounter + 1 == threads ? 0 : jobCounter + 1;
                        }
                        const double checked = MP_GetElapsedMs(stamp);
                        turnMs += checked;
                        StackingPrint(QString::asprintf(" -> %f ms \r\n", checked));
                    }
                    // Counts exactly the frames that have a buffer, the same ones the loop below
                    // adds, so sum and count match for the mean.
                    ++result.count;
                }
                stamp = MP_GetTimeStamp();
                // Released for skipped frames too, and before the alignment starts, so the decoded
                // bitmaps and the workers do not need memory together.
                FreeImage_Unload(bitmap);
                bitmaps[k] = nullptr;
                memoryMs += MP_GetElapsedMs(stamp);
            }
            stamp = MP_GetTimeStamp();
            // All jobs of the batch must be done before the loop below reads the buffers they
            // change in place. For other kinds of frames the list is empty.
            alignments.RunAll();
            alignMs += MP_GetElapsedMs(stamp);
            for (int j = batchStart; j < batchEnd; ++j) {
                const uint16_t* frame = buffers[size_t(j - batchStart)].get();
                if (!frame || !result.sum)
                    continue;
                stamp = MP_GetTimeStamp();
                MP_MT_AccumulateRGB48(result.width, result.height, result.sum.get(), frame);
                StackingPrint(QString("Add to Stack: %1 ms\n").arg(int(MP_GetElapsedMs(stamp))));
                ProgressSetTitle(title + QString::asprintf(" - %d/%d", j + 1, n));
                ProgressSetValue(kStackingPipelineCategory, float(j + 1) / float(n));
            }
            QDir().mkpath(input.workFolder);
            stamp = MP_GetTimeStamp();
            // Frees the frames before the next batch is read; otherwise two batches would be held
            // at once.
            buffers.clear();
            memoryMs += MP_GetElapsedMs(stamp);
        }
        ProgressSetValue(kStackingPipelineCategory, 1.0f);
    }
    if (!result.sum)
        result.count = 0;

    const QString dashes(37, '-');
    StackingPrint(dashes + "\n");
    // Paired by position with the names below, 15 entries each. The loop runs over the names, so a
    // stage added to one list must be added to the other at the same place. Stages without a timer
    // in this run show 0.
    const double sums[] = {loadMs, rotateMs, convertMs, previewMs, luminanceMs, 0.0, 0.0, 0.0, turnMs,
                           0.0,    alignMs,  0.0,       0.0,       0.0,         memoryMs};
    const char* const lines[] = {"Load Images", "Exif Rotation", "Convert to 16-Bit", "PrvLum Correction",
                                 "Luminance Correction", "Biasframe Calibration", "Darkframe Calibration",
                                 "Flatframe Calibration", "180° Rotation", "CA + Erosion", "Alignment", "Drizzling",
                                 "Sigma-Clipping", "Temp-File handling", "Memory handling"};
    for (size_t i = 0; i < std::size(lines); ++i)
        StackingPrint(QString::asprintf("%10.3f sec - ", sums[i] / 1000.0) + QString::fromUtf8(lines[i]) + "\n");
    StackingPrint(dashes + "\n");
    std::fflush(stdout);
    return result;
}
