#pragma once

// PoCL's CPU device for the tests that run kernels on a real OpenCL runtime.

#include "engine/compute/opencl_manager.h"
#include "engine/compute/speed_flags.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

namespace testsupport {

struct OpenCLCpuDevice {
    OpenCLManager* manager = nullptr;
    double limit = 0.0;  // the device's allocation limit as first read
    bool ready = false;
};

// Loaded and built once per process: a program build takes seconds.
inline const OpenCLCpuDevice& openCLCpuDevice()
{
    static const OpenCLCpuDevice device = [] {
        OpenCLCpuDevice d;
        MP_Init("", 4, 1920, 1080);
        d.manager = OpenCLManager::getInstance();
        d.ready = d.manager->loadLibrary() && d.manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0
            && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && d.manager->init(MP_CALCMODE_OPENCL_CPU) == 0;
        d.limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        return d;
    }();
    return device;
}

// Each test starts from a fresh engine forced onto the device, with its
// allocation limit back, debug output on and every speed flag off.
inline void startOpenCLCpuTest()
{
    MP_Init("", 4, 1920, 1080);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, openCLCpuDevice().limit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    MP_UI_SetDebugOutput(1);
    for (int i = 0; i < MP_SPEED_FLAG_COUNT; ++i)
        MP_SetSpeedFlag(i, 0);
}

}  // namespace testsupport
