/*
 * Compares the box blur members with a slow reference that sums the whole window for every output
 * pixel. The reference repeats the integer rounding of the engine, so results must match exactly;
 * only the float members get a tolerance. Each test runs with several thread counts, and with the
 * AVX2 kernels switched on and off, so every combination must give the same pixels. Further tests
 * pin down how a radius is shared among passes, how the wrapping members treat the edges, and what
 * happens to the destination when there is nothing to blur or a call fails.
 */
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/filters/box_blur_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// ---- brute-force reference: every output sums its whole window ---------------

enum class Rule { Plane, RGB48 };

// Both rules replace the division by n with a multiplication by a truncated reciprocal and a
// shift, and the exact order of truncations decides the result. Any change here must follow the
// engine bit for bit.
int64_t normalise(int64_t sum, int n, Rule rule)
{
    // Dropping 8 bits before the multiplication loses level: for a constant 1000 and n = 3, 3000
    // >> 8 = 11, 11 x 21845 = 240295, and >> 8 gives 938.
    if (rule == Rule::Plane)
        return ((sum >> 8) * (65536 / n)) >> 8;
    // 16777816 is 600 more than 2^24, so small windows can gain a level: for 40000 and n = 3,
    // 120000 x 5592605 >> 24 = 40001. That is why the result needs the clamp at 65535.
    const int64_t v = (sum * (16777816 / n)) >> 24;
    return v > 65535 ? 65535 : v;
}

int edgeIndex(int i, int size, bool wrap)
{
    // The remainder of a negative number is negative or zero in C++, hence the added size: for i =
    // -4 and size 3, -4 % 3 = -1, plus 3 gives 2. This holds however many times the window goes
    // round.
    if (wrap)
        return ((i % size) + size) % size;
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

// One pass (horizontal then vertical) over the channels set in `mask`.
template <class T>
void referencePass(std::vector<T>& img, int w, int h, int channels, int mask, int radius, Rule rule, bool wrap)
{
    // The width alone limits the radius, for the vertical half too, so a one-pixel-wide image has
    // r = 0 and n = 1 whatever its height.
    const int r = radius >= w ? w - 1 : radius;
    const int n = 2 * r + 1;
    // Starting from a copy carries the channels outside `mask` along unchanged.
    std::vector<T> tmp(img);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                if (!(mask & (1 << c)))
                    continue;
                int64_t s = 0;
                for (int i = -r; i <= r; ++i)
                    s += img[((size_t)y * w + edgeIndex(x + i, w, wrap)) * channels + c];
                tmp[((size_t)y * w + x) * channels + c] = (T)normalise(s, n, rule);
            }
    // The vertical half reads the rounded horizontal result from `tmp`, never `img`, which it
    // overwrites as it goes. Rounding happens in both halves, so swapping them could change the
    // levels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                if (!(mask & (1 << c)))
                    continue;
                int64_t s = 0;
                for (int i = -r; i <= r; ++i)
                    s += tmp[((size_t)edgeIndex(y + i, h, wrap) * w + x) * channels + c];
                img[((size_t)y * w + x) * channels + c] = (T)normalise(s, n, rule);
            }
}

template <class T>
std::vector<T> randomImage(int w, int h, int channels, uint32_t seed, int lo, int hi)
{
    // The seed alone fixes the content, and both bounds are inclusive. The distribution works on
    // int so that one helper serves signed and unsigned planes.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    std::vector<T> v((size_t)w * h * channels);
    for (T& e : v)
        e = (T)dist(rng);
    return v;
}

// Thread count, and whether the AVX2 kernels run (where the processor has them).
class BoxBlur : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    void SetUp() override
    {
        MP_Init("", std::get<0>(GetParam()), 1920, 1080);
        boxblur_avx2::setEnabled(std::get<1>(GetParam()));
    }
    void TearDown() override
    {
        // The kernel switch outlives the engine session, so it is turned on again lest a later
        // test inherit the disabled state.
        boxblur_avx2::setEnabled(true);
        MP_Release();
    }
};

struct Size {
    int w, h;
};

// Small sizes cover: one pixel, one row, one column, 2r >= w (every step
// clamps), fewer rows than bands, and an interior stretch.
const Size kSizes[] = {{1, 1}, {1, 6}, {6, 1}, {3, 4}, {7, 2}, {16, 9}, {41, 5}};
// 50 exceeds the largest width of 41, so with it every size runs at the capped radius of width -
// 1.
const int kRadii[] = {1, 2, 3, 6, 50};

}  // namespace

TEST_P(BoxBlur, ConstantPlanesLoseTheLowBitsAsFixed)
{
    struct Case {
        uint16_t in, out;
    };
    // Each half of the pass loses level on its own: 65535 falls to 65449 after the rows and to
    // 65364 after the columns. For 100 the rows give 85, and 3 x 85 = 255 is then shifted down to
    // 0.
    for (const Case c : {Case{65535, 65364}, Case{1000, 853}, Case{100, 0}}) {
        std::vector<uint16_t> plane(64 * 32, c.in);
        ASSERT_EQ(MP_MT_BoxBlurGrey16(1, 1, 64, 32, plane.data(), plane.data(), 2, 2), MP_SUCCESS);
        EXPECT_EQ(plane[0], c.out) << c.in;
        // The second sample lies at row 16, column 10, away from all edges, so the clamped and the
        // interior paths must agree.
        EXPECT_EQ(plane[32 * 64 / 2 + 10], c.out) << c.in;
    }
}

TEST_P(BoxBlur, ConstantRGBGainsUpToTwoLevelsEachPass)
{
    struct Case {
        uint16_t in;
        int passes, radius;
        uint16_t out;
    };
    // At 60000 each half gains two levels, giving 60004. The 1000 case splits radius 9 into three
    // passes of 3 and is too dark to gain any. The last case would pass 65535 without the clamp.
    for (const Case c : {Case{60000, 1, 1, 60004}, Case{40000, 1, 1, 40002}, Case{1000, 3, 9, 1000},
                         Case{65535, 2, 8, 65535}}) {
        std::vector<uint16_t> img(32 * 20 * 3, c.in), out(img.size());
        ASSERT_EQ(MP_MT_BoxBlurRGB48(c.radius, c.passes, 32, 20, img.data(), out.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(out[0], c.out) << c.in;
        EXPECT_EQ(out[out.size() - 1], c.out) << c.in;
    }
    // Half a pass: the horizontal or vertical half alone gains one level at 40000.
    std::vector<uint16_t> img(8 * 8 * 3, 40000), out(img.size(), 0);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Rows(1, 8, 8, img.data(), out.data()), MP_SUCCESS);
    // Element 27 is the first channel of the pixel at row 1, column 1.
    EXPECT_EQ(out[27], 40001);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Columns(1, 8, 8, img.data(), out.data()), MP_SUCCESS);
    EXPECT_EQ(out[27], 40001);
}

TEST_P(BoxBlur, EveryMemberMatchesTheWholeWindowReference)
{
    // The seed advances with each size and radius, so every combination sees different noise, yet
    // a failure can be repeated.
    uint32_t seed = 1;
    for (const Size s : kSizes) {
        for (const int radius : kRadii) {
            const std::string where = std::to_string(s.w) + "x" + std::to_string(s.h) + " r" + std::to_string(radius);
            ++seed;
            {  // unsigned plane, own and caller's temporary
                auto in = randomImage<uint16_t>(s.w, s.h, 1, seed, 0, 65535);
                auto expect = in;
                // The source and destination differ here, and `in` stays unchanged for the call
                // with the caller's temporary below.
                referencePass(expect, s.w, s.h, 1, 1, radius, Rule::Plane, false);
                std::vector<uint16_t> out(in.size()), temp(in.size());
                ASSERT_EQ(MP_MT_BoxBlurGrey16(radius, 1, s.w, s.h, in.data(), out.data(), 2, 2), MP_SUCCESS);
                EXPECT_EQ(out, expect) << "Grey16 " << where;
                ASSERT_EQ(MP_MT_BoxBlurGrey16Temp(radius, 1, s.w, s.h, in.data(), out.data(), 2, 2, temp.data()),
                          MP_SUCCESS);
                EXPECT_EQ(out, expect) << "Grey16Temp " << where;
            }
            {  // signed plane: negative sums floor
                auto in = randomImage<int16_t>(s.w, s.h, 1, seed, -32768, 32767);
                auto expect = in;
                referencePass(expect, s.w, s.h, 1, 1, radius, Rule::Plane, false);
                std::vector<int16_t> out(in.size()), temp(in.size());
                ASSERT_EQ(MP_MT_BoxBlurSigned16(radius, 1, s.w, s.h, in.data(), out.data(), 2, 2), MP_SUCCESS);
                EXPECT_EQ(out, expect) << "Signed16 " << where;
                ASSERT_EQ(MP_MT_BoxBlurSigned16Temp(radius, 1, s.w, s.h, in.data(), out.data(), 2, 2, temp.data()),
                          MP_SUCCESS);
                EXPECT_EQ(out, expect) << "Signed16Temp " << where;
            }
            {  // RGB, all channels and the red/blue member
                auto in = randomImage<uint16_t>(s.w, s.h, 3, seed, 0, 65535);
                auto expect = in;
                // Mask 7 selects all three channels.
                referencePass(expect, s.w, s.h, 3, 7, radius, Rule::RGB48, false);
                std::vector<uint16_t> out(in.size()), temp(in.size());
                ASSERT_EQ(MP_MT_BoxBlurRGB48(radius, 1, s.w, s.h, in.data(), out.data(), 6, 6), MP_SUCCESS);
                EXPECT_EQ(out, expect) << "RGB48 " << where;
                ASSERT_EQ(MP_MT_BoxBlurRGB48Temp(radius, 1, s.w, s.h, in.data(), out.data(), 6, 6, temp.data()),
                          MP_SUCCESS);
                EXPECT_EQ(out, expect) << "RGB48Temp " << where;
                std::vector<uint16_t> half(in.size());
                // The two halves called one after the other must equal a full pass, so the buffer
                // between them has to hold the same rounded levels as the engine's own temporary.
                ASSERT_EQ(MP_MT_BoxBlurRGB48Rows(radius, s.w, s.h, in.data(), half.data()), MP_SUCCESS);
                ASSERT_EQ(MP_MT_BoxBlurRGB48Columns(radius, s.w, s.h, half.data(), out.data()), MP_SUCCESS);
                EXPECT_EQ(out, expect) << "RGB48Rows+Columns " << where;
                auto inPlace = in;
                // Source and destination are the same buffer here, so each half must not read a
                // pixel it has already replaced.
                ASSERT_EQ(MP_MT_BoxBlurRGB48Rows(radius, s.w, s.h, inPlace.data(), inPlace.data()), MP_SUCCESS);
                ASSERT_EQ(MP_MT_BoxBlurRGB48Columns(radius, s.w, s.h, inPlace.data(), inPlace.data()), MP_SUCCESS);
                EXPECT_EQ(inPlace, expect) << "RGB48Rows+Columns in place " << where;

                auto rb = in;
                // Mask 5 selects channels 0 and 2. This member works on interleaved RGB data but
                // rounds by the plane rule, not by the RGB48 one.
                referencePass(rb, s.w, s.h, 3, 5, radius, Rule::Plane, false);
                // The 7 marks the middle channel of the destination, which must be neither blurred
                // nor copied from the source.
                std::vector<uint16_t> green(in.size(), 7);
                ASSERT_EQ(MP_MT_BoxBlurRB48(radius, 1, s.w, s.h, in.data(), green.data(), 6, 6), MP_SUCCESS);
                for (size_t i = 0; i < in.size(); ++i)
                    ASSERT_EQ(green[i], i % 3 == 1 ? 7 : rb[i]) << "RB48 " << where << " element " << i;
            }
        }
    }
}

TEST_P(BoxBlur, WrapMembersTreatTheImageAsATorusEvenWhenNarrowerThanTheReach)
{
    // 5 x 3 with radius 4: the horizontal window (9 columns) and the vertical
    // one (9 rows over 3) both go round the image more than once.
    const Size sizes[] = {{5, 3}, {2, 7}, {1, 4}, {12, 9}};
    uint32_t seed = 100;
    for (const Size s : sizes) {
        for (const int radius : {1, 4, 11}) {
            MP_Params params;
            std::memset(&params, 0, sizeof params);
            // The wrapping members take their settings from the parameter block: the radius in
            // p[0][0] and the number of passes in p[1][0].
            params.p[0][0] = (float)radius;
            params.p[1][0] = 1.0f;
            auto grey = randomImage<uint16_t>(s.w, s.h, 1, ++seed, 0, 65535);
            auto expectGrey = grey;
            // The reference caps the radius at width - 1 in wrap mode as well: the 2 x 7 plane
            // with radius 4 is blurred with radius 1 in both directions.
            referencePass(expectGrey, s.w, s.h, 1, 1, radius, Rule::Plane, true);
            ASSERT_EQ(MP_BoxBlurGrey16Wrap(s.w, s.h, grey.data(), grey.data(), 2, 2, &params), MP_SUCCESS);
            EXPECT_EQ(grey, expectGrey) << "Grey16Wrap " << s.w << "x" << s.h << " r" << radius;

            auto sig = randomImage<int16_t>(s.w, s.h, 1, ++seed, -32768, 32767);
            auto expectSig = sig;
            referencePass(expectSig, s.w, s.h, 1, 1, radius, Rule::Plane, true);
            // The input is saved before the next call overwrites `sig` in place.
            auto banded = sig;
            ASSERT_EQ(MP_BoxBlurSigned16Wrap(s.w, s.h, sig.data(), sig.data(), 2, 2, &params), MP_SUCCESS);
            EXPECT_EQ(sig, expectSig) << "Signed16Wrap " << s.w << "x" << s.h << " r" << radius;
            // The banded member, in place and into a second buffer (more bands than rows or columns here).
            std::vector<int16_t> out(banded.size());
            ASSERT_EQ(MP_MT_BoxBlurSigned16Wrap(s.w, s.h, banded.data(), out.data(), 2, 2, &params), MP_SUCCESS);
            EXPECT_EQ(out, expectSig) << "MT Signed16Wrap " << s.w << "x" << s.h << " r" << radius;
            // The in-place call comes last because it destroys the input that the call above still
            // needed.
            ASSERT_EQ(MP_MT_BoxBlurSigned16Wrap(s.w, s.h, banded.data(), banded.data(), 2, 2, &params), MP_SUCCESS);
            EXPECT_EQ(banded, expectSig) << "MT Signed16Wrap in place " << s.w << "x" << s.h << " r" << radius;
        }
    }
    {
        // Two passes over a plane wider and taller than the bands.
        MP_Params params;
        std::memset(&params, 0, sizeof params);
        params.p[0][0] = 41.0f;
        params.p[1][0] = 2.0f;
        auto calling = randomImage<int16_t>(301, 77, 1, 4711, -32768, 32767);
        auto banded = calling;
        // The member without bands serves as the reference here, so this block only shows that
        // both agree; the smaller sizes above tie them to the brute-force result.
        ASSERT_EQ(MP_BoxBlurSigned16Wrap(301, 77, calling.data(), calling.data(), 2, 2, &params), MP_SUCCESS);
        ASSERT_EQ(MP_MT_BoxBlurSigned16Wrap(301, 77, banded.data(), banded.data(), 2, 2, &params), MP_SUCCESS);
        EXPECT_EQ(banded, calling);
    }
    // Column -1 is the last column and row -1 the last row: a bright corner
    // pixel spreads to the three other corners.
    std::vector<uint16_t> plane(6 * 4, 0);
    plane[0] = 65535;
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 1.0f;
    params.p[1][0] = 1.0f;
    ASSERT_EQ(MP_BoxBlurGrey16Wrap(6, 4, plane.data(), plane.data(), 2, 2, &params), MP_SUCCESS);
    // With radius 1 each corner gets one bright sample per half: 65535 becomes 21759 after the
    // rows and 7167 after the columns.
    EXPECT_GT(plane[5], 0);
    EXPECT_GT(plane[3 * 6], 0);
    EXPECT_GT(plane[3 * 6 + 5], 0);
    // Column 3 is three steps from column 0 in both directions round a width of 6, out of reach of
    // radius 1.
    EXPECT_EQ(plane[3], 0);
}

// The members share a total radius among the passes in different ways, and callers get different
// pixels depending on which one they use. Making the rules uniform would change existing results.
TEST_P(BoxBlur, RadiusRulesOfTheMembersDiffer)
{
    const int w = 23, h = 11;
    auto in = randomImage<uint16_t>(w, h, 1, 7, 0, 65535);

    // Split: 5 over 2 passes blurs with 3 then 2; 1 over 2 passes once with 1.
    auto split = in;
    referencePass(split, w, h, 1, 1, 3, Rule::Plane, false);
    referencePass(split, w, h, 1, 1, 2, Rule::Plane, false);
    auto out = in;
    ASSERT_EQ(MP_MT_BoxBlurGrey16(5, 2, w, h, out.data(), out.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(out, split);
    auto once = in;
    referencePass(once, w, h, 1, 1, 1, Rule::Plane, false);
    out = in;
    // The split of 1 over two passes is 1 and then 0. The empty second pass must be skipped, since
    // by the plane rule even a window of one pixel would drop the low 8 bits.
    ASSERT_EQ(MP_MT_BoxBlurGrey16(1, 2, w, h, out.data(), out.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(out, once);

    // Division: 5 over 2 passes is 2 twice; 1 over 2 passes is nothing.
    auto even = in;
    referencePass(even, w, h, 1, 1, 2, Rule::Plane, false);
    referencePass(even, w, h, 1, 1, 2, Rule::Plane, false);
    std::vector<uint16_t> temp(in.size());
    out = in;
    ASSERT_EQ(MP_MT_BoxBlurGrey16Temp(5, 2, w, h, out.data(), out.data(), 2, 2, temp.data()), MP_SUCCESS);
    EXPECT_EQ(out, even);
    out = in;
    // 1 / 2 truncates to 0, so no pass runs and the in-place plane stays as it was.
    ASSERT_EQ(MP_MT_BoxBlurGrey16Temp(1, 2, w, h, out.data(), out.data(), 2, 2, temp.data()), MP_SUCCESS);
    EXPECT_EQ(out, in);

    // The wrap members: the signed one divides in float (7 / 2 -> 3 twice),
    // the unsigned one splits the truncated radius (7.9 -> 7 as 4 then 3).
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 7.9f;
    params.p[1][0] = 2.0f;
    auto wrapSplit = in;
    referencePass(wrapSplit, w, h, 1, 1, 4, Rule::Plane, true);
    referencePass(wrapSplit, w, h, 1, 1, 3, Rule::Plane, true);
    out = in;
    ASSERT_EQ(MP_BoxBlurGrey16Wrap(w, h, out.data(), out.data(), 2, 2, &params), MP_SUCCESS);
    EXPECT_EQ(out, wrapSplit);
    std::vector<int16_t> sig(in.size());
    // Halving keeps every level within 0 to 32767, so the cast to a signed value cannot turn
    // bright pixels negative.
    for (size_t i = 0; i < in.size(); ++i)
        sig[i] = (int16_t)(in[i] / 2);
    auto wrapEven = sig;
    // 7.9 / 2 = 3.95 truncates to 3, whereas the unsigned member first truncates 7.9 to 7 and then
    // splits it.
    referencePass(wrapEven, w, h, 1, 1, 3, Rule::Plane, true);
    referencePass(wrapEven, w, h, 1, 1, 3, Rule::Plane, true);
    ASSERT_EQ(MP_BoxBlurSigned16Wrap(w, h, sig.data(), sig.data(), 2, 2, &params), MP_SUCCESS);
    EXPECT_EQ(sig, wrapEven);
}

// Three passes of radius 7 / 3 = 2 must build on each other. If a later pass read the source
// again, the earlier ones would be lost, and only the call with two buffers would show it.
TEST_P(BoxBlur, LaterPassesReadTheDestination)
{
    const int w = 19, h = 13;
    auto in = randomImage<uint16_t>(w, h, 3, 9, 0, 65535);
    auto expect = in;
    for (int i = 0; i < 3; ++i)
        referencePass(expect, w, h, 3, 7, 2, Rule::RGB48, false);
    std::vector<uint16_t> out(in.size(), 0);
    ASSERT_EQ(MP_MT_BoxBlurRGB48(7, 3, w, h, in.data(), out.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(out, expect);
    auto inPlace = in;
    // With one shared buffer the result must be the same as with two.
    ASSERT_EQ(MP_MT_BoxBlurRGB48(7, 3, w, h, inPlace.data(), inPlace.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(inPlace, expect);
}

TEST_P(BoxBlur, NothingToBlurLeavesOrCopies)
{
    const int w = 9, h = 4;
    auto in = randomImage<uint16_t>(w, h, 3, 11, 0, 65535);
    std::vector<uint16_t> out(in.size(), 5);
    // A pass radius of 0 copies into a distinct destination for RGB48 only.
    ASSERT_EQ(MP_MT_BoxBlurRGB48(2, 3, w, h, in.data(), out.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(out, in);
    std::vector<uint16_t> untouched(in.size(), 5);
    // These three calls report success but write nothing, so a caller with a separate destination
    // cannot count on finding the source there.
    ASSERT_EQ(MP_MT_BoxBlurRB48(0, 1, w, h, in.data(), untouched.data(), 6, 6), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Rows(0, w, h, in.data(), untouched.data()), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Columns(-1, w, h, in.data(), untouched.data()), MP_SUCCESS);
    EXPECT_EQ(untouched, std::vector<uint16_t>(in.size(), 5));
    // One pixel wide: the radius becomes 0, yet the plane members still
    // normalise, dropping the low 8 bits.
    std::vector<uint16_t> column = {1, 255, 256, 65535};
    // With n = 1 the plane rule becomes (v >> 8) x 256: 255 falls to 0, 256 stays, and 65535 falls
    // to 65280.
    ASSERT_EQ(MP_MT_BoxBlurGrey16(3, 1, 1, 4, column.data(), column.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(column, (std::vector<uint16_t>{0, 0, 256, 65280}));
}

TEST_P(BoxBlur, FailuresAreReported)
{
    std::vector<uint16_t> img(4 * 4 * 3, 100);
    // A width or height of zero or less gives -99, whichever of the two is wrong.
    EXPECT_EQ(MP_MT_BoxBlurRGB48(1, 1, 0, 4, img.data(), img.data(), 6, 6), -99);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Temp(1, 1, 4, -1, img.data(), img.data(), 6, 6, img.data()), -99);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Rows(1, 4, 0, img.data(), img.data()), -99);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Columns(1, 0, 4, img.data(), img.data()), -99);
    // A null temporary from the caller is reported with the same code as a failed allocation.
    EXPECT_EQ(MP_MT_BoxBlurRGB48Temp(1, 1, 4, 4, img.data(), img.data(), 6, 6, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BoxBlurGrey16Temp(1, 1, 4, 4, img.data(), img.data(), 2, 2, nullptr), MP_OUTOFMEMORY);
    std::vector<int16_t> sig(16, 3);
    EXPECT_EQ(MP_MT_BoxBlurSigned16Temp(1, 1, 4, 4, sig.data(), sig.data(), 2, 2, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(img, std::vector<uint16_t>(img.size(), 100));
    // An own temporary image that cannot be had: the destination stays as it was.
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 1.0f;
    params.p[1][0] = 1.0f;
    const int huge = 1 << 30;
    // 2^30 x 2^30 pixels of two bytes need 2^61 bytes. The buffer passed in has just 48 elements,
    // so the call must fail before it touches any pixel.
    EXPECT_EQ(MP_BoxBlurGrey16Wrap(huge, huge, img.data(), img.data(), 2, 2, &params), MP_OUTOFMEMORY);
    EXPECT_EQ(img, std::vector<uint16_t>(img.size(), 100));
}

TEST_P(BoxBlur, WindowsWiderThan65535ElementsDoNotOverflow)
{
    // n = 80,001: the sums exceed 32 bits. f = 16777816 / n = 209.
    const int w = 70000;
    std::vector<uint16_t> row((size_t)w * 3, 65535), out(row.size(), 0);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Rows(40000, w, 1, row.data(), out.data()), MP_SUCCESS);
    // The sum is 65535 x 80001 = 5,242,865,535, beyond 32 bits. The truncated reciprocal 209 falls
    // short of 2^24 / n, so a window this wide darkens the constant row slightly, to 65312.
    const uint16_t expect = (uint16_t)((65535ull * 80001ull * 209ull) >> 24);
    EXPECT_EQ(expect, 65312);
    EXPECT_EQ(out[0], expect);
    EXPECT_EQ(out[out.size() / 2], expect);
    EXPECT_EQ(out.back(), expect);
}

TEST_P(BoxBlur, FloatMembersAverageTheWindowAndClampTheSingleChannelMemberAtZero)
{
    const int w = 17, h = 10;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> dist(-0.25f, 1.0f);
    std::vector<float> plane((size_t)w * h), rgb((size_t)w * h * 3);
    for (float& v : plane)
        v = dist(rng);
    for (float& v : rgb)
        v = dist(rng);
    // A dark top rows so that some averages are negative.
    for (int i = 0; i < 6 * w; ++i) {
        plane[i] = -1.0f;
        rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = -1.0f;
    }

    // One pass in double precision over a clamped border. The clamp at zero applies only to the
    // finished vertical result, so negative values from the horizontal half still count in the
    // averages.
    auto reference = [&](const std::vector<float>& in, int channels, int r, bool clampAtZero) {
        std::vector<double> tmp(in.size()), out(in.size());
        const int n = 2 * r + 1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c) {
                    double s = 0;
                    for (int i = -r; i <= r; ++i)
                        s += in[((size_t)y * w + edgeIndex(x + i, w, false)) * channels + c];
                    tmp[((size_t)y * w + x) * channels + c] = s / n;
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c) {
                    double s = 0;
                    for (int i = -r; i <= r; ++i)
                        s += tmp[((size_t)edgeIndex(y + i, h, false) * w + x) * channels + c];
                    const double v = s / n;
                    out[((size_t)y * w + x) * channels + c] = clampAtZero && v < 0 ? 0 : v;
                }
        return out;
    };

    std::vector<float> outPlane(plane.size());
    // Despite its name this member is given one float per pixel here; the three-channel image goes
    // to MP_MT_BoxBlurFloatRGB further down.
    ASSERT_EQ(MP_BoxBlurFloatRGB(6, 2, w, h, plane.data(), outPlane.data(), 4, 4), MP_SUCCESS);
    // Two passes of radius 3, the second reading the first's result.
    const auto firstPass = reference(plane, 1, 3, true);
    // The first result is narrowed to float before it is blurred again, as the destination of the
    // engine holds floats.
    const auto expectPlane = reference(std::vector<float>(firstPass.begin(), firstPass.end()), 1, 3, true);
    for (size_t i = 0; i < plane.size(); ++i)
        ASSERT_NEAR(outPlane[i], expectPlane[i], 1e-5) << i;
    EXPECT_EQ(outPlane[0], 0.0f);  // the plane member clamps at 0

    std::vector<float> outRgb(rgb.size());
    ASSERT_EQ(MP_MT_BoxBlurFloatRGB(2, 1, w, h, rgb.data(), outRgb.data(), 12, 12), MP_SUCCESS);
    const auto expectRgb = reference(rgb, 3, 2, false);
    // The flag guards the comparison itself: without a negative output the test could not tell a
    // clamping member from one that does not clamp.
    bool sawNegative = false;
    for (size_t i = 0; i < rgb.size(); ++i) {
        ASSERT_NEAR(outRgb[i], expectRgb[i], 1e-5) << i;
        sawNegative |= outRgb[i] < 0;
    }
    EXPECT_TRUE(sawNegative);  // the RGB member does not clamp
}

// Three thread counts times two kernel settings run every test six times. Some of the sizes have
// fewer rows than the larger thread counts.
INSTANTIATE_TEST_SUITE_P(ThreadsAndKernels, BoxBlur, ::testing::Combine(::testing::Values(1, 3, 8), ::testing::Bool()));
