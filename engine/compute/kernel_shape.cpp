#include "engine/compute/kernel_shape.h"

#include "engine/params.h"

#include <cmath>
#include <cstring>

void MP_CalcKernelShapeTable(int radius, MP_Params* params)
{
    std::memset(params->lx, 0, sizeof params->lx);
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    const float r = (float)(radius > 1 ? radius : 1);
    int largest = 0;
    for (int g = 0; g <= radius; ++g) {
        const float w = std::pow(1.0f - std::pow((float)g / r, 2.0f / e), e / 2.0f);
        int l = (int)(w * (float)radius);
        if (l % 2 == 0)
            ++l;
        params->lx[MP_MAX_KERNEL_HEIGHT + g] = (short)l;
        params->lx[MP_MAX_KERNEL_HEIGHT - g] = (short)l;
        if (l > largest)
            largest = l;
    }
    params->lx_max = (short)largest;
}

int MP_calcLoopstep(int loopstep, int kernelsize, MP_Params* params)
{
    int divisor = (int)params->cpu_loopstep_mulitplier;
    if (divisor < 1)
        divisor = 1;  // no caller may divide by zero
    return loopstep + kernelsize / divisor;
}

namespace {

bool isOneOf(const char* name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (std::strcmp(name, candidate) == 0)
            return true;
    return false;
}

}  // namespace

int MP_HDPassCount(const char* name, MP_Params* params)
{
    if (!name)
        return 0;
    const float p = params->p[1][0];
    int result = 0;
    if (isOneOf(name, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumIterHD",
                       "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen"})) {
        const int n = (int)(p * 9.0f + 0.1f) + 1;
        result = n <= 2 ? 64 : n <= 4 ? 32 : n <= 6 ? 16 : n <= 8 ? 8 : 4;
    }
    if (isOneOf(name, {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelUHDLumSharpen"})) {
        const int m = (int)(p * 9.0f + 0.1f) + 11;
        result = m <= 3 ? 32 : m <= 6 ? 16 : m <= 10 ? 8 : 4;
    }
    if (isOneOf(name, {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD", "MP_calcPixelU2HDLumSharpen"}))
        return (int)(p * 49.0f + 1.0f + 0.001f) < 15 ? 16 : 8;
    return result;
}
