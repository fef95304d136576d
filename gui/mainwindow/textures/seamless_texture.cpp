// Edge matching of user textures: the picture shifted, blended with its
// mirror or its half-shifted self, or its seams repaired by stencils.

#include "gui/mainwindow/textures/seamless_texture.h"

#include "engine/alignment/stencil_copy.h"
#include "engine/alignment/stencil_match.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/pixel_math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// With 14 bits the largest weighted sum, 65535 * 16384, stays below 2^31, so seamlessMix can work
// in plain int.
constexpr int kSeamlessShift = 14;
constexpr int kSeamlessOne = 1 << kSeamlessShift;

// The own share of a position along an axis in 14-bit fixed point: 0.5 at
// the border, 1 at the centre.
int seamlessMirrorWeight(int p)
{
    // The root makes the own share climb fast near the border: p = 0 gives 0.5 (8192), p = 128
    // already 0.75 (12288). The 512 is written out and has to match kSeamlessHalf.
    const float w = p < kSeamlessHalf ? 0.5f + 0.5f * std::sqrt(float(p) / 512.0f)
                                      : 0.5f + 0.5f * std::sqrt(1.0f - float(p - kSeamlessHalf) / 512.0f);
    return int(w * float(kSeamlessOne));
}

// The two weights add up to kSeamlessOne, so equal samples come out unchanged; other results are
// rounded down.
inline uint16_t seamlessMix(int weight, uint16_t own, uint16_t other)
{
    return uint16_t((weight * int(own) + (kSeamlessOne - weight) * int(other)) >> kSeamlessShift);
}

// One stencil of the given place found and copied within the picture.
void seamlessSingleRepair(uint16_t* b, float t)
{
    // The stencil sits in the middle of the picture, so the caller first shifts the spot to be
    // repaired there.
    const float x = 0.5f;
    const float y = 0.5f;
    float sourceX = -1.0f;
    float sourceY = -1.0f;
    MP_SetStencilQuality(100);
    MP_StencilFindBestMatch(1.0f, 1, 0, &x, &y, &t, kSeamlessSide, kSeamlessSide, b, &sourceX, &sourceY);
    MP_CopyStencils(1, &x, &y, &t, &sourceX, &sourceY, kSeamlessSide, kSeamlessSide, b, b);
}

}  // namespace

// The buffers must not overlap, since rows are written before others are read. Moving by half a
// side means that a second call with the same flags undoes the first, which SeamlessStencilRepair
// uses to shift back.
void SeamlessShiftHalf(const uint16_t* source, uint16_t* destination, bool shiftX, bool shiftY)
{
    const int dx = shiftX ? kSeamlessHalf : 0;
    const int dy = shiftY ? kSeamlessHalf : 0;
    for (int y = 0; y < kSeamlessSide; ++y) {
        const uint16_t* from = source + size_t((y + dy) % kSeamlessSide) * kSeamlessSide * 3;
        uint16_t* to = destination + size_t(y) * kSeamlessSide * 3;
        // The row rotated left by dx pixels.
        std::memcpy(to, from + size_t(dx) * 3, size_t(kSeamlessSide - dx) * 6);
        std::memcpy(to + size_t(kSeamlessSide - dx) * 3, from, size_t(dx) * 6);
    }
}

// Blends left with right from a into b, then top with bottom from b back into a, so the result is
// in a and b is scratch. Two buffers are needed because each pixel also reads its mirror partner,
// which an in-place pass would already have changed. Near a border both sides weigh about half, so
// opposite borders become nearly equal.
void SeamlessMirrorBlend(uint16_t* a, uint16_t* b)
{
    int weights[kSeamlessSide];
    for (int p = 0; p < kSeamlessSide; ++p)
        weights[p] = seamlessMirrorWeight(p);
    for (int y = 0; y < kSeamlessSide; ++y) {
        const uint16_t* row = a + size_t(y) * kSeamlessSide * 3;
        uint16_t* out = b + size_t(y) * kSeamlessSide * 3;
        for (int x = 0; x < kSeamlessSide; ++x)
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = seamlessMix(weights[x], row[3 * x + c], row[3 * (kSeamlessSide - 1 - x) + c]);
    }
    for (int y = 0; y < kSeamlessSide; ++y) {
        const uint16_t* own = b + size_t(y) * kSeamlessSide * 3;
        const uint16_t* mirrored = b + size_t(kSeamlessSide - 1 - y) * kSeamlessSide * 3;
        uint16_t* out = a + size_t(y) * kSeamlessSide * 3;
        for (int i = 0; i < kSeamlessSide * 3; ++i)
            out[i] = seamlessMix(weights[y], own[i], mirrored[i]);
    }
}

void SeamlessRadialBlend(uint16_t* a, uint16_t* b)
{
    const float halfPi = float(M_PI / 2.0);
    const float pi = float(M_PI);
    const float quarterPi = float(M_PI / 4.0);
    // The shifted copy is continuous across its borders but carries the old seams along its centre
    // lines, so it should show near the borders and not in the middle.
    SeamlessShiftHalf(a, b, true, true);
    for (int y = 0; y < kSeamlessSide; ++y) {
        const int dy = kSeamlessHalf - y;
        for (int x = 0; x < kSeamlessSide; ++x) {
            const int dx = kSeamlessHalf - x;
            const float r = std::sqrt(float(dx * dx + dy * dy)) / 512.0f;
            float angle = std::atan2(float(std::abs(dy)) / 512.0f, float(dx) / 512.0f);
            // Folds the angle into 0 to pi/2, so that all four quadrants are weighted alike.
            if (angle > halfPi)
                angle = pi - angle;
            const float base = r < 0.5f ? 1.0f : (r <= 1.0f ? 2.0f * (1.0f - r) : 0.0f);
            // Runs from 0.15 along the axes to 1.5 on the diagonals. At r = 0.75 the base is 0.5,
            // giving an own share of about 0.90 on an axis and 0.35 on a diagonal; this hides the
            // copy's seams on the centre lines. Being above zero, it also turns a base of 0 into a
            // share of 0.
            const float exponent = 1.5f - 1.35f * std::fabs(quarterPi - angle) / quarterPi;
            const int d = int(std::pow(base, exponent) * float(kSeamlessOne));
            uint16_t* own = a + (size_t(y) * kSeamlessSide + x) * 3;
            const uint16_t* shifted = b + (size_t(y) * kSeamlessSide + x) * 3;
            for (int c = 0; c < 3; ++c)
                own[c] = seamlessMix(d, own[c], shifted[c]);
        }
    }
}

SSeamlessStencils SeamlessStencilLayout(float t)
{
    SSeamlessStencils list;
    // For t = 0.1 this is int(7.5) = 7 places per line, 14 stencils in all. A t above 0.375 gives
    // fewer than 2 and an empty list, which also keeps n - 1 below from being zero.
    const int n = std::min(100, int((1.5f / t) * 0.5f));
    if (n < 2)
        return list;
    const float half = float(n) / 2.0f;
    for (int k = 0; k < n; ++k) {
        const float s = (k % 2 == 1) ? 1.0f : -1.0f;
        // The sideways offset alternates in sign for the zig-zag, is zero at k = 0 and largest
        // around the middle.
        const float v = 0.15f * t * (1.0f - std::fabs(half - float(k)) / half) * s;
        // Spreads the places evenly from 0.8 t to 1 - 0.8 t, so 0.08 to 0.92 for t = 0.1.
        const float u = (1.0f - 1.6f * t) * float(k) / float(n - 1) + 0.8f * t;
        list.x.push_back(0.5f + v);
        list.y.push_back(u);
        list.x.push_back(u);
        list.y.push_back(0.5f - v);
        list.radius.push_back(t);
        list.radius.push_back(t);
    }
    list.sourceX.assign(list.x.size(), -1.0f);
    list.sourceY.assign(list.x.size(), -1.0f);
    return list;
}

// Repairs the picture in a, with b as the working copy. Shifting by half brings the border seams
// onto the centre lines, where the stencils lie.
void SeamlessStencilRepair(uint16_t* a, uint16_t* b, float t, const std::function<void(float)>& report)
{
    report(0.5f);
    SeamlessShiftHalf(a, b, true, true);
    SSeamlessStencils list = SeamlessStencilLayout(t);
    const int count = list.Count();
    for (int k = 0; k < count; ++k) {
        MP_SetStencilQuality(100);
        // All matches are searched before the single copy below. A failed search puts its source
        // back to -1, the value the layout starts with.
        if (MP_StencilFindBestMatch(1.0f, count, k, list.x.data(), list.y.data(), list.radius.data(), kSeamlessSide,
                                    kSeamlessSide, b, &list.sourceX[k], &list.sourceY[k]) != 0) {
            list.sourceX[k] = -1.0f;
            list.sourceY[k] = -1.0f;
        }
        report(0.5f + float(k + 1) * 0.28f / float(count));
    }
    MP_CopyStencils(count, list.x.data(), list.y.data(), list.radius.data(), list.sourceX.data(), list.sourceY.data(),
                    kSeamlessSide, kSeamlessSide, b, b);
    SeamlessShiftHalf(b, a, true, true);

    // Where the seams along the borders meet the centre lines, which the
    // zig-zag leaves out.
    SeamlessShiftHalf(a, b, false, true);
    // Shifted in y alone, the middle of b is where the top and bottom seam meets the vertical
    // centre line; the x shift below does the same for the left and right seam.
    seamlessSingleRepair(b, t);
    report(0.79f);
    SeamlessShiftHalf(b, a, false, true);
    SeamlessShiftHalf(a, b, true, false);
    seamlessSingleRepair(b, t);
    SeamlessShiftHalf(b, a, true, false);
    report(0.8f);
}
