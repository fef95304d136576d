/*
 * Checks the mesh alignment, which lays a grid over the picture, moves its points until the
 * picture's bitmap fits the reference bitmap, and warps the picture accordingly. The cases first
 * test the grid size and the mesh alone, then the complete runs AlignDetail and AlignMikro, which
 * change the image in place and report the match before and after. Inputs are test exposures that
 * are shifted or gently bent, with the reference bitmap made from the undistorted master. Results
 * must not depend on the thread count or on whether a group with its own work buffer is used.
 */
#include "engine/alignment/mesh_alignment.h"

#include "alignment_test_images.h"
#include "engine/alignment/alignment_search_frame.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace alignment_test;

namespace {

class MeshAlignment : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        // The cancel request is engine-wide and one test sets it, so it is cleared here or later
        // runs would stop early.
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

// A smooth field of up to 3 pixels.
std::vector<uint16_t> bent(int w, int h)
{
    // The sampling point moves sideways by up to 3 pixels depending on the row, and up or down by
    // up to 2 depending on the column. Both shifts are 0 at the picture's edges and largest in the
    // middle.
    return exposure(w, h, [w, h](float x, float y, float& sx, float& sy) {
        sx = x + 3.0f * std::sin(3.14159f * y / float(h));
        sy = y + 2.0f * std::sin(3.14159f * x / float(w));
    });
}

}  // namespace

TEST_F(MeshAlignment, GridSizes)
{
    EXPECT_EQ(MP_AlignMeshGridSize(1000, 1000, 10), 100);
    // The shorter side decides: 480 / 64 = 7.5 gives 8 points, not the 10 that the width would
    // give.
    EXPECT_EQ(MP_AlignMeshGridSize(640, 480, 64), 8);
    // The count is held between 2 and 101: 20 / 64 would leave no grid at all, and 100000 / 10
    // would give 10000 points.
    EXPECT_EQ(MP_AlignMeshGridSize(20, 30, 64), 2);
    EXPECT_EQ(MP_AlignMeshGridSize(100000, 100000, 10), 101);
}

TEST_F(MeshAlignment, MicroMeshMovesNoPointMoreThanAQuarterCell)
{
    const int w = 1000, h = 1000;
    const std::vector<uint16_t> master = exposure(w, h);
    const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
    // Moved 3 pixels: more than the 2 a point of a 10-pixel cell may move.
    const std::vector<uint16_t> image =
        exposure(w, h, [](float x, float y, float& sx, float& sy) { sx = x - 3; sy = y - 3; });
    const std::vector<uint8_t> bitmap = referenceBitmap(image, w, h);
    SAlignMesh mesh;
    ASSERT_TRUE(MP_BuildAlignMesh(reference.data(), bitmap.data(), w, h, 0, 0, 10, 0.9f, mesh));
    ASSERT_EQ(mesh.n, 100);
    float largest = 0;
    int moved = 0;
    for (size_t k = 0; k < mesh.x0.size(); ++k) {
        largest = std::max({largest, std::fabs(mesh.x1[k] - mesh.x0[k]), std::fabs(mesh.y1[k] - mesh.y0[k])});
        // Counts the points that moved at all, since a mesh left at rest would also pass the limit
        // on the largest move.
        moved += mesh.x1[k] != mesh.x0[k] || mesh.y1[k] != mesh.y0[k];
    }
    // A quarter of a 10-pixel cell is 2.5, which leaves 2 whole pixels, less than the 3 the
    // picture was shifted by.
    EXPECT_LE(largest, 2.0f);
    EXPECT_GT(moved, 0);
    // Border points move only along the border.
    for (int i = 0; i < mesh.n; ++i) {
        // Points with second index 0 keep their x and points with first index 0 keep their y, so
        // the mesh stays attached to these two edges.
        EXPECT_EQ(mesh.x1[mesh.at(i, 0)], mesh.x0[mesh.at(i, 0)]);
        EXPECT_EQ(mesh.y1[mesh.at(0, i)], mesh.y0[mesh.at(0, i)]);
    }
}

TEST_F(MeshAlignment, TinyImagesAndTheLeastShare)
{
    const int w = 160, h = 120;
    const std::vector<uint16_t> master = exposure(w, h);
    const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
    const std::vector<uint8_t> bitmap = referenceBitmap(bent(w, h), w, h);
    SAlignMesh low, floor, tiny;
    ASSERT_TRUE(MP_BuildAlignMesh(reference.data(), bitmap.data(), w, h, 0.2f, 1, 32, 0.5f, low));
    // Shares of 0.5 and 0.8 must give identical meshes, because a share below 0.8 is raised to it.
    ASSERT_TRUE(MP_BuildAlignMesh(reference.data(), bitmap.data(), w, h, 0.2f, 1, 32, 0.8f, floor));
    EXPECT_EQ(low.x1, floor.x1);
    EXPECT_EQ(low.y1, floor.y1);
    // A cell of 400 is larger than the whole picture, so the grid falls back to its least size of
    // 2 x 2.
    ASSERT_TRUE(MP_BuildAlignMesh(reference.data(), bitmap.data(), w, h, 0.2f, 1, 400, 0.9f, tiny));
    EXPECT_EQ(tiny.n, 2);
    EXPECT_EQ(tiny.x1, tiny.x0);  // only corners, which may not move
    EXPECT_EQ(tiny.y1, tiny.y0);
}

TEST_F(MeshAlignment, BentImageImproves)
{
    const int w = 512, h = 384;
    const std::vector<uint16_t> master = exposure(w, h);
    const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
    const std::vector<uint16_t> input = bent(w, h);
    for (int interpolation : {0, 1}) {
        // The run changes the image in place, so each interpolation mode starts from a fresh copy
        // of the bent picture.
        std::vector<uint16_t> image = input;
        float before = 0, after = 0;
        const int result = AlignDetail(0, nullptr, master.data(), image.data(), w, h, interpolation, 0.2f, 1.0f, 64,
                                       0.9f, &before, &after, reference.data());
        EXPECT_EQ(result, MP_ALIGN_OK) << interpolation;
        EXPECT_GT(after, before);
        EXPECT_NE(image, input);
    }
    // The same image needs nothing; a cancelled run changes nothing.
    std::vector<uint16_t> same = master;
    float before = 0, after = 0;
    // The image equals the master, so there is nothing to gain and the run reports that instead of
    // warping.
    EXPECT_EQ(AlignMikro(0, nullptr, master.data(), same.data(), w, h, 0, &before, &after, reference.data()),
              MP_ALIGN_NOT_NEEDED);
    std::vector<uint16_t> image = input;
    MP_UI_SetCancelRequest(1);
    EXPECT_EQ(AlignDetail(0, nullptr, master.data(), image.data(), w, h, 0, 0.2f, 1.0f, 64, 0.9f, &before, &after,
                          reference.data()),
              MP_ALIGN_NO_IMPROVEMENT);
    EXPECT_EQ(image, input);
}

TEST_F(MeshAlignment, GroupsAndThreadCountsGiveTheSameBytes)
{
    const int w = 320, h = 240;
    const std::vector<uint16_t> master = exposure(w, h);
    const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
    std::vector<uint16_t> expected = bent(w, h);
    float before = 0, after = 0;
    // The reference result comes from a run without a group (-1) and without a work buffer; the
    // loop below must reproduce it byte for byte.
    ASSERT_EQ(AlignMikro(-1, nullptr, master.data(), expected.data(), w, h, 1, &before, &after, reference.data()),
              MP_ALIGN_OK);
    for (int threads : {1, 3, 8}) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        std::vector<uint16_t> image = bent(w, h);
        // The caller supplies the group's work memory here, with 8 bytes for each pixel.
        std::vector<uint8_t> work(size_t(w) * h * 8);
        EXPECT_EQ(AlignMikro(5, work.data(), master.data(), image.data(), w, h, 1, &before, &after, reference.data()),
                  MP_ALIGN_OK);
        EXPECT_EQ(image, expected) << threads;
    }
}

TEST_F(MeshAlignment, TinyImagesEndCleanly)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{9, 6}}) {
        std::vector<uint16_t> master(size_t(w) * h * 3);
        for (size_t i = 0; i < master.size(); ++i)
            master[i] = uint16_t((i * 7919) % 65536);
        const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
        // The master's values in reverse order, so that image and reference do not simply agree.
        std::vector<uint16_t> image(master.rbegin(), master.rend());
        float before = 0, after = 0;
        // A cell size of 0 and one far larger than the picture must both end normally. The image
        // is not reset between the sizes, so each run starts from what the one before left.
        for (int c : {0, 1, 64}) {
            const int result = AlignDetail(0, nullptr, master.data(), image.data(), w, h, 1, 1.0f, 1.0f, c, 0.9f,
                                           &before, &after, reference.data());
            // On pictures this small only a regular end is asked for, so any status from
            // MP_ALIGN_NO_IMPROVEMENT up to 0 passes.
            EXPECT_LE(result, 0);
            EXPECT_GE(result, MP_ALIGN_NO_IMPROVEMENT);
        }
    }
}
