/*
 * Clears, copies, mirrors, flips and turns images of three values per pixel by splitting them into
 * row bands for the task runner. The public transforms only pick value type, direction and cancel
 * rule; the templates behind them check the arguments and describe the work in a TransformJob on
 * the stack, which must outlive the bands that read it. Mirror, flip and half turn swap pixels in
 * place and finish once begun. A quarter turn builds the result in a temporary image and copies it
 * back only when it is whole.
 */
#include "engine/superresolution/sr_transforms.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Side of the square blocks of a quarter turn. MP_SR_taskRotate() does whole blocks only, so the
// band borders set in rotate() must be multiples of it.
constexpr int kTransformTile = 16;

// The transforms read their image from this record rather than from the
// shared job record: a rotation runs a copy inside itself.
struct TransformJob {
    void* image;
    const void* source;
    void* temp;
    // Size of the image as this launch sees it: the copy back of a rotation passes width and
    // height exchanged.
    int width;
    int height;
    bool left;  // rotation direction
};

int transformThreads()
{
    const int t = MP_UI_GetIdealThreadCount();
    // With fewer than one band, MP_RunBandsToCompletion() would return without doing any work.
    return t > 0 ? t : 1;
}

template <typename T>
inline void transformSwapPixels(T* a, T* b)
{
    std::swap(a[0], b[0]);
    std::swap(a[1], b[1]);
    std::swap(a[2], b[2]);
}

TaskFuncParams templateFor(TransformJob& job)
{
    TaskFuncParams templ{};
    templ.job = &job;
    return templ;
}

template <typename T>
void MP_SR_taskClear(TaskFuncParams band)
{
    // Tested once per band: a band already under way clears all its rows, one that starts after
    // the request clears none.
    if (MP_UI_GetCancelRequest())
        return;
    const TransformJob& job = *static_cast<const TransformJob*>(band.job);
    const int64_t row = (int64_t)job.width * 3;
    memset(static_cast<T*>(job.image) + band.rowBegin * row, 0,
           (size_t)((band.rowEnd - band.rowBegin) * row) * sizeof(T));
}

// Copies of a launch that must finish (a rotation's copy back) skip the test.
template <typename T, bool testCancel>
void MP_SR_taskCopy(TaskFuncParams band)
{
    if (testCancel && MP_UI_GetCancelRequest())
        return;
    const TransformJob& job = *static_cast<const TransformJob*>(band.job);
    const int64_t row = (int64_t)job.width * 3;
    memcpy(static_cast<T*>(job.image) + band.rowBegin * row, static_cast<const T*>(job.source) + band.rowBegin * row,
           (size_t)((band.rowEnd - band.rowBegin) * row) * sizeof(T));
}

template <typename T>
void MP_SR_taskMirror(TaskFuncParams band)
{
    const TransformJob& job = *static_cast<const TransformJob*>(band.job);
    const int w = job.width;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        T* row = static_cast<T*>(job.image) + (int64_t)y * w * 3;
        // Stops at the middle: with w = 5, columns 0 and 4 and columns 1 and 3 swap, and column 2
        // stays.
        for (int x = 0; x < w / 2; ++x)
            transformSwapPixels(row + (int64_t)x * 3, row + (int64_t)(w - 1 - x) * 3);
    }
}

template <typename T>
void MP_SR_taskFlip(TaskFuncParams band)
{
    const TransformJob& job = *static_cast<const TransformJob*>(band.job);
    const int64_t row = (int64_t)job.width * 3;
    T* image = static_cast<T*>(job.image);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        T* a = image + y * row;
        // The partner row lies in the lower half, outside the rows handed out as bands, so no two
        // bands touch the same row. Bands over the full height would swap each pair twice and undo
        // the flip.
        T* b = image + (int64_t)(job.height - 1 - y) * row;
        for (int64_t v = 0; v < row; ++v)
            std::swap(a[v], b[v]);
    }
}

template <typename T>
void MP_SR_taskRotate180(TaskFuncParams band)
{
    const TransformJob& job = *static_cast<const TransformJob*>(band.job);
    const int w = job.width;
    const int h = job.height;
    T* image = static_cast<T*>(job.image);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // Pixel index i swaps with w * h - 1 - i: in an image 4 wide and 3 tall, (1, 0) at index 1
        // goes with (2, 2) at index 10.
        const int partner = h - 1 - y;
        // The middle row of an odd height is its own partner: only its left half swaps.
        const int columns = partner == y ? w / 2 : w;
        for (int x = 0; x < columns; ++x)
            transformSwapPixels(image + ((int64_t)y * w + x) * 3, image + ((int64_t)partner * w + (w - 1 - x)) * 3);
    }
}

// Where old pixel (x, y) lands in the rotated image (H wide, W tall).
inline int64_t rotatedIndex(bool left, int x, int y, int w, int h)
{
    // In an image 3 wide and 2 tall, old pixel (0, 0) lands at index 4 for left, the start of the
    // bottom row, and at index 1 for right, the end of the top row.
    return left ? (int64_t)(w - 1 - x) * h + y : (int64_t)x * h + (h - 1 - y);
}

template <typename T>
inline void movePixel(const TransformJob& job, int x, int y)
{
    const T* from = static_cast<const T*>(job.image) + ((int64_t)y * job.width + x) * 3;
    T* to = static_cast<T*>(job.temp) + rotatedIndex(job.left, x, y, job.width, job.height) * 3;
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

inline int tiledExtent(int size)
{
    // Leaves the last 16 to 31 pixels for rotate() to move singly: 100 gives 80 and 32 gives 16.
    // Sizes below 32 give 0, so nothing is tiled.
    return size >= kTransformTile ? (size - kTransformTile) / kTransformTile * kTransformTile : 0;
}

template <typename T>
void MP_SR_taskRotate(TaskFuncParams band)
{
    const TransformJob& job = *static_cast<const TransformJob*>(band.job);
    const int tiledWidth = tiledExtent(job.width);
    // Reading along a row writes down a column of temp, and small blocks keep those scattered
    // writes within few cache lines. Different old pixels have different targets, so bands need no
    // lock.
    for (int y0 = band.rowBegin; y0 < band.rowEnd; y0 += kTransformTile)
        for (int x0 = 0; x0 < tiledWidth; x0 += kTransformTile)
            for (int y = y0; y < y0 + kTransformTile; ++y)
                for (int x = x0; x < x0 + kTransformTile; ++x)
                    movePixel<T>(job, x, y);
}

template <typename T>
void runTransformBands(TaskFunc worker, void* image, const void* source, int width, int height, int rows, int bands,
              bool toCompletion)
{
    TransformJob job{image, source, nullptr, width, height, false};
    const TaskFuncParams templ = templateFor(job);
    // Bands refused because of a cancel request are then run by the calling thread, after the wait
    // for the others.
    if (toCompletion)
        MP_RunBandsToCompletion(worker, &templ, rows, bands);
    else
        MP_RunBands(worker, &templ, rows, bands);
}

template <typename T>
double mirror(T* image, int width, int height, bool honourCancel = true)
{
    // A cancel request counts only here, before the first swap; after that the whole image is
    // mirrored.
    if (!image || width <= 0 || height <= 0 || (honourCancel && MP_UI_GetCancelRequest()))
        return 0.0;
    const double stamp = MP_GetTimeStamp();
    runTransformBands<T>(MP_SR_taskMirror<T>, image, nullptr, width, height, height, 2 * transformThreads(), true);
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_MIRROR_IMAGES] += ms;
    return ms;
}

template <typename T>
double flip(T* image, int width, int height, bool honourCancel = true)
{
    if (!image || width <= 0 || height <= 0 || (honourCancel && MP_UI_GetCancelRequest()))
        return 0.0;
    const double stamp = MP_GetTimeStamp();
    runTransformBands<T>(MP_SR_taskFlip<T>, image, nullptr, width, height, height / 2, 2 * transformThreads(), true);
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_FLIP_IMAGES] += ms;
    return ms;
}

template <typename T>
double rotate180(T* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0 || MP_UI_GetCancelRequest())
        return 0.0;
    const double stamp = MP_GetTimeStamp();
    // Rounded up to include the middle row of an odd height, which must still be reversed in
    // itself. A flip can leave that row alone and rounds down.
    runTransformBands<T>(MP_SR_taskRotate180<T>, image, nullptr, width, height, (height + 1) / 2, 2 * transformThreads(), true);
    const double half = MP_GetElapsedMs(stamp) * 0.5;
    MP_SR_timing[MP_SR_T_FLIP_IMAGES] += half;
    MP_SR_timing[MP_SR_T_MIRROR_IMAGES] += half;
    return half;
}

template <typename T>
bool rotate(T* image, int width, int height, bool left)
{
    if (!image || width <= 0 || height <= 0)
        return false;
    const double stamp = MP_GetTimeStamp();
    const uint64_t values = (uint64_t)width * (uint64_t)height * 3;
    T* temp = (T*)MP_SR_Alloc(values * sizeof(T));
    if (!temp)
        return false;
    if (!MP_UI_GetCancelRequest()) {
        TransformJob job{image, nullptr, temp, width, height, left};
        TaskFuncParams templ = templateFor(job);
        const int bands = transformThreads();
        int begin = 0;
        for (int k = 1; k <= bands && height >= kTransformTile; ++k) {
            int end = MP_BandEnd(k, height, bands);
            // At least the last 16 rows stay out of the blocks, and the end is then rounded down:
            // at height 100, an end of 100 becomes 84 and then 80.
            if (end > height - kTransformTile)
                end = height - kTransformTile;
            end = end / kTransformTile * kTransformTile;
            // A band too short for a block is dropped and `begin` stays, so its rows go to the
            // next band or to the single-pixel loop below.
            if (end <= begin)
                continue;
            templ.rowBegin = begin;
            templ.rowEnd = end;
            templ.taskIndex = k - 1;
            templ.taskCount = bands;
            runTask(MP_SR_taskRotate<T>, &templ);
            begin = end;
        }
        waitForTasks();
        // A cancel may have kept some tiles from running: then nothing is copied back.
        if (!MP_UI_GetCancelRequest()) {
            const int tiledRows = begin;
            const int tiledWidth = tiledRows > 0 ? tiledExtent(width) : 0;
            // Moves what the blocks left out: the columns to their right and the full rows below
            // them. With 80 tiled rows in a 100 x 100 image, that is columns 80..99 of rows 0..79
            // and the whole of rows 80..99.
            for (int y = 0; y < height; ++y)
                for (int x = y < tiledRows ? tiledWidth : 0; x < width; ++x)
                    movePixel<T>(job, x, y);
            // The sizes are exchanged because the result is `height` wide and `width` tall.
            // Neither worker nor launcher gives way to a cancel request here, since a partial copy
            // would mix both orientations.
            runTransformBands<T>(MP_SR_taskCopy<T, false>, image, temp, height, width, width, transformThreads(), true);
        }
    }
    free(temp);
    MP_SR_timing[left ? MP_SR_T_ROTATELEFT_IMAGES : MP_SR_T_ROTATERIGHT_IMAGES] += MP_GetElapsedMs(stamp);
    return true;
}

}  // namespace

void MP_SR_MT_ClearImage(uint16_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return;
    runTransformBands<uint16_t>(MP_SR_taskClear<uint16_t>, image, nullptr, width, height, height, transformThreads(), false);
}

void MP_SR_MT_CopyImage(const uint16_t* source, uint16_t* destination, int width, int height)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    // The destination becomes the job's image. Bands may be skipped on a cancel request, which
    // leaves their rows of the destination as they were.
    runTransformBands<uint16_t>(MP_SR_taskCopy<uint16_t, true>, destination, source, width, height, height, transformThreads(),
                       false);
}

void MP_SR_MT_CopyStack(const uint32_t* source, uint32_t* destination, int width, int height)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    runTransformBands<uint32_t>(MP_SR_taskCopy<uint32_t, true>, destination, source, width, height, height, transformThreads(),
                       false);
}

double MP_SR_MT_MirrorImage(uint16_t* image, int width, int height) { return mirror(image, width, height); }
double MP_SR_MT_MirrorStack(uint32_t* stack, int width, int height) { return mirror(stack, width, height); }
double MP_SR_MT_FlipImage(uint16_t* image, int width, int height) { return flip(image, width, height); }
double MP_SR_MT_MirrorImageUncancelled(uint16_t* image, int width, int height)
{
    // The false drops only the cancel test; a null or empty image still returns 0.0.
    return mirror(image, width, height, false);
}
double MP_SR_MT_FlipImageUncancelled(uint16_t* image, int width, int height)
{
    return flip(image, width, height, false);
}
double MP_SR_MT_FlipStack(uint32_t* stack, int width, int height) { return flip(stack, width, height); }
double MP_SR_MT_Rotate180Image(uint16_t* image, int width, int height) { return rotate180(image, width, height); }
double MP_SR_MT_Rotate180Stack(uint32_t* stack, int width, int height) { return rotate180(stack, width, height); }
bool MP_SR_MT_RotateLeftImage(uint16_t* image, int width, int height) { return rotate(image, width, height, true); }
bool MP_SR_MT_RotateLeftStack(uint32_t* stack, int width, int height) { return rotate(stack, width, height, true); }
bool MP_SR_MT_RotateRightImage(uint16_t* image, int width, int height) { return rotate(image, width, height, false); }
bool MP_SR_MT_RotateRightStack(uint32_t* stack, int width, int height) { return rotate(stack, width, height, false); }
