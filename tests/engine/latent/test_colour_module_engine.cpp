/*
 * Runs the colour module's layers over small made-up pictures and holds the result against a
 * second route to the same values: worked weights, the direct weight of a cube cell, a selection's
 * mask, other thread counts, or the reference form of the fast rows. A picture of three 16-bit
 * channels per pixel goes in through MP_CMParams, and MP_UI_CalcCMEffects applies the active
 * layers. The selection weights lie in a table the engine holds and MP_CM_GetRGBTable hands out,
 * so it is read or copied before another selection is built.
 */
#include "engine/engine_init.h"
#include "engine/latent/colour_module.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

class ColourModuleEngine : public ::testing::Test {
protected:
    // The thread test releases this engine and starts others with its own counts; TearDown then
    // releases the last of them.
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

// Hue across, saturation down, value stepping in bands of rows; the last
// row holds black, greys and white.
std::vector<uint16_t> huePicture(int w, int h)
{
    std::vector<uint16_t> p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float r = 0.0f, g = 0.0f, b = 0.0f;
            const float hue = (float)x / (float)w;
            // Row 0 of every eight is grey (0/7) and row 7 fully saturated (7/7). The value goes
            // through 0.25, 0.5, 0.75 and 1 in bands of eight rows, so row 9 has saturation 1/7
            // and value 0.5.
            const float sat = (float)(y % 8) / 7.0f;
            const float val = 0.25f + 0.75f * (float)(y / 8 % 4) / 3.0f;
            MP_HSVtoRGB(hue, sat, val, &r, &g, &b);
            // Overwrites whatever the band gave. Dividing by w - 1 lets the ramp reach exactly 1
            // at the right end, and needs a width of at least 2.
            if (y == h - 1)
                r = g = b = (float)x / (float)(w - 1);
            uint16_t* q = p.data() + ((size_t)y * w + x) * 3;
            // The cast cuts the fraction off: 1.0 becomes 65535 and 0.5 becomes 32767.
            q[0] = (uint16_t)(r * 65535.0f);
            q[1] = (uint16_t)(g * 65535.0f);
            q[2] = (uint16_t)(b * 65535.0f);
        }
    }
    return p;
}

// A layer whose hMin is above its hMax selects through red: 0.9 to 0.1 covers 0.9 up to 1 and 0 up
// to 0.1. The target colour, the picture size and the buffers are left to the caller.
MP_CMParams oneLayer(float hMin, float hMax, float sMin, float sMax, float threshold, float softness)
{
    MP_CMParams params;
    params.mode = eRESULT;
    // Clearing keeps the mode set just before, which the null pointer test checks, and leaves the
    // layers inactive, so only layer 0 takes part.
    MP_CM_ClearParams(&params);
    params.active[0] = 1;
    params.m_fSrcHueMin[0] = hMin;
    params.m_fSrcHueMax[0] = hMax;
    params.m_fSrcSatMin[0] = sMin;
    params.m_fSrcSatMax[0] = sMax;
    params.m_fSrcVal[0] = threshold;
    params.m_fSrcSoftness[0] = softness;
    // 0.5 is the neutral setting of both contrasts; a test that wants them to act overrides it.
    params.m_fDstSatContrast[0] = 0.5f;
    params.m_fDstValContrast[0] = 0.5f;
    return params;
}

// Each channel keeps its top seven bits, so 512 neighbouring levels share a cell. White gives (127
// << 14) + (127 << 7) + 127 = 2097151, the last of the 128 x 128 x 128 entries.
int cubeIndex(const uint16_t* p) { return ((p[0] >> 9) << 14) + ((p[1] >> 9) << 7) + (p[2] >> 9); }

}  // namespace

TEST_F(ColourModuleEngine, NullPointersAndTheCopyWithoutActiveLayers)
{
    const int w = 13, h = 9;
    const auto src = huePicture(w, h);
    // The 7 makes a write by a refused call visible.
    std::vector<uint16_t> dst(src.size(), 7);
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), -2);

    MP_CMParams params;
    params.mode = eRESULT;
    MP_CM_ClearParams(&params);
    EXPECT_EQ(params.mode, eRESULT);
    params.width = w;
    params.height = h;
    params.destination = dst.data();
    // Only the source is missing here; the next refusal has the source and lacks the destination.
    EXPECT_EQ(MP_UI_CalcCMEffects(&params), -2);
    EXPECT_EQ(dst[0], 7);
    params.source = const_cast<uint16_t*>(src.data());
    params.destination = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&params), -2);

    params.destination = dst.data();
    // No layer is active, so the picture must come through bit for bit. The comparison counts
    // bytes, two for each channel.
    ASSERT_EQ(MP_UI_CalcCMEffects(&params), 0);
    EXPECT_EQ(std::memcmp(dst.data(), src.data(), src.size() * 2), 0);

    std::vector<uint16_t> same = src;
    params.source = params.destination = same.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&params), 0);
    EXPECT_EQ(same, src);

    // The first mask call lacks the picture and the second lacks the mask; both refuse with the
    // same code as the transform.
    std::vector<uint16_t> mask(w * h);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 0.1f, 0, 1, 0, 0, 0, nullptr, mask.data(), w, h), -2);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), nullptr, w, h), -2);
}

TEST_F(ColourModuleEngine, SelectionWeightCases)
{
    // The colours are chosen so that one condition decides. (1, 0.9, 0.8) has hue 0.083, inside
    // 0.05 to 0.15, but saturation 0.2, below 0.5. (1, 0, 0.05) has hue 0.992, which is inside 0.9
    // to 0.1 only when the range runs through red.
    struct Case {
        const char* what;
        float r, g, b;
        float hMin, hMax, sMin, sMax, threshold, softness;
        int inverted;
        float expected;
    };
    // Hue 0.1 is (1, 0.6, 0); hue 0.3 is (0.2, 1, 0).
    const Case cases[] = {
        {"hard core", 1.0f, 0.6f, 0.0f, 0.05f, 0.15f, 0.5f, 1.0f, 0.0f, 0.0f, 0, 1.0f},
        {"hard outside hue", 0.2f, 1.0f, 0.0f, 0.05f, 0.15f, 0.5f, 1.0f, 0.0f, 0.0f, 0, 0.0f},
        {"hard outside saturation", 1.0f, 0.9f, 0.8f, 0.05f, 0.15f, 0.5f, 1.0f, 0.0f, 0.0f, 0, 0.0f},
        {"core through red", 1.0f, 0.0f, 0.05f, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.5f, 0, 1.0f},
        {"black under threshold 0.5", 0.0f, 0.0f, 0.0f, 0.95f, 0.05f, 0.0f, 1.0f, 0.5f, 0.5f, 0, 0.0f},
        {"half value at threshold 1", 0.5f, 0.0f, 0.0f, 0.9f, 0.1f, 0.5f, 1.0f, 1.0f, 0.5f, 0, 1.0f - 0.0625f},
        {"inverted outside soft box", 0.2f, 1.0f, 0.0f, 0.05f, 0.15f, 0.5f, 1.0f, 0.0f, 0.5f, 1, 1.0f},
        {"inverted core", 1.0f, 0.6f, 0.0f, 0.05f, 0.15f, 0.5f, 1.0f, 0.0f, 0.5f, 1, 0.0f},
        // Saturation 0.45 lies 0.05 deep in the soft border of 0.25: ramp 0.8, weight 0.64.
        {"saturation ramp", 1.0f, 0.835f, 0.55f, 0.05f, 0.15f, 0.5f, 1.0f, 0.0f, 0.5f, 0, 0.64f},
    };
    for (const Case& c : cases) {
        const float w = MP_CM_CalcSelectionWeight(c.r, c.g, c.b, c.hMin, c.hMax, c.sMin, c.sMax, c.threshold,
                                                  c.softness, c.inverted, 0);
        // The tolerance takes up float rounding but not another ramp: an unsquared 0.8 in the last
        // case would miss 0.64 by far.
        EXPECT_NEAR(w, c.expected, 2e-3f) << c.what;
    }
}

// The cube table built for the picture agrees with the direct weight of each
// cell's colour, through red and with a soft border.
TEST_F(ColourModuleEngine, TableAgreesWithTheDirectWeight)
{
    const struct {
        float hMin, hMax, sMin, sMax, threshold, softness;
        int inverted;
    } selections[] = {{0.9f, 0.1f, 0.3f, 0.9f, 0.4f, 0.5f, 0}, {0.4f, 0.6f, 0.1f, 0.5f, 0.0f, 0.8f, 1}};
    for (const auto& s : selections) {
        // Both builds take the threshold and must get the same one, since the direct weight below
        // is worked out with a single value.
        MP_CM_CreateValueTable(s.threshold);
        MP_CM_CreateRGBTable(s.hMin, s.hMax, s.sMin, s.sMax, s.threshold, s.softness, s.inverted);
        const uint16_t* table = MP_CM_GetRGBTable();
        int worst = 0;
        // Steps of 3, 5 and 7 visit 43 x 26 x 19 = 21242 cells instead of two million. Cell index
        // n stands for the channel value n / 127, so index 0 is exactly 0 and index 127 would be
        // exactly 1.
        for (int r = 0; r < 128; r += 3) {
            for (int g = 0; g < 128; g += 5) {
                for (int b = 0; b < 128; b += 7) {
                    const float w = MP_CM_CalcSelectionWeight(r / 127.0f, g / 127.0f, b / 127.0f, s.hMin, s.hMax,
                                                              s.sMin, s.sMax, s.threshold, s.softness, s.inverted, 0);
                    const int d = std::abs((int)table[(r << 14) + (g << 7) + b] - (int)(w * 65535.0f));
                    worst = d > worst ? d : worst;
                }
            }
        }
        // 200 of 65535 is about 0.3 per cent of the full weight.
        EXPECT_LE(worst, 200);
    }
}

TEST_F(ColourModuleEngine, NeutralLayerKeepsTheColours)
{
    const int w = 96, h = 33;
    const auto src = huePicture(w, h);
    std::vector<uint16_t> dst(src.size());
    // Target = centres of the ranges and the threshold, neutral contrasts.
    MP_CMParams params = oneLayer(0.9f, 0.1f, 0.3f, 0.9f, 0.4f, 0.5f);
    // The middle of 0.9 to 0.1 is taken through red and is 0.0; the plain mean of the two ends,
    // 0.5, would be the opposite hue and move every selected colour.
    params.m_fDstHue[0] = 0.0f;
    params.m_fDstSat[0] = 0.6f;
    params.m_fDstVal[0] = 0.4f;
    params.width = w;
    params.height = h;
    params.source = const_cast<uint16_t*>(src.data());
    params.destination = dst.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&params), 0);
    // Only one layer was active, so the table left by the call holds that layer's weights.
    const uint16_t* table = MP_CM_GetRGBTable();
    int selected = 0, worst = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        if (table[cubeIndex(&src[i])] > 0)
            ++selected;
        for (int k = 0; k < 3; ++k)
            worst = std::max(worst, std::abs((int)dst[i + k] - (int)src[i + k]));
    }
    // An empty selection would also leave the picture as it was, so the small difference counts
    // only when enough pixels were selected.
    EXPECT_GT(selected, 100);
    EXPECT_LE(worst, 2);
}

// The mask holds exactly the weight the layer transform used: unselected
// pixels keep their colour, fully selected ones take the moved colour.
TEST_F(ColourModuleEngine, SelectionMaskIsTheTransformWeight)
{
    const int w = 64, h = 32;
    const auto src = huePicture(w, h);
    std::vector<uint16_t> dst(src.size());
    MP_CMParams params = oneLayer(0.25f, 0.45f, 0.2f, 0.8f, 0.3f, 0.6f);
    params.m_fDstHue[0] = 0.85f;
    params.m_fDstSat[0] = 0.9f;
    params.m_fDstVal[0] = 0.3f;
    params.width = w;
    params.height = h;
    params.source = const_cast<uint16_t*>(src.data());
    params.destination = dst.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&params), 0);
    // Copied before the mask is made, so that the comparison keeps the transform's weights
    // whatever the mask call does to the engine's table.
    const std::vector<uint16_t> used(MP_CM_GetRGBTable(), MP_CM_GetRGBTable() + 128 * 128 * 128);

    // Starting at 1 shows that unselected pixels are really written as 0 and not just left alone.
    std::vector<uint16_t> mask(w * h, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.25f, 0.45f, 0.2f, 0.8f, 0.3f, 0.6f, 0, src.data(), mask.data(), w,
                                                h),
              0);
    int full = 0, none = 0;
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* p = &src[(size_t)i * 3];
        // A pixel takes the weight of its cube cell as it stands, without blending between cells,
        // so the two must be equal and not merely close.
        ASSERT_EQ(mask[i], used[cubeIndex(p)]) << i;
        const bool same = std::memcmp(p, &dst[(size_t)i * 3], 6) == 0;
        // Only the two ends say for certain whether the colour moved; a weight in between is
        // checked against the table alone.
        if (mask[i] == 0) {
            EXPECT_TRUE(same) << i;
            ++none;
        } else if (mask[i] == 65535) {
            EXPECT_FALSE(same) << i;
            ++full;
        }
    }
    // Both kinds of pixel must occur, or the checks in the loop would hold without having tested
    // anything.
    EXPECT_GT(full, 10);
    EXPECT_GT(none, 10);
}

TEST_F(ColourModuleEngine, ThreadCountsAndInPlaceGiveTheSameBits)
{
    const int w = 37, h = 23;
    const auto src = huePicture(w, h);
    // The thread count is given to MP_Init, so each run starts the engine anew. The cancel request
    // is set after that start and withdrawn before the return, so that no later run inherits it.
    auto run = [&](int threads, bool inPlace, int cancel = 0) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        MP_UI_SetCancelRequest(cancel);
        std::vector<uint16_t> out(src.size());
        // A fresh copy for each run: working in place overwrites it, while src must stay whole for
        // the next run.
        std::vector<uint16_t> in = src;
        MP_CMParams params = oneLayer(0.9f, 0.1f, 0.2f, 1.0f, 0.3f, 0.5f);
        params.m_fDstHue[0] = 0.6f;
        params.m_fDstSat[0] = 0.5f;
        params.m_fDstVal[0] = 0.6f;
        params.m_fDstSatContrast[0] = 0.2f;
        params.m_fDstValContrast[0] = 0.8f;
        // Two more layers: the second sees the first one's colours.
        for (int i = 1; i < 3; ++i) {
            // Layers 1 and 2 select the same range, but i - 1 leaves the first plain and inverts
            // the second; their target hues are 0.2 and 0.4.
            params.active[i] = 1;
            params.m_fSrcHueMin[i] = 0.5f;
            params.m_fSrcHueMax[i] = 0.7f;
            params.m_fSrcSatMin[i] = 0.1f;
            params.m_fSrcSatMax[i] = 0.9f;
            params.m_fSrcSoftness[i] = 0.3f;
            params.m_bInverted[i] = i - 1;
            params.m_fDstHue[i] = 0.2f * i;
            params.m_fDstSat[i] = 0.7f;
            params.m_fDstVal[i] = 0.5f;
            params.m_fDstSatContrast[i] = 0.7f;
            params.m_fDstValContrast[i] = 0.3f;
        }
        params.width = w;
        params.height = h;
        params.source = in.data();
        params.destination = inPlace ? in.data() : out.data();
        EXPECT_EQ(MP_UI_CalcCMEffects(&params), 0);
        MP_UI_SetCancelRequest(0);
        return inPlace ? in : out;
    };
    // One thread with separate buffers sets the reference, and it must differ from the source, or
    // equal results would mean little. The 23 rows divide evenly by neither 3 nor 8.
    const auto reference = run(1, false);
    EXPECT_NE(reference, src);
    EXPECT_EQ(run(3, false), reference);
    EXPECT_EQ(run(8, false), reference);
    EXPECT_EQ(run(8, true), reference);
    EXPECT_EQ(run(1, true), reference);

    // A cancel request never leaves a layer half applied.
    EXPECT_EQ(run(3, false, 1), reference);
}

TEST_F(ColourModuleEngine, PickabilityMask)
{
    // Black, mid grey, a saturated red, a pale red.
    const uint16_t src[] = {0, 0, 0, 32768, 32768, 32768, 65535, 0, 0, 65535, 52428, 52428};
    uint16_t mask[4];
    // The mask marks what cannot be picked: 65535 outside the ranges, 0 inside. Grey and pale red
    // both have hue 0, but grey has saturation 0 and pale red 0.2, so only grey falls below 0.1.
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, src, mask, 4, 1), 0);
    EXPECT_EQ(mask[0], 65535);
    EXPECT_EQ(mask[1], 65535);
    EXPECT_EQ(mask[2], 0);
    EXPECT_EQ(mask[3], 0);
    // With the lower limits at 0, black and grey lie inside the ranges too and their marks go.
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.0f, 1.0f, 0.0f, 1.0f, src, mask, 4, 1), 0);
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[1], 0);
}

namespace {

// Random colours with the awkward ones mixed in: black, white, greys, pure
// and near-pure hues, channels one apart.
std::vector<uint16_t> awkwardColours(int pixels, unsigned seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same picture on each
    // platform.
    std::mt19937 random(seed);
    // Pairs such as 511 and 512 or 65023 and 65024 lie on either side of a cube cell's border:
    // shifted right by nine they give 0 and 1, 126 and 127.
    const uint16_t special[] = {0, 1, 2, 255, 256, 511, 512, 32767, 32768, 65023, 65024, 65534, 65535};
    std::vector<uint16_t> p((size_t)pixels * 3);
    for (int i = 0; i < pixels; ++i) {
        uint16_t* q = &p[(size_t)i * 3];
        const unsigned kind = random() % 4;
        for (int c = 0; c < 3; ++c)
            q[c] = kind == 0 ? special[random() % std::size(special)] : (uint16_t)(random() & 0xFFFF);
        // Kind 1 becomes a grey. Kind 2 sets one channel to red with its lowest bit flipped, which
        // is one away from red, or changes red itself. Kind 3 stays random.
        if (kind == 1)
            q[1] = q[2] = q[0];
        else if (kind == 2)
            q[random() % 3] = (uint16_t)(q[0] ^ 1);
    }
    return p;
}

}  // namespace

// The eight-pixel rows give the reference form's bits, for layers that
// select little or everything (inverted), with moves up to their extremes.
TEST_F(ColourModuleEngine, FastRowsGiveTheReferenceBits)
{
    // A width of 61 is seven groups of eight and five pixels over, so the end of a row is tested
    // as well.
    const int w = 61, h = 37;
    const std::vector<uint16_t> src = awkwardColours(w * h, 77);
    struct Layer {
        float hMin, hMax, sMin, sMax, threshold, softness;
        int inverted;
        float dstHue, dstSat, dstVal, satContrast, valContrast;
    };
    // The second layer is hard and inverted, so it takes everything outside its hue band. The last
    // goes beyond 0 to 1 with its target saturation, value and contrasts, where both forms must
    // limit their results alike.
    const Layer layers[] = {
        {0.9f, 0.1f, 0.2f, 1.0f, 0.3f, 0.5f, 0, 0.6f, 0.5f, 0.6f, 0.2f, 0.8f},
        {0.3f, 0.45f, 0.0f, 1.0f, 0.0f, 0.0f, 1, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 1.0f, 1, 0.99f, 1.0f, 0.0f, 0.0f, 1.0f},
        {0.5f, 0.7f, 0.1f, 0.9f, 0.2f, 0.3f, 0, 0.2f, 0.7f, 0.5f, 0.7f, 0.3f},
        {0.2f, 0.6f, 0.0f, 1.0f, 0.0f, 0.8f, 1, 1.0f, -0.4f, 1.5f, 3.0f, 2.0f},
    };
    for (const Layer& l : layers) {
        std::vector<uint16_t> tables[2];
        // Pass 0 is the reference form and pass 1 the fast one; the index doubles as the place of
        // the result.
        for (int fast = 0; fast < 2; ++fast) {
            MP_SetOperatorFastPath(fast == 1);
            MP_CM_CreateValueTable(l.threshold);
            MP_CM_CreateRGBTable(l.hMin, l.hMax, l.sMin, l.sMax, l.threshold, l.softness, l.inverted);
            // The table has to be copied out, since the second pass builds its own through the
            // same call.
            tables[fast].assign(MP_CM_GetRGBTable(), MP_CM_GetRGBTable() + 128 * 128 * 128);
        }
        EXPECT_EQ(tables[1], tables[0]) << l.hMin << " .. " << l.hMax;
    }
    for (bool inPlace : {false, true}) {
        std::vector<uint16_t> results[2];
        for (int fast = 0; fast < 2; ++fast) {
            MP_SetOperatorFastPath(fast == 1);
            // Each pass needs the untouched source again, because the run in place writes over its
            // input.
            std::vector<uint16_t> in = src, out(src.size(), 7);
            MP_CMParams params;
            params.mode = eRESULT;
            MP_CM_ClearParams(&params);
            for (size_t i = 0; i < std::size(layers); ++i) {
                const Layer& l = layers[i];
                params.active[i] = 1;
                params.m_fSrcHueMin[i] = l.hMin;
                params.m_fSrcHueMax[i] = l.hMax;
                params.m_fSrcSatMin[i] = l.sMin;
                params.m_fSrcSatMax[i] = l.sMax;
                params.m_fSrcVal[i] = l.threshold;
                params.m_fSrcSoftness[i] = l.softness;
                params.m_bInverted[i] = l.inverted;
                params.m_fDstHue[i] = l.dstHue;
                params.m_fDstSat[i] = l.dstSat;
                params.m_fDstVal[i] = l.dstVal;
                params.m_fDstSatContrast[i] = l.satContrast;
                params.m_fDstValContrast[i] = l.valContrast;
            }
            params.width = w;
            params.height = h;
            params.source = in.data();
            params.destination = inPlace ? in.data() : out.data();
            EXPECT_EQ(MP_UI_CalcCMEffects(&params), 0);
            results[fast] = inPlace ? in : out;
        }
        // Leaves the fast path on for what runs next, whichever form the loop ended with.
        MP_SetOperatorFastPath(true);
        EXPECT_NE(results[0], src);
        EXPECT_EQ(results[1], results[0]) << (inPlace ? "in place" : "two buffers");
    }
}
