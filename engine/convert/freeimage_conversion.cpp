/*
 * Moves pixels between FreeImage bitmaps and top-down RGB buffers, turning the row order over on
 * the way. A public function checks its arguments, fills a job on its own stack and passes it with
 * a worker to MP_RunBands, so the job has to outlive the bands. Bands share the job read-only and
 * write different rows, which is why there are no locks. The RGBF import first scans the whole
 * bitmap on one thread because its bands need the value range; the in-place widening runs passes
 * whose order matters.
 */
#include "engine/convert/freeimage_conversion.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Shared by the five bitmap workers. The public functions zero it and set just the fields their
// worker reads, so a worker that starts using another field needs its caller changed too.
struct FreeImageJob {
    int width;
    int height;
    FIBITMAP* bitmap;
    BYTE* bits;
    int64_t pitch;
    const void* src;
    void* dst;
    float min;
    float range;
    float exponent;
    float gamma;
};

int freeImageThreads()
{
    const int threads = MP_UI_GetIdealThreadCount();
    return threads > 0 ? threads : 1;
}

// Gives more bands than threads when the setting asks for it: 8 threads with 4 jobs make 32 bands.
// A setting below 1 counts as 1.
int threadsAndJobs()
{
    const int jobs = MP_UI_GetJobsPerThread();
    return freeImageThreads() * (jobs > 0 ? jobs : 1);
}

// True when the bitmap holds width x height pixels of at least `pixelBytes` bytes.
bool fits(FIBITMAP* bitmap, int width, int height, unsigned pixelBytes)
{
    // Tested before the casts below, where a width of -1 would turn into 4,294,967,295.
    if (!bitmap || width < 1 || height < 1)
        return false;
    // The line length is in bytes without padding, so 100 pixels of 12 bytes need 1,200. A bitmap
    // loaded as header only has no bits and is refused.
    return FreeImage_GetWidth(bitmap) >= (unsigned)width && FreeImage_GetHeight(bitmap) >= (unsigned)height &&
           FreeImage_GetLine(bitmap) >= (unsigned)width * pixelBytes && FreeImage_GetBits(bitmap) != nullptr;
}

void runFreeImageJob(FreeImageJob& job, TaskFunc worker, int bands)
{
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(worker, &templ, job.height, bands);
}

void rgb16Band(TaskFuncParams band)
{
    const FreeImageJob& job = *static_cast<const FreeImageJob*>(band.job);
    const int values = job.width * 3;
    for (int k = band.rowBegin; k < band.rowEnd; ++k) {
        const uint16_t* in = (const uint16_t*)(job.bits + k * job.pitch);
        uint16_t* out = static_cast<uint16_t*>(job.dst) + (int64_t)(job.height - 1 - k) * values;
        for (int v = 0; v < values; ++v)
            out[v] = in[v];
    }
}

void bitmapBand(TaskFuncParams band)
{
    const FreeImageJob& job = *static_cast<const FreeImageJob*>(band.job);
    // Gives 3 or 4 for 24- and 32-bit bitmaps; the public function has already refused less than
    // 3.
    const int pixelBytes = (int)(FreeImage_GetLine(job.bitmap) / FreeImage_GetWidth(job.bitmap));
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const BYTE* in = FreeImage_GetScanLine(job.bitmap, job.height - 1 - i);
        uint16_t* out = static_cast<uint16_t*>(job.dst) + (int64_t)i * job.width * 3;
        for (int j = 0; j < job.width; ++j, in += pixelBytes, out += 3) {
            // The bytes come as B, G, R, so the third one is written first.
            out[0] = (uint16_t)(in[2] << 8);
            out[1] = (uint16_t)(in[1] << 8);
            out[2] = (uint16_t)(in[0] << 8);
        }
    }
}

void rgbfBand(TaskFuncParams band)
{
    const FreeImageJob& job = *static_cast<const FreeImageJob*>(band.job);
    const int values = job.width * 3;
    for (int k = band.rowBegin; k < band.rowEnd; ++k) {
        const float* in = (const float*)(job.bits + k * job.pitch);
        uint16_t* out = static_cast<uint16_t*>(job.dst) + (int64_t)(job.height - 1 - k) * values;
        for (int v = 0; v < values; ++v) {
            // With min 0, range 1 and exponent 0.5, a value of 0.25 gives 0.5 * 65535 = 32767.5,
            // stored as 32,767.
            const float x = powf((in[v] - job.min) / job.range, job.exponent) * 65535.0f;
            // NaN (a flat range or NaN data) becomes 0.
            out[v] = x > 0.0f ? (x < 65535.0f ? (uint16_t)(int)x : 65535) : 0;
        }
    }
}

void toRgbfBand(TaskFuncParams band)
{
    const FreeImageJob& job = *static_cast<const FreeImageJob*>(band.job);
    const int values = job.width * 3;
    for (int k = band.rowBegin; k < band.rowEnd; ++k) {
        float* out = (float*)FreeImage_GetScanLine(job.bitmap, k);
        const uint16_t* in = static_cast<const uint16_t*>(job.src) + (int64_t)(job.height - 1 - k) * values;
        for (int v = 0; v < values; ++v)
            out[v] = MP_RGB48ToFileFloat(in[v], job.gamma);
    }
}

// `in` and `out` point to the same memory, read as 16-bit values and written as floats.
struct WidenJob {
    const uint16_t* in;
    float* out;
    int64_t first;
    float gamma;
};

void widenBand(TaskFuncParams band)
{
    const WidenJob& job = *static_cast<const WidenJob*>(band.job);
    // A band's "row" is a single value here, counted from 0, so `first` moves it to its place in
    // the block.
    for (int64_t v = job.first + band.rowBegin; v < job.first + band.rowEnd; ++v)
        job.out[v] = MP_RGB48ToFileFloat(job.in[v], job.gamma);
}

void floatToRgbfBand(TaskFuncParams band)
{
    const FreeImageJob& job = *static_cast<const FreeImageJob*>(band.job);
    const int values = job.width * 3;
    for (int k = band.rowBegin; k < band.rowEnd; ++k) {
        float* out = (float*)FreeImage_GetScanLine(job.bitmap, k);
        const float* in = static_cast<const float*>(job.src) + (int64_t)(job.height - 1 - k) * values;
        // Nothing is clamped: 2.0 with a gamma of 2 is stored as 4.0.
        for (int v = 0; v < values; ++v)
            out[v] = powf(in[v], job.gamma);
    }
}

}  // namespace

void MP_MT_ConvertFiRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !fits(bitmap, width, height, 6) || pitch < width * 6)
        return;
    FreeImageJob job{};
    job.width = width;
    job.height = height;
    job.bits = FreeImage_GetBits(bitmap);
    job.pitch = pitch;
    job.dst = dst;
    runFreeImageJob(job, rgb16Band, freeImageThreads());
}

void MP_MT_ConvertFiBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    // The size test goes first because it rules out a zero width before the division. The division
    // catches wide bitmaps with small pixels: an 8-bit one 300 pixels wide has the 300 bytes that
    // width 100 needs, but only 1 byte a pixel.
    if (!dst || !fits(bitmap, width, height, 3) || FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap) < 3)
        return;
    FreeImageJob job{};
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.dst = dst;
    runFreeImageJob(job, bitmapBand, threadsAndJobs());
}

void MP_MT_ConvertFiRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !fits(bitmap, width, height, 12) || pitch < width * 12)
        return;
    BYTE* bits = FreeImage_GetBits(bitmap);
    // NaN fails the three comparisons in the loop, so it leaves the range alone; rgbfBand later
    // writes it as 0.
    float min = 100000000.0f;
    float max = 0.0f;
    for (int k = 0; k < height; ++k) {
        float* row = (float*)(bits + (int64_t)k * pitch);
        for (int v = 0; v < width * 3; ++v) {
            // Clipped in the bitmap itself because rgbfBand reads the same memory again; a
            // negative base there would make powf return NaN.
            if (row[v] < 0.0f)
                row[v] = 0.0f;
            if (row[v] < min)
                min = row[v];
            if (row[v] > max)
                max = row[v];
        }
    }
    // Keeps the division by the range off zero: an image of 0.5 throughout gets a range of 0.001
    // and comes out as 0.
    if (min >= max)
        max = min + 0.001f;
    const float range = max - min;
    // The extra exponent starts at 0 for a range of 1 and grows slowly: a range of 10 gives
    // log(2.303 + 1), about 1.195.
    const float add = range <= 1.0f ? 0.0f : (float)log(log((double)range) + 1.0);
    printf("Min: %f | Max: %f -> add: %f\r\n", min, max, add);
    FreeImageJob job{};
    job.width = width;
    job.height = height;
    job.bits = bits;
    job.pitch = pitch;
    job.dst = dst;
    job.min = min;
    job.range = range;
    // With a gamma of 2 and an extra 1.195 this is 1 / 3.195, about 0.313, which lifts dark values
    // more than 0.5 would.
    job.exponent = 1.0f / (MP_UI_GetFloatGamma() + add);
    runFreeImageJob(job, rgbfBand, threadsAndJobs());
}

float MP_RGB48ToFileFloat(uint16_t value, float gamma) { return powf((float)value * 1.5259022e-05f, gamma); }

void MP_MT_WidenRGB48ToFileFloat(void* block, uint64_t values)
{
    // Float v covers 16-bit values 2v and 2v + 1. Values [a, b) with
    // a = ceil(b / 2) write over [2a, 2b), whose values are done once
    // everything from b up is, and read nothing they write: so these halves
    // run in parallel from the top down, and the few below 4096 go one by one
    // from the top, each read before its own float lands on it.
    WidenJob job{static_cast<const uint16_t*>(block), static_cast<float*>(block), 0, MP_UI_GetFloatGamma()};
    TaskFuncParams templ{};
    templ.job = &job;
    constexpr uint64_t kOneByOne = 4096;
    // MP_RunBands takes its row count as an int, so larger passes are cut into pieces that fit.
    constexpr uint64_t kMostAtOnce = uint64_t(1) << 30;
    uint64_t end = values;
    while (end > kOneByOne) {
        // Rounding up matters for odd counts. With 5,001 values the pass starts at 2,501, whose
        // float covers 16-bit values 5,002 and 5,003; starting at 2,500 would overwrite value
        // 5,000 before it is read.
        const uint64_t begin = (end + 1) / 2;
        for (uint64_t first = begin; first < end; first += kMostAtOnce) {
            // The job can be changed between runs because the previous bands are finished by then.
            job.first = (int64_t)first;
            MP_RunBands(widenBand, &templ, (int)std::min(kMostAtOnce, end - first), threadsAndJobs());
        }
        end = begin;
    }
    // The test comes before the decrement, so the unsigned index stops after 0 and a count of 0
    // does nothing. For 10,000 values the passes above take 5,000 and 2,500 values, leaving 2,499
    // down to 0 for this loop.
    for (uint64_t v = end; v-- > 0;)
        job.out[v] = MP_RGB48ToFileFloat(job.in[v], job.gamma);
}

void MP_MT_ConvertRGB48ToFiRGBF(int width, int height, FIBITMAP* bitmap, const uint16_t* src)
{
    // The byte test alone would let through a type such as RGBAF with 16 bytes a pixel, while the
    // worker writes three floats a pixel.
    if (!src || !fits(bitmap, width, height, 12) || FreeImage_GetImageType(bitmap) != FIT_RGBF)
        return;
    FreeImageJob job{};
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.src = src;
    job.gamma = MP_UI_GetFloatGamma();
    runFreeImageJob(job, toRgbfBand, threadsAndJobs());
}

void MP_MT_ConvertFloatRGBToFiRGBF(int width, int height, FIBITMAP* bitmap, const float* src)
{
    if (!src || !fits(bitmap, width, height, 12) || FreeImage_GetImageType(bitmap) != FIT_RGBF)
        return;
    FreeImageJob job{};
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.src = src;
    job.gamma = MP_UI_GetFloatGamma();
    runFreeImageJob(job, floatToRgbfBand, threadsAndJobs());
}
