/*
 * Builds the film strip in a 16-bit RGB working buffer and converts it to ARGB32 in one last step,
 * so the output stays untouched on the error returns. Each thumbnail is scaled from one frame, or
 * from two when cross-fading, copied to its place, and then partly covered by the sprocket bands.
 * The bands therefore have to be painted after the thumbnails.
 */
#include "engine/render/filmstrip.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"

#include <cstdlib>

namespace {

const uint16_t kStripGrey = 0x2E00;

// Scales the whole frame to tw x th.
void thumbnail(int W, int H, int tw, int th, const uint16_t* frame, uint16_t* dst)
{
    MP_MT_ResampleImage((float)tw, (float)th, (float)tw, (float)W, (float)H, 0.0f, 0.0f, (float)W, (float)H, frame,
                        dst);
}

}  // namespace

int MP_RenderFilmstrip(int W, int H, int SW, int SH, int F, const uint16_t* const* frames, uint32_t* out,
                       bool crossFade)
{
    if (!frames || !out)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0 || SW <= 0 || SH <= 0 || F <= 0)
        return MP_SUCCESS;
    for (int f = 0; f < F; ++f)
        if (!frames[f])
            return MP_ZEROPOINTER;
    // The thumbnail keeps the frame's proportions at full strip height: 1920 x 1080 at SH = 90
    // gives TW = 160. Very narrow frames still get one column, which also protects the division by
    // TW below.
    int TW = (int)((float)SH * (float)W / (float)H);
    TW = TW > 0 ? TW : 1;

    const size_t stripCount = (size_t)SW * (size_t)SH * 3;
    const size_t thumbCount = (size_t)TW * (size_t)SH * 3;
    uint16_t* strip = (uint16_t*)std::malloc(stripCount * sizeof(uint16_t));
    uint16_t* thumbA = (uint16_t*)std::malloc(thumbCount * sizeof(uint16_t));
    uint16_t* thumbB = (uint16_t*)std::malloc(thumbCount * sizeof(uint16_t));
    if (!strip || !thumbA || !thumbB) {
        std::free(strip);
        std::free(thumbA);
        std::free(thumbB);
        return MP_OUTOFMEMORY;
    }
    for (size_t i = 0; i < stripCount; ++i)
        strip[i] = kStripGrey;

    const int count = SW / TW > 1 ? SW / TW : 1;
    // The divisor stays at 1 for a single thumbnail, which then sits at the left edge. With SW =
    // 800 and TW = 160 there are five, starting at 0, 160, 320, 480 and 640.
    const float spacing = count - 1 > 1 ? (float)(count - 1) : 1.0f;
    for (int i = 0; i < count; ++i) {
        const int o = (int)((float)i / spacing * (float)(SW - TW));
        int A = 0;
        if (!crossFade) {
            int t = (int)((float)o * (float)F / (float)SW);
            t = t < F - 1 ? t : F - 1;
            thumbnail(W, H, TW, SH, frames[t], thumbA);
        } else {
            // Ten frames with o = 160 and SW = 800 give t = 1.8: frames 1 and 2 are mixed with A =
            // 204 of 256 for the later one. Near the end b is held at the last frame.
            const float t = (float)(F - 1 > 1 ? F - 1 : 1) * (float)o / (float)SW;
            const int a = (int)t < F - 1 ? (int)t : F - 1;
            const int b = (int)t + 1 < F - 1 ? (int)t + 1 : F - 1;
            A = (int)((t - (float)a) * 256.0f);
            thumbnail(W, H, TW, SH, frames[a], thumbA);
            thumbnail(W, H, TW, SH, frames[b], thumbB);
        }
        for (int y = 0; y < SH; ++y) {
            const uint16_t* ta = thumbA + (size_t)y * TW * 3;
            const uint16_t* tb = thumbB + (size_t)y * TW * 3;
            uint16_t* row = strip + (size_t)y * SW * 3;
            for (int x = 0; x < TW; ++x) {
                const int column = o + x;
                // A thumbnail wider than the strip is cut off at the right edge here.
                if (column < 0 || column >= SW)
                    continue;
                for (int c = 0; c < 3; ++c)
                    row[column * 3 + c] = crossFade
                                              ? (uint16_t)((A * tb[x * 3 + c] + (256 - A) * ta[x * 3 + c]) >> 8)
                                              : ta[x * 3 + c];
            }
        }
    }

    // Sprocket rows: grey, with the holes showing the picture in rows 3..5 from each edge.
    for (int k = 0; k < 7; ++k) {
        for (const int y : {k, SH - 1 - k}) {
            if (y < 0 || y >= SH)
                continue;
            const bool holes = k >= 3 && k <= 5;
            uint16_t* row = strip + (size_t)y * SW * 3;
            for (int j = 0; j < SW; ++j) {
                // Skipped pixels keep the thumbnail already in the strip, which is what makes the
                // holes look transparent.
                if (holes && j % 8 >= 2 && j % 8 <= 5)
                    continue;
                row[j * 3] = row[j * 3 + 1] = row[j * 3 + 2] = kStripGrey;
            }
        }
    }

    MP_MT_ConvertRGB48ToARGB32(SW, SH, strip, out);
    std::free(strip);
    std::free(thumbA);
    std::free(thumbB);
    return MP_SUCCESS;
}
