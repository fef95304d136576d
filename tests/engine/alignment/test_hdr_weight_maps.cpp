/*
 * Runs the HDR exposure weight functions by name on small synthetic pictures and checks the 16-bit
 * weight maps they fill. Each case takes a parameter set, overrides a few entries of p, calls
 * runWeights and compares the map with a flat value, a bound or another run. Weight 1 is the
 * lowest value expected, so 0 counts as a failure, and kUntouched marks a pixel that was not
 * written. Radius 0 and a positive radius are usually both run, because they take different
 * neighbourhoods. The later cases add the focus stack functions and change engine-wide state, the
 * thread count and the allocation hook, which they must put back before the next case.
 */
#include "engine/scratch_buffer.h"
#include "tests/engine/alignment/weight_map_support.h"

#include <algorithm>
#include <cstring>

namespace {

class HDRWeightMaps : public WeightEngineTest {};

TEST_F(HDRWeightMaps, AverageFillsTheClampedExposureWeight)
{
    const RGB image = noiseRGB(9, 5);
    // The weight is clamped to 0..1, scaled to 65535 and held at 1 or more: 0.3 x 65535 = 19660.5
    // gives 19661, 2.0 is cut to 65535, and both -1.0 and 0.0 end at 1.
    for (auto [p, value] : {std::pair{0.3f, 19661}, {-1.0f, 1}, {2.0f, 65535}, {0.0f, 1}}) {
        auto params = weightParams();
        params->p[2][0] = p;
        EXPECT_TRUE(allEqual(runWeights("MP_calcPixelHDRaverage", 9, 5, image, *params), (uint16_t)value)) << p;
    }
}

TEST_F(HDRWeightMaps, ZeroExposureWeightGivesAllOnes)
{
    const RGB image = noiseRGB(23, 17);
    // Radius 0 and a real window are both tried, since a zero exposure weight must bring the
    // product down to the floor of 1 whichever neighbourhood a function reads.
    for (float radius : {0.0f, 0.1f}) {
        auto params = weightParams(radius);
        params->p[2][0] = 0.0f;
        for (const char* name : hdrWeightNames())
            EXPECT_TRUE(allEqual(runWeights(name, 23, 17, image, *params), 1)) << name << " radius " << radius;
    }
}

TEST_F(HDRWeightMaps, EntropyWithoutGlobalExponentIsAllOnes)
{
    auto params = weightParams();
    // The noise image would give varied weights, so a map of ones can only come from the zero in
    // p[5][0].
    params->p[5][0] = 0.0f;
    EXPECT_TRUE(allEqual(runWeights("MP_calcPixelFastHDRentropy", 31, 7, noiseRGB(31, 7), *params), 1));
}

TEST_F(HDRWeightMaps, EntropyFavoursMidGreyOverWhite)
{
    // globalev 1 and daynight 0: w = (1 - c)^2 x weight.
    auto params = weightParams();
    params->p[3][0] = 0.0f;
    RGB image = flatRGB(2, 1, 65535);
    // The second pixel is half grey: c is about 0.5, (1 - c)^2 about 0.25, and 0.25 x 65535 is
    // about 16384, the middle of the range tested below. The white pixel has 1 - c = 0 and drops
    // to the floor.
    std::fill(image.begin() + 3, image.end(), 32768);
    const WeightMap map = runWeights("MP_calcPixelFastHDRentropy", 2, 1, image, *params);
    EXPECT_LE(map[0], 2);
    EXPECT_GT(map[1], 15000);
    EXPECT_LT(map[1], 17500);
}

TEST_F(HDRWeightMaps, ColourSpreadOfAGreyPixelIsZero)
{
    auto params = weightParams();
    RGB image = noiseRGB(8, 8);
    // Equal channels leave no difference between red, green and blue, so this pixel must get the
    // floor weight while the noise around it does not.
    for (int i = 0; i < 3; ++i)
        image[i] = 40000;  // pixel (0, 0) grey
    const WeightMap map = runWeights("MP_calcPixelFastHDRrgrbgb", 8, 8, image, *params);
    EXPECT_EQ(map[0], 1);
    // Guards against a function that returns ones everywhere, which would satisfy the check on the
    // grey pixel alone.
    EXPECT_GT(*std::max_element(map.begin(), map.end()), 1);
}

TEST_F(HDRWeightMaps, EveryMemberFillsEveryPixelOfOneRowAndOneColumn)
{
    // In a single row, column or pixel, neighbours are missing on two or four sides, so both the
    // cross and the window have to cope with having little or nothing to sample.
    for (auto [w, h] : {std::pair{37, 1}, {1, 29}, {1, 1}}) {
        const RGB image = noiseRGB(w, h);
        for (float radius : {0.0f, 0.1f}) {
            auto params = weightParams(radius);
            params->p[2][0] = 0.8f;
            for (const char* name : hdrWeightNames()) {
                const WeightMap map = runWeights(name, w, h, image, *params);
                // A pixel skipped by an edge loop would still hold the marker, and the next check
                // catches a weight that fell below the floor of 1.
                EXPECT_EQ(std::count(map.begin(), map.end(), kUntouched), 0) << name << " " << w << "x" << h;
                EXPECT_EQ(std::count(map.begin(), map.end(), 0), 0) << name;
            }
        }
    }
}

TEST_F(HDRWeightMaps, UniformImageWeighsNothingInTheDifferenceMembers)
{
    const RGB image = flatRGB(21, 13, 30000);
    for (float radius : {0.0f, 0.1f}) {
        auto params = weightParams(radius);
        // Full exposure weight, so that the ones expected below come from the zero differences and
        // not from a weight of zero.
        params->p[2][0] = 1.0f;
        for (const char* name : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
                                 "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail"})
            EXPECT_TRUE(allEqual(runWeights(name, 21, 13, image, *params), 1)) << name << " radius " << radius;
    }
}

TEST_F(HDRWeightMaps, OnePixelRadiusRunsTheCrossOfFourNeighbours)
{
    // A black pixel whose right neighbour is white: the cross sum 65535 /
    // 16383 x C[0] caps at 1; a window mean would stay far below it.
    RGB image = flatRGB(9, 9, 0);
    // Pixel (5, 4), the right neighbour of the pixel (4, 4) that is read back; the other pixels
    // stay black.
    std::fill_n(image.begin() + (4 * 9 + 5) * 3, 3, 65535);
    auto params = weightParams(0.0f);
    params->p[3][0] = 0.0f;
    params->p[1][0] = 1.0f;
    EXPECT_EQ(at(runWeights("MP_calcPixelHDRlinear", 9, 9, image, *params), 9, 4, 4), 65535);
    // A smaller factor must pull the same pixel below the cap, which shows that the 65535 above
    // was a limited value and not a constant.
    params->p[0][0] = 0.1f;
    EXPECT_LT(at(runWeights("MP_calcPixelHDRlinear", 9, 9, image, *params), 9, 4, 4), 65535);
}

TEST_F(HDRWeightMaps, WindowRowsStartAtTheTopEdgeAndWalkTheStep)
{
    // k0 = 6 and s = 1 + 6 / 3 = 3: k = 6. One bright row at a time shows
    // which rows a pixel's window samples.
    const int w = 15, h = 24;
    // Returns the offsets, relative to y, of the rows that influence pixel (7, y). Column 7 is the
    // middle of the 15, so a reach of 6 stays within columns 1 to 13 and only the top and bottom
    // edges can cut the window.
    auto rowsSeen = [&](int y) {
        std::vector<int> seen;
        for (int row = 0; row < h; ++row) {
            // Brightening the pixel's own row would change the centre value itself, so offset 0 is
            // left out of the lists below.
            if (row == y)
                continue;
            RGB image = flatRGB(w, h, 20000);
            std::fill(image.begin() + (size_t)row * w * 3, image.begin() + (size_t)(row + 1) * w * 3, 60000);
            auto params = weightParams(0.13f);
            // If the bright row is not sampled, the pixel sees a uniform picture and gets the
            // floor weight 1; a larger weight means the row was read.
            if (at(runWeights("MP_calcPixelHDRlinear", w, h, image, *params), w, 7, y) > 1)
                seen.push_back(row - y);
        }
        return seen;
    };
    // For y = 1 the window is cut to start at row 0 and then steps by 3 through rows 0, 3 and 6,
    // giving -1, 2 and 5. For y = 10 it runs over rows 4, 7, 10, 13 and 16.
    EXPECT_EQ(rowsSeen(1), (std::vector<int>{-1, 2, 5}));
    EXPECT_EQ(rowsSeen(10), (std::vector<int>{-6, -3, 3, 6}));
}

TEST_F(HDRWeightMaps, GreyImageHasAlmostNoColourSpread)
{
    auto params = weightParams(0.06f);
    params->p[2][0] = 1.0f;
    RGB image(40 * 30 * 3);
    // Dividing by 3 gives the three channels of a pixel the same value, so the picture is a grey
    // ramp from 0 to 1199 x 37 = 44363 that does not wrap.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)(i / 3 * 37 % 65536);
    const WeightMap map = runWeights("MP_calcPixelHDRlumrgb", 40, 30, image, *params);
    // Some spread may remain from the calculation, hence a bound instead of an exact 1; the next
    // line still wants at least one pixel at the floor.
    EXPECT_LT(*std::max_element(map.begin(), map.end()), 3000);
    EXPECT_GT(std::count(map.begin(), map.end(), 1), 0);
}

TEST_F(HDRWeightMaps, LogLinearBlackPixelAmongOthersWeighsNothing)
{
    RGB image = noiseRGB(11, 11);
    // Pixel (5, 5), the centre, is black, where a plain logarithm has no finite value; its weight
    // must still come out as exactly 1.
    std::fill_n(image.begin() + (5 * 11 + 5) * 3, 3, 0);
    for (float radius : {0.0f, 0.06f}) {
        auto params = weightParams(radius);
        params->p[2][0] = 1.0f;
        const WeightMap map = runWeights("MP_calcPixelHDRloglinear", 11, 11, image, *params);
        EXPECT_EQ(at(map, 11, 5, 5), 1) << radius;
        EXPECT_GT(*std::max_element(map.begin(), map.end()), 1) << radius;
    }
}

TEST_F(HDRWeightMaps, LogLinearKeepsItsValuesInRangeForOddInput)
{
    RGB image = noiseRGB(12, 9);
    // Thirty values are the first ten pixels of the top row. The 1 x 1 run below reads only the
    // first of them, so it covers a lone black pixel.
    std::fill_n(image.begin(), 30, 0);  // black neighbours of black pixels: infinite logarithms
    for (float daynight : {0.5f, 1.5f})
        for (float radius : {0.0f, 0.06f}) {
            auto params = weightParams(radius);
            params->p[3][0] = daynight;
            params->p[2][0] = 1.0f;
            for (auto [w, h] : {std::pair{12, 9}, {1, 1}}) {
                const WeightMap map = runWeights("MP_calcPixelHDRloglinear", w, h, image, *params);
                EXPECT_EQ(std::count(map.begin(), map.end(), 0), 0);
                EXPECT_EQ(std::count(map.begin(), map.end(), kUntouched), 0);
            }
        }
}

TEST_F(HDRWeightMaps, DetailWeighsTheTexturedHalfAboveTheFlatHalf)
{
    const int w = 40, h = 20;
    RGB image = noiseRGB(w, h);
    // Columns 20 to 39 become flat grey, while columns 0 to 19 keep their noise.
    for (int y = 0; y < h; ++y)
        std::fill_n(image.begin() + ((size_t)y * w + w / 2) * 3, (w / 2) * 3, 30000);
    for (const char* name : {"MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail"})
        for (float radius : {0.0f, 0.06f}) {
            auto params = weightParams(radius);
            params->p[5][0] = 0.5f;
            const WeightMap map = runWeights(name, w, h, image, *params);
            double textured = 0, flat = 0;
            // Columns 0 to 15 are paired with their mirror images 39 to 24, leaving out the eight
            // columns around the seam, where a window can take in both halves.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w / 2 - 4; ++x) {
                    textured += at(map, w, x, y);
                    flat += at(map, w, w - 1 - x, y);
                }
            EXPECT_GT(textured, 2 * flat) << name << " " << radius;
        }
}

TEST_F(HDRWeightMaps, MapsDoNotDependOnTheThreadCount)
{
    // The engine is already running from the fixture, so it is shut down before the loop starts it
    // again with other thread counts.
    MP_Release();
    // 203 rows divide evenly by neither 3 nor 8, so the threads cannot all get equal shares.
    const int w = 67, h = 203;
    const RGB image = noiseRGB(w, h, 11);
    std::vector<std::vector<WeightMap>> reference;
    for (int threads : {1, 3, 8}) {
        MP_Init("", threads, 1920, 1080);
        std::vector<WeightMap> maps;
        for (float radius : {0.0f, 0.08f}) {
            auto params = weightParams(radius);
            params->p[2][0] = 0.7f;
            for (const char* name : hdrWeightNames())
                maps.push_back(runWeights(name, w, h, image, *params));
            for (const char* name : focusStackNames())
                maps.push_back(runWeights(name, w, h, image, *params));
        }
        MP_Release();
        // The first pass, with one thread, only stores its maps; the later passes must match them
        // value for value, in the same order of radius and name.
        if (reference.empty())
            reference.push_back(maps);
        else
            for (size_t i = 0; i < maps.size(); ++i)
                EXPECT_EQ(maps[i], reference[0][i]) << "map " << i << " at " << threads << " threads";
    }
    // The loop ends with the engine released, so it is started again for whatever runs after this.
    MP_Init("", 3, 1920, 1080);
}

TEST_F(HDRWeightMaps, InnerPixelsDoNotDependOnWhereThePictureSits)
{
    // Three more columns on the left move the inner pixels across the
    // eight-column blocks of the fast forms; a pixel whose window is whole
    // in both pictures keeps its value.
    const int w = 61, h = 14, shift = 3, margin = 12;
    const RGB image = noiseRGB(w, h, 21);
    const RGB extra = noiseRGB(shift, h, 22);
    RGB moved((size_t)(w + shift) * h * 3);
    // Each new row is three columns of other noise followed by the original row, so old pixel (x,
    // y) sits at (x + 3, y).
    for (int y = 0; y < h; ++y) {
        std::copy_n(extra.begin() + (size_t)y * shift * 3, shift * 3, moved.begin() + (size_t)y * (w + shift) * 3);
        std::copy_n(image.begin() + (size_t)y * w * 3, w * 3, moved.begin() + ((size_t)y * (w + shift) + shift) * 3);
    }
    std::vector<const char*> names(hdrWeightNames().begin() + 7, hdrWeightNames().end());
    names.insert(names.end(), focusStackNames().begin(), focusStackNames().begin() + 8);
    for (float radius : {0.06f, 0.2f}) {
        auto params = weightParams(radius);
        params->p[5][0] = 0.7f;
        for (const char* name : names) {
            const WeightMap a = runWeights(name, w, h, image, *params);
            const WeightMap b = runWeights(name, w + shift, h, moved, *params);
            // All rows are compared because the top and bottom cut the windows alike in both
            // pictures; only columns 12 to 48 are, as the side edges differ.
            for (int y = 0; y < h; ++y)
                for (int x = margin; x < w - margin; ++x)
                    ASSERT_EQ(at(a, w, x, y), at(b, w + shift, x + shift, y)) << name << " " << x << "," << y;
        }
    }
}

bool refuseEverything(uint64_t) { return false; }

TEST_F(HDRWeightMaps, RefusedBufferGivesMinusOneAndLeavesTheMap)
{
    const RGB image = noiseRGB(16, 16);
    std::vector<const char*> names(hdrWeightNames().begin(), hdrWeightNames().end());
    names.insert(names.end(), focusStackNames().begin(), focusStackNames().end());
    for (float radius : {0.0f, 0.06f}) {
        auto params = weightParams(radius);
        for (const char* name : names) {
            // Clearing comes before the hook is set, so that a buffer left by an earlier run
            // cannot serve this one without a new request.
            MP_ClearBufferForced();
            MP_SetAllocationHook(refuseEverything);
            int result = 0;
            const WeightMap map = runWeights(name, 16, 16, image, *params, &result);
            // The hook is global, so it is removed straight after the run, before anything else
            // needs memory.
            MP_SetAllocationHook(nullptr);
            // These three work without a scratch buffer, so the refusal does not reach them and
            // the failure checks do not apply.
            const bool asksNothing = !std::strcmp(name, "MP_calcPixelHDRaverage") ||
                                     !std::strcmp(name, "MP_calcPixelFastHDRrgrbgb") ||
                                     !std::strcmp(name, "MP_calcPixelHDRfocusstackpsfrgb");
            if (asksNothing)
                continue;
            EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
            // A refused request must end the function before its first write, so the map still
            // holds only the marker.
            EXPECT_TRUE(allEqual(map, kUntouched)) << name;
        }
    }
}

}  // namespace
