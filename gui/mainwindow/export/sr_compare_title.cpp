/*
 * Works out two sizes from width and height, then strings translated labels and formatted numbers
 * into one title, keeping no state between calls.
 */
#include "gui/mainwindow/export/sr_compare_title.h"

#include <QCoreApplication>

namespace {

// Gives the free functions below the HDRMainWindow translation context.
class CompareTitleText
{
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
};

}  // namespace

QString BuildSRCompareTitle(const QString& qualityText, double seconds, float zoom, int width, int height)
{
    // Three bytes per pixel, in units of 1024 * 1024: 4000 x 3000 gives 34.3 MB and, below, 12.00
    // megapixels. Floating point from the first factor avoids integer overflow.
    const float megabytes = static_cast<float>(width) * 3.0f / 1024.0f * static_cast<float>(height) / 1024.0f;
    const double megapixels = static_cast<double>(width) * height / 1000000.0;
    return CompareTitleText::tr("SR Vergleichsansicht") + " --- " + CompareTitleText::tr("SR Qualität") + ":" + qualityText + " --- " + CompareTitleText::tr("SR Zeit") +
           QString::asprintf(": %.3f", seconds) + CompareTitleText::tr("SR Sekunden Abkürzung") + " --- " + CompareTitleText::tr("SR Zoom") +
           QString::asprintf(": %d%%", static_cast<int>(zoom * 100.0f + 0.5f)) + " --- " + CompareTitleText::tr("SR Bildgröße") +
           QString::asprintf(": %d x %d (%.1f MB - %.2f ", width, height, static_cast<double>(megabytes), megapixels) +
           CompareTitleText::tr("SR Megapixel") + ")";
}
