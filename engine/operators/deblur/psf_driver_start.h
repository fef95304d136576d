#pragma once

// The start the whole-image and per-channel kernel drivers share: settings,
// scratch block, kernel buffer, blend row, noise weight table and the saved
// source, with the job filled for the level loop that follows.

#include "engine/operators/deblur/psf_family.h"
#include "engine/operators/frame/operator_planes.h"

#include <cstdint>
#include <optional>

struct MP_PsfDriverStart {
    MP_PsfSettings settings;
    MP_PsfScratch scratch;
    std::optional<MP_OperatorPlane> kernelBuffer;  // holds *job.kernel for the call
    MP_PsfJob job;
    bool ran = false;  // false: the driver returns the result as it is
};

// How the noise weight table is filled: in `bands` bands, and whether a table
// already filled for the same weight is kept as it is.
struct MP_PsfNoiseFill {
    int bands = 1;
    bool keepRecorded = false;
};

// Returns MP_SUCCESS or MP_OUTOFMEMORY (nothing written). start->ran is false
// for an empty image and for settings that are not numbers (the input is then
// kept); otherwise the destination holds the source, progress 0 is reported
// and the job carries planes, strength, artefact weight, typ and sample step.
int MP_StartPsfDriver(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                      MP_PsfNoiseFill noiseFill, MP_PsfDriverStart* start);
