#include "engine/compute/operator_registry.h"
#include "engine/operators/creative/mandelbrot.h"
#include "engine/operators/creative/relief_operators.h"

void MP_RegisterCreativeDrivers()
{
    MP_REGISTER_DRIVER(Mandelbrot);
    MP_REGISTER_DRIVER(WaxPaint);
    MP_REGISTER_DRIVER(Plastics);
    MP_REGISTER_DRIVER(Warp);
    MP_REGISTER_DRIVER(Border);
    MP_REGISTER_DRIVER(BlackWhite);
    MP_REGISTER_DRIVER(ColorSolarize);
    MP_REGISTER_DRIVER(Polygonize);
}
