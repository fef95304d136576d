#pragma once

// The record an HDR computation collects for its merge, and its three row
// jobs. Each job covers the rows [begin, end), so one merge can be cut into
// bands over many threads; a job writes only its own rows and reads the rest.

#include <cstdint>

// Zero-filled by its builder before use. One exposure slot: an exposure
// counts for the merge when its image, weight map and ghost map are all set,
// for the luminance map when its image is set.
struct SHDRMergeData {
    int iWidth;
    int iHeight;
    uint16_t* pExposureImage;      // interleaved 16-bit RGB
    uint16_t* pExposureWeightMap;  // one merge weight a pixel
    int16_t* pExposureGhostMap;    // one signed value a pixel
    int iExposureSynthetic;
    float fExposureGlobalWeight;
    float fExposureAverageLuminance;
    uint16_t* pReferenceImage;
    uint16_t* pResultImage;  // RGB, same size
    int16_t* pSignedPlane;   // written by FillSignedPlaneRows
    float fParams[11][256];
    float fScale;
    float fSliderValue;

    // Weighted average of the present exposures into the result image, each
    // weight raised or lowered by the ghost map through the signed contrast
    // table (built by the caller). Nothing happens without a result image or
    // without a present exposure.
    void MergeRows(int begin, int end);
    void MergeRowsIfResult(int begin, int end);
    // False colours of the exposures' mean channel value, magenta (dark)
    // through blue, cyan, green and yellow to red (bright).
    void WriteLuminanceMap(int begin, int end);
    // Every value of the rows becomes -1 when flag is set, else 0.
    void FillSignedPlaneRows(int begin, int end, int flag);
};
