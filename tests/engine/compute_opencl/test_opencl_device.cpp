// OpenCL back-end on a real runtime: PoCL's CPU device, calculation mode 2.

#include "tests/engine/compute_opencl/opencl_test_support.h"
#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/opencl_manager.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/compute/speed_flags.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/color_space_conversion.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace opencldevice {

using namespace opencltest;
using Plane = opencltest::Image;

namespace {

// Serves both as the operator name given to executeKernel and as the kernel name inside the built
// OpenCL program.
const char* const kColorSpace = "MP_calcPixelColorSpaceConversion";

// Borrowed from the test support's device object and set once before the first test of the suite;
// the tests use it but do not delete it.
OpenCLManager* g_manager = nullptr;

// Compares the device with the CPU: cpuResult calls the operator directly for the expected pixels,
// run sends the same conversion through executeKernel and returns its log. Equal pixels do not
// show where a step ran, because a fallback to the CPU gives them too, so many tests also look for
// the path in the log.
class OpenCLDevice : public ::testing::Test {
protected:
    static void SetUpTestSuite() { g_manager = testsupport::openCLCpuDevice().manager; }

    void SetUp() override
    {
        // The suite's set-up stores the manager without looking at ready. A failure here ends
        // SetUp, and googletest then skips the test body, so no test works with a manager that is
        // not ready.
        ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
        testsupport::startOpenCLCpuTest();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    }

    // These settings outlive a test, and TearDown runs even after a failed assertion, so a cancel
    // request or reporter left by one test cannot reach the next.
    void TearDown() override
    {
        MP_UI_SetCancelRequest(0);
        MP_SetProgressEngineReporter(nullptr);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }

    // Takes the parameters by value, since the operator gets a pointer to them, and works in place
    // on a copy of the input. Nested calls give the expected result of two chained steps.
    static Plane cpuResult(const Plane& input, int width, int height, MP_Params params)
    {
        Plane out = input;
        MP_calcPixelColorSpaceConversion(width, height, out.data(), out.data(), 6, 6, &params);
        return out;
    }

    // Runs the conversion through executeKernel in place; returns the log.
    static std::string run(Plane& image, int width, int height, bool upload = true, bool download = true,
                           int* result = nullptr)
    {
        // A fresh block for each run, so two chained runs apply the same conversion twice.
        MP_Params params = colorSpaceParams();
        // The capture ends only at the return below. googletest allows one stdout capture at a
        // time, so a test must not call run while it holds its own.
        testing::internal::CaptureStdout();
        const int r = g_manager->executeKernel(kColorSpace, width, height, image.data(), image.data(), 6, 6, &params,
                                               -1, 0.0f, 1.0f, upload, download);
        if (result)
            *result = r;
        return testing::internal::GetCapturedStdout();
    }
};

}  // namespace

TEST_F(OpenCLDevice, ProgramHoldsOnlyTheEnabledKernels)
{
    cl_int status = CL_SUCCESS;
    cl_kernel kernel = g_manager->clCreateKernel(g_manager->m_cpuProgram, kColorSpace, &status);
    EXPECT_EQ(status, CL_SUCCESS);
    ASSERT_NE(kernel, nullptr);
    g_manager->clReleaseKernel(kernel);

    // A failed creation returns a null kernel, so nothing has to be released here.
    kernel = g_manager->clCreateKernel(g_manager->m_cpuProgram, "MP_calcPixelColorIntensity", &status);
    EXPECT_EQ(kernel, nullptr);
    EXPECT_NE(status, CL_SUCCESS);
}

// The device reads the uploaded block through its own declaration: every
// offset and the size must match the host's.
TEST_F(OpenCLDevice, DeviceParameterBlockMatchesTheHostLayout)
{
    // The kernel writes the size of the block to out[0] and byte offsets to the other slots, each
    // as the distance of a member's address from the start of the block. The slots must stay in
    // step with the expectations at the end of the test.
    const char* probe = R"(
__kernel void layoutProbe(__global int* out, __global struct Params* q)
{
    __global char* base = (__global char*)q;
    out[0] = (int)sizeof(struct Params);
    out[1] = (int)((__global char*)&q->geometry_addidx[0] - base);
    out[2] = (int)((__global char*)&q->width - base);
    out[3] = (int)((__global char*)&q->a[0] - base);
    out[4] = (int)((__global char*)&q->xp[0] - base);
    out[5] = (int)((__global char*)&q->p[0][0] - base);
    out[6] = (int)((__global char*)&q->p[10][255] - base);
    out[7] = (int)((__global char*)&q->lx[0] - base);
    out[8] = (int)((__global char*)&q->lx_max - base);
    out[9] = (int)((__global char*)&q->depthmapwidth - base);
    out[10] = (int)((__global char*)&q->depthmap[0] - base);
    out[11] = (int)((__global char*)&q->tmedgeprotectmul - base);
}
)";
    OpenCLManager* m = g_manager;
    // Appending the probe to the real program source makes it compile against the same struct
    // Params as the operators. A declaration copied into the test could drift from it unnoticed.
    const QByteArray source = OpenCLManager::programSource() + probe;
    const char* strings[1] = {source.constData()};
    const size_t lengths[1] = {(size_t)source.size()};
    cl_int status = CL_SUCCESS;
    cl_program program = m->clCreateProgramWithSource(m->m_cpuContext, 1, strings, lengths, &status);
    ASSERT_EQ(status, CL_SUCCESS);
    cl_platform_id platform;
    cl_device_id device;
    // Takes the first CPU device of the first platform. It has to be the device m_cpuContext was
    // created for, because clBuildProgram refuses a device outside the program's context.
    ASSERT_EQ(m->clGetPlatformIDs(1, &platform, nullptr), CL_SUCCESS);
    ASSERT_EQ(m->clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr), CL_SUCCESS);
    ASSERT_EQ(m->clBuildProgram(program, 1, &device, "-cl-mad-enable", nullptr, nullptr), CL_SUCCESS);
    cl_kernel kernel = m->clCreateKernel(program, "layoutProbe", &status);
    ASSERT_EQ(status, CL_SUCCESS);

    // One int for each of out[0] to out[11] in the probe; a new slot there needs a larger array
    // here, or the kernel writes past the buffer.
    int out[12] = {0};
    MP_Params params = colorSpaceParams();
    cl_mem outBuffer = m->clCreateBuffer(m->m_cpuContext, CL_MEM_WRITE_ONLY, sizeof out, nullptr, &status);
    cl_mem paramBuffer = m->clCreateBuffer(m->m_cpuContext, CL_MEM_READ_ONLY, sizeof params, nullptr, &status);
    // The write blocks, so the device has its copy of params when the call returns. The probe uses
    // only addresses, so the values in the block do not matter.
    ASSERT_EQ(m->clEnqueueWriteBuffer(m->m_cpuQueue, paramBuffer, CL_TRUE, 0, sizeof params, &params, 0, nullptr,
                                      nullptr), CL_SUCCESS);
    ASSERT_EQ(m->clSetKernelArg(kernel, 0, sizeof(cl_mem), &outBuffer), CL_SUCCESS);
    ASSERT_EQ(m->clSetKernelArg(kernel, 1, sizeof(cl_mem), &paramBuffer), CL_SUCCESS);
    const size_t one = 1;
    // One work item is enough, as the probe does not use its index and fills all slots itself.
    ASSERT_EQ(m->clEnqueueNDRangeKernel(m->m_cpuQueue, kernel, 1, nullptr, &one, &one, 0, nullptr, nullptr),
              CL_SUCCESS);
    // The read below names no event to wait for, so this wait is what places it after the kernel.
    ASSERT_EQ(m->clFinish(m->m_cpuQueue), CL_SUCCESS);  // the queue runs out of order
    ASSERT_EQ(m->clEnqueueReadBuffer(m->m_cpuQueue, outBuffer, CL_TRUE, 0, sizeof out, out, 0, nullptr, nullptr),
              CL_SUCCESS);
    m->clFinish(m->m_cpuQueue);
    m->clReleaseKernel(kernel);
    m->clReleaseMemObject(outBuffer);
    m->clReleaseMemObject(paramBuffer);
    m->clReleaseProgram(program);

    EXPECT_EQ(out[0], (int)sizeof(MP_Params));
    EXPECT_EQ(out[1], (int)offsetof(MP_Params, geometry_addidx));
    EXPECT_EQ(out[2], (int)offsetof(MP_Params, width));
    EXPECT_EQ(out[3], (int)offsetof(MP_Params, a));
    EXPECT_EQ(out[4], (int)offsetof(MP_Params, xp));
    EXPECT_EQ(out[5], (int)offsetof(MP_Params, p));
    // The last element of the eleventh row checks the row length and the element size together:
    // (10 * 256 + 255) * 4 = 11260 bytes after the start of p. A shorter row on the device would
    // leave the start of p right and show up here.
    EXPECT_EQ(out[6], (int)(offsetof(MP_Params, p) + (10 * 256 + 255) * 4));
    EXPECT_EQ(out[7], (int)offsetof(MP_Params, lx));
    EXPECT_EQ(out[8], (int)offsetof(MP_Params, lx_max));
    EXPECT_EQ(out[9], (int)offsetof(MP_Params, depthmapwidth));
    EXPECT_EQ(out[10], (int)offsetof(MP_Params, depthmap));
    EXPECT_EQ(out[11], (int)offsetof(MP_Params, tmedgeprotectmul));
}

TEST_F(OpenCLDevice, ColorSpaceConversionEqualsTheCpuInOnePassAndInStripes)
{
    const int w = 700, h = 700;
    const Plane input = noiseImage(w, h);
    const Plane expected = cpuResult(input, w, h, colorSpaceParams());

    Plane onePass = input;
    const std::string log = run(onePass, w, h);
    EXPECT_TRUE(sameImage(expected, onePass));
    // Whole and striped runs must give the same pixels, so only the log tells them apart: komplett
    // for one pass, zerlegt for stripes.
    EXPECT_NE(log.find(" ms MP_calcPixelColorSpaceConversion/OCL_CPU/komplett(1,500),Err:0"), std::string::npos)
        << log;

    // A device limit that holds a stripe but not the whole image.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 5000000.0);
    Plane striped = input;
    const std::string stripeLog = run(striped, w, h);
    EXPECT_TRUE(sameImage(expected, striped));
    EXPECT_NE(stripeLog.find("/OCL_CPU/zerlegt(1,500),Err:0"), std::string::npos) << stripeLog;
}

TEST_F(OpenCLDevice, ColorSpaceConversionClampsLikeTheCpu)
{
    const int w = 37, h = 23;  // narrower than one local work group
    const Plane input = noiseImage(w, h, 99);
    MP_Params params = colorSpaceParams();
    // Factors well above 1 and below 0 drive noise values out of the 16-bit range at both ends,
    // which the default matrix may not do often enough.
    const float strong[9] = {1.9f, -0.9f, 0.3f, -1.2f, 2.4f, -0.6f, 0.8f, 0.8f, -1.7f};
    setMatrix(&params, 4, strong);
    const Plane expected = cpuResult(input, w, h, params);
    int clamped = 0;
    for (unsigned short v : expected)
        clamped += v == 0 || v == 65535;
    // Guards the test itself: of the 37 * 23 * 3 = 2553 values more than 100 must sit at a limit,
    // or equal images would say little about clamping.
    ASSERT_GT(clamped, 100);

    Plane image = input;
    // Calls executeKernel directly because run builds its own default parameters and would drop
    // the strong matrix.
    EXPECT_EQ(g_manager->executeKernel(kColorSpace, w, h, image.data(), image.data(), 6, 6, &params, -1, 0.0f, 1.0f,
                                       true, true), 0);
    // No log is captured here, so the calculation mode is what shows that the device did the work
    // and the CPU was not compared with itself.
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    EXPECT_TRUE(sameImage(expected, image));
}

// Two device steps: the first keeps its result on the device, the second
// continues from there without an upload and reads the result back once.
TEST_F(OpenCLDevice, ChainedStepsUploadOnceAndDownloadOnce)
{
    const int w = 700, h = 700;
    const Plane input = noiseImage(w, h, 7);
    const Plane expected = cpuResult(cpuResult(input, w, h, colorSpaceParams()), w, h, colorSpaceParams());

    Plane image = input;
    // Upload without download: the result stays on the device, and the host image still holds the
    // input.
    run(image, w, h, true, false);
    EXPECT_TRUE(sameImage(input, image)) << "the first step must not read back";
    EXPECT_TRUE(g_manager->deviceHoldsResult());

    // Spoil the host copy: the second step must not upload it.
    std::fill(image.begin(), image.end(), (unsigned short)12345);
    run(image, w, h, false, true);
    EXPECT_TRUE(sameImage(expected, image));
    // Once the result has been read back, nothing is left waiting on the device for a later step
    // to continue from.
    EXPECT_FALSE(g_manager->deviceHoldsResult());
}

// A step that cannot continue on the device (here: its speed flag sends it
// to the CPU) must still see the earlier step's result.
TEST_F(OpenCLDevice, ChainedStepOnTheCpuKeepsTheEarlierDeviceResult)
{
    const int w = 300, h = 200;
    const Plane input = noiseImage(w, h, 3);
    const Plane expected = cpuResult(cpuResult(input, w, h, colorSpaceParams()), w, h, colorSpaceParams());

    Plane image = input;
    run(image, w, h, true, false);
    // Set only after the first step, which has to run on the device for a result to be waiting
    // there.
    MP_SetSpeedFlag(5, 1);  // ColorSpaceConversion is now CPU-only
    const std::string log = run(image, w, h, false, true);
    // At the second call the host image still holds the input, so the waiting result has to be
    // read back before the CPU starts. Without that the image would show one conversion instead of
    // two.
    EXPECT_TRUE(sameImage(expected, image));
    EXPECT_NE(log.find("/CPU/komplett("), std::string::npos) << log;
    EXPECT_FALSE(g_manager->deviceHoldsResult());
}

// A step that takes the stripe path after a step that left its result on
// the device continues from that result as well.
TEST_F(OpenCLDevice, ChainedStepInStripesKeepsTheEarlierDeviceResult)
{
    const int w = 700, h = 700;
    const Plane input = noiseImage(w, h, 4);
    const Plane expected = cpuResult(cpuResult(input, w, h, colorSpaceParams()), w, h, colorSpaceParams());

    Plane image = input;
    run(image, w, h, true, false);
    // Lowered only now, so that the first step still fits in one pass and can leave its result on
    // the device; the second then has to split the image.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 5000000.0);
    const std::string log = run(image, w, h, false, true);
    EXPECT_TRUE(sameImage(expected, image));
    EXPECT_NE(log.find("/OCL_CPU/zerlegt("), std::string::npos) << log;
}

// Stands in for a user's cancel: the first progress report sets the request, which the engine
// finds while the operator is under way.
static void cancelOnFirstReport(int, float)
{
    MP_UI_SetCancelRequest(1);
}

// A cancel between stripes leaves the destination as it was.
TEST_F(OpenCLDevice, CancelInStripesLeavesTheDestinationUntouched)
{
    const int w = 700, h = 1200;
    const Plane input = noiseImage(w, h, 5);
    // Source and destination are separate here, and the constant 4242 makes a stripe written too
    // early visible.
    Plane destination((size_t)w * h * 3, 4242);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 5000000.0);
    MP_SetProgressEngineReporter(cancelOnFirstReport);
    MP_Params params = colorSpaceParams();
    Plane source = input;
    const int result = g_manager->executeKernel(kColorSpace, w, h, source.data(), destination.data(), 6, 6, &params,
                                                3, 0.0f, 1.0f, true, true);
    // A cancelled step returns 0 like a finished one, so a caller learns of the cancel from the
    // request flag, which is still set afterwards.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(MP_UI_GetCancelRequest(), 1);
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](unsigned short v) { return v == 4242; }));
    EXPECT_TRUE(sameImage(input, source));
}

// A pack narrower than one row is refused instead of launched.
TEST_F(OpenCLDevice, PackNarrowerThanOneRowIsAnError)
{
    const int w = 64, h = 4;
    Plane image = noiseImage(w, h);
    cl_int status = CL_SUCCESS;
    OpenCLManager* m = g_manager;
    cl_kernel kernel = m->clCreateKernel(m->m_cpuProgram, kColorSpace, &status);
    ASSERT_EQ(status, CL_SUCCESS);
    // enqueueKernel is called here without executeKernel, so the test sets the calculation mode
    // itself.
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    testing::internal::CaptureStdout();
    // A pack of w - 1 = 63 pixels holds 63 / 64 = 0 whole rows, so splitting by rows could never
    // advance. The kernel has no arguments set either, so the refusal has to come before a launch.
    EXPECT_EQ(m->enqueueKernel(kernel, 0, w, h, w - 1, m->m_cpuQueue, -1, 0.0f, 1.0f), -6);
    testing::internal::GetCapturedStdout();
    m->clReleaseKernel(kernel);
}

TEST_F(OpenCLDevice, InactiveOrUnknownOperatorsLeaveTheImage)
{
    const int w = 16, h = 16;
    const Plane input = noiseImage(w, h);
    // The value 7 marks the destination as untouched. The source is noise, so even a plain copy of
    // it would be noticed.
    Plane destination((size_t)w * h * 3, 7);
    Plane source = input;
    MP_Params params = colorSpaceParams();
    // Not in the program and not in the dispatcher: kernel creation fails,
    // the CPU knows no such operator.
    testing::internal::CaptureStdout();
    // The result is 0 although no operator ran, so the log has to show the failed kernel creation
    // and the fallback to the CPU.
    EXPECT_EQ(g_manager->executeKernel("MP_calcPixelNoSuchOperator", w, h, source.data(), destination.data(), 6, 6,
                                       &params, -1, 0.0f, 1.0f, true, true), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ERROR checkErr: clCreateKernel"), std::string::npos) << log;
    EXPECT_NE(log.find("/CPU/komplett("), std::string::npos) << log;
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](unsigned short v) { return v == 7; }));

    // A name longer than the name buffer matches nothing.
    const std::string longName = std::string(kColorSpace) + std::string(300, 'x');
    // The name begins with that of a real operator, so a comparison of the prefix alone would run
    // the conversion and overwrite the sevens.
    EXPECT_EQ(g_manager->executeKernel(longName.c_str(), w, h, source.data(), destination.data(), 6, 6, &params, -1,
                                       0.0f, 1.0f, true, true), 0);
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](unsigned short v) { return v == 7; }));
}

TEST_F(OpenCLDevice, WithoutADeviceLimitEverythingRunsOnTheCpu)
{
    // The forced mode has to be lifted as well, so that the choice is left to the memory limits; a
    // limit of 0 then rules the device out.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    const int w = 40, h = 30;
    const Plane input = noiseImage(w, h);
    Plane image = input;
    const std::string log = run(image, w, h);
    EXPECT_TRUE(sameImage(cpuResult(input, w, h, colorSpaceParams()), image));
    EXPECT_NE(log.find("/CPU/komplett(1,500),Err:0"), std::string::npos) << log;
}

// A step of another size cannot continue from the result a chain left on the
// device: that result goes back to its own image, and the new step starts
// from its own source.
TEST_F(OpenCLDevice, ChainWhoseImageSizeChangesKeepsBothResults)
{
    const int smallSide = 64, largeSide = 512;
    const Plane smallInput = noiseImage(smallSide, smallSide, 21);
    const Plane largeInput = noiseImage(largeSide, largeSide, 22);
    Plane small = smallInput;
    Plane large = largeInput;

    run(small, smallSide, smallSide, true, false);
    ASSERT_TRUE(g_manager->deviceHoldsResult());
    // Asks for no upload, but the waiting result is 64 x 64 and this step 512 x 512, so the source
    // has to be uploaded all the same. The call also writes the waiting result into small, which
    // it is not given, so small must stay alive and in place until then.
    run(large, largeSide, largeSide, false, true);

    EXPECT_TRUE(sameImage(cpuResult(smallInput, smallSide, smallSide, colorSpaceParams()), small));
    EXPECT_TRUE(sameImage(cpuResult(largeInput, largeSide, largeSide, colorSpaceParams()), large));
    EXPECT_FALSE(g_manager->deviceHoldsResult());
}

// A step that returns early but was asked to download still reads the
// earlier step's result back.
TEST_F(OpenCLDevice, EarlyReturnsWithDownloadReadTheWaitingResultBack)
{
    const int w = 64, h = 48;
    const Plane input = noiseImage(w, h, 31);
    const Plane expected = cpuResult(input, w, h, colorSpaceParams());
    const std::string longName = std::string(kColorSpace) + std::string(300, 'x');
    MP_Params inactive;
    std::memset(&inactive, 0, sizeof inactive);
    // Makes sure that the zeroed block really switches this operator off; otherwise the first case
    // would run a step instead of returning early.
    ASSERT_EQ(MP_isKernelActive("MP_calcPixelImageSmooth", &inactive), 0);

    struct Case {
        const char* label;
        const char* name;
        bool cancel;
    };
    // Three different ways out of executeKernel before any work is done. Each must read the result
    // back, so the expected image has one conversion, not two.
    const Case cases[] = {
        {"inactive step", "MP_calcPixelImageSmooth", false},
        {"cancelled step", kColorSpace, true},
        {"over-long name", longName.c_str(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Plane image = input;
        run(image, w, h, true, false);
        ASSERT_TRUE(g_manager->deviceHoldsResult());
        // Requested only after the first step, which a cancel would stop too. It is cleared again
        // after the call, so that the next case can start with a step that runs.
        MP_UI_SetCancelRequest(c.cancel ? 1 : 0);
        // Each case gets its own copy, so a change the call makes to the block cannot reach the
        // next case.
        MP_Params params = inactive;
        g_manager->executeKernel(c.name, w, h, image.data(), image.data(), 6, 6, &params, -1, 0.0f, 1.0f, false,
                                 true);
        MP_UI_SetCancelRequest(0);
        EXPECT_TRUE(sameImage(expected, image));
        EXPECT_FALSE(g_manager->deviceHoldsResult());
    }
}

// A radius that a wild slider value saturates at the int limit needs more
// device memory than any device has: the CPU runs it, with the radius kept.
TEST_F(OpenCLDevice, SaturatedRadiusRunsOnTheCpu)
{
    // Without a forced mode the manager is free to turn to the CPU when the device memory is too
    // small.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const int w = 16, h = 8;
    Plane image = noiseImage(w, h, 41);
    MP_Params params = colorSpaceParams();
    params.p[0][0] = 1e30f;
    // 1e30 is far beyond the int range, so the radius must stop at 2147483647. Buffer sizes worked
    // out from it must not overflow into small numbers, or the step would seem to fit on the
    // device.
    ASSERT_EQ(MP_getKernelRadius("MP_calcPixelVeilingGlare", &params), 2147483647);
    testing::internal::CaptureStdout();
    g_manager->executeKernel("MP_calcPixelVeilingGlare", w, h, image.data(), image.data(), 6, 6, &params, -1,
                             0.0f, 1.0f, true, true);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MP_calcPixelVeilingGlare/CPU/komplett("), std::string::npos) << log;
    // The conversion logs (1,500) in its tests; the same pair here would mean that the huge radius
    // had been lost on the way to the CPU.
    EXPECT_EQ(log.find("(1,500)"), std::string::npos) << log;
    EXPECT_EQ(params.lx_max, 501);
}

}  // namespace opencldevice
