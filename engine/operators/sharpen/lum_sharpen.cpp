/*
 * Binds the luminance patch template to the sharpening output and offers it as four filters. Each
 * entry point builds a fresh spec holding the four workers, lets a size function complete it where
 * there is one, and hands it to a driver that gets the image buffers. The bytes-per-pixel
 * arguments are unnamed and have no effect here.
 */
#include "engine/operators/sharpen/lum_sharpen.h"

#include "engine/operators/denoise/lum_mask_denoise.h"
#include "engine/operators/denoise/lum_patch.h"
#include "engine/params.h"

void MP_HDLumSharpenWorkerR1(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumSharpenOutput, false, 1>(task);
}

void MP_HDLumSharpenWorkerR2(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumSharpenOutput, false, 2>(task);
}

void MP_HDLumSharpenMaskedWorkerR1(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumSharpenOutput, true, 1>(task);
}

void MP_HDLumSharpenMaskedWorkerR2(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumSharpenOutput, true, 2>(task);
}

namespace {

// Slot order matters: index 0 holds the workers instantiated with 1 and index 1 those with 2, in
// both arrays, so a template size n sits at n - 1.
MP_LumPatchSpec sharpenSpec()
{
    MP_LumPatchSpec spec;
    spec.plain[0] = MP_HDLumSharpenWorkerR1;
    spec.plain[1] = MP_HDLumSharpenWorkerR2;
    spec.masked[0] = MP_HDLumSharpenMaskedWorkerR1;
    spec.masked[1] = MP_HDLumSharpenMaskedWorkerR2;
    return spec;
}

}  // namespace

int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    MP_LumPatchSpec spec = sharpenSpec();
    // Has to come before the driver call, which takes the spec as this leaves it.
    MP_LumPatchSizeHD(params, &spec);
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}

int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    MP_LumPatchSpec spec = sharpenSpec();
    MP_LumPatchSizeUHD(params, &spec);
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}

int MP_calcPixelU2HDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    MP_LumPatchSpec spec = sharpenSpec();
    MP_LumPatchSizeU2HD(params, &spec);
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    MP_LumPatchSpec spec = sharpenSpec();
    // No size function runs first, unlike in the other three entries: this driver receives the
    // spec with just its workers assigned.
    return MP_RunLumMaskDriver(width, height, source, destination, params, spec, MP_LumMaskKind::Detail);
}
