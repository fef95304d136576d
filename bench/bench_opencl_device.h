#pragma once

// PoCL's CPU device for the benchmarks that run kernels through the back end:
// loaded and built once per process, debug output off.

#include "engine/compute/opencl_manager.h"
#include "engine/settings.h"

inline bool prepareOpenCLCpuDevice()
{
    static bool ready = [] {
        OpenCLManager* m = OpenCLManager::getInstance();
        return m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0
            && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && m->init(MP_CALCMODE_OPENCL_CPU) == 0;
    }();
    MP_UI_SetDebugOutput(0);
    return ready;
}
