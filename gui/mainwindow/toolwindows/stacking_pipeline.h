#pragma once

// The frame pipeline of the image stacking: the cleaned and sorted frame list
// becomes a sum buffer. Frames are loaded batch by batch by worker threads,
// turned by their EXIF orientation and converted to 16-bit RGB; light frames
// get the camera display adjustment (a RAW frame is pulled towards its
// embedded preview's luminance), are matched in brightness to the first
// light frame (the reference), turned by 180 degrees when that fits the
// reference better and aligned to the reference by worker threads. Every
// frame of the first frame's size is added.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class HDRMainWindow;

struct SStackingPipelineInput {
    QStringList frames;
    // 1 bias, 2 dark, 3 flat, 4 and 5 light frames.
    int mode = 4;
    // Alignment of light frames: search radius and precision (relative,
    // already mapped) and the interpolation index 0..6.
    float searchRadius = 0.5f;
    float precision = 0.5f;
    int interpolation = 1;
    QString workFolder;
    // -1: the engine's ideal thread count; the memory report may lower it.
    int threads = -1;
    // Negative: asked of the system. Tests give their own.
    float availableMB = -1.0f;
};

struct SStackingPipelineResult {
    std::unique_ptr<int32_t[]> sum;
    int width = 0;
    int height = 0;
    int count = 0;
    QString firstPath;
    // The worker count after the memory report, and the batches as first
    // and last index, for the log and the tests.
    int threads = 0;
    QList<QPair<int, int>> batches;
};

// The memory report's lines (each ending "\r\n") for frames of the given size;
// *threads is lowered to the number of frames that fit in available memory
// at two 6-byte copies a pixel.
QStringList StackingMemoryReport(int width, int height, int frameCount, float totalMB, float availableMB,
                                 double diskTotalGB, double diskFreeGB, int* threads);

SStackingPipelineResult RunStackingPipeline(HDRMainWindow& window, const SStackingPipelineInput& input);
