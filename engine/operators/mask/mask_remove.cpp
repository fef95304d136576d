#include "engine/mask_planes.h"
#include "engine/operators/mask/mask_operators.h"
#include "engine/result_codes.h"

// Drops the accumulated mask in the middle of a chain; the next mask
// operator starts from a fresh, fully selected plane.
int MP_calcPixelMaskRemove(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    MP_FreeMaskPlanes();
    return MP_SUCCESS;
}
