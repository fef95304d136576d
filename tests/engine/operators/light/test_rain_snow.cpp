/*
 * Checks MP_calcPixelRain and MP_calcPixelSnow. Rain is tested by its properties: full
 * transparency, the brightness limit of the streaks, and refused buffers. Snow is also compared
 * byte for byte with referenceSnow, which repeats the random draws from a fixed seed and adds each
 * flake from tiles of texture 32. The allocation tests compute the exact byte size of a buffer, so
 * their formulas must follow the operators' own counts or the refusal would not strike.
 */
#include "sky_fixture.h"

namespace {

using RainTest = SkyTest;

const int kRainSnowW = 64, kRainSnowH = 48;

TEST_F(RainTest, FullTransparencyReturnsTheInput)
{
    const Image picture = skyImage(kRainSnowW, kRainSnowH);
    auto params = rainParams();
    params->p[3][0] = 1.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelRain", kRainSnowW, kRainSnowH, picture, *params), picture);
    EXPECT_EQ(runSucceeding("MP_calcPixelRain", kRainSnowW, kRainSnowH, picture, *params, true), picture);
}

TEST_F(RainTest, StreaksLightenTowardGrey)
{
    const Image black = flatImage(kRainSnowW, kRainSnowH, 0);
    const Image out = runSucceeding("MP_calcPixelRain", kRainSnowW, kRainSnowH, black, *rainParams());
    // More than a tenth of the picture, 307 of 3072 pixels, must have changed, so an empty run
    // cannot pass.
    EXPECT_GT(changedPixels(out, black), kRainSnowW * kRainSnowH / 10);
    for (uint16_t v : out)
        ASSERT_LT(v, 52428);
}

// Every buffer is had before anything is drawn.
TEST_F(RainTest, RefusedBuffersReturnMinusOneWithNothingDrawn)
{
    const Image picture = skyImage(kRainSnowW, kRainSnowH);
    auto masked = rainParams();
    masked->p[4][1] = 99.0f;
    // Width plus height is 112, so this comes to about 112 * 50 * 0.505 = 2828 streaks, at 16
    // bytes each in the case below.
    const int streaks = (int)((float)(kRainSnowW + kRainSnowH) * 50.0f * (0.5f * 0.99f + 0.01f));
    auto plain = rainParams();
    // The pairs hold plain pointers; masked and plain own the blocks and outlive the loop.
    const std::pair<uint64_t, const MP_Params*> cases[] = {{(uint64_t)streaks * 16, plain.get()},
                                                           {(uint64_t)kRainSnowW * kRainSnowH * 6, masked.get()}};
    for (auto [size, block] : cases) {
        AllocationRefusal refusal(size);
        int result = 0;
        Image sourceAfter;
        const Image out = runOperator("MP_calcPixelRain", kRainSnowW, kRainSnowH, picture, *block, false, &result, &sourceAfter);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << size;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << size;
        EXPECT_EQ(sourceAfter, picture) << size;
    }
}

using SnowTest = SkyTest;

TEST_F(SnowTest, FlakesNeverLowerAChannel)
{
    const Image picture = skyImage(kRainSnowW, kRainSnowH);
    for (bool inPlace : {false, true}) {
        const Image out = runSucceeding("MP_calcPixelSnow", kRainSnowW, kRainSnowH, picture, *snowParams(), inPlace);
        EXPECT_GT(changedPixels(out, picture), kRainSnowW * kRainSnowH / 10);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_GE(out[i], picture[i]) << i;
    }
}

TEST_F(SnowTest, MissingOrSmallTextureDrawsNoFlakes)
{
    const Image picture = skyImage(kRainSnowW, kRainSnowH);
    MP_FreeTexture(32);
    EXPECT_EQ(runSucceeding("MP_calcPixelSnow", kRainSnowW, kRainSnowH, picture, *snowParams()), picture);
    // One column too narrow, then one row too low: the tiles reach column 512 + 63 = 575 and row
    // 64 * 9 + 63 = 639, so 576 by 640 is the smallest usable size.
    setSnowTexture(575, 640);
    EXPECT_EQ(runSucceeding("MP_calcPixelSnow", kRainSnowW, kRainSnowH, picture, *snowParams()), picture);
    setSnowTexture(576, 639);
    EXPECT_EQ(runSucceeding("MP_calcPixelSnow", kRainSnowW, kRainSnowH, picture, *snowParams()), picture);
}

TEST_F(SnowTest, RefusedFlakeTableReturnsMinusOneWithNothingDrawn)
{
    const Image picture = skyImage(kRainSnowW, kRainSnowH);
    // 0.01 * 40000 gives 400 flakes for each of ten layers, and at 48 bytes a flake the table
    // takes 192000 bytes.
    const int n = (int)((0.0f * 0.99f + 0.01f) * 40000.0f * 1.0f);
    AllocationRefusal refusal((uint64_t)n * 10 * 48);
    for (bool inPlace : {false, true}) {
        int result = 0;
        Image sourceAfter;
        const Image out = runOperator("MP_calcPixelSnow", kRainSnowW, kRainSnowH, picture, *snowParams(), inPlace, &result, &sourceAfter);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        // In place the destination is the source itself, so it must still hold the picture instead
        // of the fill pattern.
        EXPECT_EQ(out, inPlace ? picture : Image(picture.size(), 0x5A5A));
        EXPECT_EQ(sourceAfter, picture);
    }
}

// A flake near the bottom edge continues at the top rows.
TEST_F(SnowTest, FlakesWrapOverTheEdges)
{
    const int w = 40, h = 20;
    const Image black = flatImage(w, h, 0);
    const Image out = runSucceeding("MP_calcPixelSnow", w, h, black, *snowParams());
    int top = 0, bottom = 0;
    for (int x = 0; x < w; ++x) {
        top += pixelAt(out, w, x, 0)[0] > 0;
        bottom += pixelAt(out, w, x, h - 1)[0] > 0;
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
}

}  // namespace

namespace {

// The flakes written out the plain way: twelve draws a
// flake, then every flake's window added, wrapped once at each edge.
Image referenceSnow(const Image& picture, int w, int h, const MP_Params& params)
{
    Image out = picture;
    const float ps = params.previewscalingfactor;
    const int n = (int)((params.p[0][0] * 0.99f + 0.01f) * 40000.0f * ps);
    const float z = params.p[1][0] * 0.99f + 0.01f;
    const float e = params.p[2][0] * 5.065918e-6f;
    // Texture 32 must be loaded with at least 576 by 640 pixels before this function is called.
    const auto* tex = static_cast<const uint16_t*>(MP_GetTextureData(32));
    const int tw = MP_GetTextureWidth(32);
    auto green = [&](int row, int column) { return (int)tex[((size_t)row * tw + column) * 3 + 1]; };
    // The seed and the order of the draws, layer by layer and flake by flake, must match the
    // operator's, or every later flake would shift.
    MP_SetRandomSeed(0x12345678);
    for (int L = 0; L < 10; ++L)
        for (int f = 0; f < n; ++f) {
            int r[12];
            for (int& v : r)
                v = MP_Random();
            // Picks the tile row, where a higher s means a smaller flake. With L = 8, ps = 1, z =
            // 0.5 and a draw of 16384, 2 is taken off and s is 7.
            const int s = std::max(0, 9 - (int)((float)r[0] * ((float)L * ps) / 32768.0f * z));
            // Eight flake tiles stand side by side in columns 0 to 511; ten mask tiles stand below
            // one another from column 512.
            const int c[3] = {r[1] & 7, r[2] & 7, r[3] & 7}, m[3] = {r[4] % 10, r[5] % 10, r[6] % 10};
            // Weights are fixed point with 14 fractional bits: a draw of 32767 at p[2][0] = 1
            // gives 2719, about 0.166.
            const int wk[3] = {(int)((float)r[7] * e * 16384.0f), (int)((float)r[8] * e * 16384.0f),
                               (int)((float)r[9] * e * 16384.0f)};
            const int x = (int)((float)r[10] * ((float)w / 32768.0f)), y = (int)((float)r[11] * ((float)h / 32768.0f));
            // Trims the border of the 64-pixel tile: s = 9 leaves offsets 27 to 36, s = 1 leaves 3
            // to 60.
            const int crop = std::min(31, 3 * s);
            for (int j = crop; j <= 63 - crop; ++j) {
                // Wraps once and drops the rest: with h = 20 and y = 15, j = 10 lands on row 5,
                // but j = 30 gives 25 and is skipped.
                int Y = y + j;
                Y = Y >= h ? Y - h : Y;
                if (Y >= h)
                    continue;
                for (int i = crop; i <= 63 - crop; ++i) {
                    int X = x + i;
                    X = X >= w ? X - w : X;
                    if (X >= w)
                        continue;
                    int sum = 0;
                    // Halving both samples keeps their product below 2^30, within int; two full
                    // 16-bit values could overflow it.
                    for (int k = 0; k < 3; ++k)
                        sum += (wk[k] * (((green(64 * m[k] + j, 512 + i) >> 1) * (green(64 * s + j, 64 * c[k] + i) >> 1)) >>
                                         14)) >>
                               14;
                    // All three channels get the same sum, so the flakes add neutral light, held
                    // at 65535.
                    uint16_t* p = &out[((size_t)Y * w + X) * 3];
                    for (int ch = 0; ch < 3; ++ch)
                        p[ch] = (uint16_t)std::min(65535, p[ch] + sum);
                }
            }
        }
    return out;
}

TEST_F(SnowTest, SameBytesAsThePlainFormulas)
{
    // The second size is smaller than a 64-pixel tile, so it also covers pixels still outside
    // after one wrap.
    for (auto [w, h] : {std::pair{70, 50}, std::pair{40, 20}}) {
        const Image picture = skyImage(w, h);
        auto params = snowParams();
        params->previewscalingfactor = 0.5f;
        // The reference leaves the random generator far from its seed, so the run below matches
        // only if the operator sets the seed itself.
        const Image expected = referenceSnow(picture, w, h, *params);
        EXPECT_EQ(runSucceeding("MP_calcPixelSnow", w, h, picture, *params), expected) << w << " x " << h;
    }
}

}  // namespace
