#pragma once

// The three runs of the super-resolution engine with the panel's values, and
// the start of a video run, which takes those values once for all frames.

#include "enlargement/sr_values.h"
#include "engine/superresolution/sr_entry.h"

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

// What a video run keeps of the panel from its start to its end.
struct SSRVideoJob {
    SSRValues values;
    float fZoom = 1.0f;  // destination width / working width
};
// Takes the values for a run on a working image of this width, and frees the
// engine's patch cache when the values ask for it.
SSRVideoJob StartSRVideoJob(const SSRValues& values, int workingWidth);

// Test seam: the engine entry the runs call (null: the engine's own).
using SRCalcEntry = decltype(&MP_SR_CalcSuperResolution);
void SetSRCalcEntry(SRCalcEntry entry);
