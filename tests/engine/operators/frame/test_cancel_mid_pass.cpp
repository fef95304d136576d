// A cancel that arrives while a driver's main pass runs (here: from the first
// progress report, as the progress window's ESC does) leaves the destination
// as it was: the bands already done never reach it.

#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/colour_looks.h"
#include "engine/operators/blur/local_contour.h"
#include "engine/operators/blur/vignette.h"
#include "engine/operators/creative/mandelbrot.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/operators/denoise/colour_denoise.h"
#include "engine/operators/denoise/flatten_denoise.h"
#include "engine/operators/denoise/iterative_denoise.h"
#include "engine/operators/denoise/variance_denoise.h"
#include "engine/operators/denoise/average_denoise.h"
#include "engine/operators/denoise/gapfill_denoise.h"
#include "engine/operators/denoise/median_denoise.h"
#include "engine/operators/denoise/sub_average_denoise.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/sharpen/basic_tools.h"
#include "engine/operators/sharpen/hd_sharpen.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CancelDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// 48 x 192 pixels at three values each make 27648 values a buffer. The height matters more than
// the width: a cancel raised by the first report can only interrupt a pass that still has rows to
// hand out.
constexpr int kCancelW = 48;
constexpr int kCancelH = 192;  // several waves on one thread for every driver below

int g_cancelReports = 0;

// Raises the request on the first report only; later reports just add to the count. A run
// therefore needs the count back at 0 beforehand, or no report would equal 1 and the cancel would
// not come.
void cancelOnFirstReport(int, float)
{
    if (++g_cancelReports == 1)
        MP_UI_SetCancelRequest(1);
}

// The fixed seed makes each call return the same picture, and the tests rely on that when they
// compare a result with a fresh call. The shift leaves 14 bits, so values lie in 10000 to 26383
// and cannot wrap: the first seed is 99 * 1664525 + 1013904223 = 1178692198, shifted down to 4496,
// giving 14496.
std::vector<uint16_t> noisyImage()
{
    std::vector<uint16_t> image((size_t)kCancelW * kCancelH * 3);
    uint32_t seed = 99;
    for (uint16_t& v : image) {
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(10000 + (seed >> 18));
    }
    return image;
}

// Writes six x, y pairs, so the row must hold at least 12 floats. The x values run 0, 0.2, up to
// 1.0 and all share one y, which makes the curve flat. Whatever slots 0 to 11 held before is lost.
void setCurve(float* row, float y)
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * (float)k;
        row[2 * k + 1] = y;
    }
}

// Serves two drivers directly and is the base that kernelWindowParams builds on, so a change here
// reaches the blocks of Banding, LocalContour, Iterative and the others derived from it. The three
// weights add up to 1.
std::unique_ptr<MP_Params> patchParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.1f;
    setCurve(p->p[2], 1.0f);
    p->p[3][1] = 100.0f;
    return p;
}

// The curve sits in row 3 here, one row further down than in patchParams, so the opacity of 100
// moves to row 4.
std::unique_ptr<MP_Params> basicToolsParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.5f;
    setCurve(p->p[3], 1.0f);
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> mandelbrotParams()
{
    auto p = std::make_unique<MP_Params>();
    p->p[4][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[6][1] = 0.5f;
    p->p[8][1] = 100.0f;
    return p;
}

// Keeps the weights, the row 2 curve and the row 3 opacity of patchParams and replaces only the
// two amounts. The shape table is requested last because it is handed this same block, with the
// exponent and multipliers already in it. The tests call this after SetUp has started the engine
// and before the driver runs.
std::unique_ptr<MP_Params> kernelWindowParams()
{
    auto p = patchParams();
    p->loopstep = 1;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->kernel_exponent = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    MP_CalcKernelShapeTable(8, p.get());
    return p;
}

// Local contour: a strength away from the neutral middle, its curve at 1.
std::unique_ptr<MP_Params> localContourParams()
{
    auto p = kernelWindowParams();
    p->p[1][0] = 0.8f;
    setCurve(p->p[2], 1.0f);
    return p;
}

// The curve written to row 3 overwrites the inherited opacity: p[3][1] goes from 100 to 1. That is
// why the 100 is set again in row 4.
std::unique_ptr<MP_Params> iterativeParams()
{
    auto p = kernelWindowParams();
    p->p[1][0] = 0.3f;
    setCurve(p->p[3], 1.0f);
    p->p[4][1] = 100.0f;
    return p;
}

// Amount 1 (median), exponent 1 (average), the curve of row 1 at 1.
std::unique_ptr<MP_Params> neighbourhoodParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = 1.0f;
    setCurve(p->p[1], 1.0f);
    p->p[2][1] = 100.0f;
    return p;
}

// Amount and mean share 1.
std::unique_ptr<MP_Params> subAverageParams()
{
    auto p = neighbourhoodParams();
    // Replaces the first x of the curve that neighbourhoodParams left in row 1, 0 becoming 1. The
    // other eleven values of that row stay.
    p->p[1][0] = 1.0f;
    return p;
}

// Ten passes, reporting after each: the cancel comes after the first.
std::unique_ptr<MP_Params> gapfillParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.5f;
    setCurve(p->p[3], 1.0f);
    // The one block here with an opacity below 100.
    p->p[4][1] = 60.0f;
    return p;
}

// The per-pixel looks: a centre at the middle, full opacity in each blend row.
std::unique_ptr<MP_Params> looksParams()
{
    // Only the weights are common to the looks. Centre, amounts and opacity lie in different rows
    // for each driver, so the functions below fill them in.
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    return p;
}

std::unique_ptr<MP_Params> vignetteParams()
{
    auto p = looksParams();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.5f;
    p->p[5][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> centreLightParams()
{
    auto p = looksParams();
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> whitebalanceParams()
{
    auto p = looksParams();
    p->p[0][2] = 0.6f;
    p->p[0][3] = 0.5f;
    p->p[0][4] = 0.4f;
    p->p[1][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> bleachParams()
{
    auto p = looksParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    setCurve(p->p[2], 1.0f);
    p->p[3][1] = 100.0f;
    return p;
}

// Shared by SinCity and InvSinCity, so the values have to alter the noisy picture under both
// drivers.
std::unique_ptr<MP_Params> sinCityParams()
{
    auto p = looksParams();
    setCurve(p->p[0], 0.5f);
    p->p[1][2] = 0.8f;
    p->p[1][3] = p->p[1][4] = 0.2f;
    p->p[2][1] = 100.0f;
    return p;
}

// Holds a function rather than a finished block: drivers take the block as non-const, so each run
// builds its own and cannot see what an earlier run wrote into it.
struct CancelCase {
    const char* name;
    CancelDriver driver;
    std::unique_ptr<MP_Params> (*params)();
};

// Both tests walk this whole table. A new entry must report progress at least once at this image
// size on one thread, return MP_SUCCESS when cancelled, and change the noisy picture when left to
// finish.
const CancelCase kCancelCases[] = {
    {"DeNoiseHD", MP_calcPixelDeNoiseHD, patchParams},
    {"HDSharpen", MP_calcPixelHDSharpen, patchParams},
    {"BasicTools", MP_calcPixelBasicTools, basicToolsParams},
    {"Mandelbrot", MP_calcPixelMandelbrot, mandelbrotParams},
    {"DeNoiseBanding", MP_calcPixelDeNoiseBanding, kernelWindowParams},
    {"DeNoiseColor", MP_calcPixelDeNoiseColor, kernelWindowParams},
    {"DeNoiseFlatten", MP_calcPixelDeNoiseFlatten, kernelWindowParams},
    {"DeNoiseVariance", MP_calcPixelDeNoiseVariance, kernelWindowParams},
    {"DeNoiseIterative", MP_calcPixelDeNoiseIterative, iterativeParams},
    {"DeNoiseAverage", MP_calcPixelDeNoiseAverage, neighbourhoodParams},
    {"SubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, subAverageParams},
    {"DeNoiseMedian", MP_calcPixelDeNoiseMedian, neighbourhoodParams},
    {"DeNoiseGapfill", MP_calcPixelDeNoiseGapfill, gapfillParams},
    {"LocalContour", MP_calcPixelLocalContour, localContourParams},
    {"Vignette", MP_calcPixelVignette, vignetteParams},
    {"CenterLight", MP_calcPixelCenterLight, centreLightParams},
    {"Whitebalance", MP_calcPixelWhitebalance, whitebalanceParams},
    {"BleachBypass", MP_calcPixelBleachBypass, bleachParams},
    {"SinCity", MP_calcPixelSinCity, sinCityParams},
    {"InvSinCity", MP_calcPixelInvSinCity, sinCityParams},
};

class CancelMidPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 1, 1920, 1080);
        // A stage id of -1 means no progress reports, so an id of 0 is needed for the reporter to
        // be called and the cancel to happen.
        g_iProgressStageId = 0;
        g_fProgressOffset = 0.0f;
        g_fProgressScale = 1.0f;
        MP_SetProgressEngineReporter(cancelOnFirstReport);
    }
    void TearDown() override
    {
        MP_SetProgressEngineReporter(nullptr);
        g_iProgressStageId = -1;
        // Reporter, stage id and cancel request are global; a request left at 1 would carry over
        // into the next test.
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }

    // Runs the driver with a cancel from its first progress report; the
    // destination is the source buffer or a separate one.
    std::vector<uint16_t> cancelled(const CancelCase& c, bool inPlace, int* reports)
    {
        const std::vector<uint16_t> src = noisyImage();
        std::vector<uint16_t> image = src;
        // 4321 lies below the noise range of 10000 to 26383, so a source pixel copied into the
        // destination shows up.
        std::vector<uint16_t> other(src.size(), 4321);
        auto params = c.params();
        // SetUp runs once a test, but the loop makes 40 runs, 20 drivers in two buffer modes.
        // Without these two resets the second run would start already cancelled and with a used-up
        // counter.
        g_cancelReports = 0;
        MP_UI_SetCancelRequest(0);
        // A cancel is not an error: the driver still returns MP_SUCCESS, and a caller tells the
        // two apart by the request, which the driver must leave set.
        EXPECT_EQ(c.driver(kCancelW, kCancelH, image.data(), inPlace ? image.data() : other.data(), 6, 6, params.get()),
                  MP_SUCCESS);
        EXPECT_EQ(MP_UI_GetCancelRequest(), 1) << "the caller learns of the cancel";
        if (!inPlace) {
            EXPECT_EQ(image, src) << "a separate source is never written";
        }
        *reports = g_cancelReports;
        return inPlace ? image : other;
    }
};

}  // namespace

TEST_F(CancelMidPass, DestinationKeepsItsInput)
{
    for (const CancelCase& c : kCancelCases) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (inPlace ? " in place" : " two buffers"));
            int reports = 0;
            const std::vector<uint16_t> out = cancelled(c, inPlace, &reports);
            // Without a report no cancel was raised, and the comparison below would say nothing
            // about a cancelled pass.
            ASSERT_GE(reports, 1) << "the main pass reported, so the cancel came mid-run";
            EXPECT_EQ(out, inPlace ? noisyImage() : std::vector<uint16_t>(out.size(), 4321));
        }
    }
}

// The counterpart of the test above, which a driver that does nothing could also satisfy apart
// from its reports. It shows that the same blocks do alter the picture, so an unchanged
// destination there is due to the cancel.
TEST_F(CancelMidPass, WithoutCancelTheDriversChangeTheImage)
{
    // SetUp has installed the cancelling reporter; left in place, it would stop these runs too.
    MP_SetProgressEngineReporter(nullptr);
    for (const CancelCase& c : kCancelCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> image = noisyImage();
        auto params = c.params();
        ASSERT_EQ(c.driver(kCancelW, kCancelH, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
        EXPECT_NE(image, noisyImage());
    }
}
