/*
 * Gives SRimage the colour ratios of a reference image of any size while its own channel sums
 * stay, working in place and in parallel row bands. The entry point checks the images, picks the
 * number of bands and adds the elapsed time to the totals; the worker resamples the reference to
 * the size of SRimage and rescales the sampled colour pixel by pixel. A band computes its own
 * column table and row buffer, so bands share nothing they write.
 */
#include "engine/superresolution/sr_colour_normalisation.h"

#include "engine/progress_values.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct NormalisationJob {
    uint16_t* image;
    const uint16_t* reference;
    int width;
    int height;
    int referenceWidth;
    int referenceHeight;
};

// Position in the reference of output pixel i: pixel centres meet, so
// (i + 0.5) x step - 0.5; before the first centre the first pixel holds.
inline float referencePosition(float centred)
{
    return centred > 0.0f ? centred : 0.0f;
}

void MP_SR_taskColorNormalization(TaskFuncParams band)
{
    const NormalisationJob& job = *static_cast<const NormalisationJob*>(band.job);
    const int w = job.referenceWidth;
    const int h = job.referenceHeight;
    // Reference pixels per output pixel. For a doubling it is 0.5, so the centred positions run
    // -0.25, 0.25, 0.75 and the first is raised to 0.
    const float stepX = (1.0f / (float)job.width) * (float)w;
    // The columns and weights of every output column, the same for each row;
    // the vertical blend of a reference row pair is made once for all the
    // output pixels that read it.
    std::vector<int32_t> columns((size_t)job.width * 3);
    float centred = 0.5f * stepX - 0.5f;
    // The position is summed up from column 0 in every band, so rounding falls the same way in all
    // of them and no seam shows between bands.
    for (int x = 0; x < job.width; ++x, centred += stepX) {
        const float fx = referencePosition(centred);
        const int x0 = std::min((int)fx, w - 1);
        // Offsets count 16-bit values, not pixels, hence the factor 3. The right neighbour of the
        // last column is that column itself.
        columns[(size_t)x * 3] = x0 * 3;
        columns[(size_t)x * 3 + 1] = std::min(x0 + 1, w - 1) * 3;
        columns[(size_t)x * 3 + 2] = (int32_t)((fx - (float)(int)fx) * 16384.0f);
    }
    // One blended reference row, local to the band because it is overwritten for every output row.
    std::vector<int32_t> blended((size_t)w * 3);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const float fy = referencePosition(((float)y + 0.5f) * (1.0f / (float)job.height) * (float)h - 0.5f);
        const int y0 = std::min((int)fy, h - 1);
        const int y1 = std::min(y0 + 1, h - 1);
        const int wy = (int)((fy - (float)(int)fy) * 16384.0f);
        const uint16_t* top = job.reference + (int64_t)y0 * w * 3;
        const uint16_t* bottom = job.reference + (int64_t)y1 * w * 3;
        for (int i = 0; i < w * 3; ++i)
            blended[(size_t)i] = (int32_t)(((int64_t)top[i] * (16384 - wy) + (int64_t)bottom[i] * wy) >> 14);
        uint16_t* pixel = job.image + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, pixel += 3) {
            const int32_t* left = blended.data() + columns[(size_t)x * 3];
            const int32_t* right = blended.data() + columns[(size_t)x * 3 + 1];
            const int64_t wx = columns[(size_t)x * 3 + 2];
            const int64_t r0 = ((16384 - wx) * left[0] + wx * right[0]) >> 14;
            const int64_t r1 = ((16384 - wx) * left[1] + wx * right[1]) >> 14;
            const int64_t r2 = ((16384 - wx) * left[2] + wx * right[2]) >> 14;
            // The old sum has to be taken before the pixel is overwritten below.
            const int64_t sumImage = (int64_t)pixel[0] + pixel[1] + pixel[2];
            const int64_t sumReference = r0 + r1 + r2;
            // A zero sum has no ratios and would divide by zero.
            if (sumReference == 0) {
                pixel[0] = pixel[1] = pixel[2] = 0;
                continue;
            }
            // An image sum of 300 over a reference of 100, 50, 50 gives 150, 75, 75. A strong
            // single colour on a bright pixel can pass 65535; the cap then costs some of the
            // brightness.
            pixel[0] = (uint16_t)std::min<int64_t>(65535, r0 * sumImage / sumReference);
            pixel[1] = (uint16_t)std::min<int64_t>(65535, r1 * sumImage / sumReference);
            pixel[2] = (uint16_t)std::min<int64_t>(65535, r2 * sumImage / sumReference);
        }
    }
}

}  // namespace

void MP_SR_MT_ColorNormalization(const uint16_t* reference, int referenceWidth, int referenceHeight,
                                 int progressCategory, float progressOffset, float progressSpan)
{
    const MP_SR_Image& image = MP_SR_SRimage;
    if (reference && image.data && referenceWidth > 0 && referenceHeight > 0 && image.width > 0 &&
        image.height > 0 && !MP_UI_GetCancelRequest()) {
        const double stamp = MP_GetTimeStamp();
        const int64_t pixels = (int64_t)image.width * image.height;
        int bands = std::max(1, MP_UI_GetIdealThreadCount());
        // Larger images are cut into two or three times as many bands as there are threads, which
        // makes the single band shorter.
        if (pixels >= 8000001)
            bands *= 3;
        else if (pixels >= 4000001)
            bands *= 2;
        NormalisationJob job{image.data, reference, image.width, image.height, referenceWidth, referenceHeight};
        TaskFuncParams templ{};
        templ.job = &job;
        MP_RunBands(MP_SR_taskColorNormalization, &templ, image.height, bands);
        const double ms = MP_GetElapsedMs(stamp);
        MP_SR_timing[MP_SR_T_COLOR_NORMALIZATION] += ms;
        if (MP_UI_GetDebugOutput())
            printf("%11.4f ms Color normalization (Thr: %d, Packs: %d, %d/%d) \r\n", ms, bands, 1, image.width,
                   image.height);
    }
    // Set outside the condition so that the caller's progress moves on even when the work was
    // skipped.
    ProgressSetEngineValue(progressCategory, progressOffset + progressSpan);
}
