/*
 * Checks how geometry sets turn into an opacity per pixel. A test fills slots of a parameter row,
 * has the row prepared for an image size, then reads the counts written to the block or asks for
 * the opacity at single pixels. Preparation also keeps falloff tables in a global state that
 * outlives a block, so tests look at reuse, rebuilding and failed allocation there too. The blend
 * method and its opacity sit in the row just before the sets, and together with the set count they
 * decide whether the masked worker is needed.
 */
#include "engine/engine_init.h"
#include "engine/filters/geometry_sets.h"
#include "engine/filters/masked_worker.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The member order is the order of the eight values in a slot. The defaults describe a centred set
// at full opacity.
struct Set {
    // 0 leaves the slot empty, 1 adds and 2 subtracts; 3 is counted but does not alter the
    // opacity.
    float kind;
    float halfWidth = 0.25f;
    float halfHeight = 0.25f;
    float hardness = 1.0f;
    float shape = 0.5f;
    float opacity = 1.0f;
    float centreX = 0.5f;
    float centreY = 0.5f;
};

void put(MP_Params* p, int row, int slot, const Set& s)
{
    // A slot takes eight consecutive floats, so slot 5 starts at index 40 of the row.
    float* v = p->p[row] + 8 * slot;
    const float values[8] = {s.kind, s.halfWidth, s.halfHeight, s.hardness, s.shape, s.opacity, s.centreX, s.centreY};
    memcpy(v, values, sizeof values);
}

class GeometrySets : public ::testing::Test {
protected:
    static constexpr int kRow = 3;
    static constexpr int W = 64;
    static constexpr int H = 48;

    void SetUp() override
    {
        MP_Init("", 4, 1920, 1080);
        clear();
    }
    void TearDown() override
    {
        // The mode is set by a call and is not part of the block, so clearing the block would not
        // undo it for the next test.
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }

    void clear() { memset(params.get(), 0, sizeof(MP_Params)); }

    // The block must have been prepared for the same size and row before this is called.
    float opacity(int x, int y) { return MP_calcGeometryMethodOpacity(x, y, W, H, kRow, params.get()); }

    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
};

}  // namespace

TEST_F(GeometrySets, NoSetsNeedNoMaskedWorker)
{
    // Everything but the kinds is filled: still no sets.
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s)
        put(params.get(), kRow, s, Set{0.0f});
    params->p[kRow - 1][1] = 100.0f;
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    EXPECT_EQ(params->geometry_needed, 0);
    EXPECT_EQ(params->geometry_addam, 0);
    EXPECT_EQ(params->geometry_subam, 0);
    EXPECT_EQ(params->p[kRow][1], 0.25f);  // nothing converted

    MP_MaskedTail tail;
    // The tail is read from the blend row, one before the sets, and takes the set count from the
    // block.
    MP_ReadMaskedTail(&tail, params.get(), kRow - 1);
    EXPECT_FALSE(MP_NeedsMaskedWorker(tail));
    params->p[kRow - 1][1] = 99.0f;
    MP_ReadMaskedTail(&tail, params.get(), kRow - 1);
    EXPECT_TRUE(MP_NeedsMaskedWorker(tail));
    // Opacity goes back to 100 first, so the next check can succeed through the method number
    // alone.
    params->p[kRow - 1][1] = 100.0f;
    params->p[kRow - 1][0] = 1.0f;
    MP_ReadMaskedTail(&tail, params.get(), kRow - 1);
    EXPECT_TRUE(MP_NeedsMaskedWorker(tail));
}

TEST_F(GeometrySets, AdditiveAndSubtractiveSets)
{
    // One additive set: nothing outside it, full opacity at its centre.
    put(params.get(), kRow, 5, Set{1.0f});
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    EXPECT_EQ(params->geometry_needed, 1);
    EXPECT_EQ(params->geometry_addam, 1);
    EXPECT_EQ(params->geometry_addidx[0], 5);
    EXPECT_EQ(opacity(0, 0), 0.0f);
    EXPECT_EQ(opacity(W - 1, H / 2), 0.0f);
    EXPECT_EQ(opacity(W / 2, H / 2), 1.0f);
    // Twelve columns from the centre lies within the falloff, so the value is strictly between 0
    // and 1.
    const float edge = opacity(W / 2 + 12, H / 2);
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);

    // Only a subtractive set: everything outside stays, its centre is taken away.
    clear();
    // With no additive set the opacity starts from 1 and the set lowers it; as soon as an additive
    // set exists, the outside is 0.
    put(params.get(), kRow, 0, Set{2.0f});
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    EXPECT_EQ(params->geometry_subam, 1);
    EXPECT_EQ(opacity(0, 0), 1.0f);
    EXPECT_EQ(opacity(W / 2, H / 2), 0.0f);

    // Overlapping: the subtractive falloff comes off the additive one, and what
    // stays below 0.0025 counts as nothing.
    struct Case {
        float addOpacity;
        float subOpacity;
        float centre;
    } cases[] = {{1.0f, 0.9f, 0.1f}, {1.0f, 0.999f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.002f, 0.0f, 0.0f},
                 {0.003f, 0.0f, 0.003f}};
    for (const Case& c : cases) {
        clear();
        Set add{1.0f};
        add.opacity = c.addOpacity;
        Set sub{2.0f};
        sub.opacity = c.subOpacity;
        put(params.get(), kRow, 2, add);
        put(params.get(), kRow, 9, sub);
        ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
        // The total counts both kinds, while the two separate counts tell them apart.
        EXPECT_EQ(params->geometry_needed, 2);
        EXPECT_NEAR(opacity(W / 2, H / 2), c.centre, 1e-6f) << c.addOpacity << " - " << c.subOpacity;
        EXPECT_EQ(opacity(0, 0), 0.0f);
    }
}

TEST_F(GeometrySets, OtherKindsCountButChangeNothing)
{
    // The set still raises the total, and so still calls for the masked worker, although the
    // opacity stays 1 everywhere.
    put(params.get(), kRow, 7, Set{3.0f});
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    EXPECT_EQ(params->geometry_needed, 1);
    EXPECT_EQ(params->geometry_addam + params->geometry_subam, 0);
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 5)
            EXPECT_EQ(opacity(x, y), 1.0f);
}

TEST_F(GeometrySets, PanoramaWrapsHorizontally)
{
    // The centre falls on column 4 (0.02 * 200). Column 197 is 193 columns away directly but only
    // 7 across the seam.
    const int width = 200;
    Set s{1.0f};
    s.centreX = 0.02f;
    s.halfWidth = 0.05f;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        // The row is cleared and filled again for each mode, so nothing left by the previous
        // preparation is fed in as a slider value.
        clear();
        put(params.get(), kRow, 0, s);
        ASSERT_EQ(MP_MT_PrepareGeometrySets(width, H, kRow, params.get()), MP_SUCCESS);
        const float last = MP_calcGeometryMethodOpacity(width - 3, H / 2, width, H, kRow, params.get());
        if (panorama)
            EXPECT_GT(last, 0.0f);
        else
            EXPECT_EQ(last, 0.0f);
        EXPECT_GT(MP_calcGeometryMethodOpacity(4, H / 2, width, H, kRow, params.get()), 0.9f);
        // Rows never wrap.
        EXPECT_EQ(MP_calcGeometryMethodOpacity(4, 0, width, H, kRow, params.get()), 0.0f);
    }
}

TEST_F(GeometrySets, FalloffTableIsRebuiltOnlyWhenItsSlidersChange)
{
    Set s{1.0f};
    s.hardness = 0.4f;
    put(params.get(), kRow, 4, s);
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    const float built = MP_geometryState.falloff[4][100];

    // Mark the table: a fresh row with the same sliders keeps it.
    MP_geometryState.falloff[4][100] = -7.0f;
    clear();
    s.centreX = 0.3f;  // position and size do not enter the table
    s.halfWidth = 0.1f;
    put(params.get(), kRow, 4, s);
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    EXPECT_EQ(MP_geometryState.falloff[4][100], -7.0f);

    // A changed slider rebuilds it; going back gives the first table again.
    clear();
    s.hardness = 0.6f;
    put(params.get(), kRow, 4, s);
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    const float rebuilt = MP_geometryState.falloff[4][100];
    EXPECT_NE(rebuilt, -7.0f);
    EXPECT_NE(rebuilt, built);
    clear();
    s.hardness = 0.4f;
    put(params.get(), kRow, 4, s);
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    // Exact equality shows the table follows from its sliders and keeps nothing of the tables
    // built in between.
    EXPECT_EQ(MP_geometryState.falloff[4][100], built);
}

TEST_F(GeometrySets, FailedAllocationIsReportedAndLeavesTheBlock)
{
    // Start from no state, so the preparation must allocate.
    MP_FreeGeometrySetRows();
    put(params.get(), kRow, 0, Set{1.0f});
    // An arbitrary count that a failing call must leave in place, like the rest of the block.
    params->geometry_needed = 77;
    MP_Params before;
    memcpy(&before, params.get(), sizeof before);

    // Cap the address space a little above what the process uses now.
    long pages = 0;
    // The first number in statm is the total program size in pages, the same quantity RLIMIT_AS
    // limits in bytes.
    FILE* statm = fopen("/proc/self/statm", "r");
    ASSERT_NE(statm, nullptr);
    ASSERT_EQ(fscanf(statm, "%ld", &pages), 1);
    fclose(statm);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit capped = saved;
    // Only the soft limit moves, to 16 MiB above present use, so the saved value can be restored
    // without special rights.
    capped.rlim_cur = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE) + (rlim_t)(16 << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &capped), 0);
    // Results are kept and checked after the limit is restored: a failing ASSERT here would return
    // with the cap still in force for the tests that follow.
    const int wide = MP_MT_PrepareGeometrySets(400000, 8, kRow, params.get());
    MP_MaskedTail tail;
    // This call takes the blend row and prepares the sets in the next one, hence kRow - 1.
    const int viaTail = MP_PrepareMaskedTail(&tail, params.get(), 400000, 8, kRow - 1);
    setrlimit(RLIMIT_AS, &saved);

    EXPECT_EQ(wide, MP_OUTOFMEMORY);
    EXPECT_EQ(viaTail, MP_OUTOFMEMORY);
    EXPECT_EQ(memcmp(&before, params.get(), sizeof before), 0);
    // The capacity must stay 0 after the failure; a larger value would let the next preparation
    // count on memory it never got.
    EXPECT_EQ(MP_geometryState.termCapacity, 0);

    // With memory back, the same block prepares normally.
    ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, kRow, params.get()), MP_SUCCESS);
    EXPECT_EQ(params->geometry_needed, 1);
    EXPECT_EQ(opacity(W / 2, H / 2), 1.0f);
}
