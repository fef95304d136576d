/*
 * Enrols a fixed list of HDR weight operators through MP_REGISTER_DRIVER, one line an operator.
 * The function takes no arguments, returns nothing and tests no condition, so each call runs
 * through the whole list. An operator left out here is not registered by this function, so a new
 * one needs its own line as well as its declaration.
 */
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/compute/operator_registry.h"

void MP_RegisterMergeWeightDrivers()
{
    MP_REGISTER_DRIVER(HDRaverage);
    MP_REGISTER_DRIVER(FastHDRentropy);
    MP_REGISTER_DRIVER(FastHDRmaxentropy);
    MP_REGISTER_DRIVER(FastHDRabsdist);
    MP_REGISTER_DRIVER(FastHDRrgbabsdist);
    MP_REGISTER_DRIVER(FastHDRdistance);
    MP_REGISTER_DRIVER(FastHDRrgrbgb);
    MP_REGISTER_DRIVER(HDRlinear);
    MP_REGISTER_DRIVER(HDRquadriclinear);
    MP_REGISTER_DRIVER(HDRloglinear);
    MP_REGISTER_DRIVER(HDRlumrgb);
    MP_REGISTER_DRIVER(HDRsatlig);
    MP_REGISTER_DRIVER(HDRlumentropy);
    MP_REGISTER_DRIVER(HDRdetail);
    MP_REGISTER_DRIVER(HDRrgbdetail);
    MP_REGISTER_DRIVER(HDRfocusstackpsflum);
    MP_REGISTER_DRIVER(HDRfocusstackpsfrgb);
    MP_REGISTER_DRIVER(HDRfocusstacklin);
    MP_REGISTER_DRIVER(HDRfocusstacklum);
    MP_REGISTER_DRIVER(HDRfocusstackmce);
    MP_REGISTER_DRIVER(HDRfocusstackmse);
    MP_REGISTER_DRIVER(HDRfocusstackvar);
    MP_REGISTER_DRIVER(HDRfocusstackrgb);
    MP_REGISTER_DRIVER(HDRfocusstackpyramidmce);
    MP_REGISTER_DRIVER(HDRfocusstackpyramidmse);
    MP_REGISTER_DRIVER(HDRfocusstackpyramidvar);
    MP_REGISTER_DRIVER(HDRfocusstackpyramidrgb);
    MP_REGISTER_DRIVER(HDRlinBlurHorVer);
}
