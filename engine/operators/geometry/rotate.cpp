#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/geometry/polar_map.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"

// The source angle is theta + pi (1 - 2 p0) + r2 t at the scaled radius r2.
MP_GEOMETRY_DRIVER(Rotate)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float pi = 3.1415927f;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    MP_PolarJob job;
    job.angle = ((1.0f - p[0][0]) - 0.75f) * 2.0f * pi;
    // A preview scale of 0 makes the twist infinite; such an angle has no
    // table index and its pixels read entry 0.
    job.twist = ((1.0f - p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    const float z = p[2][0] * 1.0f + 1.0f;
    job.radius = 1.0f / z * 0.9995f;
    job.cx = (float)width * p[3][0];
    job.cy = (float)height * p[3][1];
    const MP_GeometryRun run{&job, 4, MP_PolarWorker, MP_PolarMaskedWorker, MP_MT_CalcSineLUT, MP_TablePassBands(),
                             true};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
