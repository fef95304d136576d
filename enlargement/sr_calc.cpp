/*
 * Turns the value record into calls of the super-resolution engine. The video, still and batch
 * runs differ only in four values, which each packs into SRunFixed; calcSuperResolution merges
 * these with the record and calls through the replaceable entry held by calcEntry.
 */
#include "enlargement/sr_calc.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_patch_cache.h"

#include <algorithm>

namespace {

constexpr int kProgressCategory = 28;

// Returns a reference, so SetSRCalcEntry replaces the pointer that later runs call.
SRCalcEntry& calcEntry()
{
    static SRCalcEntry entry = &MP_SR_CalcSuperResolution;
    return entry;
}

// What a path fixes itself; everything else comes from the record.
struct SRunFixed {
    float fZoom;
    int iSRpclen;
    int iSequenceMem;
    int iRecalcTable;
};

// The one place the argument list is written; arguments 11 (mode) and 44
// have no control and are 0 on every path.
void calcSuperResolution(const SSRValues& v, const SRunFixed& run, const SSRSource& source)
{
    // The arguments are positional and many share a type, so the compiler would accept two swapped
    // ints; keep the order in step with the engine's declaration.
    calcEntry()(run.fZoom, v.fContrast, v.fTone, v.fSaturation, v.fArtifacts, v.fSharpen, v.iSharpenLocal,
                v.iSharpenOdrv, v.fGrain, v.iGrainSpace, 0, run.iSRpclen, v.iSRpcbit, v.iSRpcmp, v.iSRpds,
                v.iPatchType, v.iSRpfcd, v.fSRpfcf, v.iDenoiseAlias, v.fSRpdnv, v.iQualityAlias, v.iGammaAlias,
                v.iGammaAdaptive, v.iGammaAliasPs, v.iSymAlias, v.iMultiExp, v.iSubPixel, v.iSRmse, v.iSReq, v.iSRbc,
                v.iSRpr, v.iSRpmthd, v.iSRpmal, v.iSearchType, v.iColorNorm, v.iSRavg, v.iSRrefl, v.iSRrskp,
                v.iSRpapr, v.iSRpgpd, v.iSRpm, v.iMetricType, v.fSRpstp, 0, v.iSRbps, v.iSRbpgs, v.iSRbpvh,
                v.iSRbpvlMode, v.iSRbppw, v.iSRbpbw, v.iSRbpbm, v.iSRbpty, source.pImage, source.iWidth,
                source.iHeight, kProgressCategory, run.iSequenceMem, run.iRecalcTable, v.iSplitFlags);
}

// The height plays no part: 3840 over a 1920 wide image gives zoom 2. The width must not be 0.
float zoomForWidth(int destWidth, int width) { return static_cast<float>(destWidth) / static_cast<float>(width); }

}  // namespace

void SRCalcVideoFrame(const SSRValues& values, const SSRSource& frame, int frameIndex)
{
    // A video keeps cache entries for a number of frames, not seconds.
    int frames = -1;
    // A negative length stays -1, which keeps the cache off. Otherwise seconds become frames: 3 s
    // at 29.97 fps is 89.91, plus 0.499 is 90.409, cut to 90.
    if (values.iSRpclen >= 0) {
        const float fps = std::clamp(MP_UI_GetVideoFPS(), 1.0f, 10000.0f);
        frames = static_cast<int>(fps * static_cast<float>(values.iSRpclen) + 0.499f);
    }
    calcSuperResolution(values, {zoomForWidth(values.iDestWidth, frame.iWidth), frames, 1, frameIndex == 0 ? 1 : 0},
                        frame);
}

void SRCalcStill(const SSRValues& values, const SSRSource& image)
{
    calcSuperResolution(values, {zoomForWidth(values.iDestWidth, image.iWidth), values.iSRpclen, 0, 1}, image);
}

void SRCalcBatch(const SSRValues& values, const SSRSource& image)
{
    calcSuperResolution(values, {values.fZoomSliderFactor, values.iSRpclen, 0, 1}, image);
}

SSRVideoJob StartSRVideoJob(const SSRValues& values, int workingWidth)
{
    SSRVideoJob job;
    job.values = values;
    job.fZoom = zoomForWidth(values.iDestWidth, workingWidth);
    // The flush happens once here; SRCalcVideoFrame doesn't look at the flag, so entries built up
    // during the run survive from frame to frame.
    if (values.bFlushPatchCache)
        MP_SR_freePatchCache();
    return job;
}

// Null restores the engine's own function, so the stored entry is never null.
void SetSRCalcEntry(SRCalcEntry entry) { calcEntry() = entry ? entry : &MP_SR_CalcSuperResolution; }
