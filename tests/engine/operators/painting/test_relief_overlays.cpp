// Relief overlays: where the relief step moves edges, what the shading does
// at its ends, which slot a choice picks, refused slots and buffers, and
// every operator at 1, 3 and 8 threads and in place.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"

#include <functional>

namespace {

using namespace paintingtest;

// An 8-bit RGB texture of w x h in `slot`, texel (x, y) = texel(x, y, c).
template <class Texel>
void setReliefTexture8(int slot, int w, int h, Texel&& texel)
{
    // The texels lie row by row with three interleaved bytes each, so texel (x, y) starts at (y x
    // w + x) x 3; in a texture 48 wide, texel (2, 1) starts at byte 150. The casts to size_t keep
    // the products out of int arithmetic.
    auto* data = static_cast<uint8_t*>(std::malloc((size_t)w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                data[((size_t)y * w + x) * 3 + c] = (uint8_t)texel(x, y, c);
    MP_SetTexture(slot, w, h, data, 3);
}

// One value in the three channels of all texels gives a relief without slope, so a test sees the
// pure effect of the height. The size of 16 x 16 has no influence on what is read.
void setFlatTexture(int slot, int value)
{
    setReliefTexture8(slot, 16, 16, [value](int, int, int) { return value; });
}

// Ripples of differing period in each channel, so every relief moves and
// shades the picture.
void setRippleTexture(int slot, int w, int h)
{
    // The sine term stays within 127.5 +- 127, so the cast yields 0 to 254 and cannot wrap in a
    // byte. The phase repeats every seven slots: neighbouring slots differ, while slots 200 and
    // 207 hold the same ripples.
    setReliefTexture8(slot, w, h, [slot](int x, int y, int c) {
        const float phase = (float)(slot % 7) + (float)c;
        return (int)(127.5f + 127.0f * std::sin(0.31f * (float)x + 0.17f * (float)y * (float)(c + 1) + phase));
    });
}

// Slot ranges of the relief families.
struct Family {
    // A family covers the slots first to first + count - 1; {4, 7} is slots 4 to 10.
    int first;
    int count;
};
// The ranges do not overlap, so filling one family leaves the others alone, but some adjoin: slot
// 10 ends one family and slot 11 begins the next.
constexpr Family kFamilies[] = {{4, 7}, {11, 7}, {46, 7}, {18, 7}, {200, 28}, {25, 7}, {400, 4}, {33, 7}};

// The micro-structure sets: seven textures from slot 1000 + B, B = 0 .. 55.
constexpr Family kMicroStructure = {1000, 62};

// Fills the slots of the relief families and of the micro-structure sets, so one installer serves
// each operator tested here. The 62 micro-structure slots are the 56 set starts plus the six
// further slots the last set needs. They share one size, because a set of mixed sizes is refused.
void installRippleTextures()
{
    for (const Family& f : kFamilies)
        for (int slot = f.first; slot < f.first + f.count; ++slot)
            setRippleTexture(slot, 48, 40);
    for (int slot = kMicroStructure.first; slot < kMicroStructure.first + kMicroStructure.count; ++slot)
        setRippleTexture(slot, 48, 40);
}

// The installers take no arguments, so the wanted value travels through this global. It keeps its
// value from one test to the next; a test that installs flat textures therefore sets it first.
int g_flatGreen = 255;
void installFlatTextures()
{
    for (const Family& f : kFamilies)
        for (int slot = f.first; slot < f.first + f.count; ++slot)
            setFlatTexture(slot, g_flatGreen);
}

// Slots 4..10 each hold a flat texture of green 10 x (k + 1), k the index
// in the family, so the shading tells which one was read.
void installNumberedTextures()
{
    // Neighbouring indices differ by 10 in green, which at full shading on a picture of 20,000 is
    // about 1,406 units, far above the tolerance of 1 used for the comparison.
    for (int k = 0; k < 7; ++k)
        setFlatTexture(4 + k, 10 * (k + 1));
}

// Row 4 holds the opacity for the operators whose layer row is 4. Stone has its layer in row 6 and
// metal in row 5, so tests of those set the opacity of their own row in addition. The choice in
// p[0][0] is left as block gives it.
std::unique_ptr<MP_Params> reliefBlock(float shading, float depth)
{
    auto p = block(1);
    p->p[1][0] = 0.3f;
    p->p[2][0] = shading;
    p->p[3][0] = depth;
    p->p[4][1] = 100.0f;
    return p;
}

// Left half dark, right half bright; top half dark, bottom half bright.
Image quadrants(int width, int height)
{
    // Red depends on the column alone and green on the row alone, so a single run measures the
    // horizontal and the vertical shift independently. Blue is constant and shows whether the
    // displacement alters values by itself.
    Image src = flat(width, height, 0, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            src.at(x, y, 0) = x >= width / 2 ? 60000 : 5000;
            src.at(x, y, 1) = y >= height / 2 ? 60000 : 5000;
            src.at(x, y, 2) = 30000;
        }
    return src;
}

// Shading is 0 and depth 1, so the picture is moved without being darkened. The sampled row and
// column 10 lie away from the step of the other channel.
TEST(ReliefOverlays, BrightTextureMovesEdgesRightAndUp)
{
    // Green 255: t = 65280 / 65535, e = (2t - 1) x 20 = 19.84 pixels.
    g_flatGreen = 255;
    const Image src = quadrants(120, 100);
    // Output column x reads the source at x - 19.84. Column 79 reads 59.16, a blend of about
    // 13,600, and column 80 reads 60.16, which is fully bright. Rows go the other way: row 30
    // reads 49.84, about 51,400, and row 29 reads 48.84, still dark. The limits of 20,000 and
    // 50,000 leave room for these blends.
    const Image out = run("MP_calcPixelStructureCloth", 3, *reliefBlock(0.0f, 1.0f), src, false, nullptr, 0,
                          installFlatTextures);
    // The red step at column 60 now sits between columns 79 and 80.
    EXPECT_LT(out.at(79, 10, 0), 20000);
    EXPECT_GT(out.at(80, 10, 0), 50000);
    // The green step at row 50 now sits between rows 29 and 30.
    EXPECT_LT(out.at(10, 29, 1), 20000);
    EXPECT_GT(out.at(10, 30, 1), 50000);
    EXPECT_NEAR(out.at(10, 10, 2), 30000, 1) << "a flat channel keeps its value up to the float round trip";
}

// The depth is 0, so the texture acts through the shading alone. Green 0 multiplies the picture by
// 0; green 255 multiplies it by about 1.793, which takes 10,000 to 17,930 and 30,000 to 53,790,
// while 50,000 would reach 89,650 and must stop at full scale.
TEST(ReliefOverlays, ShadingRunsFromBlackToAlmostTwiceThePicture)
{
    const Image src = flat(20, 20, 10000, 30000, 50000);
    g_flatGreen = 0;
    EXPECT_TRUE(sameImage(flat(20, 20, 0, 0, 0), run("MP_calcPixelStructureCloth", 3, *reliefBlock(1.0f, 0.0f), src,
                                                     false, nullptr, 0, installFlatTextures)));
    g_flatGreen = 255;
    const Image bright =
        run("MP_calcPixelStructureCloth", 3, *reliefBlock(1.0f, 0.0f), src, false, nullptr, 0, installFlatTextures);
    const float k = 65280.0f / 65535.0f * 1.8f;
    EXPECT_NEAR(bright.at(5, 5, 0), 10000 * k, 1.0f);
    EXPECT_NEAR(bright.at(5, 5, 1), 30000 * k, 1.0f);
    EXPECT_EQ(bright.at(5, 5, 2), 65535) << "clamped";
}

TEST(ReliefOverlays, NoShadingAndNoDepthKeepsThePicture)
{
    const Image src = textured(37, 23);
    // The operators convert to float and back even where they change nothing, so the expected
    // picture takes the same conversion. This allows a comparison bit for bit instead of one with
    // a tolerance.
    Image expected = src;
    for (uint16_t& v : expected.data)
        v = MP_FloatToChannel(MP_ChannelToFloat(v));
    // Ripples rather than flat textures are installed, so a remainder of shading or displacement
    // would show up as a difference between pixels.
    for (const char* name : {"MP_calcPixelStructureCloth", "MP_calcPixelStructureCrack", "MP_calcPixelStructureLinen",
                             "MP_calcPixelStructureStone", "MP_calcPixelStructurePaper"})
        EXPECT_TRUE(sameImage(expected, run(name, 3, *reliefBlock(0.0f, 0.0f), src, false, nullptr, 0,
                                            installRippleTextures)))
            << name;
}

TEST(ReliefOverlays, FastDirectStepGivesTheReferenceBytes)
{
    // A width that leaves a scalar tail and one whose every row starts on
    // 16 bytes (streamed spans), shifts of up to 20 pixels past every edge,
    // ripples and a flat bright texture; fabric, crack and linen.
    for (const Image& src : {textured(131, 77), textured(136, 41)}) {
        // At six bytes a pixel a row of 136 pixels takes 816 bytes, a multiple of 16, so the
        // alignment of the first row holds for the following ones. A row of 131 takes 786 bytes,
        // so there the alignment changes from row to row.
        for (const char* name :
             {"MP_calcPixelStructureCloth", "MP_calcPixelStructureCrack", "MP_calcPixelStructureLinen"})
            for (auto textures : {installRippleTextures, installFlatTextures}) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(src.width));
                g_flatGreen = 255;
                auto p = reliefBlock(0.7f, 1.0f);
                p->p[1][0] = 0.8f;
                // The switch is global state. The reference must be computed with it off and the
                // compared run with it on; the loop body ends with it on, which is how the next
                // test finds it.
                MP_SetOperatorFastPath(false);
                const Image reference = run(name, 3, *p, src, false, nullptr, 0, textures);
                MP_SetOperatorFastPath(true);
                // Guards the comparison below: two runs that both left the picture alone would
                // also be equal.
                EXPECT_GT(largestDifference(reference, src), 1000);
                EXPECT_TRUE(sameImage(reference, run(name, 3, *p, src, false, nullptr, 0, textures)));
            }
    }
}

TEST(ReliefOverlays, ChoicePicksTheSlotOfTheFamily)
{
    // With full shading and no depth a flat green v gives the picture x
    // v x 256 / 65535 x 1.8.
    const Image src = flat(8, 8, 20000, 20000, 20000);
    // The choice is spread over the indices 0 to 6. The case 0.16 is the telling one: 0.16 x 6 =
    // 0.96 must still select index 1, which plain truncation of the product would miss.
    const struct {
        float choice;
        int index;
    } cases[] = {{0.0f, 0}, {0.16f, 1}, {0.5f, 3}, {1.0f, 6}};
    for (const auto& c : cases) {
        auto p = reliefBlock(1.0f, 0.0f);
        p->p[0][0] = c.choice;
        const Image out = run("MP_calcPixelStructureCloth", 1, *p, src, false, nullptr, 0, installNumberedTextures);
        // Index 3 has green 40, so t = 40 x 256 / 65535 = 0.15625 and the expected value is 20,000
        // x 0.15625 x 1.8 = 5,625.
        const float t = (float)(10 * (c.index + 1) * 256) / 65535.0f;
        EXPECT_NEAR(out.at(3, 3, 0), 20000.0f * t * 1.8f, 1.0f) << c.choice;
    }
}

// Runs the operator once into a separate destination and once in place, and expects a refusal that
// has written nothing. An empty slot and a refused allocation must both give MP_OUTOFMEMORY. The
// installer runs between MP_Init and the call, so it decides what the operator finds in the slots.
void expectRefusedWith(const char* name, const MP_Params& params, void (*textures)(), bool refuseAllocations)
{
    const Image src = textured(30, 20);
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(std::string(name) + (inPlace ? " in place" : ""));
        MP_Init("", 3, 1920, 1080);
        textures();
        MP_ClearBufferForced();
        // The hook goes in after the textures are installed, so the refusals strike the operator
        // call and not the preparation.
        if (refuseAllocations)
            MP_SetAllocationHook([](uint64_t) { return false; });
        Image image = src;
        Image out = flat(src.width, src.height, 123, 456, 789);
        const Image untouched = out;
        // The call takes a pointer to a block it may write to, so it gets a copy and the second
        // pass of the loop starts from the same settings.
        MP_Params copy = params;
        const int result = MP_calcCPUKernel(name, src.width, src.height, image.data.data(),
                                            inPlace ? image.data.data() : out.data.data(), 6, 6, &copy, -1, 0.0f,
                                            1.0f);
        // The hook is global and is removed before the checks, so that the next pass and later
        // tests can allocate again.
        MP_SetAllocationHook(nullptr);
        MP_Release();
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        // In place the source is also the destination, so this check covers both there; the check
        // of the separate destination then holds trivially.
        EXPECT_TRUE(sameImage(src, image)) << "the source is unchanged";
        EXPECT_TRUE(sameImage(untouched, out)) << "the destination is untouched";
    }
}

// Passed as an installer to leave the slots as MP_Init set them up.
void noTextures() {}

// Micro-structure: set B = trunc(choice x 55 + 0.05), strength 0.8, grey
// and the six hue regions at differing weights, full opacity in row 9.
std::unique_ptr<MP_Params> microBlock(float choice)
{
    // The seven weights climb from 0.3 in row 2 to 0.9 in row 8, so reading the weight of a wrong
    // region would change the result.
    auto p = block(1);
    p->p[0][0] = choice;
    p->p[1][0] = 0.8f;
    for (int row = 2; row <= 8; ++row)
        p->p[row][0] = 0.3f + 0.1f * (float)(row - 2);
    p->p[9][1] = 100.0f;
    return p;
}

// One operator with settings under which it visibly changes the picture. layerRow is the row of
// its layer mode and opacity, and the ellipse of a blended run goes into the row after it. make
// builds a fresh block per call, so a test can alter its block without affecting another.
struct ReliefOverlayCase {
    const char* name;
    int layerRow;
    std::function<std::unique_ptr<MP_Params>()> make;
};

// The list is built on the first call and shared afterwards. An operator added here is taken up by
// the tests for refusal, tiny pictures, thread counts, cancelling and progress; it must change a
// textured picture by more than 1,000 units to pass the thread test.
const std::vector<ReliefOverlayCase>& reliefOverlayCases()
{
    static const std::vector<ReliefOverlayCase> all = {
        {"MP_calcPixelStructureCloth", 4, [] { return reliefBlock(0.6f, 0.4f); }},
        {"MP_calcPixelStructureCrack", 4,
         [] {
             auto p = reliefBlock(0.8f, 0.7f);
             p->p[0][0] = 0.5f;
             return p;
         }},
        {"MP_calcPixelStructureLinen", 4,
         [] {
             auto p = reliefBlock(0.3f, 1.0f);
             p->p[0][0] = 1.0f;
             p->p[1][0] = 1.0f;
             return p;
         }},
        {"MP_calcPixelStructureStone", 6,
         [] {
             auto p = reliefBlock(0.7f, 0.5f);
             p->p[0][0] = 0.4f;
             p->p[4][0] = 0.3f;
             // Row 4 is an ordinary setting for stone, so the 100 that reliefBlock put there as an
             // opacity is taken back; the opacity goes into row 6 below.
             p->p[4][1] = 0.0f;
             p->p[5][0] = 0.8f;
             p->p[5][1] = 0.35f;
             p->p[6][1] = 100.0f;
             return p;
         }},
        {"MP_calcPixelStructurePaper", 4,
         [] {
             auto p = reliefBlock(0.6f, 0.0f);
             p->p[0][0] = 0.7f;
             // Columns 2 to 4 of row 3 are the red, green and blue of the paper's tint.
             p->p[3][2] = 0.9f;
             p->p[3][3] = 0.6f;
             p->p[3][4] = 0.2f;
             return p;
         }},
        {"MP_calcPixelStructureMetal", 5,
         [] {
             auto p = reliefBlock(0.8f, 0.6f);
             p->p[0][0] = 0.3f;
             p->p[4][0] = 0.2f;
             p->p[4][1] = 0.9f;
             p->p[5][1] = 100.0f;
             return p;
         }},
        {"MP_calcPixelStructureWave", 4,
         [] {
             // The zeros are overwritten below; what this block contributes is the opacity in row
             // 4.
             auto p = reliefBlock(0.0f, 0.0f);
             p->p[0][0] = 1.0f;
             p->p[1][0] = 0.7f;
             p->p[2][0] = 0.1f;
             p->p[3][0] = 0.8f;
             p->p[3][1] = 0.3f;
             return p;
         }},
        {"MP_calcPixelStructurePuzzle", 4,
         [] {
             auto p = reliefBlock(0.9f, 0.0f);
             p->p[0][0] = 0.5f;
             p->p[1][0] = 0.6f;
             p->p[3][0] = 0.1f;
             p->p[3][1] = 0.7f;
             // Choice 0.3 gives 0.3 x 55 + 0.05 = 16.55, so set 16 with the slots 1016 to 1022 is
             // read.
             return p;
         }},
        {"MP_calcPixelAddMicroStructure", 9, [] { return microBlock(0.3f); }},
    };
    return all;
}

void installAllTextures()
{
    installRippleTextures();
}

// A tint of 1 scales its channel by 1.5 and a tint of 0 by 0.501. With t close to one half, 40,000
// becomes about 30,000 in red and 10,020 in green and blue. The sampled points are the corners,
// the edge middles and the centre.
TEST(ReliefOverlays, PaperTintsItsShading)
{
    // Mid-grey paper 128 (t = 0.500008), pure red colour, full strength:
    // red x 1.5 t, green and blue x 0.501 t; a flat picture shows no
    // displacement.
    g_flatGreen = 128;
    auto p = reliefBlock(1.0f, 0.0f);
    p->p[3][2] = 1.0f;
    const Image out = run("MP_calcPixelStructurePaper", 3, *p, flat(31, 17, 40000, 40000, 40000), false, nullptr, 0,
                          installFlatTextures);
    const float t = 128.0f * 256.0f / 65535.0f;
    for (int y : {0, 8, 16})
        for (int x : {0, 15, 30}) {
            EXPECT_NEAR(out.at(x, y, 0), 40000.0f * 1.5f * t, 1.0f);
            EXPECT_NEAR(out.at(x, y, 1), 40000.0f * 0.501f * t, 1.0f);
            EXPECT_NEAR(out.at(x, y, 2), 40000.0f * 0.501f * t, 1.0f);
        }
}

// Counts the allocations of the size watched by the hook below. It is a global because the hook is
// a lambda without captures.
int g_sizedAllocations = 0;

TEST(ReliefOverlays, StoneWithoutItsRotationGivesMinusOne)
{
    // The stones are 24 x 20; the third allocation of one 16-bit copy of
    // that size, after the widened and the rotated copy, is the rotation's.
    auto installSmallStones = [] {
        for (int slot = 200; slot < 228; ++slot)
            setRippleTexture(slot, 24, 20);
    };
    g_sizedAllocations = 0;
    // The picture is 30 x 20, so a 16-bit copy of it takes 3,600 bytes and cannot be mistaken for
    // a stone copy of 24 x 20 x 6 = 2,880 bytes.
    const Image src = textured(30, 20);
    MP_Init("", 3, 1920, 1080);
    installSmallStones();
    // The order of the two conditions matters: a request of another size is granted at once and
    // does not advance the counter. The third request of 2,880 bytes is refused, and the rest are
    // granted.
    MP_SetAllocationHook([](uint64_t size) { return size != 24 * 20 * 6 || ++g_sizedAllocations != 3; });
    Image out = flat(src.width, src.height, 123, 456, 789);
    const Image untouched = out;
    Image image = src;
    MP_Params copy = *reliefBlock(0.5f, 0.5f);
    copy.p[6][1] = 100.0f;
    const int result = MP_calcCPUKernel("MP_calcPixelStructureStone", src.width, src.height, image.data.data(),
                                        out.data.data(), 6, 6, &copy, -1, 0.0f, 1.0f);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // The count proves that the refusal really happened at the third request, and that the
    // operator asked for no further buffer of this size after it.
    EXPECT_EQ(g_sizedAllocations, 3) << "the rotation asked";
    EXPECT_TRUE(sameImage(untouched, out));
    EXPECT_TRUE(sameImage(src, image));
}

TEST(ReliefOverlays, StoneLeftOfThePictureReadsNoWrappedValues)
{
    // A bright stone fetches column 0 from x = -19.84, where the bilinear
    // sample extrapolates below black from a black column 0 and a white
    // column 1; the result is black, never a wrapped-around bright value.
    g_flatGreen = 255;
    Image src = flat(40, 30, 0, 0, 0);
    for (int y = 0; y < src.height; ++y)
        for (int x = 1; x < src.width; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 65535;
    auto p = reliefBlock(0.0f, 1.0f);
    p->p[6][1] = 100.0f;
    // The blend weight of column 1 is -19.84 here, so the extrapolated value is about -1.3
    // million. It must be clamped to 0 before it is stored in 16 bits.
    const Image out = run("MP_calcPixelStructureStone", 3, *p, src, false, nullptr, 0, installFlatTextures);
    for (int y = 0; y < src.height; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.at(0, y, c), 0) << y;
}

// Without contrast the direction of the light must have no influence, so the same picture is
// expected for four directions. The factor 1.2 takes 10,000 to 12,000 and 50,000 to 60,000; 60,000
// would become 72,000 and is clamped.
TEST(ReliefOverlays, PuzzleWithoutContrastBrightensByOnePointTwo)
{
    const Image src = flat(23, 19, 10000, 50000, 60000);
    for (float light : {0.0f, 0.3f, 0.5f, 1.0f}) {
        auto p = reliefBlock(0.0f, 0.0f);
        p->p[3][0] = light;
        p->p[3][1] = 1.0f - light;
        EXPECT_TRUE(sameImage(flat(23, 19, 12000, 60000, 65535),
                              run("MP_calcPixelStructurePuzzle", 3, *p, src, false, nullptr, 0, installRippleTextures)))
            << light;
    }
}

TEST(ReliefOverlays, PuzzleContrastDarkensSlantedLight)
{
    // A flat texel (normal (0, 0, 2)) under the light (0.5, 0.5, 1): q =
    // 2 / sqrt(4 x 1.5), factor 1.2 q^4 = 0.5333; under the light (0, 0, 1)
    // q = 1 and the factor stays 1.2.
    g_flatGreen = 128;
    auto p = reliefBlock(1.0f, 0.0f);
    p->p[3][0] = 1.0f;
    p->p[3][1] = 1.0f;
    const Image src = flat(16, 16, 50000, 30000, 10000);
    const Image slanted = run("MP_calcPixelStructurePuzzle", 3, *p, src, false, nullptr, 0, installFlatTextures);
    // q^4 is (2 / sqrt 6)^4 = 4/9, so 50,000 falls to about 26,667 and 10,000 to about 5,333. The
    // tolerance is wider for the brighter channel.
    EXPECT_NEAR(slanted.at(7, 7, 0), 50000.0f * 1.2f * 4.0f / 9.0f, 3.0f);
    EXPECT_NEAR(slanted.at(7, 7, 2), 10000.0f * 1.2f * 4.0f / 9.0f, 1.0f);
    // A light setting of 0.5 on both axes is the centre, which puts the light straight in front.
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    const Image straight = run("MP_calcPixelStructurePuzzle", 3, *p, src, false, nullptr, 0, installFlatTextures);
    EXPECT_NEAR(straight.at(7, 7, 0), 60000, 2);
}

// The depth is at its full value while the strength is 0, so a displacement that ignored the
// strength would be caught. One unit is allowed for the conversion to float and back.
TEST(ReliefOverlays, MetalWithoutStrengthKeepsThePicture)
{
    const Image src = textured(41, 29);
    auto p = reliefBlock(0.0f, 1.0f);
    p->p[4][0] = 0.1f;
    p->p[5][1] = 100.0f;
    EXPECT_LE(largestDifference(src, run("MP_calcPixelStructureMetal", 3, *p, src, false, nullptr, 0,
                                         installRippleTextures)),
              1);
}

TEST(ReliefOverlays, MetalLitFromTheFrontAddsTheFullHighlight)
{
    // Flat grey texels: no slope, no pattern, L = 1; at full strength
    // (s = 0.4) k = 0.6 + 1.
    g_flatGreen = 128;
    auto p = reliefBlock(1.0f, 0.5f);
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    const Image out = run("MP_calcPixelStructureMetal", 3, *p, flat(16, 16, 20000, 30000, 40000), false, nullptr, 0,
                          installFlatTextures);
    // The factor 1.6 takes 20,000 to 32,000, 30,000 to 48,000 and 40,000 to 64,000. The last stays
    // below full scale, so clamping cannot hide an error in the factor.
    EXPECT_NEAR(out.at(7, 7, 0), 32000, 8);
    EXPECT_NEAR(out.at(7, 7, 1), 48000, 8);
    EXPECT_EQ(out.at(7, 7, 2), 64000 > 65535 ? 65535 : out.at(7, 7, 2));
    EXPECT_NEAR(out.at(7, 7, 2), 64000, 8);
}

// Frame 125 of a 25 fps video: 5 seconds, where 0.02 sin(0.31 pi 5) is
// below 0.
void installRipplesAtFiveSeconds()
{
    // The time term is 0.02 x sin(4.87), about -0.0198, close to its lowest point. Frame rate and
    // frame number are set in the installer because it runs as part of the run's preparation.
    installRippleTextures();
    MP_UI_SetVideoFPS(25.0f);
    MP_SetFrameNumber(125);
}

TEST(ReliefOverlays, WeakWaveKeepsVideoFramesWhole)
{
    const Image src = textured(64, 48);
    auto p = reliefBlock(0.0f, 0.0f);
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[3][1] = 0.6f;
    const Image out = run("MP_calcPixelStructureWave", 3, *p, src, false, nullptr, 0, installRipplesAtFiveSeconds);
    // The frame number outlives the run, so it is put back before a later test computes a time
    // from it.
    MP_SetFrameNumber(0);
    EXPECT_LE(largestDifference(src, out), 1);
    // A pixel that is black in all three channels counts as lost. This relies on the textured
    // picture having no such pixel itself.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            ASSERT_GT(out.at(x, y, 0) + out.at(x, y, 1) + out.at(x, y, 2), 0) << x << ", " << y;
}

// Slot 227 is 200 + 27, the last of the stone family. The other stones stay empty, so a wrong
// index ends in a refusal instead of in a similar picture.
void installLastStoneOnly()
{
    setRippleTexture(227, 24, 20);
}

TEST(ReliefOverlays, StoneChoiceOneIsTheTwentyEighthStone)
{
    auto p = reliefBlock(0.5f, 0.5f);
    p->p[6][1] = 100.0f;
    p->p[0][0] = 1.0f;
    const Image src = textured(30, 20);
    EXPECT_GT(largestDifference(src, run("MP_calcPixelStructureStone", 3, *p, src, false, nullptr, 0,
                                         installLastStoneOnly)),
              0);
    // 0.98 x 27 = 26.46 leads to index 26, whose slot 226 is empty. The last stone is thus reached
    // by a choice of 1 and not by one slightly below it.
    p->p[0][0] = 0.98f;
    expectRefusedWith("MP_calcPixelStructureStone", *p, installLastStoneOnly, false);
}

TEST(ReliefOverlays, EmptySlotOrRefusedScratchGivesMinusOne)
{
    for (const ReliefOverlayCase& c : reliefOverlayCases()) {
        expectRefusedWith(c.name, *c.make(), noTextures, false);
        expectRefusedWith(c.name, *c.make(), installAllTextures, true);
        // The neighbouring slots are filled here, so a negative choice must be refused for its
        // range and not because a slot is empty: index -1 counted from slot 11 would find the
        // texture in slot 10.
        auto negative = c.make();
        negative->p[0][0] = -0.2f;
        expectRefusedWith(c.name, *negative, installAllTextures, false);
    }
}

TEST(ReliefOverlays, TinyPicturesAndBrokenSettingsRunSafely)
{
    // One pixel, one row and one column; then every setting but the choice
    // and the layer row not a number, as a damaged preset gives.
    for (const ReliefOverlayCase& c : reliefOverlayCases()) {
        SCOPED_TRACE(c.name);
        // With a width or height of 1 there is no second column or row to interpolate with. The
        // results are not compared; what counts is that the runs come to an end.
        for (const auto& size : {std::pair{1, 1}, std::pair{57, 1}, std::pair{1, 43}})
            run(c.name, 3, *c.make(), textured(size.first, size.second), false, nullptr, 0, installAllTextures);
        // Row 0 and the layer row keep valid values, so the operator still finds its texture and
        // its opacity and the damaged numbers reach the pixel code.
        auto broken = c.make();
        for (int row = 1; row < 10; ++row)
            if (row != c.layerRow)
                for (float& v : broken->p[row])
                    v = std::nanf("");
        const Image out = run(c.name, 3, *broken, textured(33, 21), false, nullptr, 0, installAllTextures);
        EXPECT_EQ(out.data.size(), (size_t)33 * 21 * 3);
    }
}

// The run with one thread is the reference for each operator, with and without blending. Different
// thread counts divide the rows differently, so equal bytes show that a pixel does not depend on
// which thread computes it or when.
TEST(ReliefOverlays, SameBytesAtAnyThreadCountAndInPlace)
{
    const Image src = textured(97, 150);
    for (const ReliefOverlayCase& c : reliefOverlayCases()) {
        for (bool blended : {false, true}) {
            auto p = c.make();
            // The direct case has mode 0 at full opacity; the blended one has another mode, 70
            // percent and an ellipse, and so takes the picture through the layer stage too.
            p->p[c.layerRow][0] = blended ? 9.0f : 0.0f;
            p->p[c.layerRow][1] = blended ? 70.0f : 100.0f;
            if (blended)
                ellipse(p.get(), c.layerRow + 1);
            SCOPED_TRACE(std::string(c.name) + (blended ? " blended" : " direct"));
            const Image reference = run(c.name, 1, *p, src, false, nullptr, 0, installAllTextures);
            EXPECT_GT(largestDifference(reference, src), 1000) << "the operator changes the picture";
            for (int threads : {3, 8})
                EXPECT_TRUE(sameImage(reference, run(c.name, threads, *p, src, false, nullptr, 0, installAllTextures)))
                    << threads << " threads";
            // A displaced pixel is read from another place in the same buffer that receives the
            // result. Equality with the reference shows that no pixel was overwritten before it
            // was last read.
            EXPECT_TRUE(sameImage(reference, run(c.name, 3, *p, src, true, nullptr, 0, installAllTextures)))
                << "in place";
        }
    }
}

}  // namespace

namespace {

// Asks for the cancel from inside the progress report, which fixes the moment of cancelling
// without a second thread or a timer.
void cancelReliefOnReport(int, float)
{
    MP_UI_SetCancelRequest(1);
}

// By the time of the cancel, part of the rows has been computed. The checks demand that none of
// them reaches the destination, which in place is the source picture itself.
TEST(ReliefOverlays, CancelledRunLeavesThePicturesAsTheyCame)
{
    // Cancelled from the first progress report, after wave 0: 700 rows at
    // one thread run in ten waves.
    const Image src = textured(40, 700);
    for (const ReliefOverlayCase& c : reliefOverlayCases()) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? " in place" : ""));
            MP_Init("", 1, 1920, 1080);
            installAllTextures();
            MP_SetProgressEngineReporter(cancelReliefOnReport);
            Image image = src;
            Image out = flat(src.width, src.height, 123, 456, 789);
            const Image untouched = out;
            MP_Params copy = *c.make();
            // A stage number of 0 is passed where most other calls here pass -1, because the
            // cancel depends on a progress report being made. The return value is not checked.
            MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(),
                             inPlace ? image.data.data() : out.data.data(), 6, 6, &copy, 0, 0.0f, 1.0f);
            // Reporter, stage and cancel request are global. A request left at 1 would still stand
            // when the next pass begins.
            MP_SetProgressEngineReporter(nullptr);
            g_iProgressStageId = -1;
            MP_UI_SetCancelRequest(0);
            MP_Release();
            EXPECT_TRUE(sameImage(src, image));
            EXPECT_TRUE(sameImage(untouched, out));
        }
    }
}

}  // namespace

namespace {

// Collects the reported fractions in the order of their arrival; it is a global because the
// reporter is a plain function. The test empties it before each operator.
std::vector<float> g_reports;
void record(int, float fraction)
{
    g_reports.push_back(fraction);
}

TEST(ReliefOverlays, ProgressAfterEveryFourthWave)
{
    // 640 rows at one thread: ten waves of 64 rows, reports after waves 0,
    // 4 and 8 in the operator's share [0.5, 0.7].
    const Image src = textured(8, 640);
    for (const ReliefOverlayCase& c : reliefOverlayCases()) {
        SCOPED_TRACE(c.name);
        MP_Init("", 1, 1920, 1080);
        installAllTextures();
        g_reports.clear();
        MP_SetProgressEngineReporter(record);
        MP_Params copy = *c.make();
        Image image = src;
        Image out = src;
        EXPECT_EQ(MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(), out.data.data(), 6, 6, &copy, 3,
                                   0.5f, 0.2f),
                  MP_SUCCESS);
        MP_SetProgressEngineReporter(nullptr);
        g_iProgressStageId = -1;
        MP_Release();
        // The size is asserted first, because the loop below reads three entries without checking.
        ASSERT_EQ(g_reports.size(), 3u);
        // Reports follow the completion of 1, 5 and 9 of the ten waves, so the values are 0.52,
        // 0.60 and 0.68. The end of the share, 0.7, is not reported, as wave 9 is not a fourth
        // one.
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(g_reports[k], 0.5f + 0.2f * (float)(4 * k + 1) / 10.0f) << "wave " << 4 * k;
    }
}

}  // namespace

namespace {

// The picture through the value-hue-saturation round trip alone, as the
// micro-structure gives it where it adds nothing.
Image hsvRoundTrip(const Image& src)
{
    Image out = src;
    for (size_t i = 0; i < src.data.size(); i += 3) {
        const float3 c = MP_PixelToFloat(&src.data[i]);
        float h, s, v;
        MP_RGBtoHSV(c.x, c.y, c.z, &h, &s, &v);
        // In float arithmetic this is not without effect: the multiplication and the division each
        // round and can change the last bits of the hue. Removing the line could break the
        // comparisons bit for bit.
        h = h * 360.0f / 360.0f;
        float3 rgb{v, v, v};
        // A hue of 1 is the same angle as 0 and is brought back into the range below 1 before the
        // conversion.
        MP_HSVtoRGB(h >= 1.0f ? h - 1.0f : h, s, v, &rgb.x, &rgb.y, &rgb.z);
        MP_StoreFloatPixel(&out.data[i], rgb);
    }
    return out;
}

// With green and blue at 0, a pixel that is not black has full saturation and the hue of pure red,
// so it belongs to one hue region and has no grey share.
Image onlyRed(const Image& src)
{
    Image out = src;
    for (size_t i = 0; i < out.data.size(); i += 3)
        out.data[i + 1] = out.data[i + 2] = 0;
    return out;
}

// Equal channels mean a saturation of 0, so no hue region applies and the grey texture alone can
// act.
Image greyOf(const Image& src)
{
    Image out = src;
    for (size_t i = 0; i < out.data.size(); i += 3)
        out.data[i + 1] = out.data[i + 2] = out.data[i];
    return out;
}

// Set 0 with a flat grey texture of the set's size in its first slot.
void installFlatGreyMicroTexture()
{
    installRippleTextures();
    // Replaces the ripples that were just installed in slot 1000, so this must come second. The
    // size stays 48 x 40, since the set would otherwise be refused as mixed.
    setReliefTexture8(1000, 48, 40, [](int, int, int) { return 200; });
}

// The first three pictures have settings that would add structure but offer nothing to add it to;
// the last is a textured picture with the strength at 0. In both situations the expected result is
// the colour conversion alone, bit for bit.
TEST(MicroStructure, FlatBlackTinyOrUnweightedPicturesOnlyConvertColours)
{
    const auto p = microBlock(0.0f);
    for (const Image& src : {flat(23, 17, 40000, 20000, 5000), flat(19, 11, 0, 0, 0), textured(1, 1)})
        EXPECT_TRUE(sameImage(hsvRoundTrip(src), run("MP_calcPixelAddMicroStructure", 3, *p, src, false, nullptr, 0,
                                                     installRippleTextures)))
            << src.width << " x " << src.height;
    auto still = microBlock(0.0f);
    still->p[1][0] = 0.0f;
    const Image src = textured(37, 23);
    EXPECT_TRUE(sameImage(hsvRoundTrip(src), run("MP_calcPixelAddMicroStructure", 3, *still, src, false, nullptr, 0,
                                                 installRippleTextures)));
}

// Two runs differ only in the grey texture of slot 1000, rippled in one and flat in the other. Red
// pixels must come out the same in both, and grey pixels must differ.
TEST(MicroStructure, SaturatedPixelsIgnoreTheGreyTextureAndGreyPixelsReadIt)
{
    const auto p = microBlock(0.0f);
    const Image red = onlyRed(textured(40, 30));
    const Image redOut = run("MP_calcPixelAddMicroStructure", 3, *p, red, false, nullptr, 0, installRippleTextures);
    // Without this check an operator that added nothing to red pixels would also pass the equality
    // below.
    EXPECT_GT(largestDifference(redOut, hsvRoundTrip(red)), 100) << "the red region's texture shows";
    EXPECT_TRUE(sameImage(redOut, run("MP_calcPixelAddMicroStructure", 3, *p, red, false, nullptr, 0,
                                      installFlatGreyMicroTexture)));
    const Image grey = greyOf(textured(40, 30));
    EXPECT_GT(largestDifference(run("MP_calcPixelAddMicroStructure", 3, *p, grey, false, nullptr, 0,
                                    installRippleTextures),
                                run("MP_calcPixelAddMicroStructure", 3, *p, grey, false, nullptr, 0,
                                    installFlatGreyMicroTexture)),
              100);
}

TEST(MicroStructure, AnIncompleteOrMixedSetGivesMinusOne)
{
    const auto p = microBlock(0.0f);
    expectRefusedWith("MP_calcPixelAddMicroStructure", *p,
                      [] {
                          installRippleTextures();
                          // Slot 1003 lies in the middle of set 0, which spans 1000 to 1006, so
                          // testing the first slot alone would not notice the gap.
                          MP_FreeTexture(1003);
                      },
                      false);
    expectRefusedWith("MP_calcPixelAddMicroStructure", *p,
                      [] {
                          installRippleTextures();
                          // 40 x 48 has as many texels as 48 x 40, so width and height have to be
                          // compared separately; equal areas are not enough. Slot 1006 is the last
                          // of the set.
                          setRippleTexture(1006, 40, 48);
                      },
                      false);
    // Choice 1 is set 55, slots 1055 .. 1061; 0.98 is set 53.
    const auto lastSetOnly = [] {
        for (int slot = 1055; slot <= 1061; ++slot)
            setRippleTexture(slot, 48, 40);
    };
    const Image src = textured(30, 20);
    EXPECT_GT(largestDifference(hsvRoundTrip(src), run("MP_calcPixelAddMicroStructure", 3, *microBlock(1.0f), src,
                                                       false, nullptr, 0, lastSetOnly)),
              100);
    // Set 53 spans the slots 1053 to 1059. Five of them are filled by the installer, but 1053 and
    // 1054 are empty, and that suffices for a refusal.
    expectRefusedWith("MP_calcPixelAddMicroStructure", *microBlock(0.98f), lastSetOnly, false);
}

}  // namespace
