// Colour harmonics: the texture slot it follows, the table it builds from a
// texture, what an orange texture does to grey, and the cases that must
// leave the picture alone.

#include "engine/operators/colour/colour_harmonic.h"
#include "engine/scratch_buffer.h"
#include "engine/texture_store.h"
#include "tests/engine/operators/effect_test_support.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kName = "MP_calcPixelColorHarmonic";
constexpr int kSide = 50;

// A 50 x 50 texture of one colour in the slot.
void putFlatTexture(int slot, uint16_t r, uint16_t g, uint16_t b)
{
    MP_SetTextureRequested(slot, 1);
    MP_AllocTexture(slot, kSide, kSide, 6, 1);
    auto* data = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int i = 0; i < kSide * kSide; ++i) {
        data[3 * i] = r;
        data[3 * i + 1] = g;
        data[3 * i + 2] = b;
    }
}

// A texture of oranges: warm hues of varying light and saturation.
void putOrangeTexture(int slot)
{
    putFlatTexture(slot, 0, 0, 0);
    auto* data = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint16_t* p = data + 3 * (y * kSide + x);
            p[0] = (uint16_t)(40000 + x * 500);
            p[1] = (uint16_t)(18000 + y * 300);
            p[2] = (uint16_t)(2000 + x * 40);
        }
}

// Strength 1, neutral brightness, contrast and saturation, no protection.
MP_Params harmonicBlock(float choice)
{
    // Row 0 is the texture choice, row 1 the strength, rows 2 to 4 are neutral at 0.5, rows 5 and
    // 6 switch protection off at 1, and row 7 is the blend row with full opacity.
    MP_Params block = *blankParams();
    block.p[0][0] = choice;
    block.p[1][0] = 1.0f;
    block.p[2][0] = 0.5f;
    block.p[3][0] = 0.5f;
    block.p[4][0] = 0.5f;
    block.p[5][0] = 1.0f;
    block.p[6][0] = 1.0f;
    block.p[7][1] = 100.0f;
    return block;
}

// Grey from black to white along x.
Image harmonicGreyRamp(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] = (uint16_t)(x * 65535 / (width - 1));
    return image;
}

class ColorHarmonicTest : public EffectEngineTest {};

}  // namespace

// The slot is 950 plus the whole part of choice * 29: 0.5 gives 14.5 and so slot 964, and 1 gives
// 979.
TEST_F(ColorHarmonicTest, TheTextureChoiceReadsSlots950To979)
{
    const Image ramp = harmonicGreyRamp(64, 4);
    for (const auto& [choice, slot] : {std::pair{0.0f, 950}, {0.5f, 964}, {1.0f, 979}}) {
        // Only the neighbour holds a texture: nothing to follow.
        const int neighbour = slot == 979 ? 978 : slot + 1;
        putOrangeTexture(neighbour);
        EXPECT_EQ(runSucceeding(kName, 64, 4, ramp, harmonicBlock(choice)), ramp) << choice;
        putOrangeTexture(slot);
        EXPECT_NE(runSucceeding(kName, 64, 4, ramp, harmonicBlock(choice)), ramp) << choice;
        // Both slots are emptied again, so the next choice starts without textures.
        MP_FreeTexture(slot);
        MP_FreeTexture(neighbour);
    }
}

TEST_F(ColorHarmonicTest, AOneColourTextureGivesEqualQuantilesForEveryLevel)
{
    const uint16_t colour[3] = {40000, 20000, 10000};
    std::vector<uint16_t> texture((size_t)kSide * kSide * 3);
    for (size_t i = 0; i < texture.size(); ++i)
        texture[i] = colour[i % 3];
    constexpr int N = 17;
    // Prefilled with -1, so an entry that was never written cannot pass for a result.
    std::vector<float> table((size_t)N * N * N * 3, -1.0f);
    ASSERT_EQ(MP_calcColorLUTFromTexture(texture.data(), kSide, kSide, table.data(), N, 0), MP_SUCCESS);
    // Every quantile is the colour's own value, so the grid enters only
    // through its 60 % share.
    for (int k = 0; k < N; ++k)
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                const int index[3] = {i, j, k};
                // Red's index runs fastest, then green's, then blue's, with three floats per
                // entry.
                const float* entry = &table[3 * ((size_t)i + N * j + N * N * k)];
                for (int c = 0; c < 3; ++c) {
                    const float q = (float)colour[c] / 65536.0f;
                    // The exponent is above 1 for quantiles below one half and under 1 for those
                    // above. Red has q = 0.6104 and e = 0.8786, so its entry at index 0 is 0.2441
                    // to that power, about 0.290. The comparison is exact, so the order of the
                    // float operations matters.
                    const float e = (0.5f - q) * 1.1f + 1.0f;
                    EXPECT_EQ(entry[c], powf(q * 0.4f + (float)index[c] / (N - 1) * 0.6f, e))
                        << i << " " << j << " " << k << " channel " << c;
                }
            }
}

TEST_F(ColorHarmonicTest, AnOrangeTextureAtFullStrengthWarmsAGreyRamp)
{
    putOrangeTexture(950);
    const Image ramp = harmonicGreyRamp(256, 2);
    const Image out = runSucceeding(kName, 256, 2, ramp, harmonicBlock(0.0f));
    // Samples the middle tones, greys from 16448 to 49344, and leaves out the dark and bright
    // ends. The ramp starts with red equal to blue, so any difference comes from the texture.
    for (int x = 64; x <= 192; x += 16) {
        const uint16_t* p = pixelAt(out, 256, x, 1);
        EXPECT_GT((int)p[0] - (int)p[2], 2000) << "x " << x << ": " << p[0] << " " << p[1] << " " << p[2];
    }
}

TEST_F(ColorHarmonicTest, AnEmptySlotLeavesThePictureBitIdentical)
{
    const Image picture = codedImage(40, 30);
    // Starts at a value that is not the expected one, so success must really have been reported.
    // The choice 0.3 points to slot 958, which nothing here fills.
    int result = -9;
    Image sourceAfter;
    EXPECT_EQ(runOperator(kName, 40, 30, picture, harmonicBlock(0.3f), false, &result, &sourceAfter), picture);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(runOperator(kName, 40, 30, picture, harmonicBlock(0.3f), true, &result), picture);
    EXPECT_EQ(result, MP_SUCCESS);
}

namespace {
// The hook returns true to let a request through. It turns down one size, three channels of 65536
// 32-bit counters or 786432 bytes.
bool refuseHistograms(uint64_t size) { return size != 3ull * 65536 * sizeof(int32_t); }
}  // namespace

TEST_F(ColorHarmonicTest, HistogramsThatCannotBeHadLeaveTheDestinationUnwritten)
{
    putOrangeTexture(950);
    // Installed after the texture is in place, so the refusal meets the operator's own requests,
    // and removed straight after the run.
    MP_SetAllocationHook(refuseHistograms);
    const Image picture = codedImage(40, 30);
    int result = 0;
    const Image out = runOperator(kName, 40, 30, picture, harmonicBlock(0.0f), false, &result);
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // 0x5A5A is the fill of a separate destination before the run, so its survival shows that no
    // pixel was written.
    EXPECT_EQ(out, Image(picture.size(), 0x5A5A));
}

TEST(ColorHarmonicThreads, SameBytesOnEveryThreadCountPlainAndMasked)
{
    const Image picture = codedImage(96, 70);
    MP_Params plain = harmonicBlock(0.0f);
    // Strength and contrast leave their plain settings and both protections work, so these stages
    // are part of the comparison too.
    plain.p[1][0] = 0.7f;
    plain.p[3][0] = 0.6f;
    plain.p[5][0] = 0.2f;  // sky and skin protection on
    plain.p[6][0] = 0.1f;
    // The texture is handed over as a callback, so that the helper can place it itself for its
    // runs.
    expectSameOnEveryThreadCountInPlaceOrNot(kName, 96, 70, picture, plain, [] { putOrangeTexture(950); });
    MP_Params masked = plain;
    // Row 7 is the blend row set by harmonicBlock; the rest of the block stays the same, so the
    // second comparison adds just the masked blend.
    setBlend(masked, 7, Blend::MethodAndSet, 3.0f);
    expectSameOnEveryThreadCountInPlaceOrNot(kName, 96, 70, picture, masked, [] { putOrangeTexture(950); });
}
