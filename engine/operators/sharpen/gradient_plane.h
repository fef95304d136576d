#pragma once

// Edge strength of a picture, one 16-bit value a pixel.

#include "engine/task_runner.h"

// Row worker: rows [rowBegin, rowEnd) of job.destination (one u16 a pixel).
// The pixel's float luminance c (lumr/g/b of the block) against the job's
// float luminance plane over the window rows dy of reach job.radius and the
// half-widths lx of the block, clamped to the picture, weighted by the
// falloff tables: gx = 5 sum d S[dx] / sum A[dx], gy likewise by the rows;
// the value is trunc(job.table[int(min(1, |gx| + |gy|) x 65535)] x 65535).
// The plane, the falloff tables and the table are filled beforehand.
void MP_GradientPlaneWorker(TaskFuncParams task);
