// Dust: particles darken only what lies under them, repeatably; size 0 keeps
// the picture; counts from presets stay inside the tables; a texture smaller
// than the tile grid is refused.

#include "tests/engine/operators/painting/overlay_fixture.h"

#include "engine/settings.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> dustBlock()
{
    auto p = block(1);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.2f;  // 26 particles
    p->p[2][0] = 1.0f;  // sides of 32 pixels on 160 x 120
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.3f;
    p->p[5][0] = 0.25f;
    p->p[5][1] = 0.6f;
    p->p[6][1] = 100.0f;
    return p;
}

// The particle squares the driver places: the generator's start with the
// variation reseeds, then x and y of each particle, shifted and wrapped once.
struct Square {
    int left, top, side;
};

std::vector<Square> particleSquares(const MP_Params& p, int width, int height)
{
    MP_Init("", 1, 1920, 1080);
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < (int)(p.p[4][0] * 1000.0f); ++i) {
        const int a = MP_Random() & 0x7FFF;
        const int b = MP_Random() & 0x7FFF;
        MP_SetRandomSeed((a << 16) + b);
    }
    const int count = (int)(p.p[1][0] * 127.0f + 1.0f);
    const int n = (int)((float)std::max(width, height) * p.p[2][0] / 640.0f * 128.0f);
    std::vector<Square> squares;
    for (int i = 0; i < count; ++i) {
        int x = (int)((float)(MP_Random() & 0x7FFF) / 32767.0f * (float)width + (float)width * p.p[5][0]);
        if (x >= width)
            x -= width;
        int y = (int)((float)(MP_Random() & 0x7FFF) / 32767.0f * (float)height + (float)height * p.p[5][1]);
        if (y >= height)
            y -= height;
        squares.push_back({x - (n >> 1), y - (n >> 1), n});
    }
    MP_Release();
    return squares;
}

TEST(DustOverlay, ParticlesDarkenOnlyWhatLiesUnderThem)
{
    const Image src = textured(160, 120);
    const auto params = dustBlock();
    const Image out = runOverlay("MP_calcPixelStructureDust", 3, *params, src);
    const auto squares = particleSquares(*params, src.width, src.height);
    int changed = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            bool differs = false;
            for (int c = 0; c < 3; ++c) {
                ASSERT_LE(out.at(x, y, c), src.at(x, y, c)) << x << ", " << y;
                differs |= out.at(x, y, c) != src.at(x, y, c);
            }
            if (!differs)
                continue;
            ++changed;
            bool covered = false;
            for (const Square& s : squares)
                covered |= x >= s.left && x < s.left + s.side && y >= s.top && y < s.top + s.side;
            ASSERT_TRUE(covered) << x << ", " << y;
        }
    EXPECT_GT(changed, 100);
    EXPECT_LT(changed, src.width * src.height / 2);
}

TEST(DustOverlay, NegativeStrengthLightens)
{
    const Image src = textured(160, 120);
    auto params = dustBlock();
    params->p[3][0] = 0.0f;
    const Image out = runOverlay("MP_calcPixelStructureDust", 3, *params, src);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_GE(out.data[i], src.data[i]);
    EXPECT_GT(largestDifference(src, out), 1000);
}

TEST(DustOverlay, NoSizeOrNoStrengthKeepsThePictureBitForBit)
{
    const Image src = textured(90, 70);
    for (auto [row, value] : {std::pair{2, 0.0f}, std::pair{3, 0.5f}}) {
        auto params = dustBlock();
        params->p[row][0] = value;
        EXPECT_TRUE(sameImage(src, runOverlay("MP_calcPixelStructureDust", 3, *params, src))) << row;
    }
}

TEST(DustOverlay, VariationDecidesTheField)
{
    const Image src = textured(90, 70);
    auto params = dustBlock();
    const Image first = runOverlay("MP_calcPixelStructureDust", 3, *params, src);
    EXPECT_TRUE(sameImage(first, runOverlay("MP_calcPixelStructureDust", 3, *params, src)));
    params->p[4][0] += 0.001f;
    EXPECT_FALSE(sameImage(first, runOverlay("MP_calcPixelStructureDust", 3, *params, src)));
}

TEST(DustOverlay, CountFromAPresetStaysInsideTheTables)
{
    // p[1][0] = 10 asks for 1,271 particles, 2.02 for 257; the tables hold
    // 256, so both runs draw the same 256.
    const Image src = textured(90, 70);
    auto many = dustBlock();
    many->p[1][0] = 10.0f;
    many->p[2][0] = 0.05f;
    auto most = dustBlock();
    most->p[1][0] = 2.02f;
    most->p[2][0] = 0.05f;
    EXPECT_TRUE(sameImage(runOverlay("MP_calcPixelStructureDust", 3, *most, src),
                          runOverlay("MP_calcPixelStructureDust", 3, *many, src)));
}

TEST(DustOverlay, TextureSmallerThanTheTileGridIsRefused)
{
    expectOverlayRefused("MP_calcPixelStructureDust", *dustBlock(), textured(40, 30), [] { setDust(61, 256); });
}

TEST(DustOverlay, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    for (float choice : {-0.3f, 1.5f}) {
        auto params = dustBlock();
        params->p[0][0] = choice;
        expectOverlayRefused("MP_calcPixelStructureDust", *params, textured(40, 30));
    }
}

}  // namespace
