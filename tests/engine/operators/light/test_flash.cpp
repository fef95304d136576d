/*
 * Checks MP_calcPixelFlash by properties of its result: when it adds no light, that equal
 * parameters give equal bytes, where the streak lies, what a refused buffer leaves behind, and
 * what it prints. The tests start from flashParams and change a few values, with p[6] holding the
 * start point in its first two entries and the end point in the next two. The last two tests
 * switch on process-wide state, a progress reporter and the debug output, and switch it off again
 * for later tests.
 */
#include "sky_fixture.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using FlashTest = SkyTest;

const int kFlashW = 64, kFlashH = 48;
// Lives at file scope because the progress reporter is a lambda without captures and can hand its
// value out only through a global.
float g_lastProgress = 0.0f;

TEST_F(FlashTest, NoEnergyAndNoAuraKeepsThePicture)
{
    const Image picture = skyImage(kFlashW, kFlashH);
    auto params = flashParams();
    params->p[1][0] = 0.0009f;
    params->p[3][0] = 0.0f;
    EXPECT_LE(maxChannelDistance(runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, picture, *params), picture), 1);
}

TEST_F(FlashTest, StartEqualToEndAddsNoLight)
{
    const Image picture = skyImage(kFlashW, kFlashH);
    auto params = flashParams();
    params->p[6][2] = params->p[6][0];
    params->p[6][3] = params->p[6][1];
    EXPECT_LE(maxChannelDistance(runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, picture, *params), picture), 1);
}

TEST_F(FlashTest, TheBoltFollowsTheVariantOnly)
{
    const Image picture = skyImage(kFlashW, kFlashH);
    auto params = flashParams();
    const Image bolt = runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, picture, *params);
    EXPECT_GT(changedPixels(bolt, picture, 1), 50);
    // A second run with the same block must give the same bytes, so nothing random may carry over
    // between runs.
    EXPECT_EQ(runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, picture, *params), bolt);
    params->p[5][0] += 0.001f;
    EXPECT_NE(runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, picture, *params), bolt);
}

// The streak starts at the start point and runs toward the end point.
TEST_F(FlashTest, TheStreakRunsFromStartToEnd)
{
    const Image black = flatImage(kFlashW, kFlashH, 0);
    auto params = flashParams();
    params->p[2][0] = 0.0f;
    params->p[3][0] = 0.0f;
    params->p[4][0] = 0.0f;
    const float start[2] = {0.1f, 0.5f}, end[2] = {0.9f, 0.5f};
    // Stores v so that v * 1.04 - 0.02 gives back the wanted fraction: 0.1 is stored as about
    // 0.1154. The streak then spans columns 6.4 to 57.6 on row 24.
    params->p[6][0] = (start[0] + 0.02f) / 1.04f;
    params->p[6][1] = (start[1] + 0.02f) / 1.04f;
    params->p[6][2] = (end[0] + 0.02f) / 1.04f;
    params->p[6][3] = (end[1] + 0.02f) / 1.04f;
    const Image out = runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, black, *params);
    EXPECT_GT(pixelAt(out, kFlashW, kFlashW / 2, kFlashH / 2)[2], 10000);
    EXPECT_GT(pixelAt(out, kFlashW, (int)(0.8f * kFlashW), kFlashH / 2)[2], 10000);
    // Both points are off the streak: one lies 22 rows above it, the other at column 1, before its
    // start.
    EXPECT_EQ(pixelAt(out, kFlashW, kFlashW / 2, 2)[2], 0);
    EXPECT_EQ(pixelAt(out, kFlashW, 1, kFlashH / 2)[2], 0);
}

TEST_F(FlashTest, RefusedBuffersLeaveTheDestinationAndEndTheProgress)
{
    const Image picture = skyImage(kFlashW, kFlashH);
    for (uint64_t size : {(uint64_t)kFlashW * kFlashH * 12, (uint64_t)kFlashW * kFlashH * 6}) {
        AllocationRefusal refusal(size);
        // Starts outside the range of progress values, so the 1.0 expected below must come from
        // this run.
        g_lastProgress = -1.0f;
        MP_SetProgressEngineReporter([](int, float value) { g_lastProgress = value; });
        auto params = flashParams();
        int result = 0;
        Image sourceAfter;
        const Image out =
            runOperatorOnBlock("MP_calcPixelFlash", kFlashW, kFlashH, picture, params.get(), false, 0, &result, &sourceAfter);
        EXPECT_EQ(g_refusals, 1) << size;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << size;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << size;
        EXPECT_EQ(sourceAfter, picture);
        EXPECT_FLOAT_EQ(g_lastProgress, 1.0f) << size;
        MP_SetProgressEngineReporter(nullptr);
    }
}

// The five stage lines appear only while the debug output is on.
TEST_F(FlashTest, StageLinesOnlyWithDebugOutput)
{
    const Image picture = skyImage(kFlashW, kFlashH);
    auto captured = [&](int debug) {
        MP_UI_SetDebugOutput(debug);
        // Text still buffered must reach the old stdout before descriptor 1 is redirected, or it
        // would land in the captured file.
        std::fflush(stdout);
        char path[] = "/tmp/flashlogXXXXXX";
        const int fd = mkstemp(path);
        const int saved = dup(1);
        dup2(fd, 1);
        runSucceeding("MP_calcPixelFlash", kFlashW, kFlashH, picture, *flashParams());
        // Flushed while descriptor 1 still points at the file; later the lines would go to the
        // real stdout.
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        std::string text;
        char buffer[512];
        // fd and descriptor 1 share one file offset, which the writes left at the end.
        lseek(fd, 0, SEEK_SET);
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, (size_t)n);
        close(fd);
        unlink(path);
        MP_UI_SetDebugOutput(0);
        return text;
    };
    EXPECT_EQ(captured(0), "");
    const std::string lines = captured(1);
    size_t at = 0;
    for (const char* step : {" ms Clear Buffer\r\n", " ms Calc Streaks\r\n", " ms Add Streaks to Image\r\n",
                             " ms gauss-soften Aura\r\n", " ms Add Aura to Image\r\n"}) {
        const size_t found = lines.find(step, at);
        // Must stop the test here: npos + 1 wraps to 0, and the next search would start over and
        // lose the order check.
        ASSERT_NE(found, std::string::npos) << step;
        at = found + 1;
    }
}

}  // namespace
