/*
 * These tests run MP_UI_CalcSPEffects on small generated pictures and compare the 16-bit result
 * with exact formulas, bounds or a reference run. SPScene owns the pixel buffers and keeps an
 * MP_SPParams record whose raw pointers refer to them; a test fills in effects, composites or
 * textures and then calls the engine with flags that choose the groups to run. The fixture starts
 * the engine before each test and releases it afterwards, so textures have to be installed inside
 * the test that uses them. Allocation hooks and captured debug output cover the refused-memory and
 * logging behaviour.
 */
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/latent/sp_effects.h"
#include "engine/latent/sp_params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Plane = std::vector<uint16_t>;

Plane randomPlane(size_t count, unsigned seed, int low = 0, int high = 65535)
{
    // The generator is seeded on each call, so equal arguments give equal planes within one build.
    // Scenes built twice can therefore be compared value by value.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(low, high);
    Plane p(count);
    for (auto& v : p)
        v = (uint16_t)d(rng);
    return p;
}

Plane spConstantPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Plane p((size_t)w * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// A picture, its base, a result buffer and the record pointing at them.
struct SPScene {
    // The record holds raw pointers into these vectors. Moving a scene keeps them valid because a
    // moved vector hands over its heap block, but a copied scene's params would still point into
    // the original's buffers.
    int w, h, mw, mh;
    Plane base, source, result;
    std::vector<Plane> masks;
    MP_SPParams params{};

    SPScene(int width, int height, int maskWidth, int maskHeight, unsigned seed = 1)
        : w(width), h(height), mw(maskWidth), mh(maskHeight)
    {
        base = randomPlane((size_t)w * h * 3, seed);
        source = randomPlane((size_t)w * h * 3, seed + 1);
        // The fill value 7 marks elements the engine did not write, which is how the brush and
        // failure tests recognise untouched pixels.
        result = Plane(source.size(), 7);
        // A brush position of -1, -1 makes the call work on the whole picture; tests that want a
        // brush square overwrite both coordinates and the size.
        params.iBrushPosX = -1;
        params.iBrushPosY = -1;
        params.uiWidth = (unsigned)w;
        params.uiHeight = (unsigned)h;
        params.pBaseImage = base.data();
        params.pSource = source.data();
        params.pResult = result.data();
        params.iMaskWidth = mw;
        params.iMaskHeight = mh;
        masks.reserve(64);
    }
    uint16_t* mask(Plane plane)
    {
        // The plane is moved in, so the returned pointer refers to heap storage owned by the scene
        // and stays usable until the scene is destroyed.
        masks.push_back(std::move(plane));
        return masks.back().data();
    }
    uint16_t* fullMask() { return mask(Plane((size_t)mw * mh, 65535)); }
    void effect(int index, uint16_t* m, float strength = 1.0f)
    {
        // Mask, active flag and strength are three separate conditions for a stage to run, and the
        // last test of this file sets them apart on purpose. An effect switched on here stays on
        // for later calls until its active flag is cleared.
        params.pEffectMask[index] = m;
        params.iEffectActive[index] = 1;
        params.fEffectStrength[index] = strength;
    }
};

class SPEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 3, 1920, 1080);
        MP_UI_SetDebugOutput(0);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test function at once, possibly with a hook still installed.
        // Removing it here keeps refused allocations from reaching the next test.
        MP_SetAllocationHook(nullptr);
        MP_Release();
    }
};

// Expected value of effect 10 in 14-bit fixed point: the distance from 32767 is scaled by 1 + w /
// 16384. At full mask and strength 1, w is 65535 * 16384 >> 16 = 16383, so c = 49151 gives (16384
// * 32767 >> 14) + 32767 = 65534. The shift rounds negative distances downwards, which an ordinary
// division would not do, and results outside 0..65535 are clamped.
int contrastOf(int c, int m, float strength)
{
    const int w = (int)(((int64_t)m * (int)(strength * 16384.0f)) >> 16);
    const int v = (((c - 32767) * (w + 16384)) >> 14) + 32767;
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

}  // namespace

TEST_F(SPEffects, BrushSquareChangesOnlyItsBlocksFollowingTheirMaskPixels)
{
    SPScene s(64, 64, 32, 32);
    const uint16_t* m = s.mask(randomPlane(32 * 32, 9));
    s.effect(10, s.masks.back().data(), 0.8f);
    s.params.iBrushPosX = 10;
    s.params.iBrushPosY = 10;
    s.params.fBrushSizeRel = 0.005f;  // half-side 3 mask pixels
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * 64 + x) * 3 + c;
                // The mask square is half-open, 10 - 3 = 7 up to but excluding 10 + 3 = 13. Each
                // mask pixel covers 2 x 2 picture pixels, so the written block runs from 14 to 25
                // on both axes. The weight is taken from mask pixel (x / 2, y / 2) without
                // interpolation, so neighbours in a block share it.
                const bool inside = y >= 14 && y <= 25 && x >= 14 && x <= 25;
                const int expected = inside ? contrastOf(s.source[i], m[(y / 2) * 32 + x / 2], 0.8f) : 7;
                ASSERT_EQ(s.result[i], expected) << y << "," << x;
            }

    // Null record or pictures: -2 and nothing written; flags 0 only copy.
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 1), MP_ZEROPOINTER);
    SPScene t(16, 8, 16, 8);
    t.effect(10, t.fullMask());
    t.params.pSource = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&t.params, 1), MP_ZEROPOINTER);
    EXPECT_EQ(t.result, Plane(t.result.size(), 7));
    t.params.pSource = t.source.data();
    // With no group selected the call still fills the result from the source, so the 7s disappear
    // although effect 10 is active.
    EXPECT_EQ(MP_UI_CalcSPEffects(&t.params, 0), MP_SUCCESS);
    EXPECT_EQ(t.result, t.source);
}

TEST_F(SPEffects, PixelRulesAtFullWeight)
{
    // The expected values are exact, rounding included. For effect 11 the full-mask weight 16383
    // leaves a factor of 1 / 16384: input 0 gives (-32767 >> 14) + 32767 = -2 + 32767 = 32765,
    // while 65535 gives 2 + 32767 = 32769.
    struct Case {
        int effect;
        uint16_t in[3];
        uint16_t out[3];
    } cases[] = {
        {11, {0, 65535, 32767}, {32765, 32769, 32767}},  // Contrast_Neg: arithmetic shifts
        {10, {49151, 16383, 32767}, {65534, 0, 32767}},  // Contrast doubles the distance and clamps
        {4, {30000, 60000, 0}, {30000, 30001, 29998}},  // less colour ends near the mean
        {3, {30000, 40000, 20000}, {30000, 59998, 0}},   // about 3c - 2 mean, clamped
    };
    for (const Case& k : cases) {
        SPScene s(4, 2, 4, 2);
        s.source = spConstantPicture(4, 2, k.in[0], k.in[1], k.in[2]);
        // Assigning a new plane to source replaces its heap block, so the pointer in the record
        // must be set again before the call. The same holds wherever a test swaps source or base.
        s.params.pSource = s.source.data();
        s.effect(k.effect, s.fullMask());
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s.result[3 + c], k.out[c]) << "effect " << k.effect << " channel " << c;
    }

    // EffectBlend with an empty mask turns the work area into the base picture.
    SPScene blend(12, 10, 6, 5);
    // An all-zero mask is not the same as a missing one: the stage runs, and zero weight here
    // selects the base rather than the source.
    blend.effect(14, blend.mask(Plane(30, 0)));
    ASSERT_EQ(MP_UI_CalcSPEffects(&blend.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    EXPECT_EQ(blend.result, blend.base);

    // Red eye pulls red to the mean of green and blue and keeps those.
    SPScene eye(3, 3, 3, 3);
    eye.source = spConstantPicture(3, 3, 60000, 10000, 10000);
    eye.params.pSource = eye.source.data();
    eye.effect(12, eye.fullMask());
    ASSERT_EQ(MP_UI_CalcSPEffects(&eye.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    // Elements 12 to 14 are the red, green and blue of pixel 4, the centre of the 3 x 3 picture.
    // Red may miss the mean of 10000 by up to 10, while the other two must be unchanged.
    EXPECT_LE(eye.result[12], 10010);
    EXPECT_EQ(eye.result[13], 10000);
    EXPECT_EQ(eye.result[14], 10000);

    // Brighten and darken move a mid grey the expected way.
    SPScene light(4, 4, 4, 4);
    light.source = spConstantPicture(4, 4, 20000, 20000, 20000);
    light.params.pSource = light.source.data();
    light.effect(2, light.fullMask());
    ASSERT_EQ(MP_UI_CalcSPEffects(&light.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    EXPECT_GT(light.result[0], 45000);
    // Effect 2 has to be switched off first, otherwise both stages would run and the darkening
    // could not be judged alone.
    light.params.iEffectActive[2] = 0;
    light.effect(1, light.fullMask());
    ASSERT_EQ(MP_UI_CalcSPEffects(&light.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    EXPECT_LT(light.result[0], 1000);
}

TEST_F(SPEffects, BlurStageMatchesTheWholePictureBlurAlsoInTheBrushSquare)
{
    SPScene s(60, 44, 30, 22);
    s.effect(7, s.fullMask(), 0.6f);
    Plane blurred(s.source.size());
    // The reference blurs the complete picture with 60 / 10 = 6 as its first argument, a tenth of
    // the picture width.
    ASSERT_EQ(MP_MT_BoxBlurRGB48(60 / 10, 2, 60, 44, s.source.data(), blurred.data(), 6, 6), MP_SUCCESS);
    // 0.6 becomes 9830 in 14-bit fixed point, and the full mask lowers it to 65535 * 9830 >> 16 =
    // 9829. Blurred and source weights, 9829 and 6555, add up to 16384, so the mix cannot leave
    // the 16-bit range.
    const int w = (int)(((int64_t)65535 * (int)(0.6f * 16384.0f)) >> 16);
    auto expected = [&](size_t i) { return (uint16_t)((w * blurred[i] + (16384 - w) * s.source[i]) >> 14); };

    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    for (size_t i = 0; i < s.result.size(); ++i)
        ASSERT_EQ(s.result[i], expected(i)) << i;

    std::fill(s.result.begin(), s.result.end(), 7);
    // The square is cut at the left and bottom edges of the 30 x 22 mask: 3 - 7 = -4 becomes 0 and
    // 19 + 7 = 26 becomes 22. Inside it the values must still equal the whole-picture blur, so the
    // stage has to take in source pixels beyond the square instead of treating its border as a
    // picture edge.
    s.params.iBrushPosX = 3;
    s.params.iBrushPosY = 19;
    s.params.fBrushSizeRel = 0.01f;  // mask square [0, 10) x [12, 22)
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 60; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * 60 + x) * 3 + c;
                const bool inside = y >= 24 && x < 20;
                ASSERT_EQ(s.result[i], inside ? expected(i) : 7) << y << "," << x;
            }
}

TEST_F(SPEffects, CompositeIdentityAndItsDebugLine)
{
    SPScene s(8, 6, 8, 6);
    s.source = spConstantPicture(8, 6, 12345, 12345, 12345);
    s.params.pSource = s.source.data();
    Plane grey = spConstantPicture(8, 6, 30000, 30000, 30000);
    s.params.pCompositeMask[0] = s.fullMask();
    s.params.pCompositeImage[0] = grey.data();
    s.params.iCompositeActive[0] = 1;
    s.params.fCompositeOpacity[0] = 1.0f;
    s.params.fCompositeScale[0] = 1.0f;
    s.params.fCompositeLuminance[0] = 1.0f;
    s.params.fCompositeContrast[0] = 0.5f;
    s.params.fCompositeSaturation[0] = 0.5f;
    s.params.fCompositeAspect[0] = 1.0f;
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_COMPOSITES), MP_SUCCESS);
    const std::string log = testing::internal::GetCapturedStdout();
    // The result is 29998 and not 30000 because full weight is 16383 of 16384 and the shift
    // truncates: (16383 * 30000 + 12345) >> 14 = 29998.
    EXPECT_EQ(s.result, Plane(s.result.size(), 29998));
    EXPECT_NE(log.find(" ms - Compositemask: 0 - Active: 1 - Scale:1.000000 - Scroll H:0.000000 V:0.000000 \r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" ms - MP_UI_CalcSPEffects Full (Active: 1) \r\n"), std::string::npos) << log;

    // Without tiling, a picture made smaller than the area leaves its surroundings.
    s.params.fCompositeScale[0] = 0.8f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_COMPOSITES), MP_SUCCESS);
    EXPECT_EQ(s.result[0], 12345);
    // This is row 3, column 4, near the centre and so still under the shrunken picture, while
    // element 0 above is a corner outside it. Tiling then fills that corner as well.
    EXPECT_EQ(s.result[(3 * 8 + 4) * 3], 29998);
    s.params.iCompositeTiling[0] = 1;
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_COMPOSITES), MP_SUCCESS);
    EXPECT_EQ(s.result[0], 29998);
}

namespace {

void installTexture(int slot, int w, int h, unsigned seed)
{
    // The block comes from malloc and is not freed here after its pointer has gone to
    // MP_SetTexture. The bytes depend only on the seed, so a texture can be rebuilt identically
    // after the engine is restarted.
    auto* data = (unsigned char*)std::malloc((size_t)w * h * 3);
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h * 3; ++i)
        data[i] = (unsigned char)(rng() & 0xFF);
    MP_SetTexture(slot, w, h, data, 3);
}

void setTexture(SPScene& s, int i, uint16_t* mask, int slot, int sampling)
{
    // The index i selects the entry in the record's texture arrays, whereas slot selects the
    // picture in the texture store. The remaining values are fixed, so callers differ only in
    // mask, store slot and sampling pattern.
    MP_SPParams& p = s.params;
    p.pTextureMask[i] = mask;
    p.iTextureActive[i] = 1;
    p.fTextureOpacity[i] = 0.9f;
    p.iTextureIndex[i] = slot;
    p.iTextureSampling[i] = sampling;
    p.fTextureScale[i] = 1.3f;
    p.fTextureScaleH[i] = 0.2f;
    p.fTextureScaleV[i] = -0.3f;
    p.fTextureOffsetH[i] = 0.1f;
    p.fTextureOffsetV[i] = 0.25f;
    p.fTextureLuminance[i] = 1.1f;
    p.fTextureContrast[i] = 0.3f;
    p.fTextureGammaR[i] = 0.4f;
    p.fTextureGammaG[i] = 0.5f;
    p.fTextureGammaB[i] = 0.6f;
    p.fTextureColorSource[i] = 0.5f;
    p.fTextureSpecularity[i] = 40.0f;
    p.fTextureImageStructure[i] = 0.7f;
    p.fTextureDistortH[i] = 0.2f;
    p.fTextureDistortV[i] = 0.1f;
}

}  // namespace

TEST_F(SPEffects, TexturesLightOnlyTheirMaskAndSkipBadSlots)
{
    installTexture(5, 24, 20, 3);
    SPScene s(40, 30, 20, 15);
    Plane half((size_t)20 * 15, 0);
    for (int y = 0; y < 15; ++y)
        for (int x = 10; x < 20; ++x)
            half[y * 20 + x] = 65535;
    setTexture(s, 0, s.mask(half), 5, 4);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_TEXTURES), MP_SUCCESS);
    int changed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * 40 + x) * 3 + c;
                if (x < 20)
                    ASSERT_EQ(s.result[i], s.source[i]);
                else
                    changed += s.result[i] != s.source[i];
            }
    // The masked half holds 20 * 30 * 3 = 1800 channel values, and more than 900 must differ.
    // Equality by chance is thereby allowed for single values.
    EXPECT_GT(changed, 20 * 30 * 3 / 2);

    // A sampling pattern outside 0..4 is the single sample of pattern 0.
    const Plane patternZero = [&] {
        s.params.iTextureSampling[0] = 0;
        // EXPECT is used because ASSERT contains a plain return, which does not compile in a
        // lambda that returns a plane.
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_TEXTURES), MP_SUCCESS);
        return s.result;
    }();
    s.params.iTextureSampling[0] = 7;
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_TEXTURES), MP_SUCCESS);
    EXPECT_EQ(s.result, patternZero);

    // Slots outside the store and empty slots change nothing.
    for (int slot : {1280, -1, 6}) {
        s.params.iTextureIndex[0] = slot;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_TEXTURES), MP_SUCCESS);
        EXPECT_EQ(s.result, s.source) << slot;
    }
}

namespace {

// The hooks receive nothing but the requested size, so the tests pass their limits through these
// globals and must set them before installing the hook.
uint64_t g_spRefusedFrom = 0;
uint64_t g_spAllowedSizes[3];

bool spRefuseLarge(uint64_t size) { return size < g_spRefusedFrom; }
bool spAllowOnlyWorkBuffers(uint64_t size)
{
    return size == g_spAllowedSizes[0] || size == g_spAllowedSizes[1] || size == g_spAllowedSizes[2];
}

}  // namespace

TEST_F(SPEffects, RefusedMemory)
{
    SPScene s(50, 40, 25, 20);
    s.effect(7, s.fullMask());
    s.effect(10, s.fullMask());

    // One picture takes 50 * 40 * 6 = 12000 bytes, and the hook refuses requests of that size or
    // more. The untouched 7s show that the call gives up before writing anything, even the plain
    // copy.
    g_spRefusedFrom = 50 * 40 * 6;
    MP_SetAllocationHook(spRefuseLarge);
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_OUTOFMEMORY);
    EXPECT_EQ(s.result, Plane(s.result.size(), 7));

    // Only the Blur stage's own blur is refused: that stage alone is skipped.
    g_spAllowedSizes[0] = 50 * 4;
    g_spAllowedSizes[1] = 40 * 4;
    g_spAllowedSizes[2] = 50 * 40 * 6;
    MP_SetAllocationHook(spAllowOnlyWorkBuffers);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    MP_SetAllocationHook(nullptr);
    for (size_t i = 0; i < s.result.size(); ++i)
        ASSERT_EQ(s.result[i], contrastOf(s.source[i], 65535, 1.0f)) << i;
}

namespace {

// Every effect, two composites and two textures over random masks.
SPScene everything(bool inPlace)
{
    SPScene s(46, 38, 23, 19, 5);
    // Each stage gets its own mask seed and strength, for example 0.35 for effect 0 and 0.75 for
    // effect 10, so the stages do not share a weight pattern.
    for (int i = 0; i < MP_SP_EFFECTS; ++i)
        s.effect(i, s.mask(randomPlane(23 * 19, 100 + i)), 0.35f + 0.04f * i);
    for (int i = 0; i < 2; ++i) {
        MP_SPParams& p = s.params;
        p.pCompositeMask[i] = s.mask(randomPlane(23 * 19, 200 + i));
        // The composite pictures are allocated at mask size, 23 x 19 pixels with three channels;
        // the 30 x 20 set below is separate from that. Entry 0 runs without tiling and automatic
        // aspect, entry 1 with both.
        p.pCompositeImage[i] = s.mask(randomPlane(23 * 19 * 3, 300 + i));
        p.iCompositeActive[i] = 1;
        p.fCompositeOpacity[i] = 0.7f;
        p.fCompositeScale[i] = 0.9f + 0.3f * i;
        p.fCompositeScrollH[i] = 0.2f;
        p.fCompositeScrollV[i] = -0.1f;
        p.iCompositeTiling[i] = i;
        p.fCompositeLuminance[i] = 0.7f + 0.6f * i;
        p.fCompositeContrast[i] = 0.3f + 0.5f * i;
        p.fCompositeSaturation[i] = 0.8f - 0.5f * i;
        p.iCompositeAutoAspect[i] = i;
        p.fCompositeAspect[i] = 1.4f;
        p.iCompositeImageWidth[i] = 30;
        p.iCompositeImageHeight[i] = 20;
    }
    setTexture(s, 0, s.mask(randomPlane(23 * 19, 400)), 5, 4);
    setTexture(s, 3, s.mask(randomPlane(23 * 19, 401)), 6, 2);
    // Outside a brush square both forms keep the painted-on picture.
    s.result = s.source;
    // For the in-place form both pointers refer to result, so the source vector keeps the original
    // pixels and can still be used for comparison.
    if (inPlace)
        s.params.pSource = s.params.pResult = s.result.data();
    return s;
}

}  // namespace

TEST_F(SPEffects, EverythingOnIsIndependentOfThreadsAndInPlaceUse)
{
    Plane reference;
    for (int threads : {1, 3, 8}) {
        for (bool inPlace : {false, true}) {
            // The fixture has already started the engine with three threads, so it is released
            // before each restart. Both textures are installed again because the new engine needs
            // them.
            MP_Release();
            MP_Init("", threads, 1920, 1080);
            installTexture(5, 24, 20, 3);
            installTexture(6, 17, 13, 4);
            Plane results;
            for (int brush : {0, 1}) {
                // The scene is rebuilt for each run, since an in-place run overwrites its own
                // input.
                SPScene s = everything(inPlace);
                s.params.iBrushPosX = brush ? 20 : -1;
                s.params.iBrushPosY = brush ? 2 : -1;
                s.params.fBrushSizeRel = 0.009f;
                ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, 1 | 4 | 8), MP_SUCCESS);
                // Whole-picture and brush results are joined, 46 * 38 * 3 = 5244 values each. The
                // first combination, one thread with separate buffers, becomes the reference for
                // the other five.
                results.insert(results.end(), s.result.begin(), s.result.end());
            }
            if (reference.empty())
                reference = results;
            else
                ASSERT_EQ(results, reference) << threads << " threads, in place " << inPlace;
        }
    }
    // The painting did something, in the brush square too.
    const Plane source = everything(false).source;
    EXPECT_NE(Plane(reference.begin(), reference.begin() + source.size()), source);
    EXPECT_NE(Plane(reference.begin() + source.size(), reference.end()), source);
}

namespace {

// Mid grey with a brighter square; pixel (row, column) of a 3-channel picture.
Plane squarePicture(int w, int h, int x0, int x1, uint16_t inside, uint16_t outside)
{
    // The range [x0, x1) serves for rows as well as columns, so x1 must not exceed either w or h.
    Plane p((size_t)w * h * 3, outside);
    for (int y = x0; y < x1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = inside;
    return p;
}

}  // namespace

TEST_F(SPEffects, LocalEffectsMoveEdgesTheirWay)
{
    // +1: the square's rim gets brighter and its surroundings darker; -1 the reverse.
    const struct {
        int effect;
        int direction;
    } cases[] = {{8, 1}, {9, -1}, {13, -1}, {6, 1}};
    for (const auto& k : cases) {
        SPScene s(40, 40, 40, 40);
        s.source = squarePicture(40, 40, 12, 28, 40000, 20000);
        s.params.pSource = s.source.data();
        s.effect(k.effect, s.fullMask());
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
        // Column 12 is the first one inside the square and column 11 the last one outside, both in
        // row 20, well away from the corners. Multiplying by the direction lets one pair of checks
        // serve sharpening and softening effects.
        const int rim = s.result[((size_t)20 * 40 + 12) * 3] - 40000;
        const int around = s.result[((size_t)20 * 40 + 11) * 3] - 20000;
        EXPECT_GT(rim * k.direction, 0) << "effect " << k.effect;
        EXPECT_LT(around * k.direction, 0) << "effect " << k.effect;
    }

    // ColorShift takes the base picture's colour and keeps the brightness.
    SPScene shift(6, 6, 6, 6);
    shift.source = spConstantPicture(6, 6, 30000, 30000, 30000);
    shift.base = spConstantPicture(6, 6, 40000, 10000, 10000);
    shift.params.pSource = shift.source.data();
    shift.params.pBaseImage = shift.base.data();
    shift.effect(5, shift.fullMask());
    ASSERT_EQ(MP_UI_CalcSPEffects(&shift.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    EXPECT_GT(shift.result[0], 50000);
    EXPECT_LT(shift.result[1], 20000);
    // The base has a mean of 20000, and scaling it by 1.5 to the source's mean gives 60000, 15000,
    // 15000. The sum stays at 90000, with 300 allowed for rounding.
    EXPECT_NEAR(shift.result[0] + shift.result[1] + shift.result[2], 90000, 300);

    // OriginalBlend at full weight paints the base picture back.
    SPScene original(10, 8, 5, 4);
    original.effect(0, original.fullMask());
    ASSERT_EQ(MP_UI_CalcSPEffects(&original.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    for (size_t i = 0; i < original.result.size(); ++i)
        ASSERT_NEAR(original.result[i], original.base[i], 4) << i;
}

TEST_F(SPEffects, StagesWithoutStrengthOrMaskNeitherRunNorLog)
{
    SPScene s(8, 8, 8, 8);
    // Three ways of being active without effect: a mask with zero strength, strength without a
    // mask, and neither. The summary line counts active flags, hence 3, and the result is still
    // filled with a copy of the source.
    s.effect(10, s.fullMask(), 0.0f);
    s.effect(11, nullptr, 1.0f);
    s.params.iEffectActive[2] = 1;  // counted, though it has no mask
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, MP_SP_CALC_EFFECTS), MP_SUCCESS);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.result, s.source);
    EXPECT_EQ(log.find("MP_CalcSPEffects_"), std::string::npos) << log;
    EXPECT_NE(log.find(" ms - MP_UI_CalcSPEffects Full (Active: 3) \r\n"), std::string::npos) << log;
}
