// The device kernels of the denoise and sharpen families on PoCL's CPU
// device. The engine's drivers are the reference; the kernels differ from
// them by design in a few places, so one table compares each kernel with its
// driver on random parts of a noisy gradient with a step, within a tolerance
// the table states, with and without a layer row and a geometry set.
//
// Where the kernels differ: the luminance patch kernels weigh candidates by
// the exponential of the exact patch distance (the engine reads a table at
// the distance cut to 16 bits) and evaluate the curve at the exact
// luminance; the luminance sharpen kernel has filter width factor 0.2 and
// gain 1 where the engine has 0.09 and 1.2, so the engine is given the
// strength and curve that cancel those. The banding kernel's spatial
// Gaussian is half as wide as the engine's table and it works on float
// luminance and float range and detail weights.

#include "tests/engine/compute_opencl/opencl_test_support.h"
#include "tests/engine/operators/denoise/noisy_step.h"
#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/opencl_manager.h"
#include "engine/compute/operator_table.h"
#include "engine/filters/spline_curve.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/sharpen/lum_sharpen.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace {

using noisystep::Image;

struct Difference {
    double mean = 0.0;
    int largest = 0;
};

Difference differenceOf(const Image& a, const Image& b)
{
    Difference d;
    for (size_t i = 0; i < a.data.size(); ++i) {
        const int v = std::abs((int)a.data[i] - (int)b.data[i]);
        d.mean += v;
        d.largest = std::max(d.largest, v);
    }
    d.mean /= (double)a.data.size();
    return d;
}

Image blank(const Image& like)
{
    return Image{like.width, like.height, std::vector<uint16_t>(like.data.size(), 0)};
}

// The block the three kernels share: strength or radius in p[0][0], strength
// or quality in p[1][0], curve row 2, layer row 3, geometry row 4.
std::unique_ptr<MP_Params> kernelBlock(float p0, float p1, bool layerRow, bool geometry)
{
    auto params = noisystep::lumPatchParams(p0, p1, 2, 1.0f);
    params->loopstep = 1;
    params->p[3][0] = layerRow ? 9.0f : 0.0f;  // screen
    params->p[3][1] = layerRow ? 70.0f : 100.0f;
    if (geometry) {
        // An additive ellipse over the middle of the part.
        const float set[8] = {1, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.45f, 0.5f};
        std::memcpy(params->p[4], set, sizeof set);
    }
    return params;
}

class DenoiseSharpenKernels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
        testsupport::startOpenCLCpuTest();
    }
    void TearDown() override
    {
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetPanoramaMode(0);
    }

    static OpenCLManager* manager() { return testsupport::openCLCpuDevice().manager; }

    // A run through executeKernel into a separate destination; `block` keeps
    // the header it filled. Returns the log line.
    static std::string execute(const char* name, MP_Params* block, const Image& src, Image* out)
    {
        Image in = src;
        *out = blank(src);
        testing::internal::CaptureStdout();
        const int result = manager()->executeKernel(name, src.width, src.height, in.data.data(), out->data.data(), 6,
                                                    6, block, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0) << name;
        return log;
    }

    // The kernel through the back end, which must have run it on the device
    // in one pass; `filled` receives the header executeKernel filled.
    static Image onDevice(const char* name, const MP_Params& base, const Image& src, MP_Params* filled = nullptr)
    {
        MP_Params params = base;
        Image out;
        const std::string log = execute(name, &params, src, &out);
        EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/komplett"), std::string::npos) << log;
        if (filled)
            *filled = params;
        return out;
    }

    // The driver called directly with the header executeKernel filled and
    // the rows of `rows`.
    static Image onCpu(const char* name, const MP_Params& filled, const MP_Params& rows, const Image& src)
    {
        MP_Params params = filled;
        std::memcpy(params.p, rows.p, sizeof params.p);
        Image in = src;
        Image out = blank(src);
        EXPECT_EQ(MP_calcCPUKernel(name, src.width, src.height, in.data.data(), out.data.data(), 6, 6, &params, -1,
                                   0.0f, 1.0f),
                  0)
            << name;
        return out;
    }
};

// One device kernel: its parameters drawn at random, the engine's rows that
// match them, and the tolerances of its comparison in 16-bit units over all
// channels of a part (the mean absolute difference and the largest one).
struct DeviceKernel {
    const char* name;
    float p0Low, p0High;  // p[0][0], drawn log-uniformly
    float p1Low, p1High;  // p[1][0], drawn uniformly
    void (*engineRows)(MP_Params*);
    double meanTolerance;
    int largestTolerance;
};

void sameRows(MP_Params*) {}

// The engine's sharpen with the device's filter width and gain.
void sharpenRows(MP_Params* params)
{
    params->p[0][0] *= std::sqrt(0.2f / 0.09f);
    for (int k = 0; k < 6; ++k)
        params->p[2][2 * k + 1] = 1.0f / 1.2f;
}

// The patch kernels: the engine's table step moves a weight by the slope of
// the exponential over 1/65535 of distance, which shows only at small
// strengths (there a mean of up to about a dozen units). Banding: the narrower Gaussian and the
// float weights move a pixel by a fraction of the noise; the mean stays
// below 1% of full scale. A wrong formula or shape shows in the thousands.
const DeviceKernel kDeviceKernels[] = {
    {"MP_calcPixelDeNoiseLumHD", 0.03f, 0.6f, 0.0f, 1.0f, sameRows, 16.0, 128},
    {"MP_calcPixelHDLumSharpen", 0.03f, 0.6f, 0.0f, 1.0f, sharpenRows, 16.0, 128},
    {"MP_calcPixelDeNoiseBanding", 0.004f, 0.05f, 0.0f, 1.0f, sameRows, 655.35, 65535},
};

TEST_F(DenoiseSharpenKernels, DeviceKernelsAgreeWithTheEngineOnRandomParts)
{
    const noisystep::NoisyStep fixture;
    std::mt19937 rng(77031);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); };
    for (const DeviceKernel& kernel : kDeviceKernels) {
        for (int i = 0; i < 8; ++i) {
            const int width = std::uniform_int_distribution<int>(9, 90)(rng);
            const int height = std::uniform_int_distribution<int>(5, 60)(rng);
            const Image part = fixture.crop(std::uniform_int_distribution<int>(0, 256 - width)(rng),
                                            std::uniform_int_distribution<int>(0, 256 - height)(rng), width, height);
            const float p0 = std::exp(uniform(std::log(kernel.p0Low), std::log(kernel.p0High)));
            const float p1 = uniform(kernel.p1Low, kernel.p1High);
            const bool layerRow = i % 2 == 1;
            const bool geometry = i % 4 >= 2;
            const std::string what = std::string(kernel.name) + " " + std::to_string(width) + " x " +
                                     std::to_string(height) + ", p0 " + std::to_string(p0) + ", p1 " +
                                     std::to_string(p1) + (layerRow ? ", layer row" : "") +
                                     (geometry ? ", geometry set" : "");

            const auto device = kernelBlock(p0, p1, layerRow, geometry);
            auto engine = kernelBlock(p0, p1, layerRow, geometry);
            kernel.engineRows(engine.get());
            MP_Params filled;
            const Image onDeviceImage = onDevice(kernel.name, *device, part, &filled);
            const Image onCpuImage = onCpu(kernel.name, filled, *engine, part);
            const Difference d = differenceOf(onDeviceImage, onCpuImage);
            const Difference changed = differenceOf(onCpuImage, part);
            printf("%s: mean %.2f, largest %d (the operator changes %.1f on average)\n", what.c_str(), d.mean,
                   d.largest, changed.mean);
            EXPECT_LE(d.mean, kernel.meanTolerance) << what;
            EXPECT_LE(d.largest, kernel.largestTolerance) << what;
        }
    }
}

// ---------------------------------------------------------------------------
// Banding

constexpr const char* kBanding = "MP_calcPixelDeNoiseBanding";

Image flatImage(int width, int height, const uint16_t (&colour)[3])
{
    Image image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (size_t i = 0; i < image.data.size(); ++i)
        image.data[i] = colour[i % 3];
    return image;
}

TEST_F(DenoiseSharpenKernels, BandingKeepsAFlatImageLikeTheEngine)
{
    const uint16_t colours[][3] = {{30000, 30000, 30000}, {1200, 41000, 65535}, {0, 0, 0}, {65535, 65535, 65535}};
    for (const auto& colour : colours) {
        const Image flat = flatImage(41, 29, colour);
        const auto block = kernelBlock(0.03f, 0.5f, false, false);
        MP_Params filled;
        const Image device = onDevice(kBanding, *block, flat, &filled);
        const Difference d = differenceOf(device, onCpu(kBanding, filled, *block, flat));
        EXPECT_LE(d.largest, 1) << colour[0] << " " << colour[1] << " " << colour[2];
        EXPECT_LE(differenceOf(device, flat).largest, 1);
    }
}

// A radius or strength from a damaged preset keeps the image, as the driver does.
TEST_F(DenoiseSharpenKernels, BandingKeepsTheImageForASettingThatIsNotANumber)
{
    const noisystep::NoisyStep fixture;
    const Image part = fixture.crop(10, 10, 30, 20);
    for (int row : {0, 1}) {
        auto block = kernelBlock(0.03f, 0.5f, false, false);
        block->p[row][0] = std::nanf("");
        EXPECT_TRUE(opencltest::sameImage(part.data, onDevice(kBanding, *block, part).data)) << "row " << row;
    }
}

// The kernel's formula in double precision, rows clipped to the image.
struct BandingReference {
    const Image& image;
    const MP_Params& block;  // the header executeKernel filled

    double luminance(int x, int y) const
    {
        return block.lumr * image.at(x, y, 0) / 65535.0 + block.lumg * image.at(x, y, 1) / 65535.0 +
               block.lumb * image.at(x, y, 2) / 65535.0;
    }

    uint16_t channel(int x, int y, int c) const
    {
        const int r0 = (int)(block.p[0][0] * 500.0f * block.previewscalingfactor * block.unit_kernel_multiplier);
        const int s = block.loopstep + r0 / (int)block.gpu_loopstep_mulitplier;
        const int r = std::max(1, r0 - r0 % s);
        const double l0 = luminance(x, y);
        double W = 0.0, D = 0.0, S = 0.0;
        for (int ky = -r; ky <= r; ky += s) {
            if (y + ky < 0 || y + ky >= image.height)
                continue;
            const int h = block.lx[500 + ky];
            for (int kx = -h; kx <= h; kx += s) {
                int col = x + kx;
                if (block.panoramamode)
                    col = ((col % image.width) + image.width) % image.width;
                else if (col < 0 || col >= image.width)
                    continue;
                const double d = std::fabs(l0 - luminance(col, y + ky));
                const double w = std::exp(-(double)(kx * kx + ky * ky) / ((double)r * r)) / (d + 0.01);
                W += w;
                D += d * w;
                S += w * image.at(col, y + ky, c) / 65535.0;
            }
        }
        const double t = std::pow(std::min(D / W * 32.0, 1.0), block.p[1][0] * 1.45 + 0.05);
        const float* k = block.p[2];
        const double v = MP_evalSpline((float)l0, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                       k[11], 1);
        const double c0 = image.at(x, y, c) / 65535.0;
        const double e = (t * c0 + S / W * (1.0 - t)) * v + (1.0 - v) * c0;
        return (uint16_t)(std::clamp(e, 0.0, 1.0) * 65535.0);
    }
};

TEST_F(DenoiseSharpenKernels, BandingFollowsItsFormulaInDoublePrecision)
{
    // Float sums, the device's fast exponential and power and the float
    // curve move a value by a few units at most.
    constexpr int kTolerance = 4;
    const noisystep::NoisyStep fixture;
    const Image part = fixture.crop(100, 40, 60, 37);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (float radius : {0.0f, 0.02f, 0.09f}) {
            auto block = kernelBlock(radius, 0.4f, false, false);
            const float curve[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.7f, 0.8f, 0.3f, 1.0f, 0.5f};
            std::memcpy(block->p[2], curve, sizeof curve);
            MP_Params filled;
            const Image device = onDevice(kBanding, *block, part, &filled);
            const BandingReference reference{part, filled};
            int largest = 0;
            for (int y = 0; y < part.height; ++y)
                for (int x = 0; x < part.width; ++x)
                    for (int c = 0; c < 3; ++c)
                        largest = std::max(largest, std::abs((int)device.at(x, y, c) - reference.channel(x, y, c)));
            EXPECT_LE(largest, kTolerance) << "radius " << radius << ", panorama " << panorama;
            EXPECT_GT(differenceOf(device, part).mean, 50.0) << "the operator must smooth the noise";
        }
    }
}

TEST_F(DenoiseSharpenKernels, BandingInStripesGivesTheOnePassBytes)
{
    const int w = 96, h = 1300;
    const Image input = [&] {
        Image image{w, h, opencltest::noiseImage(w, h, 4711)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    image.at(x, y, c) = (uint16_t)(10000 + 30 * y + image.at(x, y, c) / 16);
        return image;
    }();
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const auto block = kernelBlock(0.2f, 0.5f, true, true);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, testsupport::openCLCpuDevice().limit);
        const Image onePass = onDevice(kBanding, *block, input);

        // A limit that holds a stripe with its margin but not the whole image.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1000000.0);
        MP_Params params = *block;
        Image striped;
        const std::string log = execute(kBanding, &params, input, &striped);
        EXPECT_NE(log.find("MP_calcPixelDeNoiseBanding/OCL_CPU/zerlegt("), std::string::npos) << log;
        EXPECT_TRUE(opencltest::sameImage(onePass.data, striped.data)) << "panorama " << panorama;
    }
}

TEST_F(DenoiseSharpenKernels, BandingInForcedCpuModeIsTheDriver)
{
    const noisystep::NoisyStep fixture;
    const Image part = fixture.crop(60, 70, 80, 50);
    for (bool geometry : {false, true}) {
        const auto block = kernelBlock(0.05f, 0.3f, true, geometry);
        MP_Params filled;
        onDevice(kBanding, *block, part, &filled);

        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_Params params = *block;
        Image forced;
        const std::string log = execute(kBanding, &params, part, &forced);
        EXPECT_NE(log.find("MP_calcPixelDeNoiseBanding/CPU/"), std::string::npos) << log;
        EXPECT_TRUE(opencltest::sameImage(onCpu(kBanding, filled, *block, part).data, forced.data));
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    }
}

// ---------------------------------------------------------------------------
// Every operator of the two families

TEST_F(DenoiseSharpenKernels, OperatorsWithoutADeviceKernelRunTheirDriver)
{
    const std::set<std::string> deviceKernels = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen", kBanding};
    const Image input{48, 40, opencltest::noiseImage(48, 40, 99)};
    std::set<std::string> ranOnDevice;
    for (const MP_OperatorEntry& entry : MP_OperatorTable) {
        if (entry.family != MP_FAMILY_DENOISE && entry.family != MP_FAMILY_SHARPEN)
            continue;
        MP_Params base;
        std::memset(&base, 0, sizeof base);
        base.loopstep = 1;
        base.lumr = 0.3333f;
        base.lumg = 0.3334f;
        base.lumb = 0.3333f;
        base.previewscalingfactor = 1.0f;
        base.kernel_exponent = 4.0f;
        for (int row = 0; row < MP_MAX_PARAMETER; ++row)
            base.p[row][0] = 0.3f;
        if (entry.splineRow >= 0)
            for (int k = 0; k < 6; ++k) {
                base.p[entry.splineRow][2 * k] = 0.2f * (float)k;
                base.p[entry.splineRow][2 * k + 1] = 1.0f;
            }
        if (entry.layerRow >= 0) {
            base.p[entry.layerRow][0] = 0.0f;
            base.p[entry.layerRow][1] = 100.0f;
        }
        if (entry.geometryRow >= 0)
            base.p[entry.geometryRow][0] = 0.0f;

        MP_Params params = base;
        Image out;
        const std::string log = execute(entry.name, &params, input, &out);
        if (log.find(std::string(entry.name) + "/OCL_CPU/") != std::string::npos) {
            ranOnDevice.insert(entry.name);
            continue;
        }
        EXPECT_TRUE(opencltest::sameImage(onCpu(entry.name, params, base, input).data, out.data)) << entry.name;
    }
    EXPECT_EQ(ranOnDevice, deviceKernels);
}

}  // namespace
