// Failure paths of the OpenCL manager against the stand-in runtime, which the
// test's environment puts first on the library path. Its behaviour follows
// QUORVEL_FAKE_OPENCL, read at every call.

#include "tests/engine/compute_opencl/opencl_test_support.h"
#include "tests/engine/operators/denoise/noisy_step.h"

#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/color_space_conversion.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

using namespace opencltest;

namespace {

// Gives each test a new manager with the library loaded but no device initialised. A test sets a
// memory limit and calls init itself, so it can choose the behaviour under which that happens.
class StandInRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        // Plain behaviour must be in place before the old manager is destroyed and the new one
        // loads, since the runtime reads the variable at every call.
        setenv("QUORVEL_FAKE_OPENCL", "", 1);
        // getInstance would otherwise hand out a manager left over from earlier, with its state.
        OpenCLManager::destroyInstance();
        manager = OpenCLManager::getInstance();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(manager->loadLibrary());
        testing::internal::GetCapturedStdout();
        if (!manager->m_library.resolve("quorvelFakeLiveEvents"))
            GTEST_SKIP() << "the stand-in runtime is not first on LD_LIBRARY_PATH (run through ctest)";
    }

    void TearDown() override
    {
        // Back to plain behaviour first, so that the releases made by destroyInstance do not run
        // under the failure a test asked for. The force mode belongs to the engine, not to the
        // manager, and has to be reset separately.
        setenv("QUORVEL_FAKE_OPENCL", "", 1);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        OpenCLManager::destroyInstance();
    }

    // Runs `call` with the stand-in behaving as `behaviour`; returns the log.
    template <typename Call>
    std::string with(const char* behaviour, Call call)
    {
        // The behaviour stays in force after the return, until the next call of with or TearDown,
        // so the live counters are read under it too.
        setenv("QUORVEL_FAKE_OPENCL", behaviour, 1);
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }

    int liveEvents() { return resolveCounter("quorvelFakeLiveEvents"); }
    int liveBuffers() { return resolveCounter("quorvelFakeLiveBuffers"); }

    int resolveCounter(const char* name)
    {
        auto counter = reinterpret_cast<int (*)()>(manager->m_library.resolve(name));
        // A missing counter gives -1000, which makes a comparison with 0 fail instead of passing
        // unnoticed.
        return counter ? counter() : -1000;
    }

    // Not owned: destroyInstance ends the object's life. A test that calls it must store the new
    // instance here before using the fixture again.
    OpenCLManager* manager = nullptr;
};

}  // namespace

TEST_F(StandInRuntime, MemoryProbeSetsTheLimitOrRefusesTheDevice)
{
    struct Case {
        const char* behaviour;
        int result;
        double limit;
    };
    const Case cases[] = {
        {"mem512", 0, 536739840.0},   // 512 MiB less 128 KiB
        {"", 0, 268304384.0},         // 256 MiB less 128 KiB
        {"v10", -1, 0.0},             // too old
        {"unavailable", 0, 0.0},      // not available: limit stays 0
        {"nodevice", -1, 0.0},
    };
    for (const Case& c : cases) {
        // Starts from a value that no case expects, so a limit of 0 afterwards shows that the
        // probe itself wrote the 0.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 12345.0);
        int result = 99;
        const std::string log = with(c.behaviour, [&] { result = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU); });
        EXPECT_EQ(result, c.result) << c.behaviour << "\n" << log;
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), c.limit) << c.behaviour;
        // 4 is CL_DEVICE_TYPE_GPU, which must be logged even for the cases that find no usable
        // device.
        EXPECT_NE(log.find("Device Type: 4"), std::string::npos) << log;
    }
}

TEST_F(StandInRuntime, InitNeedsALimitAndReportsBuildErrors)
{
    // No limit: no context, no program.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(manager->m_gpuContext, nullptr);

    // A positive limit lets init get as far as the program build, where the failure asked for
    // occurs. OpenCL's -11 is CL_BUILD_PROGRAM_FAILURE.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e8);
    int result = 0;
    std::string log = with("buildfail", [&] { result = manager->init(MP_CALCMODE_OPENCL_GPU); });
    EXPECT_EQ(result, -1);
    EXPECT_NE(log.find("ERROR checkBuildErr: clBuildProgram (-11)\nstand-in build log: error\n"), std::string::npos)
        << log;
    // Compares the logged call word for word, build options included, so a change to them has to
    // be made here as well.
    EXPECT_NE(log.find("call clBuildProgram(gpu_program, 1, devices, -cl-mad-enable, NULL, NULL )"),
              std::string::npos);
    EXPECT_NE(log.find(" ms - OpenCL Init"), std::string::npos);
}

TEST_F(StandInRuntime, RefusedOutOfOrderQueueGivesAnInOrderOne)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e8);
    int result = -1;
    const std::string log = with("inorderonly", [&] { result = manager->init(MP_CALCMODE_OPENCL_GPU); });
    EXPECT_EQ(result, 0) << log;
    EXPECT_NE(manager->m_gpuQueue, nullptr);
    // The log keeps the call that was refused, although init as a whole succeeds.
    EXPECT_NE(log.find("call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)"),
              std::string::npos) << log;
}

TEST_F(StandInRuntime, DestroyTwiceIsHarmlessAndGetMakesAFreshManager)
{
    OpenCLManager::destroyInstance();
    // The second call finds no instance and has to leave the global pointer null.
    OpenCLManager::destroyInstance();
    EXPECT_EQ(g_OpenCLManager, nullptr);
    OpenCLManager* fresh = OpenCLManager::getInstance();
    // The entry points are null until loadLibrary fills them, so a new manager needs that call
    // before init.
    EXPECT_EQ(fresh->clGetPlatformIDs, nullptr);
    EXPECT_EQ(fresh->m_inputSlot, 0);
    EXPECT_EQ(fresh->m_outputSlot, 1);
    // The fixture's pointer went stale with the first destroyInstance.
    manager = fresh;
}

// The stand-in device holds no kernels and may refuse memory: every run
// falls back to the CPU with the CPU's result, and nothing stays allocated.
TEST_F(StandInRuntime, DeviceFailuresFallBackToTheCpu)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e8);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0);
    MP_UI_SetDebugOutput(1);

    const int w = 120, h = 90;
    const Image input = noiseImage(w, h);
    MP_Params reference = colorSpaceParams();
    Image expected = input;
    // The reference is computed in place, as executeKernel is called below, by the operator's own
    // CPU function.
    MP_calcPixelColorSpaceConversion(w, h, expected.data(), expected.data(), 6, 6, &reference);

    for (const char* behaviour : {"", "nomemory"}) {
        // Without a download the result would normally be left on the device. After a fallback it
        // must be in the host picture in both cases, and deviceHoldsResult must say no.
        for (bool download : {true, false}) {
            Image image = input;
            // A new block for each run, because executeKernel fills in header fields.
            MP_Params params = colorSpaceParams();
            int result = 1;
            const std::string log = with(behaviour, [&] {
                result = manager->executeKernel("MP_calcPixelColorSpaceConversion", w, h, image.data(), image.data(),
                                                6, 6, &params, -1, 0.0f, 1.0f, true, download);
            });
            EXPECT_EQ(result, 0) << behaviour;
            EXPECT_TRUE(sameImage(expected, image)) << behaviour;
            EXPECT_NE(log.find("/CPU/komplett(1,500),Err:0"), std::string::npos) << log;
            EXPECT_FALSE(manager->deviceHoldsResult());
            // Counted after every run, so an event or buffer leaked by one failure path shows up
            // with the behaviour that caused it.
            EXPECT_EQ(liveEvents(), 0) << behaviour;
            EXPECT_EQ(liveBuffers(), 0) << behaviour;
        }
    }
}

TEST_F(StandInRuntime, SpeedTestRunsAndLeavesTheEngineAsFound)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e8);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const std::string log = with("", [&] { manager->compareKernelSpeeds(); });
    EXPECT_NE(log.find("Checking kernel specific execution speeds"), std::string::npos);
    EXPECT_NE(log.find("Time Buffercopy: "), std::string::npos);
    EXPECT_NE(log.find("MP_calcPixelColorSpaceConversion --> "), std::string::npos) << log;
    EXPECT_NE(log.find("compareKernelSpeeds: "), std::string::npos);
    EXPECT_EQ(log.find("could not be read back"), std::string::npos) << log;
    // The mode was forced to CPU above, yet it ends as none: the measurement does not bring an
    // earlier choice back, so a caller that had forced a mode must set it again.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);
    EXPECT_EQ(liveBuffers(), 0);
    EXPECT_EQ(liveEvents(), 0);
}

// A kernel that cannot be created leaves the banding denoise to its driver:
// the bytes of a direct call with the header executeKernel filled.
TEST_F(StandInRuntime, BandingWithoutItsKernelIsTheDriver)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e8);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    MP_UI_SetDebugOutput(1);

    const int w = 70, h = 50;
    Image input = noiseImage(w, h, 321);
    for (unsigned short& v : input)
        v = (unsigned short)(20000 + v / 64);  // fine noise, which the operator smooths
    // Radius slider 0.03, strength 0.4, curve 1, opacity 100.
    MP_Params base = *noisystep::lumPatchParams(0.03f, 0.4f);
    base.loopstep = 1;

    MP_Params params = base;
    Image image = input;
    // A separate output leaves the input picture intact for the direct call below.
    Image out(input.size());
    int result = 1;
    const std::string log = with("", [&] {
        result = manager->executeKernel("MP_calcPixelDeNoiseBanding", w, h, image.data(), out.data(), 6, 6, &params,
                                        -1, 0.0f, 1.0f, true, true);
    });
    EXPECT_EQ(result, 0);
    EXPECT_NE(log.find("MP_calcPixelDeNoiseBanding/CPU/komplett("), std::string::npos) << log;

    // Copied after the run, because only then does the block hold the header that executeKernel
    // filled. The parameter rows are then put back from base, so the driver starts from the
    // settings the test chose.
    MP_Params direct = params;
    std::memcpy(direct.p, base.p, sizeof direct.p);
    Image expected(input.size());
    ASSERT_EQ(MP_calcPixelDeNoiseBanding(w, h, image.data(), expected.data(), 6, 6, &direct), 0);
    EXPECT_TRUE(sameImage(expected, out));
    // Without this check, an operator that changed nothing would pass the comparison above.
    EXPECT_FALSE(sameImage(input, expected)) << "the operator must smooth the noise";
    EXPECT_EQ(liveBuffers(), 0);
}
