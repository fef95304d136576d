/*
 * Checks which image operators CExposure::Prepare calls for given import settings, with which
 * parameters, and what it leaves in the pixels. Most tests go through prepare(), which puts the
 * settings in force, starts recording operator calls, loads and prepares one exposure and returns
 * the calls with a copy of the pixels. Settings and recorder have to be in place before Prepare
 * runs, and both end with their scope, so one run does not add to the calls of another. The last
 * tests drive CExposure and CExposureBatch directly to check bitmap ownership, refusals and
 * re-exposure.
 */
#include "model/exposure.h"

#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/bitmap_conversion.h"
#include "model/colour_space_matrices.h"
#include "tests/support/model_test_support.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace modeltest;

namespace {

class ExposurePreparation : public ModelTest {};

using Strings = std::vector<std::string>;

// A loaded PNG-like bitmap with some structure.
Bitmap makePreparationPicture()
{
    // No channel wraps at 64 x 48: red ends at 63 * 4 = 252, green at 47 * 5 = 235 and blue at 63
    // + 47 = 110.
    return makeBitmap(FIT_BITMAP, 64, 48, 24, [](BYTE* p, int x, int y) {
        p[FI_RGBA_RED] = BYTE(x * 4);
        p[FI_RGBA_GREEN] = BYTE(y * 5);
        p[FI_RGBA_BLUE] = BYTE((x + y) & 0xFF);
    });
}

// The camera-display match is on by default and adds re-expose calls once a preview luminance is
// known, so tests of other operators start from here.
SRawImportSettings withoutCameraMatch()
{
    SRawImportSettings s;
    s.bCameraDisplayMatch = false;
    return s;
}

struct Prepared {
    std::vector<OperatorCall> calls;
    std::vector<uint16_t> pixels;
};

// A bitmap passed in must be 64 x 48, because the pixel copy at the end has that size built in.
// The checks are EXPECT, since ASSERT cannot be used in a function that returns a value.
Prepared prepare(const SRawImportSettings& settings, float previewLuminance = -1.0f, Bitmap bitmap = makePreparationPicture())
{
    SettingsScope scope(settings);
    RecordingDrivers recorder(preparationOperators());
    CExposure exposure;
    EXPECT_TRUE(exposure.Load("shot.png", bitmap.get()));
    // Prepare gets a clone that is not freed here; the original stays with the local Bitmap.
    EXPECT_TRUE(exposure.Prepare(FreeImage_Clone(bitmap.get()), previewLuminance));
    return {recorder.calls, std::vector<uint16_t>(exposure.m_pRGB, exposure.m_pRGB + 64 * 48 * 3)};
}

}  // namespace

TEST_F(ExposurePreparation, AsksForTheOperatorsItsSettingsName)
{
    const auto colourSpace = [](int index) {
        SRawImportSettings s = withoutCameraMatch();
        s.bColorSpace = true;
        s.iColorSpace = index;
        return s;
    };
    // Sets the three quality flags explicitly, so that no default decides which denoiser runs.
    const auto denoise = [](bool normal, bool high, bool ultra) {
        SRawImportSettings s = withoutCameraMatch();
        s.bDenoise = true;
        s.bDenoiseQualityNormal = normal;
        s.bDenoiseQualityHigh = high;
        s.bDenoiseQualityUltra = ultra;
        s.bDenoiseDark = false;
        return s;
    };
    SRawImportSettings hotPixels = denoise(false, false, false);
    hotPixels.bDenoiseQualityHigh = false;
    hotPixels.bHotPixels = true;
    SRawImportSettings whiteBalance = withoutCameraMatch();
    whiteBalance.bWhiteBalance = true;
    whiteBalance.fWhiteBalance = 6500.0f;
    SRawImportSettings outOfList = colourSpace(16);
    SRawImportSettings darkAreas = withoutCameraMatch();
    darkAreas.bOptimize = true;
    darkAreas.bOptimizeDarkAreas = true;

    // The operator names stand in call order: hot pixels expects the denoiser first and the median
    // after it. The whole list is compared, so an extra, missing or swapped call fails.
    const struct {
        const char* name;
        SRawImportSettings settings;
        Strings operators;
    } cases[] = {
        {"defaults, no camera preview", SRawImportSettings{}, {}},
        {"sRGB", colourSpace(0), {}},
        {"colour space outside the list", outOfList, {}},
        {"Adobe RGB", colourSpace(1), {"MP_calcPixelColorSpaceConversion"}},
        {"denoise normal", denoise(true, false, false), {"MP_calcPixelCombinedPrePass"}},
        {"denoise high", denoise(false, true, false), {"MP_calcPixelDeNoiseLumHD"}},
        {"denoise ultra", denoise(false, false, true), {"MP_calcPixelDeNoiseLumHD"}},
        {"hot pixels (no quality button: high)", hotPixels, {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}},
        {"white balance", whiteBalance, {"MP_calcPixelCombinedPrePass"}},
        {"dark areas", darkAreas, {"MP_calcPixelCombinedPrePass"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strings names;
        for (const OperatorCall& call : prepare(c.settings).calls)
            names.push_back(call.name);
        EXPECT_EQ(names, c.operators);
    }
}

TEST_F(ExposurePreparation, WithoutOperatorsThePixelsAreThePlainConversion)
{
    Bitmap bitmap = makePreparationPicture();
    std::vector<uint16_t> plain(64 * 48 * 3);
    ConvertFiBitmapToRGB48(bitmap.get(), plain.data(), false);
    SRawImportSettings srgb = withoutCameraMatch();
    srgb.bColorSpace = true;
    srgb.iColorSpace = 0;
    // The two settings reach "no operator" by different ways: sRGB is chosen but needs no
    // conversion, and the defaults want a camera match but have no preview luminance.
    EXPECT_EQ(prepare(srgb).pixels, plain);
    EXPECT_EQ(prepare(SRawImportSettings{}).pixels, plain);
}

TEST_F(ExposurePreparation, ParameterRowsOfTheOperators)
{
    SRawImportSettings adobe = withoutCameraMatch();
    adobe.bColorSpace = true;
    adobe.iColorSpace = 1;
    // The call is used after its recorder is gone, so its params must stay valid without it. at(0)
    // throws on an empty list instead of reading past it.
    const OperatorCall conversion = prepare(adobe).calls.at(0);
    for (int i = 0; i < 9; ++i) {
        // Row 3 holds the matrix of the chosen colour space, at the same index 1 as iColorSpace;
        // row 4 holds the way back to sRGB.
        EXPECT_EQ(conversion.params->p[3][i], kRgbToXyzD50[1][i]);
        EXPECT_EQ(conversion.params->p[4][i], kXyzD50ToSrgb[i]);
    }
    EXPECT_EQ(conversion.width, 64);
    EXPECT_EQ(conversion.params->loopstep, 1);

    SRawImportSettings normal = withoutCameraMatch();
    normal.bDenoise = true;
    normal.bDenoiseQualityNormal = true;
    normal.bDenoiseQualityHigh = false;
    normal.bDenoiseDark = false;
    normal.fDenoiseSharpness = 0.36f;
    const OperatorCall prePass = prepare(normal).calls.at(0);
    // The sharpness of 0.36 arrives as 0.6, its square root.
    EXPECT_FLOAT_EQ(prePass.params->p[0][0], 0.6f);
    EXPECT_EQ(prePass.panoramaMode, 1);
    // The operator ran in panorama mode 1, but the global mode has to be back at 0, or later
    // operators would run in the wrong mode.
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    // The same two operators run for high and ultra; the strength in row 1 tells them apart.
    for (auto [ultra, expected] : {std::pair{false, 0.112f}, std::pair{true, 0.445f}}) {
        SRawImportSettings hd = withoutCameraMatch();
        hd.bDenoise = true;
        hd.bDenoiseQualityUltra = ultra;
        hd.bHotPixels = true;
        const std::vector<OperatorCall> calls = prepare(hd).calls;
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].params->p[1][0], expected);
        EXPECT_EQ(calls[0].params->p[2][2], 0.2f);  // flat mask
        EXPECT_EQ(calls[0].params->p[3][1], 100.0f);  // normal blend
        EXPECT_EQ(calls[0].panoramaMode, 0);
        EXPECT_EQ(calls[1].params->p[0][0], 1.0f);  // the hot-pixel median, in panorama mode for that call only
        EXPECT_EQ(calls[1].panoramaMode, 1);
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST_F(ExposurePreparation, CameraDisplayMatchMovesTowardsThePreviewLuminance)
{
    Bitmap bitmap = makePreparationPicture();
    std::vector<uint16_t> plain(64 * 48 * 3);
    ConvertFiBitmapToRGB48(bitmap.get(), plain.data(), false);
    // Measured on the pixels prepare() starts from, so passing this mean as preview luminance asks
    // for no change.
    const float mean = MP_CalcAverageLuminance(64, 48, plain.data());

    // Collects the target value of the re-expose calls and checks on the way that they start from
    // the neutral 0.5.
    const auto targets = [](const std::vector<OperatorCall>& calls) {
        std::vector<float> result;
        for (const OperatorCall& call : calls) {
            EXPECT_EQ(call.name, "MP_calcPixelReExposePicture");
            EXPECT_EQ(call.params->p[0][0], 0.5f);
            result.push_back(call.params->p[1][0]);
        }
        return result;
    };
    SRawImportSettings match;  // the camera-display match is on by default
    EXPECT_EQ(targets(prepare(match, mean).calls), (std::vector<float>{0.5f, 0.5f}));  // preview, then full size
    const std::vector<float> brighter = targets(prepare(match, mean + 0.2f).calls);
    ASSERT_EQ(brighter.size(), 2u);
    // A preview brighter by 0.2 gives 0.2 ^ 0.175 = 0.754, so the target is about 0.5 + 0.5 *
    // 0.754 = 0.877.
    EXPECT_FLOAT_EQ(brighter[0], 0.5f + 0.5f * powf(0.2f, 0.175f));
    EXPECT_LT(targets(prepare(match, mean - 0.2f).calls).at(0), 0.5f);
    // The extreme case: a white picture against a preview luminance of 0 stops at 0.01 and does
    // not reach 0.
    EXPECT_EQ(targets(prepare(match, 0.0f, makeRgb8(64, 48, 255, 255, 255)).calls).at(0), 0.01f);
    // A negative luminance means that none is known, so nothing is matched although the setting is
    // on.
    EXPECT_TRUE(prepare(match, -1.0f).calls.empty());

    SRawImportSettings off = match;
    off.bCameraDisplayMatch = false;
    EXPECT_TRUE(prepare(off, mean + 0.2f).calls.empty());
}

TEST_F(ExposurePreparation, ReExposeKeepsItsValueAndTheExposureValueStaysUnchangedAfterAMatch)
{
    SettingsScope scope(SRawImportSettings{});
    RecordingDrivers recorder(preparationOperators());
    Bitmap bitmap = makePreparationPicture();
    CExposure exposure;
    ASSERT_TRUE(exposure.Load("shot.png", bitmap.get()));
    ASSERT_TRUE(exposure.Prepare(FreeImage_Clone(bitmap.get()), 0.9f));
    // The match changes the pixels only. The value stays at the neutral 0.5, so a later ReExpose
    // counts from there and not from the match target.
    EXPECT_EQ(exposure.m_fExposureValue, 0.5f);
    EXPECT_GT(exposure.m_fAvgLuminance, 0.0f);
    exposure.ReExpose(0.7f);
    EXPECT_EQ(exposure.m_fExposureValue, 0.7f);
    EXPECT_EQ(recorder.calls.back().params->p[0][0], 0.5f);
    EXPECT_EQ(recorder.calls.back().params->p[1][0], 0.7f);
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);  // switched off for the match only
}

TEST_F(ExposurePreparation, BatchItemsRefuseTinyBitmapsAndLiveOnTheirThumbnail)
{
    SettingsScope scope(withoutCameraMatch());
    Bitmap tiny = makeRgb8(31, 64, 1, 1, 1);
    CExposureBatch refused;
    ASSERT_TRUE(refused.Load("tiny.png", tiny.get()));
    FIBITMAP* tinyBitmap = tiny.get();
    // Load accepts the 31-pixel width; the refusal comes from Prepare.
    EXPECT_FALSE(refused.Prepare(tinyBitmap, -1.0f));

    Bitmap bitmap = makeRgb8(200, 100, 255, 0, 0);
    CExposureBatch batch;
    ASSERT_TRUE(batch.Load("b.png", bitmap.get()));
    ASSERT_TRUE(batch.Prepare(bitmap.get(), -1.0f));
    EXPECT_TRUE(FreeImage_HasPixels(bitmap.get()));  // still the caller's
    EXPECT_EQ(batch.m_pRGB, nullptr);
    // Eight bits become sixteen by a shift: 255 * 256 = 65280.
    EXPECT_EQ(batch.m_pPreviewRGB[0], 65280);
    // Measured on the thumbnail, the only plane left.
    EXPECT_EQ(batch.m_fAvgLuminance,
              MP_UI_GetAverageLuminance(float(batch.m_iPreviewWidth), float(batch.m_iPreviewHeight), batch.m_pPreviewRGB));
    EXPECT_GT(batch.m_fAvgLuminance, 0.3f);
}

TEST_F(ExposurePreparation, ABitmapOfAnotherSizeIsRefused)
{
    SettingsScope scope(withoutCameraMatch());
    Bitmap described = makeRgb8(64, 48, 1, 1, 1);
    CExposure exposure;
    ASSERT_TRUE(exposure.Load("a.png", described.get()));
    // release() gives the bitmap away before the refusal, so the test has nothing left to free.
    EXPECT_FALSE(exposure.Prepare(makeRgb8(128, 96, 1, 1, 1).release(), -1.0f));
}
