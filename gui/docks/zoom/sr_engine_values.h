#pragma once

// The zoom panel's values for one super-resolution run, and the one call
// that hands them to the engine. The panel fills a record on the GUI thread
// (HDRPostProcessingDockWidget::GetSRValues); the video step, the still save
// and the batch save pass it on with what each fixes itself: the zoom, the
// patch-cache length, the source image and the sequence and table flags.
// Fields carry the engine's argument labels.

#include "engine/superresolution/sr_entry.h"

#include <cstdint>
#include <functional>

class HDRPostProcessingDockWidget;
class QWidget;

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

    bool operator==(const SSRValues&) const = default;
};

// The image a run enlarges.
struct SSRSource {
    const uint16_t* pImage = nullptr;
    int iWidth = 0;
    int iHeight = 0;
};

// The video step for frame `frameIndex` of a job (0 is the first): zoom from
// the destination width and the frame's width, the cache length in frames
// at the engine's video frame rate, the patch memory kept across frames and
// the tables built on the first frame only.
void SRCalcVideoFrame(const SSRValues& values, const SSRSource& frame, int frameIndex);
// The still save: zoom from the destination width, cache length in seconds,
// fresh tables.
void SRCalcStill(const SSRValues& values, const SSRSource& image);
// The batch save: zoom from the zoom slider, otherwise as the still save.
void SRCalcBatch(const SSRValues& values, const SSRSource& image);

// What a video job reads of the panel once, at its start.
struct SSRVideoJob {
    float fZoom = 1.0f;
    int iSplitFrameCount = 1;
};
// Reads the zoom for the working width and the split frame count, and frees
// the engine's patch cache when the panel's Flush toggle is on.
SSRVideoJob StartSRVideoJob(const HDRPostProcessingDockWidget& dock, int workingWidth);

// The still save's memory question: true when the estimate does not exceed
// the available memory, else the user's answer to "Speicher Warnung" ("Ja"
// is the default); anything but "Ja" is false.
bool ConfirmSRMemory(QWidget* parent, double estimateMB);
// The still save's run: the memory question, then one run on the image.
// False, with nothing computed, when the user did not answer "Ja".
bool SRCalcStillConfirmed(const HDRPostProcessingDockWidget& dock, QWidget* parent, const SSRSource& image);

// Test seams: the engine entry the runs call (null: the engine's own) and
// the available memory in MB (empty: the engine's memory status).
using SRCalcEntry = decltype(&MP_SR_CalcSuperResolution);
void SetSRCalcEntry(SRCalcEntry entry);
void SetSRAvailableMemoryProbe(std::function<float()> probe);
