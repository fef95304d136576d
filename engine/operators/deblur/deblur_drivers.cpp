/*
 * Registers the KernelSharpen, KernelRGBSharpen and LocalKernelSharpen drivers, one macro use for
 * each, when MP_RegisterDeblurDrivers is called.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/deblur/kernel_rgb_sharpen.h"
#include "engine/operators/deblur/kernel_sharpen.h"
#include "engine/operators/deblur/local_kernel_sharpen.h"

void MP_RegisterDeblurDrivers()
{
    MP_REGISTER_DRIVER(KernelSharpen);
    MP_REGISTER_DRIVER(KernelRGBSharpen);
    MP_REGISTER_DRIVER(LocalKernelSharpen);
}
