#pragma once

// The selective painter's effect pipeline: copies the painted-on picture into
// the result and applies every active effect, composite and texture mask, over
// the whole picture or only the square around the brush.

struct MP_SPParams;

// flags: MP_SP_CALC_EFFECTS, MP_SP_CALC_COMPOSITES, MP_SP_CALC_TEXTURES (any
// combination; with none only the work area is copied). Returns 0;
// MP_ZEROPOINTER (-2) for a null record, base, source or result picture;
// MP_OUTOFMEMORY (-1) when a work buffer cannot be had (the result is then
// untouched). Outside the work area the result is never written. Masks
// smaller than 1 x 1 or an empty picture give an empty work area (0).
int MP_UI_CalcSPEffects(MP_SPParams* params, unsigned int flags);
