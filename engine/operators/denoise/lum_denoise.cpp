/*
 * Binds the shared luminance patch search to the denoise output step and offers it in four sizes.
 * Each entry point takes a fresh spec holding the four workers, lets a size function fill in K and
 * L from the quality setting, and hands the spec to MP_RunLumPatchDriver, which does the work. The
 * workers are thin instances of one template, split by patch radius and by whether the masked tail
 * is used.
 */
#include "engine/operators/denoise/lum_denoise.h"

#include "engine/params.h"

void MP_DeNoiseLumWorkerR1(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumDeNoiseOutput, false, 1>(task);
}

void MP_DeNoiseLumWorkerR2(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumDeNoiseOutput, false, 2>(task);
}

void MP_DeNoiseLumMaskedWorkerR1(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumDeNoiseOutput, true, 1>(task);
}

void MP_DeNoiseLumMaskedWorkerR2(TaskFuncParams task)
{
    MP_LumPatchWorker<MP_LumDeNoiseOutput, true, 2>(task);
}

// The array index is K - 1, because the driver picks its worker with spec.plain[K - 1] or
// spec.masked[K - 1]; swapping two entries would run the wrong patch radius.
MP_LumPatchSpec MP_LumDeNoiseSpec()
{
    MP_LumPatchSpec spec;
    spec.plain[0] = MP_DeNoiseLumWorkerR1;
    spec.plain[1] = MP_DeNoiseLumWorkerR2;
    spec.masked[0] = MP_DeNoiseLumMaskedWorkerR1;
    spec.masked[1] = MP_DeNoiseLumMaskedWorkerR2;
    return spec;
}

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    MP_LumPatchSpec spec = MP_LumDeNoiseSpec();
    MP_LumPatchSizeHD(params, &spec);
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    MP_LumPatchSpec spec = MP_LumDeNoiseSpec();
    MP_LumPatchSizeUHD(params, &spec);
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}

int MP_calcPixelDeNoiseLumU2HD(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    MP_LumPatchSpec spec = MP_LumDeNoiseSpec();
    MP_LumPatchSizeU2HD(params, &spec);
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}

int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    MP_LumPatchSpec spec = MP_LumDeNoiseSpec();
    MP_LumPatchSizeHD(params, &spec);
    // Has to follow the size call, which writes K itself: at quality step 4 that call gives K 2
    // and L 5, and this line leaves K 1 with L 5.
    spec.K = 1;
    spec.curveRow = 3;
    spec.blendRow = 4;
    return MP_RunLumPatchDriver(width, height, source, destination, params, spec);
}
