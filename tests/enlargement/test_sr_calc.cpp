// What each engine run fixes itself (zoom, cache length, sequence and table
// flags) and what it takes from the values, through a stand-in engine entry;
// and the start of a video run, which frees the patch cache only when asked.

#include "enlargement/sr_calc.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {

// The fields stand in the order in which the recording entry fills them by aggregate
// initialisation, so a field added or moved here needs the same change in that list.
struct SCall {
    float fZoom;
    float fSharpen;
    int iCacheLength;
    const uint16_t* pImage;
    int iWidth;
    int iHeight;
    int iSequenceMem;
    int iRecalcTable;
    int iSplitFlags;
};
std::vector<SCall> g_calls;

// The function passed in is never called: its type alone supplies A, so the recorder gets exactly
// the parameters of the engine function. The unary plus turns the lambda into a plain function
// pointer, which is possible only without captures; that is why the calls go to a global vector.
template <typename... A>
SRCalcEntry recordingEntry(void (*)(A...))
{
    return +[](A... arguments) {
        const auto all = std::forward_as_tuple(arguments...);
        // The numbers are places in the engine's parameter list, counted from 0. A parameter
        // inserted there shifts the ones behind it, and a neighbouring int read by mistake would
        // still compile.
        g_calls.push_back({std::get<0>(all), std::get<5>(all), std::get<11>(all), std::get<52>(all),
                           std::get<53>(all), std::get<54>(all), std::get<56>(all), std::get<57>(all),
                           std::get<58>(all)});
    };
}

class SRCalcTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        g_calls.clear();
        SetSRCalcEntry(recordingEntry(&MP_SR_CalcSuperResolution));
        MP_UI_SetVideoFPS(25.0f);
    }
    void TearDown() override
    {
        SetSRCalcEntry(nullptr);
        // The last round of the video job test leaves the cache allocated on purpose, so it is
        // freed here, before the engine is released.
        MP_SR_freePatchCache();
        MP_Release();
    }
    // Holds far fewer samples than the 1920 x 1080 passed along with it, which is enough because
    // the recorder keeps the pointer and reads no pixel.
    std::vector<uint16_t> image = std::vector<uint16_t>(64 * 36 * 3, 1000);
};

struct SPathCase {
    const char* pName;
    std::function<void(const SSRValues&, const SSRSource&)> run;
    float fZoom;        // destination width 3840 on a 1920-wide image, zoom slider at 3
    int iCacheLength;   // 2 s, at 25 frames per second for a video
    int iSequenceMem;
    int iRecalcTable;
};

}  // namespace

TEST_F(SRCalcTest, EachPathFixesZoomCacheAndTablesAndPassesTheRest)
{
    const SPathCase paths[] = {
        {"first video frame", [](const SSRValues& v, const SSRSource& s) { SRCalcVideoFrame(v, s, 0); }, 2.0f, 50, 1,
         1},
        {"later video frame", [](const SSRValues& v, const SSRSource& s) { SRCalcVideoFrame(v, s, 7); }, 2.0f, 50, 1,
         0},
        {"still", &SRCalcStill, 2.0f, 2, 0, 1},
        {"batch", &SRCalcBatch, 3.0f, 2, 0, 1},
    };
    SSRValues values;
    // Destination width and slider give different zooms, 3840 / 1920 = 2 against 3, so a path that
    // takes the wrong one is caught.
    values.iDestWidth = 3840;
    values.fZoomSliderFactor = 3.0f;
    values.iSRpclen = 2;
    values.fSharpen = 0.35f;
    values.iSplitFlags = 9;
    for (const SPathCase& path : paths) {
        SCOPED_TRACE(path.pName);
        g_calls.clear();
        path.run(values, {image.data(), 1920, 1080});
        ASSERT_EQ(g_calls.size(), 1u);
        const SCall& call = g_calls[0];
        EXPECT_FLOAT_EQ(call.fZoom, path.fZoom);
        EXPECT_EQ(call.iCacheLength, path.iCacheLength);
        EXPECT_EQ(call.iSequenceMem, path.iSequenceMem);
        EXPECT_EQ(call.iRecalcTable, path.iRecalcTable);
        EXPECT_FLOAT_EQ(call.fSharpen, 0.35f);
        EXPECT_EQ(call.iSplitFlags, 9);
        EXPECT_EQ(call.pImage, image.data());
        EXPECT_EQ(call.iWidth, 1920);
        EXPECT_EQ(call.iHeight, 1080);
    }

    // Without a cache every path passes -1.
    values.iSRpclen = -1;
    g_calls.clear();
    // -1 must not be multiplied by the frame rate as a length in seconds is: 25 x -1 would give
    // -25.
    SRCalcVideoFrame(values, {image.data(), 1920, 1080}, 0);
    SRCalcStill(values, {image.data(), 1920, 1080});
    SRCalcBatch(values, {image.data(), 1920, 1080});
    ASSERT_EQ(g_calls.size(), 3u);
    for (const SCall& call : g_calls)
        EXPECT_EQ(call.iCacheLength, -1);
}

TEST_F(SRCalcTest, VideoJobKeepsTheValuesAndFreesThePatchCacheOnlyWhenAsked)
{
    const auto allocate = [] {
        MP_SR_settings.SRpclen = 0;
        MP_SR_settings.SRpcbit = 6;
        MP_SR_AllocPatchCacheMemory(1);
    };
    SSRValues values;
    values.iDestWidth = 3840;
    values.fSharpen = 0.5f;
    for (const bool flush : {true, false}) {
        SCOPED_TRACE(flush);
        values.bFlushPatchCache = flush;
        allocate();
        ASSERT_NE(MP_SR_getPatchCacheEntries(), nullptr);
        const SSRVideoJob job = StartSRVideoJob(values, 1920);
        EXPECT_FLOAT_EQ(job.fZoom, 2.0f);
        EXPECT_TRUE(job.values == values);
        // Compared as two booleans: a null pointer is wanted with the flag set, a live cache
        // without it.
        EXPECT_EQ(MP_SR_getPatchCacheEntries() == nullptr, flush);
    }
}
