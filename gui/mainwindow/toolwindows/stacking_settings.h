#pragma once

// What the image stacking keeps and derives outside the run itself: the
// options file "laststackingoptions.ini" (twelve keys known, three used),
// the clean-up of the chosen files, the master frame's default name, the
// save format remembered by the name's ending, and the mean of the sums.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The most files a run cleans, measures and stacks.
inline constexpr int kStackingMaxFrames = 30000;

struct SStackingStoredOptions {
    // How many of the twelve known keys the file holds.
    int keysPresent = 0;
    // `darkflatlightmode`, `sharpnesscheckMode`, `percentilsharpenMode`; -1 when absent.
    int mode = -1;
    int sharpnessCheck = -1;
    int sharpnessLimit = -1;
};

SStackingStoredOptions ReadStackingOptions(const QString& path);
void ClearStackingOptions(const QString& path);
void WriteStackingOption(const QString& path, const char* key, int value);

// Every "\" made "/"; a ".txt", ".log" or ".dat" entry (case counts) is
// removed while at least two entries are left, so the list never empties.
void CleanStackingFileList(QStringList& files);

// The first frame's file name without its extension, "_plus_" and the count
// of the other frames, then the mode's suffix ("_Masterlight").
QString StackingDefaultName(const QString& firstPath, int count, const QString& suffix);

// The save-format value the name's ending stands for (".tif32" gives 5);
// -1 when no ending matches. The filter text a value preselects; empty
// outside 0..9.
int StackFormatOfName(const QString& name);
QString StackFormatFilterText(int value);

// The mean of `count` frames from their sums: truncated 16-bit and float in
// 0..1. False when count is below 1.
bool StackingMean(const int32_t* sum, size_t elements, int count, uint16_t* mean16, float* meanFloat);
