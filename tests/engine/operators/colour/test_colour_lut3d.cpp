// The 3D colour table: grading a table and applying it to a picture.

#include "colour_test_support.h"

#include "engine/operators/colour/colour_lut3d.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

using namespace colourtest;

namespace {

// Seventeen points make a step of 1/16, which a float holds exactly; the tests can therefore
// compare grid colours with ASSERT_EQ.
constexpr int N = 17;
constexpr int kEntries = N * N * N;

using Table = std::vector<float>;

// The table in which each entry holds its own grid position, so applying it should change nothing.
Table identityTable()
{
    Table table((size_t)kEntries * 3);
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                // Red runs fastest, then green, then blue. Entry (4, 10, 16) has the index 16 x
                // 289 + 10 x 17 + 4 = 4798 and starts at float 14394.
                float* e = &table[((size_t)(b * N * N + g * N + r)) * 3];
                e[0] = (float)r / 16.0f;
                e[1] = (float)g / 16.0f;
                e[2] = (float)b / 16.0f;
            }
    return table;
}

// A source table away from the grid: each entry's channels rotated and lifted.
Table shiftedTable()
{
    Table table = identityTable();
    for (size_t i = 0; i < table.size(); i += 3) {
        // All three channels are read before the first write, since each new value comes from
        // another channel. (0.25, 0.5, 1) becomes (0.5, 0.9, 0.225); results stay within 0 .. 0.9,
        // so clipping cannot disturb the comparisons.
        const float r = table[i], g = table[i + 1], b = table[i + 2];
        table[i] = 0.8f * g + 0.1f;
        table[i + 1] = 0.7f * b + 0.2f;
        table[i + 2] = 0.9f * r;
    }
    return table;
}

// The flat settings array that MP_GradeLUT3D reads, set to a state that returns the source table.
// A test then changes only the entries it is about, so a new setting with another neutral value
// needs its own line in the constructor.
struct Settings {
    std::array<float, MP_LUT3D_SETTINGS> v;
    Settings()
    {
        // 0.5 is the middle, neutral position of the settings not named below.
        v.fill(0.5f);
        v[0] = 1.0f;     // intensity
        v[4] = 0.0f;     // lightness
        v[5] = 1.0f;     // levels white
        v[6] = 0.0f;     // levels black
        // Three groups of five settings start at 9; the fourth of each is a temperature, at 12, 17
        // and 22, with a neutral value of its own.
        for (int range = 0; range < 3; ++range)
            v[9 + 5 * range + 3] = (float)MP_LUT3D_TEMPERATURE_NEUTRAL;
        v[24] = 1.0f;    // mixer in HSV
        // Entries 49 to 55; the tests below use 53 for skin, 54 for sky and 55 for foliage.
        for (int i = 49; i < 56; ++i)
            v[i] = 0.0f; // protections
    }
};

// Starts and stops the engine around one call, which is how a test picks the thread count.
Table grade(const Table& source, const Settings& settings, int threads = 4)
{
    MP_Init("", threads, 1920, 1080);
    // -1 lies outside the range of the graded values, so an entry the call skipped is visible in
    // the result.
    Table out(source.size(), -1.0f);
    MP_GradeLUT3D(N, source.data(), out.data(), settings.v.data());
    MP_Release();
    return out;
}

// The image is taken by value and changed in place, so the caller's picture stays available for
// comparison.
Image applyTable(const Table& table, Image image, int blendMode = 0, int threads = 4, int width = W, int height = H)
{
    MP_Init("", threads, 1920, 1080);
    MP_calcLUTtoImage(width, height, N, table.data(), blendMode, image.data());
    MP_Release();
    return image;
}

// Points into the caller's table, so the table must be a named object that outlives the pointer
// and not a temporary.
const float* entry(const Table& table, int r, int g, int b)
{
    return &table[((size_t)(b * N * N + g * N + r)) * 3];
}

}  // namespace

TEST(ColourLut3D, IdentityTableKeepsThePicture)
{
    // 17 x 17 x 17 = 4913 entries of three 4-byte floats make 58956 bytes.
    EXPECT_EQ(identityTable().size() * sizeof(float), 58956u);
    const Image source = everyValue();
    const Image out = applyTable(identityTable(), source);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)source[i]), 1) << i;
    // White sits on the last grid point of each axis, where there is no further point to
    // interpolate towards. It must come out exact, without the one step allowed above.
    const Image white = applyTable(identityTable(), flatImage(64, 65535, 65535, 65535), 0, 3, 8, 8);
    EXPECT_TRUE(std::all_of(white.begin(), white.end(), [](uint16_t v) { return v == 65535; }));
}

TEST(ColourLut3D, IntensityMixesGridAndSource)
{
    const Table source = shiftedTable();
    Settings settings;
    // Intensity 0 ignores the source table and must give the bare grid colours, bit for bit.
    settings.v[0] = 0.0f;
    const Table grid = grade(source, settings);
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                const float* e = entry(grid, r, g, b);
                ASSERT_EQ(e[0], (float)r / 16.0f);
                ASSERT_EQ(e[1], (float)g / 16.0f);
                ASSERT_EQ(e[2], (float)b / 16.0f);
            }
    // Intensity 1 gives the source back, which also shows that the remaining defaults are neutral;
    // 1e-6 covers the float arithmetic on the way.
    settings.v[0] = 1.0f;
    const Table copy = grade(source, settings);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_NEAR(copy[i], source[i], 1e-6f) << i;
}

TEST(ColourLut3D, SaturationZeroGivesTheMeanAndOneStretchesByTwoToTheTwoAndAHalf)
{
    const Table source = shiftedTable();
    Settings settings;
    settings.v[3] = 0.0f;
    const Table grey = grade(source, settings);
    settings.v[3] = 1.0f;
    const Table vivid = grade(source, settings);
    // About 5.657. The entry (0.5, 0.9, 0.225) has the mean 0.542: red goes to (0.5 - 0.542) x
    // 5.657 + 0.542 = 0.306, while green is clipped to 1 and blue to 0.
    const double factor = std::pow(2.0, 2.5);
    for (size_t i = 0; i < source.size(); i += 3) {
        const float m = (source[i] + source[i + 1] + source[i + 2]) * 0.333333f;
        for (int c = 0; c < 3; ++c) {
            ASSERT_NEAR(grey[i + c], m, 1e-6f) << i;
            ASSERT_NEAR(vivid[i + c], std::clamp((source[i + c] - m) * factor + m, 0.0, 1.0), 1e-5) << i;
        }
    }
}

// Sky protection pulls blue entries back to their grid colour and leaves a
// green one (hue 0.3) at its intensity mix.
TEST(ColourLut3D, SkyProtectionActsOnSkyHuesOnly)
{
    const Table source = shiftedTable();
    Settings settings;
    // Half intensity moves the entries off the grid, so there is a distance for the protection to
    // take back.
    settings.v[0] = 0.5f;
    const Table mixed = grade(source, settings);
    settings.v[54] = 1.0f;
    const Table protectedSky = grade(source, settings);
    const float* green = entry(protectedSky, 4, 16, 1);  // (0.25, 1, 0.0625): hue 0.3
    const float* greenMix = entry(mixed, 4, 16, 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(green[c], greenMix[c]);
    const float* sky = entry(protectedSky, 4, 10, 16);   // (0.25, 0.625, 1): hue 0.583, saturation 0.75
    const float* skyMix = entry(mixed, 4, 10, 16);
    const float grid[3] = {0.25f, 0.625f, 1.0f};
    // Each channel has to lose more than half of its distance to the grid colour; the 1e-6 keeps
    // the comparison valid where that distance is almost 0.
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(std::fabs(sky[c] - grid[c]), 0.5f * std::fabs(skyMix[c] - grid[c]) + 1e-6f) << c;
}

// The hue balance turns the hue by (a - 0.5) x 360 degrees: a quarter turn
// takes red to chartreuse, a half turn to cyan.
TEST(ColourLut3D, HueBalanceTurnsByItsAngle)
{
    // With a = 0.25 the angle is -90 degrees, the same as 270, which takes red to violet (0.5, 0,
    // 1).
    const struct {
        float a;
        float expected[3];
    } cases[] = {{0.75f, {0.5f, 1.0f, 0.0f}}, {1.0f, {0.0f, 1.0f, 1.0f}}, {0.25f, {0.5f, 0.0f, 1.0f}}};
    for (const auto& c : cases) {
        Settings settings;
        settings.v[13] = c.a;
        const Table out = grade(identityTable(), settings);
        // Pure red in the identity table, fully saturated and at full value, so the expected
        // colours follow from the hue angle alone.
        const float* red = entry(out, 16, 0, 0);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(red[k], c.expected[k], 1e-4f) << c.a << " channel " << k;
    }
}

TEST(ColourLut3D, TimingLineOnlyWithDebugOutput)
{
    const Table table = identityTable();
    for (int debug : {0, 1}) {
        MP_Init("", 2, 1920, 1080);
        MP_UI_SetDebugOutput(debug);
        Image image = flatImage(64, 100, 200, 300);
        // Capturing starts after MP_Init and ends right after the call, so only what the call
        // prints is counted.
        testing::internal::CaptureStdout();
        MP_calcLUTtoImage(8, 8, N, table.data(), 0, image.data());
        const std::string text = testing::internal::GetCapturedStdout();
        // Debug output is switched off and the engine released before the checks, because a
        // failing ASSERT leaves the test at once.
        MP_UI_SetDebugOutput(0);
        MP_Release();
        if (!debug) {
            EXPECT_EQ(text, "");
            continue;
        }
        const std::string tail = " ms MP_calcLUTtoImage \r\n";
        ASSERT_GT(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        // The first line feed is also the last character, so exactly one line was printed.
        EXPECT_EQ(text.find('\n'), text.size() - 1);
        // Eleven characters with four decimals put six before the point, hence index 6, and the
        // fixed width makes the total length predictable.
        EXPECT_EQ(text.find('.'), 6u);  // %11.4f
        EXPECT_EQ(text.size(), 11 + tail.size());
    }
}

TEST(ColourLut3D, SameResultAtOneThreeAndEightThreads)
{
    Settings settings;
    // Several stages of the grading are switched on together, so that each takes part in the
    // thread comparison.
    settings.v[0] = 0.7f;
    settings.v[1] = 0.6f;
    settings.v[2] = 0.4f;
    settings.v[3] = 0.7f;
    settings.v[10] = 0.6f;   // green balance
    settings.v[17] = 0.3f;   // shadow temperature
    settings.v[25] = 0.7f;   // mixer range 1 hue
    settings.v[42] = 0.3f;   // mixer range 5 saturation
    settings.v[53] = 0.5f;   // skin protection
    settings.v[56 - 1] = 0.4f;  // foliage protection
    const Table reference = grade(shiftedTable(), settings, 1);
    // The picture is made with layer method 3 so that the blending after the lookup is compared
    // too.
    const Image image = applyTable(reference, everyValue(), 3, 1);
    for (int threads : {3, 8}) {
        EXPECT_EQ(grade(shiftedTable(), settings, threads), reference) << threads;
        EXPECT_EQ(applyTable(reference, everyValue(), 3, threads), image) << threads;
    }
    EXPECT_NE(image, everyValue());
}

// Grids below two points have no grid colour: nothing is read or written.
TEST(ColourLut3D, GridBelowTwoPointsDoesNothing)
{
    MP_Init("", 2, 1920, 1080);
    // A single entry leaves n - 1 = 0 intervals, so there is no step size to divide by.
    float one[3] = {0.5f, 0.5f, 0.5f};
    float out[3] = {-1.0f, -1.0f, -1.0f};
    Settings settings;
    MP_GradeLUT3D(1, one, out, settings.v.data());
    Image image = flatImage(4, 1, 2, 3);
    MP_calcLUTtoImage(2, 2, 1, one, 0, image.data());
    MP_Release();
    EXPECT_EQ(out[0], -1.0f);
    EXPECT_EQ(image, flatImage(4, 1, 2, 3));
}

// The eight-pixel form against the reference form, over every channel value,
// at widths with and without a ragged end, on grids of several sizes with
// entries outside 0 .. 1, with and without a layer method.
TEST(ColourLut3D, FastFormGivesTheReferenceBits)
{
    // 37 = 4 x 8 + 5 leaves five pixels at the end of each row that do not fill a group of eight.
    const int widths[] = {W, 37};
    const int blendModes[] = {0, 3, 5};
    for (int n : {2, 17, 33}) {
        Table table((size_t)n * n * n * 3);
        // The seed is fixed and set again for each grid size, so a failure can be repeated.
        uint32_t seed = 99;
        for (float& v : table) {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits divided by 2^24 give 0 up to just below 1, and the scaling turns
            // that into -0.3 up to 1.3.
            v = (float)(seed >> 8) / 16777216.0f * 1.6f - 0.3f;
        }
        // Infinity goes into the green of the second entry and negative zero into the blue of the
        // last; minimum, maximum and conversion steps written in different ways can disagree on
        // such values.
        table[4] = std::numeric_limits<float>::infinity();
        table[table.size() - 1] = -0.0f;
        for (int width : widths)
            for (int mode : blendModes) {
                // The division rounds down, so the picture never needs more pixels than everyValue
                // supplies; those left over stay equal in both images.
                const int height = W * H / width;
                MP_Init("", 3, 1920, 1080);
                Image reference = everyValue();
                // Both forms run under one MP_Init with the same table, so the switch is the only
                // difference. The reference goes first, which leaves the switch on true
                // afterwards.
                MP_SetOperatorFastPath(false);
                MP_calcLUTtoImage(width, height, n, table.data(), mode, reference.data());
                MP_SetOperatorFastPath(true);
                Image fast = everyValue();
                MP_calcLUTtoImage(width, height, n, table.data(), mode, fast.data());
                MP_Release();
                EXPECT_EQ(fast, reference) << "grid " << n << ", width " << width << ", layer method " << mode;
            }
    }
}
