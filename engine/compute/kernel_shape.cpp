/*
 * Computes kernel half-widths per vertical offset and a loop step, both steered by values in the
 * parameter block.
 */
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
        // Exponent 1 gives a circle, 2 a diamond. With radius 10, exponent 1 and g 5, w is 0.866,
        // l is 8 and is raised to the odd 9; a half-width can thus exceed the radius by one.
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
