/*
 * Runs the mask curve blend worker over small images and checks the mix of the original pixel with
 * a grey target. The target is the curve value looked up by the guide, multiplied by the factor;
 * the weight is a 14-bit fraction in which 16384 means full. The fixture supplies zeroed
 * parameters and an identity curve, so expected values follow directly from guide and factor. The
 * geometry test fills a parameter set and has to prepare it before blending.
 */
#include "tests/engine/statistics/statistics_fixtures.h"

#include "engine/filters/geometry_sets.h"
#include "engine/filters/mask_curve_blend.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

#include <cstring>
#include <memory>

using namespace stats_test;

namespace {

// Parameters and curve are set up again before each test, because the geometry test writes to
// params and the curve table is global to the engine. Zeroed parameters leave geometry_needed at
// 0, and the blend then covers the whole image.
class MaskCurveBlend : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        for (int i = 0; i < 65536; ++i)
            MP_SharedFloatTable2[i] = (float)i * (1.0f / 65535.0f);  // identity curve
    }

    void blend(std::vector<uint16_t>& image, int w, int h, const std::vector<uint16_t>& guide,
               const std::vector<uint16_t>& factor, int weight)
    {
        // The job holds raw pointers into the vectors, and job and templ are locals, so the bands
        // must be finished before this function returns. The final 9 has to match the parameter
        // index that the geometry test fills and prepares.
        MP_MaskCurveBlendJob job{w, h, image.data(), guide.data(), factor.data(), weight, 9};
        TaskFuncParams templ{0, w, 0, 0, 0, 0, params.get(), &job};
        MP_RunBands(MP_MaskCurveBlendWorker, &templ, h, MP_UI_GetIdealThreadCount());
    }

    std::unique_ptr<MP_Params> params;
};

TEST_F(MaskCurveBlend, FullWeightGivesTheGreyOfCurveTimesFactor)
{
    const int w = 6, h = 5;
    std::vector<uint16_t> image = numberedImage(w, h);
    std::vector<uint16_t> guide((size_t)w * h, 65535), factor((size_t)w * h, 65535);
    // Pixel 7 varies only the guide and pixel 8 only the factor, so each input is tested on its
    // own.
    guide[7] = 32768;
    factor[8] = 16384;
    blend(image, w, h, guide, factor, 16384);
    // Curve 1 at full factor: (16383 x 65535) >> 14 = 65531.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(image[c], 65531, 1);
        EXPECT_EQ(image[7 * 3 + c], image[7 * 3]);  // all channels equal
    }
    // 32768 / 65535 x 16383 truncates to 8191, and (8191 x 65535) >> 14 is 32763.
    EXPECT_NEAR(image[7 * 3], ((int)(32768.0f / 65535.0f * 16383.0f) * 65535) >> 14, 1);
    EXPECT_NEAR(image[8 * 3], (16383 * 16384) >> 14, 1);
}

TEST_F(MaskCurveBlend, ZeroFactorDarkensByTheWeight)
{
    const int w = 4, h = 2;
    std::vector<uint16_t> image = flatImage(w, h, 40000, 20000, 65535);
    // A zero factor makes the target black whatever the guide says. At weight 8192 of 16384 half
    // of each channel remains: 40000 becomes 20000, and 65535 becomes 32767.
    std::vector<uint16_t> guide((size_t)w * h, 30000), factor((size_t)w * h, 0);
    blend(image, w, h, guide, factor, 8192);  // half weight
    EXPECT_NEAR(image[0], 20000, 1);
    EXPECT_NEAR(image[1], 10000, 1);
    EXPECT_NEAR(image[2], 32767, 1);
}

TEST_F(MaskCurveBlend, GeometryLimitsTheBlend)
{
    // One additive set around the top-left corner: far pixels have opacity 0
    // and keep their value, up to the levels the float round trip lowers.
    const int w = 40, h = 40;
    float* set = params->p[9];
    set[0] = 1.0f;   // additive
    set[1] = 0.1f;   // half-width
    set[2] = 0.1f;   // half-height
    set[3] = 1.0f;   // hard edge
    set[4] = 0.5f;   // ellipse
    set[5] = 1.0f;   // opaque
    set[6] = 0.0f;   // centre x
    set[7] = 0.0f;   // centre y
    // Must run after the set is filled and before the blend, as it derives the geometry state the
    // worker reads from params.
    ASSERT_EQ(MP_MT_PrepareGeometrySets(w, h, 9, params.get()), 0);
    ASSERT_EQ(params->geometry_needed, 1);

    std::vector<uint16_t> image = flatImage(w, h, 50000, 50000, 50000);
    uint16_t* far = pixel(image, w, 30, 30);
    // Neighbouring values can behave differently in the float round trip: 257 loses a level while
    // 258 keeps its value.
    far[0] = 257;
    far[1] = 258;
    far[2] = 65535;
    std::vector<uint16_t> guide((size_t)w * h, 0), factor((size_t)w * h, 0);
    blend(image, w, h, guide, factor, 16384);  // the blend target is black
    EXPECT_EQ(far[0], 256);
    EXPECT_EQ(far[1], 258);
    EXPECT_EQ(far[2], 65535);
    EXPECT_EQ(pixel(image, w, 0, 0)[0], 0);        // inside the set: fully blended
    EXPECT_EQ(pixel(image, w, 20, 20)[0], 50000);  // outside: kept
}

TEST(ColorMapCache, ReleaseMayBeCalledRepeatedly)
{
    // The second call meets state that the first has already released and must cope with it.
    MP_free_TMcalcColmap();
    MP_free_TMcalcColmap();
}

}  // namespace
