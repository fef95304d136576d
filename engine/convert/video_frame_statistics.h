#pragma once

// Whole-frame operations of the per-frame video step: a per-pixel statistic
// over the frames of the history, and the split view of the unprocessed frame
// beside the processed one. Engine images: 16-bit R, G, B a pixel, top row
// first. Rows in bands over the task runner.

#include <cstdint>

// Statistic modes.
enum : int {
    MP_TEMPORAL_MEAN = 1,
    MP_TEMPORAL_MINIMUM = 2,
    MP_TEMPORAL_MAXIMUM = 3,
    MP_TEMPORAL_DEVIATION_WEIGHTED = 4,
    MP_TEMPORAL_SIMILARITY_WEIGHTED = 5,
    MP_TEMPORAL_DEVIATION = 6,
    MP_TEMPORAL_HEATMAP = 7,
    MP_TEMPORAL_MEDIAN = 8,
    MP_TEMPORAL_MIDRANGE = 9,
    MP_TEMPORAL_RECENCY_WEIGHTED = 10,
    MP_TEMPORAL_KURTOSIS = 11,
};

// Writes the statistic of the filled slots of `history` (length slots, the
// newest at `current`, walked back from there) into `dst`. Null slots are
// skipped. With no filled slot only the mean (0), minimum (65,535), maximum
// (0) and recency-weighted mean (0) are defined; the other modes write nothing.
// Unknown modes, a null destination or history, sizes below 1, or a current
// index outside the ring write nothing. At most 1,000 slots are read.
void MP_MT_CalcTemporalStatistic(uint16_t* const* history, uint16_t* dst, int width, int height, int current,
                                 int length, int mode);

// Split modes.
enum : int {
    MP_SPLITVIEW_SPLIT = 1,         // left half unprocessed, a light divider two pixels wide
    MP_SPLITVIEW_SIDE_BY_SIDE = 2,  // the centre of each frame side by side
};

// Overwrites part of `processed` with `unprocessed`; other modes change nothing.
void MP_MT_VideoSplitView(const uint16_t* unprocessed, uint16_t* processed, int width, int height, int mode);
