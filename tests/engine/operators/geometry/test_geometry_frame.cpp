// What all fourteen geometry operators share: registration by name, results
// that do not depend on the thread count or on in-place use, plain and masked,
// a cancel that leaves the destination as it was, and allocation failures
// that write nothing.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/geometry/polar_index.h"
#include "engine/operators/geometry/polar_row.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// One operator under test: the name used to look it up, the settings row that holds its blend mode
// and opacity, and a function that writes its own settings. In this table those settings stay in
// rows below blendRow, so setBlend does not overwrite them.
struct Operator {
    const char* name;
    int blendRow;
    std::function<void(MP_Params*)> set;
};

// Several tests below loop over this table, so an operator missing here is not covered by them.
// The cancel test also finds its entries here by name.
const Operator kOperators[] = {
    {"MP_calcPixelHorizon", 3, [](MP_Params* p) { p->p[0][0] = 0.7f; p->p[1][0] = 0.2f; p->p[2][0] = 0.45f; p->p[2][1] = 0.55f; }},
    {"MP_calcPixelRotate", 4, [](MP_Params* p) { p->p[0][0] = 0.3f; p->p[1][0] = 0.4f; p->p[2][0] = 0.3f; p->p[3][0] = 0.5f; p->p[3][1] = 0.4f; }},
    {"MP_calcPixelAddFrame", 2, [](MP_Params* p) { p->p[0][0] = 0.4f; p->p[1][0] = 0.4f; p->p[1][1] = 0.6f; }},
    {"MP_calcPixelOffset", 2, [](MP_Params* p) { p->p[0][0] = 0.3f; p->p[1][0] = 0.8f; }},
    {"MP_calcPixelTrapez", 4, [](MP_Params* p) { p->p[0][0] = 0.3f; p->p[1][0] = 0.7f; p->p[2][0] = 0.6f; p->p[3][0] = 0.2f; }},
    {"MP_calcPixelDissolve", 3, [](MP_Params* p) { p->p[0][0] = 0.05f; p->p[1][0] = 0.3f; p->p[2][0] = 0.5f; }},
    {"MP_calcPixelHorMirror", 2, [](MP_Params* p) { p->p[0][0] = 0.8f; p->p[1][0] = 0.4f; }},
    {"MP_calcPixelVerMirror", 2, [](MP_Params* p) { p->p[0][0] = 0.2f; p->p[1][1] = 0.6f; }},
    {"MP_calcPixelPerspective", 4, [](MP_Params* p) { p->p[0][0] = 0.3f; p->p[1][0] = 0.7f; p->p[2][0] = 0.2f; p->p[3][0] = 0.5f; p->p[3][1] = 0.5f; }},
    {"MP_calcPixelScissor", 4, [](MP_Params* p) { p->p[0][0] = 0.7f; p->p[1][0] = 0.4f; p->p[2][0] = 0.1f; p->p[3][0] = 0.5f; p->p[3][1] = 0.45f; }},
    {"MP_calcPixelStretch", 4, [](MP_Params* p) { p->p[0][0] = 0.8f; p->p[1][0] = 0.3f; p->p[2][0] = 0.1f; p->p[3][0] = 0.5f; p->p[3][1] = 0.5f; }},
    {"MP_calcPixelMagnet", 4, [](MP_Params* p) { p->p[0][0] = 0.9f; p->p[1][0] = 0.6f; p->p[2][0] = 0.2f; p->p[3][0] = 0.5f; p->p[3][1] = 0.5f; }},
    {"MP_calcPixelLensCorrection", 2, [](MP_Params* p) { p->p[0][0] = 0.3f; p->p[1][0] = 0.4f; p->p[1][1] = 0.5f; }},
    {"MP_calcPixelChromaticMove", 5, [](MP_Params* p) { p->p[0][0] = 1.0f; p->p[1][0] = 1.0f; p->p[2][0] = 0.0f; p->p[3][0] = 0.3f; p->p[4][0] = 0.5f; p->p[4][1] = 0.5f; }},
};

// Starts from a blank block, lets the operator write its settings and then fills its blend row, so
// the same operator can be run plain or through the masked path.
std::unique_ptr<MP_Params> paramsFor(const Operator& op, Blend mode)
{
    auto params = blankParams();
    op.set(params.get());
    setBlend(*params, op.blendRow, mode, 1.0f);  // "Aufhellen"
    return params;
}

constexpr int W = 97;
constexpr int H = 150;  // two rounds on one thread

class GeometryFrame : public ::testing::Test {
protected:
    // Undoes the global state a test may leave behind, also after an ASSERT has ended it early: a
    // hook still refusing memory or a cancel still set would spoil the next test.
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_SetProgressEngineReporter(nullptr);
        g_iProgressStageId = -1;
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

// Counts the reports of one run. It has to go back to 0 before each run, since only the report
// that brings it to 1 sets the cancel.
int g_reports = 0;

// Raises the cancel from inside the running operator, at a point where some work is done but the
// operator has not finished.
void cancelOnFirstReport(int, float)
{
    if (++g_reports == 1)
        MP_UI_SetCancelRequest(1);
}

bool refuseAll(uint64_t)
{
    return false;
}

}  // namespace

TEST_F(GeometryFrame, AllFourteenAreRegisteredByName)
{
    // A name the registry does not know would give a null driver, and every lookup by that name
    // would fail.
    for (const Operator& op : kOperators)
        EXPECT_NE(MP_GetOperatorDriver(op.name).driver, nullptr) << op.name;
}

TEST_F(GeometryFrame, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    const Image source = codedImage(W, H);
    for (const Operator& op : kOperators) {
        // Covers the direct path and two ways into the blending path, an opacity just under 100
        // and a method together with a geometry set.
        for (Blend mode : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << op.name << " mode " << (int)mode);
            expectSameOnEveryThreadCountInPlaceOrNot(op.name, W, H, source, *paramsFor(op, mode));
        }
    }
}

TEST_F(GeometryFrame, RefusedAllocationWritesNothing)
{
    const Image source = codedImage(W, H);
    for (const Operator& op : kOperators) {
        for (Blend mode : {Blend::Plain, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << op.name << " mode " << (int)mode);
            MP_Init("", 3, 1920, 1080);
            MP_ClearBufferForced();
            // Goes in after MP_Init, so the refusal falls on the operator's own requests and not
            // on the engine's start.
            MP_SetAllocationHook(refuseAll);
            const auto params = paramsFor(op, mode);
            int result = 0;
            // The separate destination has to come back with its filler 0x5A5A in every value,
            // which shows that no row was written before the failure was noticed.
            EXPECT_EQ(runOperator(op.name, W, H, source, *params, false, &result), Image(source.size(), 0x5A5A));
            EXPECT_EQ(result, MP_OUTOFMEMORY);
            // In place the input is the destination, so an operator that had written part of its
            // result before giving up would have destroyed the image.
            EXPECT_EQ(runOperator(op.name, W, H, source, *params, true, &result), source);
            EXPECT_EQ(result, MP_OUTOFMEMORY);
            MP_SetAllocationHook(nullptr);
            MP_Release();
        }
    }
}

// Rotate reports after its first round, the dissolve after its first pass;
// a cancel from there keeps the destination's input, in place or not.
TEST_F(GeometryFrame, CancelAtTheFirstReportKeepsTheDestination)
{
    constexpr int TallH = 1100;  // 18 rounds on one thread
    const Image source = codedImage(W, TallH);
    const struct {
        const char* name;
        Blend mode;
    } cases[] = {{"MP_calcPixelRotate", Blend::Plain},
                 {"MP_calcPixelRotate", Blend::Opacity99},
                 {"MP_calcPixelDissolve", Blend::Plain},
                 {"MP_calcPixelDissolve", Blend::Opacity99},
                 {"MP_calcPixelLensCorrection", Blend::MethodAndSet}};
    for (const auto& c : cases) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << " mode " << (int)c.mode << (inPlace ? " in place" : ""));
            MP_Init("", 1, 1920, 1080);
            // Cases name their operator, and the table supplies its settings and blend row. A
            // misspelt name leaves the pointer null and stops at the ASSERT below.
            const Operator* op = nullptr;
            for (const Operator& o : kOperators)
                if (std::string(o.name) == c.name)
                    op = &o;
            ASSERT_NE(op, nullptr);
            auto params = paramsFor(*op, c.mode);
            g_reports = 0;
            MP_SetProgressEngineReporter(cancelOnFirstReport);
            auto block = std::make_unique<MP_Params>(*params);
            Image src = source;
            Image dst(source.size(), 0x5A5A);
            const int result = MP_calcCPUKernel(c.name, W, TallH, src.data(), inPlace ? src.data() : dst.data(), 6,
                                                6, block.get(), 0, 0.0f, 1.0f);
            // A cancel is not an error: the call still returns MP_SUCCESS, and a caller learns of
            // it only by asking for the cancel request.
            EXPECT_EQ(result, MP_SUCCESS);
            // Shows that the operator did report, and so that the cancel came from within the run.
            EXPECT_GE(g_reports, 1);
            EXPECT_EQ(MP_UI_GetCancelRequest(), 1);
            // In place this checks the destination itself; otherwise it checks that the input was
            // left alone.
            EXPECT_EQ(src, source);
            if (!inPlace) {
                EXPECT_EQ(dst, Image(source.size(), 0x5A5A));
            }
            MP_SetProgressEngineReporter(nullptr);
            // Cleared before the next case, which would otherwise start already cancelled and
            // might not reach its first report.
            MP_UI_SetCancelRequest(0);
            MP_Release();
        }
    }
}

// A mapping that yields no number (a centre read from a broken preset) is
// outside the picture: black, plain and masked.
TEST_F(GeometryFrame, PositionThatIsNotANumberGivesBlack)
{
    MP_Init("", 3, 1920, 1080);
    const Image source = flatImage(40, 30, 40000);
    for (const char* name : {"MP_calcPixelRotate", "MP_calcPixelStretch", "MP_calcPixelHorizon"}) {
        for (float opacity : {100.0f, 99.0f}) {
            SCOPED_TRACE(::testing::Message() << name << " at " << opacity);
            auto params = blankParams();
            // The horizon keeps its centre in row 2 and its blend settings in row 3; the other two
            // operators have both one row further down.
            const int centreRow = std::string(name) == "MP_calcPixelHorizon" ? 2 : 3;
            const int blendRow = std::string(name) == "MP_calcPixelHorizon" ? 3 : 4;
            // One broken coordinate is enough to spoil the position, so the other one stays valid.
            params->p[centreRow][0] = NAN;
            params->p[centreRow][1] = 0.5f;
            params->p[blendRow][1] = opacity;
            const Image out = runOperator(name, 40, 30, source, *params);
            // Black at 99 percent leaves one percent of the source: 40000 is about 0.61 as a
            // float, a hundredth of that is 0.0061, and times 65535 it gives about 400. The
            // tolerance of 1 below allows for truncation at the store.
            const uint16_t expected = opacity == 100.0f ? 0 : (uint16_t)(int)(40000 * 0.000015259022f * 0.01f * 65535.0f);
            // The step of 37 is not a multiple of 3, so the sampled values pass through all three
            // channels.
            for (size_t i = 0; i < out.size(); i += 37)
                ASSERT_NEAR(out[i], expected, 1) << i;
        }
    }
}

// The pattern's sampler for positions inside the picture computes what the
// clamped samplers compute, also in the last column and row.
TEST(GeometrySampler, MatchesTheClampedSamplers)
{
    constexpr int W = 23, H = 17;
    const Image source = codedImage(W, H);
    // A fixed seed gives the same positions on every run. Dropping the low 8 bits leaves 24, which
    // a float holds exactly, and dividing by 2 to the power 24 gives a number from 0 up to but not
    // including 1.
    uint32_t seed = 11;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (float)(seed >> 8) / 16777216.0f;
    };
    // Picked by hand for the edges: past W - 1 or H - 1 the right or lower neighbour would lie
    // outside the picture, which is where a sampler without correct clamping would differ.
    std::vector<std::pair<float, float>> positions = {{0.0f, 0.0f}, {W - 1.0f, H - 1.0f}, {W - 0.001f, H - 0.001f},
                                                      {W - 1.5f, 0.25f}, {0.999f, H - 1.25f}};
    for (int i = 0; i < 2000; ++i)
        positions.emplace_back(next() * W, next() * H);
    for (const auto& [x, y] : positions) {
        // The pattern's sampler is only compared for positions that pass the inside test.
        if (!MP_GeometryInside(x, y, (float)W, (float)H))
            continue;
        uint16_t fast[3], clamped[3];
        MP_GeometrySample16(x, y, W, H, source.data(), fast);
        MP_getPixelBilinearS(x, y, W, H, source.data(), clamped, clamped + 1, clamped + 2);
        const float3 f = MP_GeometrySampleF(x, y, W, H, source.data());
        const float3 g = MP_getPixelBilinear(x, y, W, H, source.data());
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(fast[c], clamped[c]) << x << ", " << y;
        // The float samplers must agree exactly, with no tolerance, so that swapping one for the
        // other cannot change a stored value.
        ASSERT_TRUE(f.x == g.x && f.y == g.y && f.z == g.z) << x << ", " << y;
    }
}

// The polar mappings' index without the library call is the library's index.
TEST(PolarSineIndex, EqualsTheIndexOfTheLibraryArcTangent)
{
    double worst = 0.0;
    // Steps through the unit range in thousandths, both ends included. The bound of 3e-8 is far
    // below the 2e-6 margin used further down.
    for (int i = 0; i <= 1000; ++i) {
        const double q = i / 1000.0;
        worst = std::max(worst, std::fabs(mp_polar_detail::atanUnit(q) - std::atan(q)));
    }
    EXPECT_LT(worst, 3e-8);

    uint32_t seed = 5;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (float)(seed >> 8) / 16777216.0f;
    };
    int fallbacks = 0;
    for (int n = 0; n < 400000; ++n) {
        // Pixel offsets from a centre on a whole or half pixel, angle offsets
        // of the rotation and twists up to some turns.
        const float dy = std::floor(next() * 4400.0f - 2200.0f) + (n % 3 == 0 ? 0.5f : 0.0f);
        const float dx = std::floor(next() * 8000.0f - 4000.0f) + (n % 5 == 0 ? 0.5f : 0.0f);
        const float a = (next() - 0.5f) * 20.0f;
        // Odd samples have no twist; even ones turn by up to 30 radians either way, almost five
        // full turns.
        const float b = n % 2 ? 0.0f : (next() - 0.5f) * 60.0f;
        // The sum is formed in float from left to right. Adding a and b first could round
        // differently and give a neighbouring index.
        const int expected = MP_SineIndex(std::atan2(dy, dx) + a + b);
        ASSERT_EQ(MP_PolarSineIndex(dy, dx, a, b), expected) << dy << ", " << dx << ", " << a << ", " << b;
        int64_t low, high;
        const double near = mp_polar_detail::atan2Near(dy, dx);
        // Looks up the index a little below and a little above the approximate angle. If both
        // lookups succeed and agree, the approximation settles the index; otherwise the sample
        // counts as one that needs the library. Offsets on an axis are left out of the count.
        if (dx != 0.0f && dy != 0.0f
            && !(mp_polar_detail::indexValue((float)(near - 2e-6) + a + b, &low)
                 && mp_polar_detail::indexValue((float)(near + 2e-6) + a + b, &high) && low == high))
            ++fallbacks;
    }
    // Fewer than 40000 of the 400000 samples may need the library call, or the shortcut would save
    // little.
    EXPECT_LT(fallbacks, 400000 / 10) << "the library is the exception";
    // Signed zeros matter here: for dx = -2 the library angle is pi at dy = 0 but -pi at dy = -0.
    // NaN and infinity must also end at the index the library route gives.
    for (float dy : {0.0f, -0.0f, 3.0f, NAN, INFINITY})
        for (float dx : {0.0f, -0.0f, -2.0f, NAN, -INFINITY})
            EXPECT_EQ(MP_PolarSineIndex(dy, dx, 4.712389f, 0.0f), MP_SineIndex(std::atan2(dy, dx) + 4.712389f + 0.0f))
                << dy << ", " << dx;
}

// The eight-pixel form of the polar row gives the scalar form's radii and
// indices, and with them the rotation and the horizon give the same bytes
// with the fast forms on and off.
TEST(PolarRow, VectorFormEqualsScalarForm)
{
    MP_SetOperatorFastPath(true);
    // Leaving here needs no MP_Release, as the engine has not been started yet.
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2 on this processor";
    uint32_t seed = 17;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (float)(seed >> 8) / 16777216.0f;
    };
    for (int n = 0; n < 20000; ++n) {
        // Every 97th row passes exactly through the centre, where dy is 0.
        const float dy = n % 97 == 0 ? 0.0f : std::floor(next() * 2000.0f - 1000.0f) + (n % 2 ? 0.5f : 0.0f);
        const float cx = std::floor(next() * 200.0f) + (n % 3 ? 0.5f : 0.0f);
        const int x0 = (int)(next() * 250.0f);
        // Runs are 1 to 64 pixels long, so MP_POLAR_ROW_MAX has to be at least 64 for the arrays
        // below. Lengths that are no multiple of eight test the pixels left over after the last
        // full group.
        const int count = 1 + (int)(next() * 64.0f);
        const float radius = 0.5f + next() * 2.0f;
        const float a = (next() - 0.5f) * 20.0f;
        const float twist = n % 4 == 0 ? 0.0f : (next() - 0.5f) * 0.02f;
        float r2v[MP_POLAR_ROW_MAX], r2s[MP_POLAR_ROW_MAX];
        int iv[MP_POLAR_ROW_MAX], is[MP_POLAR_ROW_MAX];
        // The same row is computed twice; only the flag differs, true for the vector form and
        // false for the scalar one.
        MP_PolarRow(dy, cx, x0, count, radius, a, twist, true, r2v, iv);
        MP_PolarRow(dy, cx, x0, count, radius, a, twist, false, r2s, is);
        for (int i = 0; i < count; ++i) {
            // Exact equality, because a radius that differed in its last bit could move a sample
            // position and change the output bytes.
            ASSERT_EQ(r2v[i], r2s[i]) << n << " " << i;
            ASSERT_EQ(iv[i], is[i]) << n << " " << i << ": dy " << dy << ", dx " << (float)(x0 + i) - cx;
        }
    }

    MP_Init("", 3, 1920, 1080);
    const Image source = codedImage(150, 90);
    for (const char* name : {"MP_calcPixelRotate", "MP_calcPixelHorizon"}) {
        for (float opacity : {100.0f, 99.0f}) {
            auto params = blankParams();
            const bool rotate = std::string(name) == "MP_calcPixelRotate";
            params->p[0][0] = 0.61f;
            params->p[1][0] = rotate ? 0.2f : 0.1f;
            params->p[2][0] = rotate ? 0.3f : 0.47f;
            params->p[2][1] = 0.52f;
            params->p[3][0] = rotate ? 0.45f : 0.0f;
            // For the horizon this is the opacity, for the rotation the second centre coordinate;
            // the rotation takes its opacity from row 4 below.
            params->p[3][1] = rotate ? 0.5f : opacity;
            params->p[4][1] = opacity;
            const Image fast = runOperator(name, 150, 90, source, *params);
            // The switch is global, so it is turned back on right after the reference run;
            // otherwise the next round would compare the slow form with itself.
            MP_SetOperatorFastPath(false);
            const Image reference = runOperator(name, 150, 90, source, *params);
            MP_SetOperatorFastPath(true);
            EXPECT_EQ(fast, reference) << name << " at " << opacity;
        }
    }
    MP_Release();
}

// The eight-pixel lens correction row against the scalar row: barrel,
// neutral and pincushion about the centre and off it, on a picture of the
// extreme values, at widths that leave ragged ends and at one that leaves
// none.
TEST(LensCorrectionRow, VectorFormEqualsScalarForm)
{
    MP_SetOperatorFastPath(true);
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2 on this processor";
    MP_Init("", 3, 1920, 1080);
    struct Size {
        int width, height;
    };
    // 517 is 64 groups of eight and 5 pixels over, 64 is exactly eight groups, and 15 is one group
    // and 7 over.
    for (const Size size : {Size{517, 131}, Size{64, 48}, Size{15, 300}}) {
        Image source((size_t)size.width * size.height * 3);
        uint32_t seed = 99;
        static const uint16_t extremes[] = {0, 1, 32767, 32768, 65534, 65535};
        for (uint16_t& v : source) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15. Values below 6 pick an extreme, so about three in
            // eight samples sit at or next to a limit or the middle; the others take 16 bits from
            // further down the seed.
            v = (seed >> 28) < 6 ? extremes[seed >> 28] : (uint16_t)(seed >> 8);
        }
        for (float strength : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f})
            for (float at : {0.0f, 0.5f, 0.93f}) {
                auto params = blankParams();
                params->p[0][0] = strength;
                // The centre moves along a diagonal: 0 gives (0, 1), a corner, 0.5 the middle, and
                // 0.93 a point close to the opposite corner.
                params->p[1][0] = at;
                params->p[1][1] = 1.0f - at;
                params->p[2][1] = 100.0f;
                const Image fast = runOperator("MP_calcPixelLensCorrection", size.width, size.height, source, *params);
                MP_SetOperatorFastPath(false);
                const Image reference =
                    runOperator("MP_calcPixelLensCorrection", size.width, size.height, source, *params);
                MP_SetOperatorFastPath(true);
                // Whole images are compared, so one differing channel value anywhere fails the
                // case.
                EXPECT_EQ(fast, reference) << size.width << " x " << size.height << ", " << strength << " at " << at;
            }
    }
    MP_Release();
}
