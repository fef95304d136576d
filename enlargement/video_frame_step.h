#pragma once

// The per-frame step of a video run, apart from any window: every decoded
// RGB24 frame becomes the document's master image, gets the still-image
// treatment (artefact reduction, flips, re-exposure, series, effect chain),
// is enlarged by super-resolution and lands, at the destination size, in the
// frame the encoder gets next. Its settings are taken once, when the run
// starts; no frame reads a control.

#include "enlargement/sr_values.h"

#include <cstdint>

class CExposureSeries;
class CPostProcessing;

struct SVideoFrameSettings {
    SSRValues sr;
    // 0: none; 1..4: the artefact reduction's strength.
    int iArtefactLevel = 0;
    bool bFlipX = false;
    bool bFlipY = false;
    // Which planes of the document the frames pass through.
    bool bPreviewMode = false;
    // The chain is recomputed on every frame and its result enlarged (while
    // the series view is not shown); in real-time mode only it is computed.
    bool bChain = false;
    bool bRealTime = true;
    // Source frame number of the run's first frame.
    int iFirstFrame = 0;
};

// What the window shows of a run while it goes on; called on the thread that
// runs the step, after the named work of a frame.
class IVideoFrameObserver
{
public:
    virtual ~IVideoFrameObserver() = default;
    virtual void SeriesRecalculated(int frameIndex) = 0;
    virtual void ChainProcessed(int frameIndex) = 0;
};

class CVideoFrameStep
{
public:
    // Nothing is owned; series and chain outlive the step (the chain may be null).
    CVideoFrameStep(CExposureSeries* series, CPostProcessing* chain, const SVideoFrameSettings& settings,
                    IVideoFrameObserver* observer = nullptr);

    // Frame `frameIndex` of the run (0 is the first). `source` may be null
    // (the frame is not taken over), `destination` may be null (nothing is
    // enlarged or written).
    void Process(int frameIndex, const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* destination,
                 int destinationWidth, int destinationHeight);

    const SVideoFrameSettings& Settings() const { return m_settings; }

private:
    CExposureSeries* m_pSeries;
    CPostProcessing* m_pChain;
    SVideoFrameSettings m_settings;
    IVideoFrameObserver* m_pObserver;
};

// Where the steps' time went, summed over the frames since the last reset
// (benchmarks read and reset it).
struct SVideoStepTimes {
    int frames = 0;
    double inputMs = 0.0;  // into the document: conversion, artefacts, exposure, series
    double chainMs = 0.0;
    double enlargementMs = 0.0;
    double outputMs = 0.0;  // resize and conversion into the encoder's frame
};
SVideoStepTimes& VideoStepTimes();

// Artefact reduction at level 1..4 (0: none) for an image whose document is
// fullWidth x fullHeight, then the flips, in place.
void ReduceVideoArtefacts(uint16_t* image, int width, int height, int fullWidth, int fullHeight, bool flipX,
                          bool flipY, int level);
// Re-exposes a 16-bit RGB image in place by an exposure value; values within
// 0.001 of the neutral 0.5 change nothing.
void ApplyExposureValue(uint16_t* image, int width, int height, float exposureValue);
