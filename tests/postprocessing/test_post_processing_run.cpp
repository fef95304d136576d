// Running a chain: the passes each operator kind makes, mask blending, the
// panorama switch, the device hand-over on PoCL and equality with running the
// operators one by one.

#include "postprocessing/post_processing.h"

#include "engine/compute/opencl_manager.h"
#include "engine/compute/operator_registry.h"
#include "engine/mask_planes.h"
#include "engine/settings.h"
#include "tests/support/chain_operators.h"
#include "tests/support/model_test_support.h"
#include "tests/support/opencl_cpu_device.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// One entry per Pass callback. The row values are copied rather than referenced, because the
// parameters change between passes: the iterative denoiser is expected to show a lower strength
// each time.
struct PassRecord {
    std::string name;
    bool upload;
    bool download;
    std::vector<float> rowValues;  // value 0 of rows 0..4
    bool resultOnDevice;           // an earlier pass left its result on the device
};

// Registers itself on construction and clears the observer on destruction, without restoring a
// previous one. Keep one recorder alive at a time, and create it before the run it should see.
class PassRecorder : public IPostProcessingObserver
{
public:
    PassRecorder() { CPostProcessing::SetObserver(this); }
    ~PassRecorder() override { CPostProcessing::SetObserver(nullptr); }
    void Pass(const char* name, const MP_Params& params, bool upload, bool download) override
    {
        // The device state is read inside the callback, so it describes what the pass finds on
        // arrival; the second of two device passes is expected to see true.
        passes.push_back({name, upload, download, {}, OpenCLManager::getInstance()->deviceHoldsResult()});
        for (int row = 0; row < 5; ++row)
            passes.back().rowValues.push_back(params.p[row][0]);
    }
    void Progress(float fraction) override { progress.push_back(fraction); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const PassRecord& pass : passes)
            result.push_back(pass.name);
        return result;
    }
    std::vector<PassRecord> passes;
    std::vector<float> progress;
};

// The generator is reseeded with the same value on each call, so equal sizes give equal images.
// Samples are interleaved, three per pixel, over the full 16-bit range.
std::vector<uint16_t> noiseImage(int width, int height)
{
    std::mt19937 random(7);
    std::vector<uint16_t> rgb(size_t(width) * height * 3);
    for (uint16_t& value : rgb)
        value = uint16_t(random() & 0xFFFF);
    return rgb;
}

using testsupport::ChainOperator;

const std::vector<float>& kOnesCurve = testsupport::kChainOnesCurve;
const std::vector<float>& kFullLayer = testsupport::kChainFullLayer;

// Five catalogue operators with values that change the image.
QVector<SPPOperator> fiveOperators()
{
    // Each entry has to count as active: the one-by-one comparison asserts this for every operator
    // before running it.
    return {ChainOperator("MP_calcPixelExposureValue", {{0.6f}, {0.52f}, kFullLayer, {}}),
            ChainOperator("MP_calcPixelColorIntensity", {{0.7f}, kOnesCurve, kFullLayer, {}}),
            ChainOperator("MP_calcPixelGradationLagrange",
                         {{0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.38f, 0.6f, 0.64f, 0.8f, 0.86f, 1.0f, 1.0f}, kFullLayer, {}}),
            ChainOperator("MP_calcPixelColorVibrance", {{0.3f}, kOnesCurve, kFullLayer, {}}),
            ChainOperator("MP_calcPixelBasicTools", {{0.55f}, {0.6f}, {0.5f}, kOnesCurve, kFullLayer, {}})};
}

// Calculation mode, tone mapping settings and display buffers are reached through global or static
// calls, so they outlive a test. SetUp and TearDown put them back to known values to keep tests
// independent of their order.
class ChainRun : public modeltest::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetFilmTypPrePost(1);
    }
    void TearDown() override
    {
        CPostProcessing::FreeDisplayBuffers();
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTonemappingIterations(0);
    }
    // Prepares the main buffer from the image and runs the chain over it.
    std::vector<uint16_t> run(CPostProcessing& chain, const std::vector<uint16_t>& image, int width, int height,
                              bool secondary = false)
    {
        // The buffer is refilled on each call, so a second run of the same chain starts from the
        // image and not from the previous result. EXPECT is used because ASSERT cannot return from
        // a function with a result.
        EXPECT_TRUE(CPostProcessing::PrepareDisplayBuffer(image.data(), width, height, 0, 0, secondary));
        testing::internal::CaptureStdout();
        chain.Process(width, height, secondary);
        testing::internal::GetCapturedStdout();
        int w = 0;
        int h = 0;
        CPostProcessing::GetDisplayBufferSize(&w, &h);
        // A secondary run yields an empty vector, so its callers can check only what an observer
        // recorded.
        if (secondary)
            return {};
        // The samples are copied out, so the result stays valid when the next run prepares the
        // buffer again or TearDown frees it.
        const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
        return std::vector<uint16_t>(buffer, buffer + size_t(w) * h * 3);
    }
};

TEST_F(ChainRun, InactiveOperatorLeavesTheBufferAndProgressEndsAtOne)
{
    const std::vector<uint16_t> image = noiseImage(64, 48);
    CPostProcessing chain;
    chain.m_Operators = {ChainOperator("MP_calcPixelColorIntensity", {{0.9f}, kOnesCurve, kFullLayer, {}}, false)};
    // Set beforehand so that the check after the run proves Process clears the flag even when no
    // operator is active.
    chain.m_bChanged = true;
    PassRecorder recorder;
    EXPECT_EQ(run(chain, image, 64, 48), image);
    EXPECT_TRUE(recorder.passes.empty());
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.back(), 1.0f);
    EXPECT_FALSE(chain.m_bChanged);
    EXPECT_EQ(MP_UI_GetCalcRunning(), 0);
}

TEST_F(ChainRun, OperatorKindsRunTheirPasses)
{
    // The two counts go to the tone mapping settings (repeats to the multiple mode, iterations to
    // the iteration count). The expected list is compared as a whole, so order and number of
    // passes both matter.
    struct Case {
        const char* label;
        SPPOperator op;
        int repeats;
        int iterations;
        bool secondary;
        std::vector<std::string> expected;  // pass names; a "*N" suffix repeats
    };
    const std::string iter = "MP_calcPixelDeNoiseLumIterHD";
    const std::string tm = "MP_calcPixelTMmeanlog";
    const std::string sharpen = "MP_calcPixelSubSharpen";
    const std::string average = "MP_calcPixelSubDeNoiseAverage";
    const auto repeated = [](const std::string& name, int count) { return std::vector<std::string>(count, name); };
    // The strength lands in value 0 of row 0, which is the value PassRecorder keeps as
    // rowValues[0].
    const auto iterative = [](float strength) {
        return ChainOperator("MP_calcPixelDeNoiseLumIterHD", {{strength}, {0.4f}, {1.0f}, {0.0f}, kFullLayer, {}});
    };
    const std::vector<float> toneRows = {0.5f};
    // Strength sets the iterative pass count: 0.5 gives 180 and 1.0 gives 200, while 0.0005 still
    // gives one pass. The secondary buffer gets a single pass even at 0.5. The tone mapping case
    // expects ten passes: three of the operator itself, then four sharpening passes with an
    // averaging pass between each pair.
    std::vector<Case> cases = {
        {"iterative 0.5", iterative(0.5f), 0, 0, false, repeated(iter, 180)},
        {"iterative 1.0", iterative(1.0f), 0, 0, false, repeated(iter, 200)},
        {"iterative 0.0005", iterative(0.0005f), 0, 0, false, repeated(iter, 1)},
        {"iterative secondary", iterative(0.5f), 0, 0, true, repeated(iter, 1)},
        {"HD twice", ChainOperator("MP_calcPixelDeNoiseHD", {{0.6f}, {0.4f}, kOnesCurve, kFullLayer, {}}), 0, 0,
         false, repeated("MP_calcPixelDeNoiseHD", 2)},
        {"UHD then HD", ChainOperator("MP_calcPixelDeNoiseLumUHD", {{0.6f}, {0.4f}, kOnesCurve, kFullLayer, {}}), 0,
         0, false, {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD"}},
        {"tone mapping J 3 m 2",
         ChainOperator("MP_calcPixelTMmeanlog", {toneRows, toneRows, toneRows, toneRows, toneRows, kOnesCurve,
                                              kFullLayer, {0.25f}}),
         2, 3, false,
         {tm, tm, tm, sharpen, average, sharpen, average, sharpen, average, sharpen}},
    };
    const std::vector<uint16_t> image = noiseImage(40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both settings are written for every case, zeros included, so values from one case cannot
        // reach the next.
        MP_UI_SetTonemappingMultipleMode(c.repeats);
        MP_UI_SetTonemappingIterations(c.iterations);
        CPostProcessing chain;
        chain.m_Operators = {c.op};
        modeltest::RecordingDrivers drivers({"MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseHD",
                                             "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD"});
        PassRecorder recorder;
        run(chain, image, 40, 40, c.secondary);
        EXPECT_EQ(recorder.names(), c.expected);
        if (c.op.strKernel == QString::fromStdString(iter) && !c.secondary) {
            // The strength falls by 0.9659 in single precision; only the first
            // pass uploads and only the last downloads.
            float strength = c.op.Parameters[0].pfValues[0];
            // The expected value is built by the same repeated float multiplication, since the
            // comparison is exact: 0.5, then about 0.48295, then about 0.46648. A power function
            // or double precision could round differently. With a single pass, as at 0.0005, k = 0
            // is both first and last, so upload and download are both expected.
            for (size_t k = 0; k < recorder.passes.size(); ++k) {
                ASSERT_EQ(recorder.passes[k].rowValues[0], strength) << k;
                EXPECT_EQ(recorder.passes[k].upload, k == 0);
                EXPECT_EQ(recorder.passes[k].download, k + 1 == recorder.passes.size());
                strength *= 0.9659f;
            }
        }
    }
}

// A mask operator that masks out the left half of the image.
int maskLeftHalf(int width, int height, unsigned short* source, unsigned short* destination, int, int, MP_Params*)
{
    // The plane holds one value per pixel, unlike the interleaved image, hence the index without a
    // factor of three. At width 64, columns 0 to 31 get 0 and columns 32 to 63 get 65535.
    unsigned short* mask = MP_GetMaskPlane();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask[y * width + x] = x < width / 2 ? 0 : 65535;
    // The image passes through unchanged; when source and destination are the same buffer there is
    // nothing to copy.
    if (destination != source)
        std::copy(source, source + size_t(width) * height * 3, destination);
    return 0;
}

TEST_F(ChainRun, MaskedOutPixelsKeepTheirValuesAfterAnExposure)
{
    const char* mask = "MP_calcPixelMaskLuminance";
    // The driver table outlives the test, so the slot is saved here and restored right after the
    // run, before any assertion on the pixels can leave the function early.
    const MP_DriverSlot saved = MP_GetOperatorDriver(mask);
    ASSERT_TRUE(MP_SetOperatorDriver(mask, &maskLeftHalf));
    const std::vector<uint16_t> image = noiseImage(64, 32);
    CPostProcessing chain;
    // The mask operator comes first, because the exposure is blended through the mask it has
    // written.
    chain.m_Operators = {ChainOperator(mask, {{0.5f}, {}, {}, {}, {}, kFullLayer, {}}),
                         ChainOperator("MP_calcPixelExposureValue", {{0.8f}, {0.5f}, kFullLayer, {}})};
    const std::vector<uint16_t> result = run(chain, image, 64, 32);
    MP_SetOperatorDriver(mask, saved.driver);

    int changed = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (size_t(y) * 64 + x) * 3 + ch;
                if (x < 32)
                    ASSERT_EQ(result[i], image[i]) << x << "," << y;
                else
                    changed += result[i] != image[i];
            }
    // The right half has 32 * 32 * 3 = 3072 samples and more than 1536 must differ. Not all are
    // required to, as some noise values may come out of the exposure unchanged.
    EXPECT_GT(changed, 32 * 32 * 3 / 2);
    // The run must also leave no trace: the force mode is back to none and the mask plane is gone.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_GetMaskPlane(), nullptr);
}

TEST_F(ChainRun, NarrowBufferRunsWithoutPanoramaMode)
{
    MP_UI_SetPanoramaMode(1);
    modeltest::RecordingDrivers drivers({"MP_calcPixelColorIntensity"});
    CPostProcessing chain;
    chain.m_Operators = {ChainOperator("MP_calcPixelColorIntensity", {{0.7f}, kOnesCurve, kFullLayer, {}})};
    // Widths 31 and 32 sit on either side of the limit. The driver sees the mode in force during
    // the pass, while the setting read afterwards must still be 1, so the switch may last only for
    // the run.
    for (const auto& [width, expected] : {std::pair{31, 0}, std::pair{32, 1}}) {
        // The recording drivers serve both widths, so old calls are dropped to make calls[0]
        // belong to this run.
        drivers.calls.clear();
        run(chain, noiseImage(width, 100), width, 100);
        ASSERT_EQ(drivers.calls.size(), 1u);
        EXPECT_EQ(drivers.calls[0].panoramaMode, expected) << width;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(ChainRun, FiveOperatorsGiveTheBytesOfRunningThemOneByOne)
{
    const int width = 1920;
    const int height = 1080;
    const std::vector<uint16_t> image = noiseImage(width, height);
    CPostProcessing chain;
    chain.m_Operators = fiveOperators();
    const std::vector<uint16_t> chained = run(chain, image, width, height);

    std::vector<uint16_t> single = image;
    MP_Params params;
    for (const SPPOperator& op : chain.m_Operators) {
        // Fresh parameters for each operator, so rows of a longer one cannot leak into the next.
        // Each row copy reads 256 values.
        params = MP_Params();
        FillBaseParameters(&params, width, height, width, height);
        for (int row = 0; row < op.Parameters.size(); ++row)
            std::copy(op.Parameters[row].pfValues, op.Parameters[row].pfValues + 256, params.p[row]);
        ASSERT_TRUE(CPostProcessing::IsOperatorActive(op)) << op.strKernel.toStdString();
        // Input and output are the same vector, so each operator works on the result of the one
        // before, as in the chain.
        OpenCLManager::getInstance()->executeKernel(op.strKernel.toUtf8().constData(), width, height,
                                                    single.data(), single.data(), 6, 6, &params, -1, 0.0f, 0.0f,
                                                    true, true);
    }
    // Without this, two runs that both did nothing would pass the equality check.
    EXPECT_NE(single, image);
    EXPECT_TRUE(chained == single);
}

class ChainOnDevice : public ChainRun
{
protected:
    void SetUp() override
    {
        ChainRun::SetUp();
        // The skip returns from SetUp and the test body does not run, so the device is started
        // only where it is ready.
        if (!testsupport::openCLCpuDevice().ready)
            GTEST_SKIP() << "no OpenCL CPU device";
        testsupport::startOpenCLCpuTest();
    }
};

TEST_F(ChainOnDevice, ConsecutiveDevicePassesUploadOnceAndDownloadOnce)
{
    // Colour-space conversion runs on the device, colour intensity on the CPU.
    std::vector<float> swap(256, 0.0f);
    // A cyclic permutation of the three channels: it moves values without scaling them, and takes
    // three applications to return to the start.
    const float matrix[9] = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f};
    std::copy(matrix, matrix + 9, swap.begin());
    const SPPOperator device = ChainOperator("MP_calcPixelColorSpaceConversion", {{}, {}, {}, swap, swap});
    const SPPOperator cpu = ChainOperator("MP_calcPixelColorIntensity", {{0.7f}, kOnesCurve, kFullLayer, {}});
    const std::vector<uint16_t> image = noiseImage(96, 64);

    struct Case {
        QVector<SPPOperator> operators;
        std::vector<std::pair<bool, bool>> flags;
    };
    // Each pair is upload, then download. In the second case the device passes keep the flags of
    // the first, and the CPU pass needs no upload.
    const Case cases[] = {{{device, device}, {{true, false}, {false, true}}},
                          // The device result comes back before the CPU step.
                          {{device, device, cpu}, {{true, false}, {false, true}, {false, true}}}};
    for (const Case& c : cases) {
        CPostProcessing chain;
        chain.m_Operators = c.operators;
        PassRecorder recorder;
        const std::vector<uint16_t> onDevice = run(chain, image, 96, 64);
        ASSERT_EQ(recorder.passes.size(), c.flags.size());
        for (size_t k = 0; k < c.flags.size(); ++k) {
            EXPECT_EQ(recorder.passes[k].upload, c.flags[k].first) << k;
            EXPECT_EQ(recorder.passes[k].download, c.flags[k].second) << k;
        }
        EXPECT_TRUE(recorder.passes[1].resultOnDevice);
        EXPECT_FALSE(OpenCLManager::getInstance()->deviceHoldsResult());

        // The same chain on the CPU gives the reference. The recorder is still registered and
        // collects these passes too, so the flags have to be checked before this point. The device
        // mode is set again afterwards for the next case.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const std::vector<uint16_t> onCpu = run(chain, image, 96, 64);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        EXPECT_NE(onCpu, image);
        EXPECT_TRUE(onDevice == onCpu);
    }
}

}  // namespace
