/*
 * Turns raw parameters into a job ready for a driver's level loop. The steps that can fail for
 * lack of memory come before the source is copied, and `ran` turns true only after the last of
 * them. The job points into the scratch block and into start->kernelBuffer, so `start` must live
 * as long as the job is used.
 */
#include "engine/operators/deblur/psf_driver_start.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/result_codes.h"

#include <new>

int MP_StartPsfDriver(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                      MP_PsfNoiseFill noiseFill, MP_PsfDriverStart* start)
{
    start->ran = false;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_PsfSettings& settings = start->settings;
    if (!MP_ReadPsfSettings(params, &settings))
        return MP_KeepInput(width, height, source, destination);
    if (!MP_TakePsfScratch(width, height, &start->scratch))
        return MP_OUTOFMEMORY;
    start->kernelBuffer.emplace(sizeof(MP_PsfKernel));
    if (!*start->kernelBuffer)
        return MP_OUTOFMEMORY;
    MP_PsfJob& job = start->job;
    job.width = width;
    job.height = height;
    job.destination = destination;
    job.kernel = new (start->kernelBuffer->as<void>()) MP_PsfKernel;
    if (MP_PrepareOperatorTail(&job, params, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    start->ran = true;

    // The recorded weight is -1 before the first fill and after a cancelled one, so a weight of 0
    // or above is then filled afresh even with keepRecorded set.
    if (!noiseFill.keepRecorded || settings.noise != MP_PsfRecordedNoiseWeight()) {
        job.noiseWeight = settings.noise;
        MP_FillPsfNoiseWeightTable(&job, params, noiseFill.bands);
    }
    // The source must be set before the save, which copies from it.
    job.source = source;
    MP_PsfSaveSource(&job, start->scratch.savedCopy);
    MP_ReportOperatorProgress(0.0f);

    job.luminancePlane = start->scratch.plane;
    job.detailPlane = start->scratch.detail;
    job.strength = settings.strength;
    job.artefactWeight = settings.artefact;
    job.typ = settings.typ;
    job.sampleStep = MP_PsfSampleStep(width, height);
    return MP_SUCCESS;
}
