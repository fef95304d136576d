/*
 * Predicts the memory of a run in units of 1048576 bytes, without allocating anything. It derives
 * the zoom really applied and the number of 2x steps, sizes the images from these, and adds the
 * patch memory and a fixed 200. An empty image returns just the 200.
 */
#include "engine/superresolution/sr_memory_estimate.h"

#include "engine/superresolution/sr_patch_memory.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr double kLargestOperatorPixels = 715827881.0;

// The zoom the entry really applies: the larger output side is an integer.
float correctedZoom(float zoom, int width, int height)
{
    // Both sides are rounded and the larger sets the zoom: 101 x 50 at 1.5 gives 152 x 75, so 152
    // / 101 = 1.505.
    const int w = (int)(zoom * (float)width + 0.5f);
    const int h = (int)(zoom * (float)height + 0.5f);
    return w >= h ? (float)w / (float)width : (float)h / (float)height;
}

// The smallest k with 2^k >= z, at most 16: 3 gives 2, 4.1 gives 3. NaN fails the first test and
// gives 0.
int zoomLevel(float z)
{
    if (!(z > 1.0f))
        return 0;
    for (int k = 1; k <= 16; ++k)
        if (z <= (float)(1 << k))
            return k;
    return 16;
}

}  // namespace

double MP_SR_estimateMemory(float zoom, int width, int height, int SRpr, int subpixel, float sharpen,
                            int overdrive, int mode, int SRpmal, int denoisealias, int qualityalias,
                            int gammaalias, int symalias, int multiexp)
{
    if (width <= 0 || height <= 0)
        return 200.0;
    const double slots = SRpr == 0xFC00 ? 16777216.0 : 1048576.0;
    int64_t gammas = gammaalias;
    if (mode == 1 && (gammas == 1 || gammas == 2 || gammas == 4 || gammas == 8 || gammas == 16))
        gammas *= 2;
    const double patchBytes = 1248.0 * slots + 4.0 * (double)(MP_SR_patchEntryCount / 16384 * 16384);

    const float z = correctedZoom(zoom, width, height);
    const int steps = zoomLevel(z) + subpixel;
    const double pixels = (double)width * (double)height;
    double stepBytes = pixels * 6.0 * (double)((int64_t)1 << (2 * steps)) * 1.28;
    double deblurBytes = 0.0;
    if (sharpen >= 0.001f)
        for (int i = 0; i < steps; ++i) {
            const double stepPixels = pixels * (double)((int64_t)1 << (2 * i));
            // Overwrites instead of summing: pixels grow fourfold per step, so the last step below
            // the limit is the largest.
            if (stepPixels < kLargestOperatorPixels)
                deblurBytes = 10.0 * stepPixels;
        }
    const double lastW = (double)width * (double)((int64_t)1 << steps);
    const double lastH = (double)height * (double)((int64_t)1 << steps);
    const int64_t passes = ((int64_t)1 << (SRpmal + denoisealias + qualityalias + symalias + multiexp)) * gammas;
    if (passes > 256)
        stepBytes += lastW * lastH * 12.0;
    const double finalW = (double)(int)((float)width * z + 0.5f);
    const double finalH = (double)(int)((float)height * z + 0.5f);
    // With subpixel 0, a width of 1000 at zoom 3 ends its steps at 4000, not 3000, so a separate
    // final image is counted; at zoom 4 both agree.
    if (std::abs(lastW - finalW) > 1.0 || std::abs(lastH - finalH) > 1.0)
        stepBytes += finalW * finalH * 6.0;
    if (overdrive != 0 && sharpen >= 0.001f && finalW * finalH < kLargestOperatorPixels) {
        const double overdriveBytes = 4.0 * finalW * finalW;
        if (overdriveBytes > deblurBytes)
            deblurBytes = overdriveBytes;
    }
    return (12.0 * pixels + patchBytes + stepBytes + deblurBytes) / 1048576.0 + 200.0;
}
