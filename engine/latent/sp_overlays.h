#pragma once

// The composite and texture stages of the selective painter's pipeline
// (MP_UI_CalcSPEffects): whole pictures and lit textures laid into masked
// areas of the result. Only the pipeline calls these.

#include <cstdint>

struct MP_SPParams;

// The work area of one pipeline call in picture pixels, with the maps from
// picture columns and rows to mask columns and rows.
struct MP_SPWorkArea {
    int firstColumn;
    int firstRow;
    int endColumn;
    int endRow;
    const int* columnMap;
    const int* rowMap;
};

// Composite mask `index` when it qualifies (mask and picture set, switched
// on, opacity above 0).
void MP_CalcSPCompositeStage(const MP_SPParams* params, int index, const MP_SPWorkArea& area);

// Every qualifying texture mask in order. The picture maps (blurred
// luminance and its gradients) are made in `workPlane` (width x height x 3
// values) before the first texture and shared by the later ones; the
// luminance plane is cleared first, so that the gradient's wrap-around at a
// picture edge reads defined values.
void MP_CalcSPTextureStages(const MP_SPParams* params, const MP_SPWorkArea& area, uint16_t* workPlane);
