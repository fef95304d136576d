#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/geometry/polar_map.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/settings.h"

// The destination pixel at angle theta about the centre takes the source
// pixel at theta + a - 3 pi / 2, slightly enlarged, without twist.
MP_GEOMETRY_DRIVER(Horizon)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float pi = 3.1415927f;
    MP_PolarJob job;
    job.angle = (1.0f - (params->p[0][0] - 0.5f) / 18.0f + 0.5f - 0.75f) * 2.0f * pi;
    const float z = params->p[1][0] + 1.0f;
    job.radius = 1.0f / z * 0.9995f;
    job.cx = (float)width * params->p[2][0];
    job.cy = (float)height * params->p[2][1];
    const MP_GeometryRun run{&job, 3, MP_PolarWorker, MP_PolarMaskedWorker, MP_MT_CalcSineTable,
                             MP_UI_GetIdealThreadCount(), false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
