// The per-frame video step on the real main window: how a frame is taken
// over into the document, and how the enlarged result reaches the
// destination frame. Super-resolution is replaced by an entry that leaves a
// result of a chosen size, so that the size rules can be seen exactly.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/video/video_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "model/exposure_series.h"
#include "tests/video/video_test_support.h"

#include <FreeImage.h>

#include <algorithm>
#include <vector>

namespace {

// The tests set this size before a frame is processed. The entry they install has no captures, so
// it can learn the size only from globals, and fillResult reads them when the engine step runs.
int g_resultWidth = 0;
int g_resultHeight = 0;

// Multiplying by 257 puts the same byte in both halves of the sample, and x % 3 then disturbs the
// low byte: x = 1, y = 0, c = 0 gives 7 * 257 + 1 = 1800, whose high byte is 7. Sums above 65535
// wrap, which is harmless because the expected image is read back from the stored result.
uint16_t patternValue(int x, int y, int c) { return uint16_t(((x * 7 + y * 13 + c * 101) % 256) * 257 + (x % 3)); }

// Leaves a result of g_resultWidth x g_resultHeight with a known pattern.
void fillResult()
{
    // Halves are rounded up so that an odd size still fits: 641 gives 321, and twice that covers
    // 641 columns.
    ASSERT_NE(MP_SR_AllocImageMemory((g_resultWidth + 1) / 2, (g_resultHeight + 1) / 2, 1), 0);
    // The exact size is set after the allocation, and the rows below are packed to this width.
    MP_SR_SRimage.width = g_resultWidth;
    MP_SR_SRimage.height = g_resultHeight;
    for (int y = 0; y < g_resultHeight; ++y)
        for (int x = 0; x < g_resultWidth; ++x)
            for (int c = 0; c < 3; ++c)
                MP_SR_SRimage.data[(size_t(y) * g_resultWidth + x) * 3 + c] = patternValue(x, y, c);
}

// The argument serves only to deduce A..., so the replacement gets the very signature of the real
// entry.
template <typename... A>
SRCalcEntry resultEntry(void (*)(A...))
{
    // The plus turns the lambda into a plain function pointer, which works only while it captures
    // nothing.
    return +[](A...) { fillResult(); };
}

// Two colours: a bright top-left quadrant on a dark ground.
std::vector<uint8_t> quadrantFrame(int width, int height)
{
    std::vector<uint8_t> frame(size_t(width) * height * 3, 20);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            for (int c = 0; c < 3; ++c)
                frame[(size_t(y) * width + x) * 3 + c] = 230;
    return frame;
}

// Averages the green channel of one quadrant. Dividing by 257 returns to the 8-bit scale, so 59110
// reads as 230. Width and height must be at least 2, or a left or top quadrant has no pixels to
// divide by.
double quadrantMean(const uint16_t* image, int width, int height, bool right, bool bottom)
{
    double sum = 0.0;
    int count = 0;
    for (int y = bottom ? height / 2 : 0; y < (bottom ? height : height / 2); ++y)
        for (int x = right ? width / 2 : 0; x < (right ? width : width / 2); ++x, ++count)
            sum += image[(size_t(y) * width + x) * 3 + 1];
    return sum / count / 257.0;
}

}  // namespace

class VideoFrameStep : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        ASSERT_TRUE(Window()->EnsureExposureSeries());
        FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
        SExp entry{"/clips/frame.bmp", bitmap, -1.0f};
        Series()->AddImage(entry);
        // The pointer is looked at again after AddImage: a bitmap still held by the entry is this
        // function's to unload.
        if (entry.m_pBitmap)
            FreeImage_Unload(entry.m_pBitmap);
        Series()->UpdateMaster();
        ASSERT_NE(Series()->GetMaster(), nullptr);
        // The tests index the master buffer with kWidth and kHeight, so the document must really
        // have that width.
        ASSERT_EQ(Series()->m_iWidth, kWidth);
        CApplicationState::Instance()->m_bPreviewMode = false;
        Window()->m_iVideoFrameCounter = 0;
        Window()->m_iVideoFirstFrame = 0;
    }
    void TearDown() override
    {
        // The entry and the preview flag live outside the window, so both are put back here, or a
        // later test in the same process would inherit them.
        SetSRCalcEntry(nullptr);
        CApplicationState::Instance()->m_bPreviewMode = true;
        MainWindowTest::TearDown();
    }

    CExposureSeries* Series() const { return Window()->m_pExposureSeries; }
    uint16_t* Master() const { return Series()->GetMaster()->m_pRGB; }
    const CMovieHandling::SDstDesc& Run() const { return Window()->m_pVideoDock->GetDstDesc(); }
    // Changes the run's description through the dock's setter.
    template <class Edit>
    void EditRun(Edit edit) const
    {
        // Edits a copy and hands it back whole, so fields set by an earlier call stay as they
        // were.
        CMovieHandling::SDstDesc run = Run();
        edit(run);
        Window()->m_pVideoDock->SetDstDesc(run);
    }

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
};

TEST_F(VideoFrameStep, ResultWithinTheModuloIsCroppedTopLeftElseResampled)
{
    ASSERT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    SetSRCalcEntry(resultEntry(&MP_SR_CalcSuperResolution));
    constexpr int dw = 640;
    constexpr int dh = 360;
    struct Case {
        int width, height;
        bool cropped;
    };
    // With modulo 2 an excess of 0 or 1 in both directions is cropped. An excess of 2 in one
    // direction (642, or 362 rows) or a result that is too small (639) has the whole image
    // resampled.
    for (const Case& test : {Case{641, 361, true}, Case{640, 360, true}, Case{642, 360, false},
                             Case{639, 360, false}, Case{641, 362, false}}) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
        g_resultWidth = test.width;
        g_resultHeight = test.height;
        std::vector<uint8_t> destination(size_t(dw) * dh * 3, 0);
        Window()->ProcessVideoFrame(nullptr, 0, 0, destination.data(), dw, dh);

        int rw = 0;
        int rh = 0;
        const uint16_t* result = MP_SR_getFinalImage(&rw, &rh);
        ASSERT_EQ(rw, test.width);
        std::vector<uint16_t> expected(size_t(dw) * dh * 3);
        if (test.cropped) {
            // Source and destination rows differ in length, rw against dw, so each needs its own
            // stride.
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x)
                    for (int c = 0; c < 3; ++c)
                        expected[(size_t(y) * dw + x) * 3 + c] = result[(size_t(y) * rw + x) * 3 + c];
        } else {
            MP_ResampleImage(dw, dh, dw, rw, rh, 0, 0, rw, rh, result, expected.data());
        }
        // The destination holds the high byte without rounding, so 1800 becomes 7. Counting the
        // differences gives one failure a case instead of up to 691200.
        size_t differing = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            differing += destination[i] != uint8_t(expected[i] >> 8);
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(VideoFrameStep, FrameOfAnotherSizeIsResampledToTheDocumentFirst)
{
    constexpr int sw = 128;
    constexpr int sh = 96;
    std::vector<uint8_t> frame(size_t(sw) * sh * 3);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint8_t((i * 31) % 251);
    // With a null destination only the takeover into the document is looked at.
    Window()->ProcessVideoFrame(frame.data(), sw, sh, nullptr, 0, 0);

    std::vector<uint16_t> wide(size_t(sw) * sh * 3);
    // The frame is widened before it is resampled. The comparison covers all 16 bits, so the
    // opposite order could differ in the low bytes.
    MP_MT_ConvertRGB24ToRGB48(sw, sh, wide.data(), frame.data(), 0, 0);
    std::vector<uint16_t> expected(size_t(kWidth) * kHeight * 3);
    MP_ResampleImage(kWidth, kHeight, kWidth, sw, sh, 0, 0, sw, sh, wide.data(), expected.data());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), Master()));
}

TEST_F(VideoFrameStep, FlipsTurnTheFrameAlikeWithAndWithoutArtefactReduction)
{
    const std::vector<uint8_t> frame = quadrantFrame(kWidth, kHeight);
    EditRun([](CMovieHandling::SDstDesc& run) {
        run.m_bFlipX = true;
        run.m_bFlipY = true;
    });
    for (auto level : {CMovieHandling::SDstDesc::eUNCHANGED, CMovieHandling::SDstDesc::eSLIGHT}) {
        SCOPED_TRACE(int(level));
        // Only the level changes here; both flips stay set from the edit above.
        EditRun([&](CMovieHandling::SDstDesc& run) { run.m_PersistentSettings.eArtefact = level; });
        Window()->ProcessVideoFrame(frame.data(), kWidth, kHeight, nullptr, 0, 0);
        // Flipped both ways, the bright top-left quadrant lands bottom right. The limits of 200
        // and 40 leave room around 230 and 20 for what artefact reduction alters.
        EXPECT_GT(quadrantMean(Master(), kWidth, kHeight, true, true), 200.0);
        EXPECT_LT(quadrantMean(Master(), kWidth, kHeight, false, false), 40.0);
        EXPECT_LT(quadrantMean(Master(), kWidth, kHeight, true, false), 40.0);
    }
}

TEST_F(VideoFrameStep, MasterExposureNearTheMiddleChangesNothing)
{
    std::vector<uint16_t> image(size_t(kWidth) * kHeight * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(i * 97);
    struct Case {
        float value;
        bool changes;
    };
    // Values 0.0009 from 0.5 must leave every sample alone, while 0.002 away must already show.
    for (const Case& test : {Case{0.5f, false}, Case{0.5009f, false}, Case{0.4991f, false}, Case{0.502f, true},
                             Case{0.3f, true}}) {
        SCOPED_TRACE(test.value);
        Series()->GetMaster()->m_fExposureValue = test.value;
        std::vector<uint16_t> copy = image;
        Window()->ApplyMasterExposure(kWidth, kHeight, copy.data());
        EXPECT_EQ(copy != image, test.changes);
    }
}

TEST_F(VideoFrameStep, FrameNumberIsTheFirstFramePlusTheCounter)
{
    Window()->m_iVideoFirstFrame = 450;
    // The number is formed before the counter moves on: 450 + 0 for this call, 450 + 1 for the
    // next.
    Window()->ProcessVideoFrame(nullptr, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 450);
    Window()->ProcessVideoFrame(nullptr, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 451);
    EXPECT_EQ(Window()->m_iVideoFrameCounter, 2);
}

TEST_F(VideoFrameStep, ScratchBufferIsFreedOnlyAboveEightK)
{
    // The destination is null, so the test needs no 8K buffer of its own; only the stated size
    // differs between the calls.
    const auto logOf = [this](int width, int height) {
        return videotest::CaptureLog([&] { Window()->ProcessVideoFrame(nullptr, 0, 0, nullptr, width, height); });
    };
    // 7680 x 4320 itself still keeps the buffer; two more columns are enough to have it freed.
    EXPECT_FALSE(logOf(7680, 4320).contains("MP_ClearBufferForced()"));
    EXPECT_TRUE(logOf(7682, 4320).contains("MP_ClearBufferForced()"));
}
