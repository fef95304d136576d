/*
 * Hands the fourteen composite look drivers to the operator registry, through which the dispatcher
 * runs them by name; a new look needs a line here besides its declaration in the operators header.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/styles/style_operators.h"

void MP_RegisterStyleDrivers()
{
    MP_REGISTER_DRIVER(StyleButtercream);
    MP_REGISTER_DRIVER(StyleHolga);
    MP_REGISTER_DRIVER(StyleOrton);
    MP_REGISTER_DRIVER(StyleLomo);
    MP_REGISTER_DRIVER(StyleDragan);
    MP_REGISTER_DRIVER(StyleLithPrint);
    MP_REGISTER_DRIVER(StyleInfrared);
    MP_REGISTER_DRIVER(StyleHighKey);
    MP_REGISTER_DRIVER(StyleLowKey);
    MP_REGISTER_DRIVER(StyleCross);
    MP_REGISTER_DRIVER(StyleIndianSummer);
    MP_REGISTER_DRIVER(Aging);
    MP_REGISTER_DRIVER(Daytime);
    MP_REGISTER_DRIVER(Yeartime);
}
