/*
 * Checks that the row worker, which handles pixels in runs, gives the same 16-bit image as a plain
 * loop over the single-pixel functions. A parameter block is prepared into a tail, and the worker
 * then takes the tail, a row and an effect callback. For each pixel the order is effect, method
 * with opacity, geometry weight, store. The block must be prepared before the reference loop too,
 * because that loop reads set opacities from it. Pixels of weight 0 skip the effect but still pass
 * through the float conversion.
 */
#include "engine/engine_init.h"
#include "engine/filters/masked_worker.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int W = 70;  // more than one run of pixels, the last one short
constexpr int H = 5;
constexpr int kLayerRow = 2;

// An effect that leaves [0, 1] in places, so the clamp matters.
float3 effectOf(int x, float3 o)
{
    // Red runs from 1.3 down to -0.4 and blue reaches 1.2. Green depends on the column, so a
    // callback given a wrong x changes the image.
    return float3{1.3f - o.x * 1.7f, o.y * o.y + 0.01f * (float)x, o.z + 0.2f};
}

std::vector<uint16_t> testImage()
{
    std::vector<uint16_t> image(W * H * 3);
    // The fixed seed gives the same image in every run; the unsigned arithmetic wraps by
    // definition.
    uint32_t seed = 12345;
    for (uint16_t& v : image) {
        seed = seed * 1103515245u + 12345u;
        v = (uint16_t)(seed >> 16);
    }
    image[0] = 0;
    image[1] = 65535;
    image[2] = 32768;
    return image;
}

// A channel as the float the workers compute with: c x the single-precision
// value nearest 1/65535 (not c / 65535).
float channelOf(uint16_t c)
{
    return (float)c * 0.000015259022f;
}

uint16_t storedOf(float v)
{
    // Truncates after limiting, so 0.5 is stored as 32767, not 32768.
    return (uint16_t)(int)(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}

// The sequence pixel by pixel from the single-pixel functions.
std::vector<uint16_t> reference(const std::vector<uint16_t>& src, const MP_Params& params, int method, float opacity)
{
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const uint16_t* s = &src[(y * W + x) * 3];
            uint16_t* d = &out[(y * W + x) * 3];
            // The sets live in row 3, one after the blend row. Without sets the weight is 1 and no
            // opacity is asked for.
            const float w = params.geometry_needed ? MP_calcGeometryMethodOpacity(x, y, W, H, 3, &params) : 1.0f;
            const float3 o{channelOf(s[0]), channelOf(s[1]), channelOf(s[2])};
            if (w <= 0.0f) {
                d[0] = storedOf(o.x);
                d[1] = storedOf(o.y);
                d[2] = storedOf(o.z);
                continue;
            }
            float3 b = effectOf(x, o);
            MP_calcLayerMethodOpacity(o, b, method, opacity);
            // At weight 1 the effect stands as it is, so the mix is left out.
            if (w < 1.0f)
                MP_calcGeometryMethodBlend(o, b, w);
            d[0] = storedOf(b.x);
            d[1] = storedOf(b.y);
            d[2] = storedOf(b.z);
        }
    }
    return out;
}

// Source and target may be the same buffer; rows follow each other without padding, W * 3 values
// apart.
void runMasked(const MP_MaskedTail& tail, const uint16_t* src, uint16_t* dst)
{
    for (int y = 0; y < H; ++y)
        MP_MaskedRow(tail, y, 0, W, src + y * W * 3, 3, dst + y * W * 3, 3, effectOf);
}

class MaskedWorker : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 4, 1920, 1080); }
    void TearDown() override { MP_Release(); }

    // A block with blend row 2 and, when asked, an additive and a subtractive set in row 3.
    std::unique_ptr<MP_Params> block(int method, float percent, bool sets)
    {
        auto p = std::make_unique<MP_Params>();
        memset(p.get(), 0, sizeof(MP_Params));
        p->width = W;
        p->height = H;
        p->p[kLayerRow][0] = (float)method;
        // Stored in percent: 60 here is the opacity 0.6 given to the single-pixel functions.
        p->p[kLayerRow][1] = percent;
        if (sets) {
            const float add[8] = {1.0f, 0.3f, 0.6f, 0.3f, 0.5f, 1.0f, 0.4f, 0.5f};
            const float sub[8] = {2.0f, 0.1f, 0.3f, 0.5f, 0.9f, 0.7f, 0.45f, 0.4f};
            memcpy(&p->p[kLayerRow + 1][0], add, sizeof add);
            // Index 8 starts the second slot. The two sets overlap, so weights from subtraction
            // occur as well as plain falloff.
            memcpy(&p->p[kLayerRow + 1][8], sub, sizeof sub);
        }
        return p;
    }
};

}  // namespace

TEST_F(MaskedWorker, RunsMatchTheSequencePixelByPixel)
{
    const std::vector<uint16_t> src = testImage();
    for (bool sets : {false, true}) {
        for (int method : {0, 3, 12, 21, 30, 37, 46, 48}) {
            for (float percent : {100.0f, 60.0f}) {
                SCOPED_TRACE(::testing::Message() << "sets " << sets << " method " << method << " opacity " << percent);
                auto params = block(method, percent, sets);
                MP_MaskedTail tail;
                ASSERT_EQ(MP_PrepareMaskedTail(&tail, params.get(), W, H, kLayerRow), MP_SUCCESS);
                EXPECT_EQ(tail.geometryNeeded, sets ? 2 : 0);
                // Method 48 returns the effect just like 0, yet it needs the worker because the
                // test is on the number being above 0.
                EXPECT_EQ(MP_NeedsMaskedWorker(tail), sets || method > 0 || percent < 100.0f);
                const std::vector<uint16_t> want = reference(src, *params, method, percent * 0.01f);

                // The fill value 1 makes pixels the worker leaves out differ from the expected
                // image almost everywhere.
                std::vector<uint16_t> dst(src.size(), 1);
                runMasked(tail, src.data(), dst.data());
                EXPECT_EQ(dst, want);

                // In place, a run has to read its source pixels before its results overwrite them.
                std::vector<uint16_t> inPlace = src;
                runMasked(tail, inPlace.data(), inPlace.data());
                EXPECT_EQ(inPlace, want);
            }
        }
    }
}

TEST_F(MaskedWorker, PixelsOutsideTheSetsComeBackThroughTheFloatRoundTripAndAreNotComputed)
{
    std::vector<uint16_t> src = testImage();
    auto params = block(0, 100.0f, true);
    MP_MaskedTail tail;
    ASSERT_EQ(MP_PrepareMaskedTail(&tail, params.get(), W, H, kLayerRow), MP_SUCCESS);
    // Outside the sets: red 257 (the first value the round trip lowers, to
    // 256), green 65535 and blue 0 (kept).
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (MP_calcGeometryMethodOpacity(x, y, W, H, 3, params.get()) <= 0.0f) {
                uint16_t* s = &src[(y * W + x) * 3];
                s[0] = 257;
                s[1] = 65535;
                s[2] = 0;
            }
    std::vector<uint16_t> dst(src.size(), 1);
    int evaluated = 0;
    int outside = 0;
    for (int y = 0; y < H; ++y) {
        // Counts the calls, so the test sees which pixels were computed and not just what was
        // stored.
        MP_MaskedRow(tail, y, 0, W, &src[y * W * 3], 3, &dst[y * W * 3], 3, [&](int x, float3 o) {
            ++evaluated;
            return effectOf(x, o);
        });
        for (int x = 0; x < W; ++x) {
            if (MP_calcGeometryMethodOpacity(x, y, W, H, 3, params.get()) > 0.0f)
                continue;
            ++outside;
            const uint16_t* d = &dst[(y * W + x) * 3];
            EXPECT_EQ(d[0], 256) << x << "," << y;
            EXPECT_EQ(d[1], 65535) << x << "," << y;
            EXPECT_EQ(d[2], 0) << x << "," << y;
        }
    }
    // Without a pixel outside the sets, the checks in the loop would never have run.
    EXPECT_GT(outside, 0);
    // The two groups must make up all 350 pixels; an effect computed for an outside pixel would
    // push the sum higher.
    EXPECT_EQ(evaluated + outside, W * H);
}
