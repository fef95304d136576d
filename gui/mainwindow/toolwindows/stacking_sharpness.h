#pragma once

// The sharpness check of light frames before stacking: every frame's
// sharpness is normalised by its brightness and by the sequence's best
// frame; five limits are derived (two sigma below the average, and the
// values 90 %, 50 % and 10 % of the frames reach), reported on standard
// output and in "Stacking_log.txt" beside the first frame, and the frames
// below the chosen limit leave the list. The list never becomes empty.
// Frames are loaded in batches of the engine's thread count by load jobs
// and measured in the calling thread, one batch at a time.

#include <QString>
#include <QStringList>

#include <vector>

class HDRMainWindow;

struct SStackingSharpness {
    // Normalised sharpness per frame, the best frame 1.
    std::vector<float> normalised;
    float minimum = 0.0f;
    float average = 0.0f;
    float maximum = 0.0f;
    float sigma = 0.0f;
    // Sigma, 90 %, 50 % and 10 % limits, and how many frames reach each.
    float limits[4] = {};
    int counts[4] = {};
};

// From the measured sharpness and brightness (a frame that could not be
// measured has 0 for both, which makes it the first to go).
SStackingSharpness StackingSharpnessStatistics(const std::vector<float>& sharpness,
                                               const std::vector<float>& brightness);

// The limit of a stored or chosen value: 4 sigma, 1 the 90 %, 2 the 50 %,
// 3 the 10 % limit, any other the average.
float StackingSharpnessLimit(const SStackingSharpness& statistics, int value);

// The report's lines without line ends.
QStringList StackingSharpnessReport(const SStackingSharpness& statistics, const QStringList& frames);

// Removes the frames below the limit from the end of the list on, while at
// least two entries are left.
void StackingRemoveBelowLimit(QStringList& frames, const std::vector<float>& normalised, float limit);

// The whole step with its two questions; false when the user cancelled.
bool RunStackingSharpnessCheck(HDRMainWindow& window, QStringList& frames, bool useLast, int storedCheck,
                               int storedLimit, const QString& optionsPath);
