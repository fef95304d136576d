/*
 * Enters the painting, relief and texture operators in the engine's operator registry through one
 * function with a macro line for each operator. The includes supply the operators' declarations,
 * so a new operator needs both its header above and its line below.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/painting/brush_strokes.h"
#include "engine/operators/painting/chalk_paint.h"
#include "engine/operators/painting/comic_paint.h"
#include "engine/operators/painting/dust_overlay.h"
#include "engine/operators/painting/fabric_relief.h"
#include "engine/operators/painting/firework_overlay.h"
#include "engine/operators/painting/hatching.h"
#include "engine/operators/painting/light_overlays.h"
#include "engine/operators/painting/light_paint.h"
#include "engine/operators/painting/light_spot.h"
#include "engine/operators/painting/light_textures.h"
#include "engine/operators/painting/lit_relief.h"
#include "engine/operators/painting/micro_structure.h"
#include "engine/operators/painting/oil_paint.h"
#include "engine/operators/painting/oil_picture.h"
#include "engine/operators/painting/paper_relief.h"
#include "engine/operators/painting/pencil_paint.h"
#include "engine/operators/painting/puzzle_relief.h"
#include "engine/operators/painting/region_painting.h"
#include "engine/operators/painting/stone_relief.h"
#include "engine/operators/painting/texture_frames.h"
#include "engine/operators/painting/tone_texture.h"
#include "engine/operators/painting/window_light.h"

// Registration is an explicit call, not a static initialiser, so these lines take effect only when
// this function runs. The macro takes a bare name that matches the part of the operator function's
// name after MP_calcPixel.
void MP_RegisterPaintingDrivers()
{
    MP_REGISTER_DRIVER(PencilPaint);
    MP_REGISTER_DRIVER(ColorPencilPaint);
    // The spelling follows MP_calcPixelOilpaint, with a small p unlike PencilPaint above; the case
    // has to match.
    MP_REGISTER_DRIVER(Oilpaint);
    MP_REGISTER_DRIVER(LightPaint);
    MP_REGISTER_DRIVER(ComicPaint);
    MP_REGISTER_DRIVER(Hatching);
    MP_REGISTER_DRIVER(Painting);
    // This one is MP_calcPixelOelbild from oil_picture.h, so the registered name cannot be derived
    // from the header's file name.
    MP_REGISTER_DRIVER(Oelbild);
    MP_REGISTER_DRIVER(Paintbrush);
    MP_REGISTER_DRIVER(AquaPaintbrush);
    MP_REGISTER_DRIVER(ChalkPaint);
    MP_REGISTER_DRIVER(StructureGlow);
    MP_REGISTER_DRIVER(LightBorder);
    MP_REGISTER_DRIVER(StructureLaser);
    MP_REGISTER_DRIVER(FaultExposure);
    MP_REGISTER_DRIVER(StructureDust);
    MP_REGISTER_DRIVER(StructureSpot);
    MP_REGISTER_DRIVER(StructureLight);
    MP_REGISTER_DRIVER(StructureDouble);
    MP_REGISTER_DRIVER(StructureCloth);
    MP_REGISTER_DRIVER(StructureCrack);
    MP_REGISTER_DRIVER(StructureLinen);
    MP_REGISTER_DRIVER(StructureStone);
    MP_REGISTER_DRIVER(StructurePaper);
    MP_REGISTER_DRIVER(StructureMetal);
    MP_REGISTER_DRIVER(StructureWave);
    MP_REGISTER_DRIVER(StructurePuzzle);
    MP_REGISTER_DRIVER(StructureFilmframe);
    MP_REGISTER_DRIVER(StructureProjection);
    MP_REGISTER_DRIVER(StructureVignette);
    MP_REGISTER_DRIVER(StructureTone);
    MP_REGISTER_DRIVER(LightWindow);
    MP_REGISTER_DRIVER(StructureFirework);
    // The Add prefix belongs to the function name MP_calcPixelAddMicroStructure, although the
    // header is called micro_structure.h.
    MP_REGISTER_DRIVER(AddMicroStructure);
}
