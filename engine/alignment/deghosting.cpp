/*
 * Finds places where an exposure differs from the reference and lowers its weight there.
 * MP_DeGhostExposure turns the preview into a three-class bitmap with the global or the local
 * builder, then compares it with the reference bitmap in ever smaller blocks. A block with enough
 * contradictions is stamped into the preview and full-size maps and is then set to class 2 in the
 * working bitmap, which steers the later passes. The reference bitmap is only read and must have
 * the preview's size.
 */
#include "engine/alignment/deghosting.h"

#include "engine/pixel_math.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

// Turns the float weights into integers for the fixed-point sums below; the fractions are cut off.
void deghostLuminanceWeights(int scale, int* wr, int* wg, int* wb)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    *wr = int(r * float(scale));
    *wg = int(g * float(scale));
    *wb = int(b * float(scale));
}

}  // namespace

void MP_CreateDeGhostMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* t45, float* t55)
{
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    int wr, wg, wb;
    deghostLuminanceWeights(16384, &wr, &wg, &wb);
    // With weights that add up to 16384, a white pixel gives 16384 * 65535 >> 16 = 16383, the last
    // histogram bin. The callers still cap the index in case the weights add up to more.
    auto luminance = [&](const uint16_t* p) { return int((unsigned(wr * p[0] + wg * p[1] + wb * p[2])) >> 16); };
    std::vector<int> histogram(16384, 0);
    // Thins the sampling on large images: 1200 rows give a step of 3 and 400 sampled rows, while
    // anything below 800 is read in full.
    const int ry = std::max(1, height / 400);
    const int rx = std::max(1, width / 400);
    int samples = 0;
    for (int y = 0; y < height; y += ry) {
        for (int x = 0; x < width; x += rx) {
            ++histogram[std::min(16383, luminance(image + (int64_t(y) * width + x) * 3))];
            ++samples;
        }
    }
    const int m45 = samples * 45 / 100;
    const int m55 = samples * 55 / 100;
    float low = 0.0f, high = 1.0f;
    int cumulative = histogram[0];
    for (int k = 1; k < 16384; ++k) {
        const int previous = cumulative;
        cumulative += histogram[k];
        // Takes the bin just before the one in which the running count reaches the mark. The loop
        // starts at bin 1, so when bin 0 alone reaches a mark, that threshold keeps its starting
        // value. A mostly black image thus reports a low point of 0, which makes
        // MP_DeGhostExposure stop early.
        if (previous < m45 && m45 <= cumulative)
            low = float(k - 1) / 16383.0f;
        if (previous < m55 && m55 <= cumulative)
            high = float(k - 1) / 16383.0f;
    }
    const int lo = int(low * 16383.0f);
    const int hi = int(high * 16383.0f);
    std::vector<uint8_t> classes(16384);
    // Sorting the 16384 possible values once leaves a single table lookup per pixel. Both
    // thresholds themselves belong to the middle class.
    for (int L = 0; L < 16384; ++L)
        classes[L] = L > hi ? 1 : (L < lo ? 0 : 2);
    const int64_t pixels = int64_t(width) * height;
    for (int64_t i = 0; i < pixels; ++i)
        bitmap[i] = classes[std::min(16383, luminance(image + i * 3))];
    if (t45)
        *t45 = low;
    if (t55)
        *t55 = high;
}

void MP_CreateDeGhostLocalMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* t45,
                              float* t55)
{
    // Set ahead of the argument check, so the caller gets these fixed values even when no bitmap
    // is built.
    if (t45)
        *t45 = 0.45f;
    if (t55)
        *t55 = 0.55f;
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    int wr, wg, wb;
    deghostLuminanceWeights(16384, &wr, &wg, &wb);
    const int64_t pixels = int64_t(width) * height;
    // Without the plane the values come from the image where needed.
    std::unique_ptr<uint8_t[]> values(MP_AllocationAllowed(uint64_t(pixels)) ? new (std::nothrow) uint8_t[pixels]
                                                                              : nullptr);
    auto valueAt = [&](int64_t i) {
        if (values)
            return int(values[i]);
        const uint16_t* p = image + i * 3;
        // Shifting by 22 instead of 16 leaves 8 bits, 0 to 255, to match the 256 fine bins.
        return int(unsigned(wr * p[0] + wg * p[1] + wb * p[2]) >> 22);
    };
    if (values) {
        for (int64_t i = 0; i < pixels; ++i) {
            const uint16_t* p = image + i * 3;
            values[i] = uint8_t(std::min(255u, unsigned(wr * p[0] + wg * p[1] + wb * p[2]) >> 22));
        }
    }
    // The diamond slides along each row: a step right drops the left tip of
    // every window row and adds the right one. The smallest bin whose
    // cumulative count passes m is found through 16 coarse bins first.
    int fine[256], coarse[16];
    auto update = [&](int xx, int yy, int change) {
        const int v = std::min(255, valueAt(int64_t(yy) * width + xx));
        fine[v] += change;
        coarse[v >> 4] += change;
    };
    // Needs m below the number of pixels in the window, or the loops would run past the last bin.
    // The callers ask for 45 and 55 percent of a count of at least 1, rounded down, which stays
    // below it. A full diamond has 41 pixels, so m is 18 and 22, and the results are the 19th and
    // 23rd smallest values.
    auto binPassing = [&](int m) {
        int cumulative = 0, c = 0;
        while (cumulative + coarse[c] <= m)
            cumulative += coarse[c++];
        int k = c << 4;
        while (cumulative + fine[k] <= m)
            cumulative += fine[k++];
        return k;
    };
    for (int y = 0; y < height; ++y) {
        std::fill(fine, fine + 256, 0);
        std::fill(coarse, coarse + 16, 0);
        int count = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= height)
                continue;
            // At column 0 only the right half of the diamond lies inside the image, so each window
            // row starts at 0 and runs to its right tip.
            for (int xx = 0; xx <= std::min(width - 1, 4 - std::abs(dy)); ++xx, ++count)
                update(xx, yy, 1);
        }
        for (int x = 0; x < width; ++x) {
            if (x > 0) {
                for (int dy = -4; dy <= 4; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= height)
                        continue;
                    const int reach = 4 - std::abs(dy);
                    // On the centre row, where reach is 4, the step to x = 5 drops column 0 and
                    // adds column 9. Columns outside the image were never added, so the tests keep
                    // the bins and count in agreement near the borders.
                    if (x - 1 - reach >= 0) {
                        update(x - 1 - reach, yy, -1);
                        --count;
                    }
                    if (x + reach < width) {
                        update(x + reach, yy, 1);
                        ++count;
                    }
                }
            }
            const int lo = binPassing(count * 45 / 100);
            const int hi = binPassing(count * 55 / 100);
            const int v = std::min(255, valueAt(int64_t(y) * width + x));
            // Values below 9 or above 247 stay in class 2 even when they lie outside the
            // thresholds, so nearly black and nearly white pixels never count as a contradiction.
            uint8_t c = 2;
            if (v > hi && v <= 247)
                c = 1;
            else if (v < lo && v >= 9)
                c = 0;
            bitmap[int64_t(y) * width + x] = c;
        }
    }
}

int MP_DeGhostExposure(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t* previewImage,
                       const uint8_t* referenceBitmap, int16_t* previewGhostMap, int16_t* fullGhostMap, float strength)
{
    if (!previewImage || !referenceBitmap || previewWidth <= 0 || previewHeight <= 0)
        return 0;
    const int64_t pixels = int64_t(previewWidth) * previewHeight;
    if (!MP_AllocationAllowed(uint64_t(pixels)))
        return -1;
    std::unique_ptr<uint8_t[]> own(new (std::nothrow) uint8_t[pixels]);
    if (!own)
        return -1;
    const bool local = MP_UI_GetDeGhostLocal() != 0;
    float t45 = 0.0f, t55 = 1.0f;
    if (local)
        MP_CreateDeGhostLocalMTB(previewImage, own.get(), previewWidth, previewHeight, &t45, &t55);
    else
        MP_CreateDeGhostMTB(previewImage, own.get(), previewWidth, previewHeight, &t45, &t55);
    // The share of contradicting pixels a block must exceed. More strength lowers it: strength 1
    // gives 0.12 with the local builder and 0.08 with the global one.
    const float limit = (local ? 0.18f : 0.14f) - 0.06f * strength;
    printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(limit), double(t45), double(t55));
    // Thresholds this close to either end mean that the preview is almost all dark or bright. Only
    // the global builder can fail here, since the local one reports 0.45 and 0.55.
    if (t45 <= 0.02f || t45 >= 0.98f || t55 <= 0.02f || t55 >= 0.98f)
        return 0;

    const float f = MP_UI_GetScalingFactor();
    const bool panorama = MP_UI_GetDeGhostPanorama() == 1;
    bool stamped = false;
    // Large blocks go first, and the stamp shrinks with the block: the radius is 66 for size 16
    // and about 21.8 for size 4.
    for (int l = 16; l >= 4; l -= 2) {
        const float m = powf(float(l) / 16.0f, 0.8f);
        const float r = 66.0f * m;
        for (int top = 0; top < previewHeight; top += l) {
            for (int left = 0; left < previewWidth; left += l) {
                const int bottom = std::min(top + l, previewHeight);
                const int right = std::min(left + l, previewWidth);
                int n = 0, mixed = 0, differ = 0;
                for (int yy = top; yy < bottom; ++yy) {
                    for (int xx = left; xx < right; ++xx) {
                        const int64_t i = int64_t(yy) * previewWidth + xx;
                        ++n;
                        if (referenceBitmap[i] == 2 || own[i] == 2)
                            ++mixed;
                        else if (referenceBitmap[i] != own[i])
                            ++differ;
                    }
                }
                // With a limit of 0.12, a 16 x 16 block needs at least 31 contradicting pixels of
                // 256 and at most 166 in class 2. The shares are taken of n, so blocks cut off at
                // the border are judged by the pixels they have.
                if (n <= 0 || !(float(differ) / float(n) > limit) || !(float(mixed) / float(n) < 0.65f))
                    continue;
                // Keeps smaller blocks inside this one from being stamped again in later passes:
                // they consist of class 2 only and fail the 0.65 test.
                for (int yy = top; yy < bottom; ++yy)
                    std::fill(own.get() + int64_t(yy) * previewWidth + left,
                              own.get() + int64_t(yy) * previewWidth + right, uint8_t(2));
                stamped = true;
                // The fourth root lifts small shares: 0.16 at strength 1 gives about -0.63. The
                // minus sign makes the stamp lower the weight.
                const float k = -powf(float(differ) / float(n), 0.25f) * strength;
                const float x = float(left + l / 2);
                const float y = float(top + l / 2);
                MP_BrushAddDisc(previewWidth, previewHeight, x, y, previewGhostMap, r, k);
                // The copies one width to either side carry a disc over the seam. At x = 10 in a
                // preview 1000 wide, the copy at 1010 with radius 66 reaches columns 944 to 999.
                if (panorama) {
                    MP_BrushAddDisc(previewWidth, previewHeight, x + float(previewWidth), y, previewGhostMap, r, k);
                    MP_BrushAddDisc(previewWidth, previewHeight, x - float(previewWidth), y, previewGhostMap, r, k);
                }
                // Dividing by f turns preview pixels into full-size pixels: at 0.25, x = 100
                // becomes 400 and radius 66 becomes 264. A factor of 0 or less leaves the full map
                // alone.
                if (f > 0.0f) {
                    MP_BrushAddDisc(fullWidth, fullHeight, x / f, y / f, fullGhostMap, r / f, k);
                    if (panorama) {
                        MP_BrushAddDisc(fullWidth, fullHeight, x / f + float(fullWidth), y / f, fullGhostMap, r / f,
                                        k);
                        MP_BrushAddDisc(fullWidth, fullHeight, x / f - float(fullWidth), y / f, fullGhostMap, r / f,
                                        k);
                    }
                }
            }
        }
    }
    return stamped ? 1 : 0;
}
