// The kernel source's copies of the layer methods, the geometry sets and the
// spline evaluation against the engine's functions, which are the reference.
// They differ by design in small ways (channel means, the geometry's
// fixed-point tables, fast device maths), so they are compared with a
// tolerance; a wrong formula, branch or axis shows far above it.

#include "tests/engine/compute_opencl/opencl_test_support.h"

#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/filters/geometry_sets.h"
#include "engine/filters/layer_methods.h"
#include "engine/filters/spline_curve.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Appended to the engine's kernel source, so the probes can call its functions directly. A layer
// case is eight packed floats: three of o, three of e, the method and the opacity; the result is
// three floats. vload3 and vstore3 are needed for this packing, because a float3 in OpenCL memory
// takes the room of four floats. The geometry probe writes rows of params->width values, so the
// global size must match the width and height in the block.
const char* const kProbes = R"(
__kernel void layerProbe(__global const float* in, __global float* out)
{
    const int i = get_global_id(0);
    float3 o = vload3(0, in + 8 * i);
    float3 e = vload3(0, in + 8 * i + 3);
    const float3 r = MP_calcLayerMethodOpacity(o, &e, (int)in[8 * i + 6], in[8 * i + 7]);
    vstore3(r, 0, out + 3 * i);
}
__kernel void splineProbe(__global const float* xs, __global float* out, __global struct Params* params)
{
    const int i = get_global_id(0);
    out[i] = MP_cubicSplineFromCoefficients(xs[i], params);
}
__kernel void geometryProbe(__global float* out, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    out[y * params->width + x] = MP_calcGeometryMethodOpacity(x, y, params->width, params->height, 1, params);
}
)";

// Builds the probe program once for the suite and shares it through static members. Each test
// computes its expected values with the engine's host functions, runs a probe over the same inputs
// with runProbe and compares the two within a tolerance.
class KernelTwins : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_Init("", 4, 1920, 1080);
        m = OpenCLManager::getInstance();
        // The manager is a single instance, so its CPU context may already exist and is then
        // reused. Otherwise the library must be loaded before the memory limit and the context can
        // be set up. Returning early leaves program null, which SetUp turns into a failure.
        if (!m->m_cpuContext) {
            if (!m->clGetPlatformIDs)
                m->loadLibrary();
            if (m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 || m->init(MP_CALCMODE_OPENCL_CPU) != 0)
                return;
        }
        const QByteArray source = OpenCLManager::programSource() + kProbes;
        const char* strings[1] = {source.constData()};
        // With explicit lengths OpenCL doesn't look for a terminating null. The array source must
        // stay alive until the program is created, as strings points into it.
        const size_t lengths[1] = {(size_t)source.size()};
        cl_int status = CL_SUCCESS;
        program = m->clCreateProgramWithSource(m->m_cpuContext, 1, strings, lengths, &status);
        // The program is built for the first CPU device of the first platform, which has to be a
        // device of m_cpuContext, or clBuildProgram rejects it.
        cl_platform_id platform;
        m->clGetPlatformIDs(1, &platform, nullptr);
        m->clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr);
        if (status != CL_SUCCESS
            || !m->checkBuildErr(m->clBuildProgram(program, 1, &device, "-cl-mad-enable", nullptr, nullptr),
                                 "clBuildProgram", device, program))
            program = nullptr;
    }

    static void TearDownTestSuite()
    {
        if (program)
            m->clReleaseProgram(program);
        program = nullptr;
    }

    // A fatal failure here keeps the test body from running, so runProbe can count on a program.
    void SetUp() override { ASSERT_NE(program, nullptr) << "probe program must build on PoCL"; }

    // One buffer argument of a probe. For an output, data is the host memory that receives the
    // result, so it must be writable despite the const and hold at least the given bytes.
    struct Arg {
        const void* data;  // host data, or null for a scalar
        size_t bytes;
        bool output;
    };

    // Runs a probe kernel over `global` with buffer arguments; outputs are read back.
    static void runProbe(const char* name, std::vector<Arg> args, size_t globalX, size_t globalY = 1)
    {
        cl_int status = CL_SUCCESS;
        cl_kernel kernel = m->clCreateKernel(program, name, &status);
        // The ASSERT macros return from the function without a value, so runProbe must be void and
        // hands results back through the output arguments.
        ASSERT_EQ(status, CL_SUCCESS);
        std::vector<cl_mem> buffers;
        // The position in args is the kernel's argument index, so the list must follow the order
        // of the probe's parameters.
        for (size_t i = 0; i < args.size(); ++i) {
            cl_mem buffer = m->clCreateBuffer(m->m_cpuContext, CL_MEM_READ_WRITE, args[i].bytes, nullptr, &status);
            ASSERT_EQ(status, CL_SUCCESS);
            if (!args[i].output) {
                ASSERT_EQ(m->clEnqueueWriteBuffer(m->m_cpuQueue, buffer, CL_TRUE, 0, args[i].bytes, args[i].data, 0,
                                                  nullptr, nullptr), CL_SUCCESS);
            }
            ASSERT_EQ(m->clSetKernelArg(kernel, (cl_uint)i, sizeof(cl_mem), &buffer), CL_SUCCESS);
            buffers.push_back(buffer);
        }
        const size_t global[2] = {globalX, globalY};
        // The range always has two dimensions; with globalY at 1, get_global_id(1) is 0 and a
        // probe over a list sees one row. The null local size leaves the work group size to the
        // implementation.
        ASSERT_EQ(m->clEnqueueNDRangeKernel(m->m_cpuQueue, kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr),
                  CL_SUCCESS);
        ASSERT_EQ(m->clFinish(m->m_cpuQueue), CL_SUCCESS);
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i].output) {
                ASSERT_EQ(m->clEnqueueReadBuffer(m->m_cpuQueue, buffers[i], CL_TRUE, 0, args[i].bytes,
                                                 const_cast<void*>(args[i].data), 0, nullptr, nullptr), CL_SUCCESS);
            }
            m->clReleaseMemObject(buffers[i]);
        }
        m->clReleaseKernel(kernel);
    }

    static OpenCLManager* m;
    static cl_program program;
    static cl_device_id device;
};

OpenCLManager* KernelTwins::m = nullptr;
cl_program KernelTwins::program = nullptr;
cl_device_id KernelTwins::device = nullptr;

}  // namespace

// Tries methods 0 to 48 at full and partial opacity on five colour pairs. That is 49 x 2 x 5 = 490
// cases, less the five of method 21 at opacity 0.6, so 485. Inputs and expected values are
// appended together, which keeps case i at in[8 * i] and expected[i].
TEST_F(KernelTwins, LayerMethodsAgreeWithTheEngineInsideTheRange)
{
    // Beyond ordinary colours, the pairs include equal greys, channels just either side of 0.5 and
    // the end points 0 and 1, where blend formulas tend to switch branch or divide by zero.
    const float3 colours[][2] = {
        {{0.2f, 0.5f, 0.9f}, {0.7f, 0.3f, 0.1f}}, {{0.9f, 0.8f, 0.6f}, {0.1f, 0.4f, 0.95f}},
        {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}, {{0.05f, 0.3f, 0.51f}, {0.6f, 0.02f, 0.49f}},
        {{0.0f, 1.0f, 0.25f}, {1.0f, 0.0f, 0.75f}},
    };
    std::vector<float> in;
    std::vector<float3> expected;
    for (int method = 0; method <= 48; ++method)
        for (float opacity : {1.0f, 0.6f})
            for (const auto& pair : colours) {
                // Method 21 rounds where the engine thresholds: both agree
                // once clamped, but not when an opacity mixes first.
                if (method == 21 && opacity < 1.0f)
                    continue;
                float3 o = pair[0], e = pair[1];
                in.insert(in.end(), {o.x, o.y, o.z, e.x, e.y, e.z, (float)method, opacity});
                expected.push_back(MP_calcLayerMethodOpacity(o, e, method, opacity));
            }
    const size_t n = expected.size();
    std::vector<float> out(3 * n);
    runProbe("layerProbe", {{in.data(), in.size() * 4, false}, {out.data(), out.size() * 4, true}}, n);
    for (size_t i = 0; i < n; ++i) {
        const int method = (int)in[8 * i + 6];
        EXPECT_NEAR(out[3 * i], expected[i].x, 2e-3f) << "method " << method << " case " << i;
        EXPECT_NEAR(out[3 * i + 1], expected[i].y, 2e-3f) << "method " << method << " case " << i;
        EXPECT_NEAR(out[3 * i + 2], expected[i].z, 2e-3f) << "method " << method << " case " << i;
    }
}

// The device evaluates coefficients that the host prepared in params, while the expected curve
// comes straight from the nodes. An error in either the coefficients or their evaluation therefore
// shows.
TEST_F(KernelTwins, SplineFromCoefficientsFollowsTheEngineCurve)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    const float x[6] = {0.0f, 0.15f, 0.4f, 0.55f, 0.8f, 1.0f};
    const float y[6] = {0.05f, 0.3f, 0.35f, 0.7f, 0.75f, 0.98f};
    MP_calcSplineCoefficients(x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5], &params);
    std::vector<float> xs, out(1001);
    // Steps of 1/1000 include both ends and land on the inner nodes too, such as i = 150 for x =
    // 0.15, where one segment passes to the next.
    for (int i = 0; i <= 1000; ++i)
        xs.push_back((float)i / 1000.0f);
    // The block is copied to the device byte for byte, so the kernel source's struct Params must
    // have the same layout as MP_Params.
    runProbe("splineProbe", {{xs.data(), xs.size() * 4, false}, {out.data(), out.size() * 4, true},
                             {&params, sizeof params, false}},
             xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(out[i],
                    MP_evalSpline(xs[i], x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5], 1),
                    1e-5f)
            << "x = " << xs[i];
}

TEST_F(KernelTwins, GeometrySetsAgreeWithThePreparedEngineSets)
{
    const int w = 160, h = 120;
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.width = w;
    params.height = h;
    // An additive ellipse and a subtractive soft rectangle overlapping it.
    const float sets[2][8] = {{1, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.45f, 0.5f},
                              {2, 0.15f, 0.2f, 0.6f, 0.9f, 0.8f, 0.6f, 0.45f}};
    // Sets lie one after another in row 1, eight values each, so the second begins at p[1][8].
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 8; ++i)
            params.p[1][8 * s + i] = sets[s][i];
    // Copied before the engine prepares its sets, so the device works from the raw values and not
    // from anything the preparation writes into params.
    MP_Params device = params;
    device.geometry_needed = 2;  // as executeKernel sets it: last used set + 1

    // The engine's opacity function below reads the prepared block, so this must come first.
    ASSERT_GE(MP_MT_PrepareGeometrySets(w, h, 1, &params), 0);
    ASSERT_EQ(params.geometry_needed, 2);
    std::vector<float> out((size_t)w * h);
    runProbe("geometryProbe", {{out.data(), out.size() * 4, true}, {&device, sizeof device, false}}, w, h);

    double sum = 0.0;
    int far = 0, inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cpu = MP_calcGeometryMethodOpacity(x, y, w, h, 1, &params);
            const float gpu = out[(size_t)y * w + x];
            sum += std::fabs(cpu - gpu);
            // Two measures are kept: the mean catches a slight shift over the whole image, and the
            // count allows larger differences at a few pixels. Of 160 x 120 = 19200 pixels, 192
            // may be off by more than 0.03.
            far += std::fabs(cpu - gpu) > 0.03f;
            inside += gpu > 0.5f;
        }
    EXPECT_LT(sum / (w * h), 0.005);
    EXPECT_LE(far, w * h / 100) << "pixels differing by more than 0.03";
    // Without this, two empty masks would agree perfectly and pass; more than 960 pixels must be
    // above 0.5.
    EXPECT_GT(inside, w * h / 20) << "the additive set must cover part of the image";
    EXPECT_EQ(out[0], 0.0f) << "outside every additive set";
}
