#pragma once

// The rules of the exposure dock's series analysis and significance test,
// apart from the window: classes of too dark, too bright and unsharp
// images, the report that lists them, which images a deactivation switches
// off, and the threshold under which an image counts as unused.

#include <QString>

#include <cstdint>
#include <vector>

class CExposure;

struct SExposureAnalysis {
    int iIndex = 0;           // position in the series
    double dSharpness = 0.0;
    double dLuminance = 0.0;  // average, 0..1
    int iLuminanceClass = 0;  // -2 very dark, -1 dark, 0 normal, 1 bright, 2 very bright
    int iSharpnessClass = 0;  // 0 sharp, 1 slightly unsharp, 2 unsharp
    bool bActive = true;
    QString strFileName;
};

struct SAnalysisThresholds {
    float fSharpness = 0.25f;
    float fShadow = 0.02f;
    float fLight = 0.9f;
};

// Classifies the active records (the others keep class 0 and count for
// nothing); neighbours are the neighbouring records, active or not. Counts
// the findings and appends each record's log text ("%03d: %s" and its
// classes) to `log` when given.
void ClassifyExposureRecords(std::vector<SExposureAnalysis>& records, const SAnalysisThresholds& thresholds,
                             int* luminanceCount, int* sharpnessCount, QString* log = nullptr);

// The report's HTML (translated in the context "HDRMainWindow"): one active
// image, the flagged ones (the first and last five), or nothing found.
QString BuildExposureAnalysisReport(const std::vector<SExposureAnalysis>& records, int luminanceCount,
                                    int sharpnessCount);

// Deactivates the active records whose class matches the mode (1 luminance,
// 2 sharpness, 3 either) in `exposures` (indexed by record index); when no
// analysed exposure stays active, the deactivated one nearest to the
// reference index is switched on again. Returns how many were deactivated.
int DeactivateFlaggedExposures(const std::vector<SExposureAnalysis>& records, const std::vector<CExposure*>& exposures,
                               int mode, int referenceIndex);

// Below this mean weight an image adds nothing to the merge.
float SignificanceThreshold(int activeCount);

// CToolWindowManager::CalcSharpness and CToolWindowManager::AverageOfPlane (static)
// are defined beside these rules.
