/*
 * Enters the creative operators in the operator registry, one macro line for each, run in the
 * order listed. The headers above the function supply the operators' declarations, so a new
 * operator needs both its include and its line here. Nothing is returned, so a caller learns of no
 * failure from this call.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/creative/bubble_operators.h"
#include "engine/operators/creative/cubify.h"
#include "engine/operators/creative/eight_bit_palette.h"
#include "engine/operators/creative/kaleidoskop.h"
#include "engine/operators/creative/mandelbrot.h"
#include "engine/operators/creative/mosaic.h"
#include "engine/operators/creative/ornament.h"
#include "engine/operators/creative/overlay_operators.h"
#include "engine/operators/creative/pointilize.h"
#include "engine/operators/creative/poster_operators.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/creative/under_water.h"

void MP_RegisterCreativeDrivers()
{
    MP_REGISTER_DRIVER(Mandelbrot);
    MP_REGISTER_DRIVER(UnderWater);
    // The token follows the function name MP_calcPixelC64, not the name of its header,
    // eight_bit_palette.h.
    MP_REGISTER_DRIVER(C64);
    MP_REGISTER_DRIVER(Cubify);
    MP_REGISTER_DRIVER(Ornament);
    MP_REGISTER_DRIVER(Kaleidoskop);
    MP_REGISTER_DRIVER(Pointilize);
    MP_REGISTER_DRIVER(WaxPaint);
    MP_REGISTER_DRIVER(Plastics);
    MP_REGISTER_DRIVER(Warp);
    MP_REGISTER_DRIVER(Border);
    MP_REGISTER_DRIVER(BlackWhite);
    MP_REGISTER_DRIVER(ColorSolarize);
    MP_REGISTER_DRIVER(Polygonize);
    MP_REGISTER_DRIVER(Posterize);
    MP_REGISTER_DRIVER(Popart);
    MP_REGISTER_DRIVER(Psycho);
    MP_REGISTER_DRIVER(Halftone);
    MP_REGISTER_DRIVER(Flags);
    MP_REGISTER_DRIVER(Motiv);
    MP_REGISTER_DRIVER(HWMotiv);
    MP_REGISTER_DRIVER(Bubble);
    MP_REGISTER_DRIVER(AirBubbles);
    MP_REGISTER_DRIVER(SoapBubbles);
    MP_REGISTER_DRIVER(FotoMosaik);
    MP_REGISTER_DRIVER(ThemeMosaik);
}
