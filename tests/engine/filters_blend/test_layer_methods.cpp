/*
 * Checks the arithmetic that combines a source pixel o with an effect pixel e by a method number.
 * The raw method comes first, taken from a table of expected values; the full step then mixes its
 * result toward the source by the opacity, limits it to [0, 1] and writes it back into the effect
 * argument. Numbers outside the table act like method 0, which returns the effect. A separate
 * blend applies a geometry weight without limiting, and captions are looked up by the same method
 * numbers.
 */
#include "engine/filters/layer_methods.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Results of the bare method, before opacity and clamp, so values may leave [0, 1]: method 6 turns
// 0.2 and 0.7 into 1.2.
struct Expected {
    // Rows run from 1 to 47 without gaps; method 0 has no row and is tested apart.
    int method;
    float first[3];   // of o = (0.2, 0.5, 0.9), e = (0.7, 0.3, 0.6)
    float second[3];  // of o = (0.8, 0.25, 0.5), e = (0.1, 0.95, 0.5)
};

// Computed apart from the engine, operation by operation in single precision.
const Expected kExpected[] = {
    { 1, {0.699999988079071f, 0.5f, 0.8999999761581421f}, {0.800000011920929f, 0.949999988079071f, 0.5f}},
    { 2, {0.20000000298023224f, 0.30000001192092896f, 0.6000000238418579f}, {0.10000000149011612f, 0.25f, 0.5f}},
    { 3, {0.14000000059604645f, 0.15000000596046448f, 0.5400000214576721f}, {0.08000000566244125f, 0.23749999701976776f, 0.25f}},
    { 4, {0.44999998807907104f, 0.4000000059604645f, 0.75f}, {0.45000001788139343f, 0.6000000238418579f, 0.5f}},
    { 5, {0.25099799036979675f, 0.24494898319244385f, 0.6363961100578308f}, {0.18973666429519653f, 0.37749171257019043f, 0.3535533845424652f}},
    { 6, {1.2000000476837158f, 0.10000002384185791f, 0.30000007152557373f}, {-0.5999999642372131f, 1.649999976158142f, 0.5f}},
    { 7, {0.5f, 0.19999998807907104f, 0.2999999523162842f}, {0.699999988079071f, 0.699999988079071f, 0.0f}},
    { 8, {0.8999999761581421f, 0.800000011920929f, 0.5f}, {0.9000000357627869f, 0.800000011920929f, 1.0f}},
    { 9, {0.7599999904632568f, 0.6499999761581421f, 0.9599999785423279f}, {0.8200000524520874f, 0.9624999761581421f, 0.75f}},
    {10, {0.6200000047683716f, 0.5f, 0.41999995708465576f}, {0.7400000095367432f, 0.7250000238418579f, 0.5f}},
    {11, {0.05706134811043739f, 0.1796407252550125f, 0.39955607056617737f}, {0.012484394945204258f, 0.06572029739618301f, 0.49900200963020325f}},
    {12, {0.5740000009536743f, 0.30000001192092896f, 0.739677369594574f}, {0.22973665595054626f, 0.9262499809265137f, 0.5f}},
    {13, {0.2800000011920929f, 0.30000001192092896f, 0.9199999570846558f}, {0.64000004529953f, 0.4749999940395355f, 0.5f}},
    {14, {0.8739076256752014f, 0.5988024473190308f, 5.9405927658081055f}, {0.49751245975494385f, 1.2649800777435303f, 0.9980040192604065f}},
    {15, {-0.49253737926483154f, -0.3972055912017822f, 0.5560488700866699f}, {-0.1235954761505127f, 0.8007967472076416f, 0.001995980739593506f}},
    {16, {0.8999999761581421f, 0.800000011920929f, 1.5f}, {0.9000000357627869f, 1.2000000476837158f, 1.0f}},
    {17, {-0.10000002384185791f, -0.19999998807907104f, 0.5f}, {-0.09999996423721313f, 0.20000004768371582f, 0.0f}},
    {18, {0.10000002384185791f, 0.2999999523162842f, 1.4000000953674316f}, {0.7000000476837158f, 0.4500000476837158f, 0.5f}},
    {19, {0.2518702745437622f, 0.3006993532180786f, 2.985074043273926f}, {0.249376580119133f, 0.9001995921134949f, 0.5004994869232178f}},
    {20, {0.4000000059604645f, 0.30000001192092896f, 0.7999999523162842f}, {0.6000000238418579f, 0.5f, 0.5f}},
    {21, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}},
    {22, {0.6117352843284607f, 0.1796407252550125f, 3.5643556118011475f}, {0.049751248210668564f, 1.2017309665679932f, 0.49900200963020325f}},
    {23, {0.13289037346839905f, 0.35663339495658875f, 2.0199501514434814f}, {0.7103219628334045f, 1.2254899740219116f, 0.49900200963020325f}},
    {24, {0.5f, 0.800000011920929f, 0.7000000476837158f}, {0.30000001192092896f, 0.30000001192092896f, 1.0f}},
    {25, {3.4825868606567383f, 0.5988024473190308f, 0.6659268140792847f}, {0.12484394758939743f, 3.784860610961914f, 0.9980040192604065f}},
    {26, {0.5924525260925293f, 0.3898717761039734f, 0.9721110463142395f}, {0.7162401676177979f, 0.9343446493148804f, 0.5f}},
    {27, {0.5147814750671387f, 0.41231057047843933f, 0.7648529410362244f}, {0.570087730884552f, 0.6946222186088562f, 0.5f}},
    {28, {0.5335999727249146f, 0.28360000252723694f, 0.7835999727249146f}, {0.24192500114440918f, 0.8169249892234802f, 0.4919250011444092f}},
    {29, {0.8664000034332275f, 0.31640002131462097f, 0.4164000451564789f}, {-0.04192500561475754f, 1.0830750465393066f, 0.5080749988555908f}},
    {30, {0.5199999809265137f, 0.30000001192092896f, 0.9199999570846558f}, {0.64000004529953f, 0.9249999523162842f, 0.5f}},
    {31, {0.4100000262260437f, 0.7100000381469727f, 1.1399999856948853f}, {0.8899999856948853f, 0.29750001430511475f, 0.75f}},
    {32, {0.4336000084877014f, 0.4065600037574768f, 0.7598400115966797f}, {0.46130499243736267f, 0.5886949896812439f, 0.5f}},
    {33, {0.6672000288963318f, 0.3131200075149536f, 0.6196800470352173f}, {0.12261000275611877f, 0.9273899793624878f, 0.5f}},
    {34, {0.4663999676704407f, 0.39344000816345215f, 0.7401599884033203f}, {0.4386950135231018f, 0.6113049983978271f, 0.5f}},
    {35, {0.3633073568344116f, 0.4346770644187927f, 0.8020155429840088f}, {0.49647653102874756f, 0.5535234808921814f, 0.5f}},
    {36, {0.5514207482337952f, 0.3594316840171814f, 0.6891475319862366f}, {0.33874407410621643f, 0.7112559080123901f, 0.5f}},
    {37, {0.699999988079071f, 0.5f, 0.8999999761581421f}, {0.10000000149011612f, 0.25f, 0.5f}},
    {38, {0.20000000298023224f, 0.30000001192092896f, 0.8999999761581421f}, {0.800000011920929f, 0.949999988079071f, 0.5f}},
    {39, {0.20000000298023224f, 0.5f, 0.6000000238418579f}, {0.800000011920929f, 0.25f, 0.5f}},
    {40, {0.20000000298023224f, 0.30000001192092896f, 0.6000000238418579f}, {0.800000011920929f, 0.949999988079071f, 0.5f}},
    {41, {0.699999988079071f, 0.5f, 0.6000000238418579f}, {0.10000000149011612f, 0.25f, 0.5f}},
    {42, {0.699999988079071f, 0.30000001192092896f, 0.8999999761581421f}, {0.10000000149011612f, 0.949999988079071f, 0.5f}},
    {43, {0.3091379404067993f, 0.4563448131084442f, 0.8345171809196472f}, {0.636122465133667f, 0.41387754678726196f, 0.5f}},
    {44, {0.3419378995895386f, 0.44322484731674194f, 0.8148372173309326f}, {0.613512396812439f, 0.4364875853061676f, 0.5f}},
    {45, {0.8999999761581421f, 0.800000011920929f, 1.0f}, {0.9000000357627869f, 1.0f, 1.0f}},
    {46, {0.5270400047302246f, 0.6401600241661072f, 1.0f}, {0.8483850359916687f, 0.7096574902534485f, 0.7419250011444092f}},
    {47, {1.0f, 0.5f, 0.8999999761581421f}, {0.800000011920929f, 1.0f, 0.5f}},
};

// The table holds results for exactly these four pixels, so changing one means computing its
// column again for every method.
const float3 kSourceA{0.2f, 0.5f, 0.9f};
const float3 kEffectA{0.7f, 0.3f, 0.6f};
const float3 kSourceB{0.8f, 0.25f, 0.5f};
const float3 kEffectB{0.1f, 0.95f, 0.5f};

// EXPECT_FLOAT_EQ allows four units in the last place, which leaves room for a different rounding
// of the same formula. The label and method number identify a failing row.
void expectTriple(float3 got, const float (&want)[3], const char* what, int method)
{
    EXPECT_FLOAT_EQ(got.x, want[0]) << what << " method " << method;
    EXPECT_FLOAT_EQ(got.y, want[1]) << what << " method " << method;
    EXPECT_FLOAT_EQ(got.z, want[2]) << what << " method " << method;
}

// A separate clamp for the expected side, so that a mistake in the engine's own clamp cannot
// cancel out in the comparison.
float clamp(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Stricter than ==, which treats 0.0 and -0.0 as equal.
bool sameBits(float a, float b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST(LayerMethods, AllMethodsOnATableOfInputs)
{
    // A row dropped or added by accident would otherwise just change how many methods the loop
    // covers.
    ASSERT_EQ(std::size(kExpected), 47u);
    for (const Expected& x : kExpected) {
        expectTriple(MP_BlendModePixel(kSourceA, kEffectA, x.method), x.first, "first", x.method);
        expectTriple(MP_BlendModePixel(kSourceB, kEffectB, x.method), x.second, "second", x.method);

        // The full step at opacity 1 is the method, clamped, written back into the effect.
        float3 e = kEffectA;
        const float3 r = MP_calcLayerMethodOpacity(kSourceA, e, x.method, 1.0f);
        // For method 6 the raw red value 1.2 becomes 1 here, while 0.1 and 0.3 stay as they are.
        const float clamped[3] = {clamp(x.first[0]), clamp(x.first[1]), clamp(x.first[2])};
        expectTriple(r, clamped, "clamped", x.method);
        expectTriple(e, clamped, "written back", x.method);

        // Opacity mixes the method's result back toward the source before the clamp.
        e = kEffectB;
        MP_calcLayerMethodOpacity(kSourceB, e, x.method, 0.25f);
        // The order matters when a raw value is out of range. Method 6 gives red -0.6 for this
        // input: 0.75 * 0.8 - 0.25 * 0.6 = 0.45, whereas clamping first would give 0.6.
        const float mixed[3] = {clamp(0.75f * kSourceB.x + 0.25f * x.second[0]),
                                clamp(0.75f * kSourceB.y + 0.25f * x.second[1]),
                                clamp(0.75f * kSourceB.z + 0.25f * x.second[2])};
        expectTriple(e, mixed, "opacity 0.25", x.method);
    }
}

TEST(LayerMethods, ChannelMethodsCopyExactly)
{
    // Very small values stand beside larger ones, so a channel picked by adding and subtracting
    // would lose bits that a plain copy keeps.
    const float3 o{0.123456789f, 1.5e-7f, 0.987654321f};
    const float3 e{0.314159265f, 0.271828182f, 7.0e-6f};
    // One row per method from 37 on, one flag per channel; true takes the effect. Method 37 takes
    // red from the effect and keeps green and blue of the source.
    const bool fromEffect[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    for (int m = 37; m <= 42; ++m) {
        const float3 r = MP_BlendModePixel(o, e, m);
        const bool* pick = fromEffect[m - 37];
        EXPECT_TRUE(sameBits(r.x, pick[0] ? e.x : o.x)) << m;
        EXPECT_TRUE(sameBits(r.y, pick[1] ? e.y : o.y)) << m;
        EXPECT_TRUE(sameBits(r.z, pick[2] ? e.z : o.z)) << m;
    }
}

TEST(LayerMethods, MethodZeroAndNumbersOutsideTheTable)
{
    const float3 o{0.3f, 0.6f, 0.1f};
    // One channel above the range, one below and one inside, so the clamp shows at both ends and
    // can be seen to leave the third alone.
    const float3 e{1.4f, -0.2f, 0.45f};
    // 48 is the first number past the table and -1 the last before it, the two places where a
    // wrong bounds check would show.
    for (int method : {0, 48, -1, 1000}) {
        float3 b = e;
        const float3 r = MP_calcLayerMethodOpacity(o, b, method, 1.0f);
        EXPECT_EQ(r.x, 1.0f) << method;
        EXPECT_EQ(r.y, 0.0f) << method;
        EXPECT_EQ(r.z, 0.45f) << method;
        // The bare method returns the effect untouched, so 1.4 and -0.2 come back here even though
        // the full step limits them.
        const float3 same = MP_BlendModePixel(o, e, method);
        EXPECT_EQ(same.x, e.x);
        EXPECT_EQ(same.y, e.y);
        EXPECT_EQ(same.z, e.z);
    }
    // Opacity 0 gives the source; above 1 acts as 1.
    float3 b = e;
    const float3 none = MP_calcLayerMethodOpacity(o, b, 3, 0.0f);
    EXPECT_EQ(none.x, o.x);
    EXPECT_EQ(none.y, o.y);
    EXPECT_EQ(none.z, o.z);
    float3 full = e;
    float3 over = e;
    MP_calcLayerMethodOpacity(o, full, 3, 1.0f);
    // Method 3 multiplies, giving red 0.3 * 1.4 = 0.42. Mixing with an unlimited 1.5 would give
    // -0.15 + 0.63 = 0.48, so the comparison would notice a missing limit.
    MP_calcLayerMethodOpacity(o, over, 3, 1.5f);
    EXPECT_EQ(full.x, over.x);
    EXPECT_EQ(full.y, over.y);
    EXPECT_EQ(full.z, over.z);
    // A NaN effect never reaches a stored channel undefined.
    float3 nan{std::nanf(""), 0.5f, 0.5f};
    // NaN fails every ordered comparison, and converting it to an integer is undefined in C++, so
    // it has to be turned into a number before a channel is stored.
    EXPECT_EQ(MP_calcLayerMethodOpacity(o, nan, 0, 1.0f).x, 0.0f);
}

// Each case sits on a branch boundary or a limit that the table inputs do not settle. Method 11,
// for example, squares the smaller channel and divides by the larger plus 0.001, and equal
// channels leave open which is which.
TEST(LayerMethods, EdgeCases)
{
    // Equal channels: e^2 / (o + 0.001).
    EXPECT_FLOAT_EQ(MP_BlendModePixel({0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f}, 11).x, 0.3990025222301483f);
    // Soft light treats a negative effect channel as 0.
    EXPECT_EQ(MP_BlendModePixel({0.3f, 0.7f, 0.5f}, {-0.5f, -0.5f, -0.5f}, 12).x, 0.0f);
    // A source above 0.5 uses the other formula, sqrt(e) * (2 * o - 1) + 2 * e * (1 - o); the
    // table has 0.7397 for o = 0.9 and e = 0.6. The root of -0.5 would be NaN, so the effect must
    // be raised to 0 before it.
    EXPECT_EQ(MP_BlendModePixel({0.7f, 0.7f, 0.5f}, {-0.5f, -0.5f, -0.5f}, 12).x, 0.0f);
    // Hard mix at o = e = 0.5: vivid light gives 1 - 0.5 / 1.001, at least 0.5, so 1.
    EXPECT_FLOAT_EQ(MP_BlendModePixel({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, 19).x, 0.5004994869232178f);
    EXPECT_EQ(MP_BlendModePixel({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, 21).x, 1.0f);
    // Method 45 adds and limits the sum itself: 0.8 + 0.7 gives 1 even without the full step.
    // Method 16 adds as well but lets 1.5 through.
    EXPECT_EQ(MP_BlendModePixel({0.8f, 0.8f, 0.8f}, {0.7f, 0.7f, 0.7f}, 45).x, 1.0f);
    // The table gives 1 for method 47 in the two channels where the effect exceeds the source, and
    // the source in the other four.
    EXPECT_EQ(MP_BlendModePixel({0.2f, 0.2f, 0.2f}, {0.9f, 0.9f, 0.9f}, 47).x, 1.0f);
    // Overlay on an effect whose weighted mean is exactly 0.5 takes the second branch.
    const float3 e{0.5000149607658386f, 0.5f, 0.5f};
    // The red value makes up for 0.33333 being less than a third. If the product missed 0.5 by one
    // rounding step, the next check would no longer test the boundary, so this stops the test.
    ASSERT_EQ(0.33333f * (e.x + e.y + e.z), 0.5f);
    // The second branch is 1 - 2 * (1 - o) * (1 - e), here 1 - 1.6 * 0.499985 = 0.200024. The
    // plain product 2 * o * e would give 0.200006, far enough away to tell them apart.
    EXPECT_FLOAT_EQ(MP_BlendModePixel({0.2f, 0.5f, 0.9f}, e, 30).x, 0.20002394914627075f);
}

TEST(LayerMethods, GeometryBlendAndCaptions)
{
    const float3 o{0.2f, 0.4f, 1.0f};
    float3 b{1.0f, 0.0f, 0.5f};
    // The weight is the share of the effect: red is 0.75 * 0.2 + 0.25 * 1.0 = 0.4, and blue is
    // 0.75 + 0.125 = 0.875.
    const float3 r = MP_calcGeometryMethodBlend(o, b, 0.25f);
    EXPECT_FLOAT_EQ(r.x, 0.4f);
    EXPECT_FLOAT_EQ(r.y, 0.3f);
    EXPECT_FLOAT_EQ(r.z, 0.875f);
    // As with the layer step, the result is both returned and left in the second argument.
    EXPECT_EQ(b.x, r.x);
    // Not clamped.
    float3 far{2.0f, 2.0f, 2.0f};
    EXPECT_FLOAT_EQ(MP_calcGeometryMethodBlend(o, far, 1.0f).x, 2.0f);

    // Wrapping in std::string compares the text; comparing the bare pointers would compare
    // addresses.
    EXPECT_EQ(std::string(MP_LayerMethodCaption(0)), "Blendmode Normal");
    EXPECT_EQ(std::string(MP_LayerMethodCaption(5)), "Blendmode Länge");
    // Captions with umlauts are compared byte by byte, so the test and the caption table must be
    // compiled with the same text encoding.
    EXPECT_EQ(std::string(MP_LayerMethodCaption(30)), "Blendmode Überblenden");
    EXPECT_EQ(std::string(MP_LayerMethodCaption(47)), "Blendmode Differenz Addieren");
    // Numbers without a caption give a null pointer, which a caller has to test before building a
    // string from it.
    EXPECT_EQ(MP_LayerMethodCaption(48), nullptr);
    EXPECT_EQ(MP_LayerMethodCaption(-1), nullptr);
}
