#pragma once

// Edge strength of a picture, one 16-bit value a pixel.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

struct MP_GradientPlaneJob : MP_OperatorJob {
    bool centreFromPlane = false;  // the centre from the plane instead of the pixel's float luminance
    bool invert = false;           // the table read at 1 - strength
};

// Row worker over an MP_GradientPlaneJob: rows [rowBegin, rowEnd) of
// job.destination (one u16 a pixel). The centre c (the pixel's float
// luminance by lumr/g/b of the block, or its plane value) against the job's
// float luminance plane over the window rows dy of reach job.radius and the
// half-widths lx of the block, clamped to the picture, weighted by the
// falloff tables: gx = 5 sum d S[dx] / sum A[dx], gy likewise by the rows;
// g = min(1, |gx| + |gy|), and the value is trunc(job.table[int(g x 65535)]
// x 65535) (at 1 - g when inverted). The plane, the falloff tables and the
// table are filled beforehand.
void MP_GradientPlaneWorker(TaskFuncParams task);
