#include "engine/compute/operator_registry.h"
#include "engine/operators/creative/mandelbrot.h"

void MP_RegisterCreativeDrivers()
{
    MP_REGISTER_DRIVER(Mandelbrot);
}
