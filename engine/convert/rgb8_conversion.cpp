/*
 * Converts between the 16-bit engine image and 8-bit ARGB32 or RGB24 by keeping the high byte on
 * the way down and repeating the byte on the way up. The public functions check their arguments
 * and fill an Rgb8Job, which runRgb8Job shares with the bands. Bands write separate rows, also
 * when the frame is turned upside down. The RGB24 directions limit the band count on small frames,
 * the ARGB32 one does not.
 */
#include "engine/convert/rgb8_conversion.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The public functions fill this by position, so a field added or moved here has to be matched
// there.
struct Rgb8Job {
    int width;
    int height;
    int64_t srcStride;  // values
    const void* src;
    void* dst;
    int flipHorizontal;
    int flipVertical;
};

int rgb8Threads()
{
    const int threads = MP_UI_GetIdealThreadCount();
    return threads > 0 ? threads : 1;
}

// The video-frame conversions keep tasks large on small frames.
int frameBandCount(int threads, int64_t pixels)
{
    // The limits are tried from the smallest frame up: with 40 threads, 640 x 480 (307,200 pixels)
    // gets 16 bands, 1280 x 1024 gets 32 and 1920 x 1080 the full 40.
    if (threads > 8 && pixels < 250000)
        return 8;
    if (threads > 16 && pixels < 1000000)
        return 16;
    if (threads > 32 && pixels < 1500000)
        return 32;
    return threads;
}

void runRgb8Job(Rgb8Job& job, TaskFunc worker, int rows, int bands)
{
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(worker, &templ, rows, bands);
}

void toArgb32Band(TaskFuncParams band)
{
    const Rgb8Job& job = *static_cast<const Rgb8Job*>(band.job);
    // Rows are packed on both sides, so a band is handled as one run of pixels without a row loop.
    const int64_t pixels = (int64_t)(band.rowEnd - band.rowBegin) * job.width;
    const uint16_t* in = static_cast<const uint16_t*>(job.src) + (int64_t)band.rowBegin * job.width * 3;
    uint32_t* out = static_cast<uint32_t*>(job.dst) + (int64_t)band.rowBegin * job.width;
    // The values 65,535, 32,768 and 0 give 0xFFFF8000.
    for (int64_t p = 0; p < pixels; ++p, in += 3)
        out[p] = 0xFF000000u | (uint32_t)(in[0] >> 8) << 16 | (uint32_t)(in[1] >> 8) << 8 | (uint32_t)(in[2] >> 8);
}

void toRgb24Band(TaskFuncParams band)
{
    const Rgb8Job& job = *static_cast<const Rgb8Job*>(band.job);
    const int values = job.width * 3;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        // Only the source rows can be further apart than the width; the output rows are packed.
        const uint16_t* in = static_cast<const uint16_t*>(job.src) + i * job.srcStride;
        uint8_t* out = static_cast<uint8_t*>(job.dst) + (int64_t)i * values;
        int v = 0;
#if defined(__SSE2__)
        // Counts values, not pixels. Sixteen is no multiple of 3, but that does not matter because
        // R, G and B are treated alike.
        for (; v + 16 <= values; v += 16) {
            const __m128i low = _mm_srli_epi16(_mm_loadu_si128((const __m128i*)(in + v)), 8);
            const __m128i high = _mm_srli_epi16(_mm_loadu_si128((const __m128i*)(in + v + 8)), 8);
            // The pack saturates at 255, and the shift has already brought the values to 0..255,
            // so it changes none of them.
            _mm_storeu_si128((__m128i*)(out + v), _mm_packus_epi16(low, high));
        }
#endif
        for (; v < values; ++v)
            out[v] = (uint8_t)(in[v] >> 8);
    }
}

void fromRgb24Band(TaskFuncParams band)
{
    const Rgb8Job& job = *static_cast<const Rgb8Job*>(band.job);
    const int width = job.width;
    const int values = width * 3;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const uint8_t* in = static_cast<const uint8_t*>(job.src) + (int64_t)i * values;
        // The output row is mirrored, not the input row. Different input rows still go to
        // different output rows, so bands do not collide.
        const int row = job.flipVertical ? job.height - 1 - i : i;
        uint16_t* out = static_cast<uint16_t*>(job.dst) + (int64_t)row * values;
        if (!job.flipHorizontal) {
            int v = 0;
#if defined(__SSE2__)
            // A byte paired with itself is b * 257.
            for (; v + 16 <= values; v += 16) {
                const __m128i bytes = _mm_loadu_si128((const __m128i*)(in + v));
                // The low half gives the first eight values and the high half the next eight, so
                // the order is kept.
                _mm_storeu_si128((__m128i*)(out + v), _mm_unpacklo_epi8(bytes, bytes));
                _mm_storeu_si128((__m128i*)(out + v + 8), _mm_unpackhi_epi8(bytes, bytes));
            }
#endif
            for (; v < values; ++v)
                out[v] = (uint16_t)(in[v] * 257);
        } else {
            // Walks back from the last pixel but copies the three bytes of a pixel forwards, so R,
            // G and B keep their places. Reversing the row byte by byte would swap R and B.
            const uint8_t* last = in + (int64_t)(width - 1) * 3;
            for (int j = 0; j < width; ++j) {
                const uint8_t* p = last - j * 3;
                out[j * 3] = (uint16_t)(p[0] * 257);
                out[j * 3 + 1] = (uint16_t)(p[1] * 257);
                out[j * 3 + 2] = (uint16_t)(p[2] * 257);
            }
        }
    }
}

}  // namespace

void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst)
{
    if (!src || !dst || width < 1 || height < 1)
        return;
    Rgb8Job job{width, height, (int64_t)width * 3, src, dst, 0, 0};
    runRgb8Job(job, toArgb32Band, height, rgb8Threads());
}

void MP_MT_ConvertRGB48ToRGB24(int width, int height, int srcStride, int srcHeight, const uint16_t* src,
                               uint8_t* dst)
{
    // A stride below the width would make neighbouring source rows overlap.
    if (!src || !dst || width < 1 || height < 1 || srcStride < width)
        return;
    Rgb8Job job{width, height, (int64_t)srcStride * 3, src, dst, 0, 0};
    runRgb8Job(job, toRgb24Band, height, frameBandCount(rgb8Threads(), (int64_t)width * height));
}

void MP_MT_ConvertRGB24ToRGB48(int width, int height, uint16_t* dst, const uint8_t* src, int flipHorizontal,
                               int flipVertical)
{
    if (!src || !dst || width < 1 || height < 1)
        return;
    Rgb8Job job{width, height, (int64_t)width * 3, src, dst, flipHorizontal, flipVertical};
    runRgb8Job(job, fromRgb24Band, height, frameBandCount(rgb8Threads(), (int64_t)width * height));
}
