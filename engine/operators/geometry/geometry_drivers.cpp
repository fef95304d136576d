/*
 * Enters the eighteen geometry drivers into the operator registry, one macro line for each; a new
 * operator needs both its MP_GEOMETRY_DRIVER declaration in geometry_operators.h and a line here,
 * with the same spelling in both places.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/geometry/geometry_operators.h"

void MP_RegisterGeometryDrivers()
{
    MP_REGISTER_DRIVER(Horizon);
    MP_REGISTER_DRIVER(Rotate);
    MP_REGISTER_DRIVER(AddFrame);
    MP_REGISTER_DRIVER(Offset);
    MP_REGISTER_DRIVER(Trapez);
    MP_REGISTER_DRIVER(Dissolve);
    MP_REGISTER_DRIVER(HorMirror);
    MP_REGISTER_DRIVER(VerMirror);
    MP_REGISTER_DRIVER(Perspective);
    MP_REGISTER_DRIVER(Scissor);
    MP_REGISTER_DRIVER(Stretch);
    MP_REGISTER_DRIVER(Magnet);
    MP_REGISTER_DRIVER(LensCorrection);
    MP_REGISTER_DRIVER(ChromaticMove);
    MP_REGISTER_DRIVER(Airbag);
    MP_REGISTER_DRIVER(Twirl);
    MP_REGISTER_DRIVER(GlasStruct);
    MP_REGISTER_DRIVER(WaveDistort);
}
