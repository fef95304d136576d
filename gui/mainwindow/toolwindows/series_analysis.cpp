/*
 * Turns measurements of an exposure series into verdicts, then into log text, an HTML report and
 * changed activation flags. The record vector carries the data: ClassifyExposureRecords writes the
 * two classes into it, while BuildExposureAnalysisReport and DeactivateFlaggedExposures only read
 * them, so classification has to run first. No state is kept between calls; the caller passes the
 * records and the two counts along. CalcSharpness supplies the sharpness values that the records
 * hold, whereas AverageOfPlane and SignificanceThreshold serve the separate test for unused
 * images.
 */
#include "gui/mainwindow/toolwindows/series_analysis.h"

#include "engine/scratch_buffer.h"
#include "gui/mainwindow/toolwindows/tool_window_manager.h"
#include "model/exposure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below. On a mismatch the lookup
// returns the key itself, and a key such as "Belichtungsreihenanalyse: Lum -2" would appear in the
// report.
QString seriesAnalysisText(const char* key) { return QCoreApplication::translate("HDRMainWindow", key); }

}  // namespace

// Classes are only set here, never reset to 0, so the records must arrive with both classes at 0;
// a second run over the same vector would keep and count the old findings.
void ClassifyExposureRecords(std::vector<SExposureAnalysis>& records, const SAnalysisThresholds& thresholds,
                             int* luminanceCount, int* sharpnessCount, QString* log)
{
    int luminance = 0, sharpness = 0;
    const double shadow = thresholds.fShadow, light = thresholds.fLight, margin = thresholds.fSharpness;
    for (size_t k = 0; k < records.size(); ++k) {
        SExposureAnalysis& r = records[k];
        if (!r.bActive)
            continue;
        // The file name is appended after formatting, so a percent sign in it is not read as a
        // format specifier.
        if (log)
            *log += QString::asprintf("%03d: ", r.iIndex + 1) + r.strFileName;
        // With the default shadow of 0.02, a luminance below 0.01 is very dark and one from 0.01
        // up to just under 0.02 is dark.
        if (r.dLuminance < shadow * 0.5) {
            r.iLuminanceClass = -2;
        } else if (r.dLuminance < shadow) {
            r.iLuminanceClass = -1;
        }
        // The upper limit lies halfway between the light threshold and full white: for 0.9 that is
        // 0.95, so 0.93 is bright and 0.97 very bright.
        if (r.dLuminance > (light + 1.0) * 0.5)
            r.iLuminanceClass = 2;
        else if (r.dLuminance > light)
            r.iLuminanceClass = 1;
        if (r.iLuminanceClass != 0) {
            ++luminance;
            if (log)
                *log += r.iLuminanceClass == -2   ? " - sehr dunkel"
                        : r.iLuminanceClass == -1 ? " - dunkel"
                        : r.iLuminanceClass == 2  ? " - sehr hell"
                                                  : " - hell";
        }

        const double S = r.dSharpness;
        // A neighbour with a sharpness of 0.001 or less counts as missing, just like the one
        // before the first or after the last record. Without at least one usable neighbour there
        // is nothing to compare with, and the class stays 0.
        const bool previousCounts = k >= 1 && records[k - 1].dSharpness > 0.001;
        const bool nextCounts = k + 1 < records.size() && records[k + 1].dSharpness > 0.001;
        if (S > 0.001 && (previousCounts || nextCounts)) {
            const double previous = previousCounts ? records[k - 1].dSharpness : 0.0;
            const double next = nextCounts ? records[k + 1].dSharpness : 0.0;
            // Each neighbour that counts must be sharper than this image by its factor; a missing
            // one is passed over. An image is therefore unsharp only relative to its surroundings,
            // and a series that is evenly soft yields no finding.
            const auto above = [&](double prevFactor, double nextFactor) {
                return (!previousCounts || previous > prevFactor * S) && (!nextCounts || next > nextFactor * S);
            };
            // The stricter test comes first, since whatever passes it would also pass the milder
            // one. With a margin of 0.25 and S = 0.40, class 2 needs a previous value above 0.50
            // and a next one above 0.475; class 1 needs 0.45 and 0.425.
            if (above(margin + 1.0, margin * 0.75 + 1.0))
                r.iSharpnessClass = 2;
            else if (above(margin * 0.5 + 1.0, margin * 0.25 + 1.0))
                r.iSharpnessClass = 1;
            if (r.iSharpnessClass != 0) {
                ++sharpness;
                if (log)
                    *log += r.iSharpnessClass == 2 ? " - unscharf" : " - leicht unscharf";
            }
        }
        if (log)
            *log += " \r\n";
    }
    if (luminanceCount)
        *luminanceCount = luminance;
    if (sharpnessCount)
        *sharpnessCount = sharpness;
}

QString BuildExposureAnalysisReport(const std::vector<SExposureAnalysis>& records, int luminanceCount,
                                    int sharpnessCount)
{
    // The flagged total is needed before the listing starts, because it decides where the last
    // five entries begin.
    int active = 0, flagged = 0;
    for (const SExposureAnalysis& r : records) {
        active += r.bActive ? 1 : 0;
        flagged += r.iLuminanceClass != 0 || r.iSharpnessClass != 0 ? 1 : 0;
    }
    QString report = seriesAnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Einleitung")) +
                     "<br/>" + "<hr>";
    // A single active image takes precedence over any findings, so its classes are not listed.
    if (active == 1) {
        report += "<br/>" +
                  seriesAnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Nur 1 Bild aktiv")) +
                  "<br/>" + "<hr>";
    } else if (luminanceCount != 0 || sharpnessCount != 0) {
        // Indexed by class + 2, so class -2 is entry 0. The null in the middle belongs to class 0
        // and is not looked up, as the loop tests for class 0 first.
        static const char* const luminanceKeys[5] = {
            QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -2"),
            QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -1"), nullptr,
            QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 1"),
            QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 2")};
        static const char* const sharpnessKeys[3] = {
            nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 1"),
            QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 2")};
        int l = 0;
        bool elided = false;
        for (const SExposureAnalysis& r : records) {
            if (r.iLuminanceClass == 0 && r.iSharpnessClass == 0)
                continue;
            const int position = l++;
            // With 13 flagged images, positions 0 to 4 and 8 to 12 are listed and 5 to 7 collapse
            // into one run of dots. Up to 10 flagged images are listed in full.
            if (position >= 5 && position < flagged - 5) {
                if (!elided)
                    report += "<br/>.<br/>.<br/>";
                elided = true;
                continue;
            }
            report += "<br/><b>" +
                      seriesAnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: BildNr")) +
                      QString::asprintf(": %d - ", r.iIndex + 1) + r.strFileName + "</b><br/>-> ";
            if (r.iLuminanceClass != 0)
                report += seriesAnalysisText(luminanceKeys[r.iLuminanceClass + 2]);
            if (r.iLuminanceClass != 0 && r.iSharpnessClass != 0)
                report += ", ";
            if (r.iSharpnessClass != 0)
                report += seriesAnalysisText(sharpnessKeys[r.iSharpnessClass]);
            report += "<br/>";
        }
        report += "<hr><br/>" +
                  seriesAnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: mind. 1 Bild aktiv")) +
                  "<br/>";
    } else {
        report += "<br/>" +
                  seriesAnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow",
                                                 "Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den "
                                                 "aktiven Bildern der Belichtungsreihe gefunden.")) +
                  "<br/>" + "<hr>";
    }
    return report;
}

int DeactivateFlaggedExposures(const std::vector<SExposureAnalysis>& records, const std::vector<CExposure*>& exposures,
                               int mode, int referenceIndex)
{
    int deactivated = 0;
    CExposure* nearest = nullptr;
    int nearestDistance = 0;
    for (const SExposureAnalysis& r : records) {
        // Records refer to exposures by series index, not by their own place in the vector; an
        // index outside the list is skipped.
        if (r.iIndex < 0 || size_t(r.iIndex) >= exposures.size())
            continue;
        CExposure* exposure = exposures[size_t(r.iIndex)];
        const bool luminance = r.iLuminanceClass != 0, sharpness = r.iSharpnessClass != 0;
        const bool matches = (mode == 1 && luminance) || (mode == 2 && sharpness) || (mode == 3 && (luminance || sharpness));
        // Exposures that are already off are neither counted nor considered for switching on
        // again.
        if (!matches || !exposure->m_bActive)
            continue;
        exposure->m_bActive = false;
        ++deactivated;
        const int distance = std::abs(r.iIndex - referenceIndex);
        // The strict comparison lets the earlier record win a tie: with reference 3 and exposures
        // 1 and 5 deactivated, exposure 1 is kept as nearest.
        if (!nearest || distance < nearestDistance) {
            nearest = exposure;
            nearestDistance = distance;
        }
    }
    // Only exposures that have a record are checked, so another active one in the series does not
    // prevent the reactivation. The returned count still includes the exposure that is switched on
    // again.
    bool anyActive = false;
    for (const SExposureAnalysis& r : records) {
        if (r.iIndex >= 0 && size_t(r.iIndex) < exposures.size() && exposures[size_t(r.iIndex)]->m_bActive)
            anyActive = true;
    }
    if (!anyActive && nearest)
        nearest->m_bActive = true;
    return deactivated;
}

// 655.35 is one percent of the 16-bit maximum, divided by the root of the count: 655.35 for one
// image, 327.675 for four, 218.45 for nine. The lower bound of 1 keeps a count of 0 from dividing
// by zero.
float SignificanceThreshold(int activeCount) { return 655.35f / std::max(1.0f, std::sqrt(float(activeCount))); }

// Averages the local contrast of a rectangle, weighted by the detail plane. The rectangle has to
// lie within the image, because only the neighbour coordinates are clamped, not x and y
// themselves.
double CToolWindowManager::CalcSharpness(const uint16_t* image, const uint16_t* detail, int width, int height,
                                         int x0, int x1, int y0, int y1)
{
    if (!image || !detail || width <= 0 || height <= 0)
        return 0.0;
    // The measure holds its place in the engine's scratch buffer.
    if (!MP_GetBuffer(uint64_t(width) * uint64_t(height) * 4))
        return 0.0;
    const double pixels = double(width) * double(height);
    // The step follows the size of the whole image, not of the rectangle. At 24 million pixels
    // every fifth column and row is sampled, about one pixel in 25.
    const int step = pixels < 1000000.0 ? 1 : pixels < 5000000.0 ? 2 : pixels < 10000000.0 ? 3 : pixels < 20000000.0 ? 4 : 5;
    double weighted = 0.0;
    float weights = 0.0f;
    const auto sumAt = [&](int x, int y) {
        const uint16_t* p = image + (int64_t(y) * width + x) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    for (int y = y0; y < y1; y += step) {
        for (int x = x0; x < x1; x += step) {
            const int A = sumAt(x, y);
            int contrastSum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    // At the border the clamp repeats edge pixels; a neighbour that falls back
                    // onto the centre adds no contrast.
                    const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                    contrastSum += std::abs(sumAt(nx, ny) - A);
                }
            }
            // Scales the sum to 0..1: by the 16-bit range, the three channels and the eight
            // neighbours.
            const float contrast = float(contrastSum) / 65535.0f * 0.33333f * 0.125f;
            const float X = std::max(0.00001f, float(A) / 65535.0f);
            if (X > 0.05f && X < 0.95f) {
                const float d = float(detail[int64_t(y) * width + x]) / 65535.0f;
                // Dividing by the brightness makes the contrast relative, so that differently
                // exposed images can be compared. The detail value serves as weight, which lets
                // flat areas contribute little.
                weighted += double(contrast / X * d);
                weights += d;
            }
        }
    }
    // The divisor is at least 1, so a rectangle with next to no detail gives a small value instead
    // of a division by zero.
    return weighted / std::max(1.0, double(weights));
}

double CToolWindowManager::AverageOfPlane(const uint16_t* plane, int width, int height)
{
    if (!plane || width <= 0 || height <= 0)
        return 0.0;
    double sum = 0.0;
    // The count is formed in 64 bits, as the product of two int sizes could overflow.
    const int64_t count = int64_t(width) * height;
    for (int64_t i = 0; i < count; ++i)
        sum += plane[i];
    return sum / double(count);
}
