#pragma once

// The selective painter's engine record: the painter fills it and hands it to
// MP_UI_CalcSPEffects. Pictures are interleaved 16-bit RGB of uiWidth x
// uiHeight; masks and composite pictures are iMaskWidth x iMaskHeight.

#include <cstdint>

#define MP_SP_EFFECTS 15
#define MP_SP_COMPOSITES 8
#define MP_SP_TEXTURES 16

struct MP_SPParams {
    // Centre of the brush square in mask pixels; negative = the whole picture.
    int iBrushPosX;
    int iBrushPosY;
    // Half-side of the brush square is trunc(fBrushSizeRel x 707) mask pixels.
    float fBrushSizeRel;
    unsigned int uiWidth;
    unsigned int uiHeight;
    uint16_t* pBaseImage;  // before post-processing
    uint16_t* pSource;     // the post-processed picture painted on
    uint16_t* pResult;     // may be pSource
    int iMaskWidth;
    int iMaskHeight;

    uint16_t* pEffectMask[MP_SP_EFFECTS];
    int iEffectActive[MP_SP_EFFECTS];
    float fEffectStrength[MP_SP_EFFECTS];

    uint16_t* pCompositeMask[MP_SP_COMPOSITES];
    uint16_t* pCompositeImage[MP_SP_COMPOSITES];
    int iCompositeActive[MP_SP_COMPOSITES];
    float fCompositeOpacity[MP_SP_COMPOSITES];
    float fCompositeScale[MP_SP_COMPOSITES];
    float fCompositeScrollH[MP_SP_COMPOSITES];
    float fCompositeScrollV[MP_SP_COMPOSITES];
    int iCompositeTiling[MP_SP_COMPOSITES];
    float fCompositeLuminance[MP_SP_COMPOSITES];
    float fCompositeContrast[MP_SP_COMPOSITES];
    float fCompositeSaturation[MP_SP_COMPOSITES];
    int iCompositeAutoAspect[MP_SP_COMPOSITES];
    float fCompositeAspect[MP_SP_COMPOSITES];
    int iCompositeImageWidth[MP_SP_COMPOSITES];
    int iCompositeImageHeight[MP_SP_COMPOSITES];

    uint16_t* pTextureMask[MP_SP_TEXTURES];
    int iTextureActive[MP_SP_TEXTURES];
    float fTextureOpacity[MP_SP_TEXTURES];
    int iTextureIndex[MP_SP_TEXTURES];
    int iTextureSampling[MP_SP_TEXTURES];
    float fTextureScale[MP_SP_TEXTURES];
    float fTextureScaleH[MP_SP_TEXTURES];
    float fTextureScaleV[MP_SP_TEXTURES];
    float fTextureOffsetH[MP_SP_TEXTURES];
    float fTextureOffsetV[MP_SP_TEXTURES];
    float fTextureLuminance[MP_SP_TEXTURES];
    float fTextureContrast[MP_SP_TEXTURES];
    float fTextureGammaR[MP_SP_TEXTURES];
    float fTextureGammaG[MP_SP_TEXTURES];
    float fTextureGammaB[MP_SP_TEXTURES];
    float fTextureColorSource[MP_SP_TEXTURES];
    float fTextureSpecularity[MP_SP_TEXTURES];
    float fTextureImageStructure[MP_SP_TEXTURES];
    float fTextureDistortH[MP_SP_TEXTURES];
    float fTextureDistortV[MP_SP_TEXTURES];
};

// Flags of MP_UI_CalcSPEffects.
enum : unsigned int {
    MP_SP_CALC_EFFECTS = 1,
    MP_SP_CALC_COMPOSITES = 4,
    MP_SP_CALC_TEXTURES = 8,
};
