#pragma once

// The zoom panel's values for one super-resolution run, as a plain record.
// The panel fills it on the GUI thread; the video step, the still save and
// the batch save pass it on with what each fixes itself: the zoom, the
// patch-cache length, the source image and the sequence and table flags.
// Fields carry the engine's argument labels.

#include <cstdint>

struct SSRValues {
    int iDestWidth = 0;              // video step and still save: zoom = this / source width
    float fZoomSliderFactor = 1.0f;  // batch save: the zoom itself
    float fContrast = 0.0f;
    float fTone = 0.0f;
    float fSaturation = 0.0f;
    float fArtifacts = 0.0f;
    float fSharpen = 0.0f;
    int iSharpenLocal = 0;
    int iSharpenOdrv = 0;
    float fGrain = 0.0f;
    int iGrainSpace = 0;
    int iSRpclen = -1;  // seconds; -1 switches the cache off
    int iSRpcbit = 6;
    int iSRpcmp = 0;
    int iSRpds = 0;
    int iPatchType = 0;
    int iSRpfcd = 0;
    float fSRpfcf = 0.0f;
    int iDenoiseAlias = 0;
    float fSRpdnv = 0.0f;
    int iQualityAlias = 0;
    int iGammaAlias = 1;
    int iGammaAdaptive = 0;
    int iGammaAliasPs = 1;
    int iSymAlias = 0;
    int iMultiExp = 0;
    int iSubPixel = 0;
    int iSRmse = 0;
    int iSReq = 0;
    int iSRbc = 0;
    int iSRpr = 0;
    int iSRpmthd = 0;
    int iSRpmal = 0;
    int iSearchType = 0;
    int iColorNorm = 0;
    int iSRavg = 0;
    int iSRrefl = 0;
    int iSRrskp = 0;
    int iSRpapr = 0;
    int iSRpgpd = 0;
    int iSRpm = 0;
    int iMetricType = 0;
    float fSRpstp = 1.0f;
    int iSRbps = 0;
    int iSRbpgs = 0;
    int iSRbpvh = 0;
    int iSRbpvlMode = 0;
    int iSRbppw = 0;
    int iSRbpbw = 0;
    int iSRbpbm = 0;
    int iSRbpty = 0;
    int iSplitFlags = 0;
    // A video run frees the engine's patch cache at its start.
    bool bFlushPatchCache = false;

    bool operator==(const SSRValues&) const = default;
};

// The image a run enlarges.
struct SSRSource {
    const uint16_t* pImage = nullptr;
    int iWidth = 0;
    int iHeight = 0;
};
