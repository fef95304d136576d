/*
 * Bundles the long argument list of the enlargement into one struct with defaults, so a caller
 * builds it, changes the fields it cares about and hands it to the forwarding function with a
 * source image. The forwarding function returns nothing; callers look for the outcome in the
 * engine's own state.
 */
#pragma once

// The enlargement as the zoom panel starts it: quality level 5, advanced
// preset "scharfe Kanten", photo preset "Naturlich", cache off, no overlays.
// Tests and benchmarks change single fields.

#include "engine/superresolution/sr_entry.h"

#include <cstdint>

namespace srtest {

struct ZoomSettings {
    float zoom = 2.0f;
    float contrast = 0.0f, tone = 0.5f, saturation = 0.5f, artifacts = 0.0f, sharpen = 0.35f;
    int sharpenlocal = 0, sharpenodrv = 1;
    float grain = 0.0f;
    int grainspace = 0, mode = 0;
    // SRpclen at -1 keeps the patch cache off. SRpds at 0 takes the single best patch, while a
    // positive value averages several.
    int SRpclen = -1, SRpcbit = 6, SRpcmp = 100, SRpds = 0, patchtype = 21, SRpfcd = 512;
    float SRpfcf = 0.024f;
    int denoisealias = 0;
    float SRpdnv = 0.22f;
    int qualityalias = 0, gammaalias = 8, gammaadaptive = 256, gammaaliasps = 99, symalias = 0, multiexp = 0,
        subpixel = 0, SRmse = 17152, SReq = 1126, SRbc = 20, SRpr = 0xF800, SRpmthd = 0, SRpmal = 0, searchtype = 0,
        colornorm = 1, SRavg = 20, SRrefl = 0, SRrskp = 1, SRpapr = 0, SRpgpd = 0, SRpm = 1, metricType = 1;
    float SRpstp = 0.25f;
    int materialMask = 0, SRbps = 0, SRbpgs = 3, SRbpvh = 255, SRbpvlMode = 0, SRbppw = 1, SRbpbw = 1, SRbpbm = 5,
        SRbpty = 1;
    int sequenceMem = 0, recalcTable = 1, splitFlags = 0;

    // Every finishing stage at its neutral value.
    ZoomSettings& neutral()
    {
        // Only the sharpening fields differ from neutral by default, so only they are reset. A
        // contrast or grain changed earlier stays changed; call this on a fresh object.
        sharpen = 0.0f;
        sharpenodrv = 0;
        return *this;
    }
};

inline void enlarge(const ZoomSettings& s, const uint16_t* source, int width, int height)
{
    // Arguments are matched by position and numbers convert silently, so two swapped neighbours
    // would still compile. Keep this order in step with the engine's declaration. The 28 is fixed
    // here and cannot be varied through the struct.
    MP_SR_CalcSuperResolution(s.zoom, s.contrast, s.tone, s.saturation, s.artifacts, s.sharpen, s.sharpenlocal,
                              s.sharpenodrv, s.grain, s.grainspace, s.mode, s.SRpclen, s.SRpcbit, s.SRpcmp, s.SRpds,
                              s.patchtype, s.SRpfcd, s.SRpfcf, s.denoisealias, s.SRpdnv, s.qualityalias, s.gammaalias,
                              s.gammaadaptive, s.gammaaliasps, s.symalias, s.multiexp, s.subpixel, s.SRmse, s.SReq,
                              s.SRbc, s.SRpr, s.SRpmthd, s.SRpmal, s.searchtype, s.colornorm, s.SRavg, s.SRrefl,
                              s.SRrskp, s.SRpapr, s.SRpgpd, s.SRpm, s.metricType, s.SRpstp, s.materialMask, s.SRbps,
                              s.SRbpgs, s.SRbpvh, s.SRbpvlMode, s.SRbppw, s.SRbpbw, s.SRbpbm, s.SRbpty, source, width,
                              height, 28, s.sequenceMem, s.recalcTable, s.splitFlags);
}

}  // namespace srtest
