#include "gui/mainwindow/export/sr_compare_title.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

QString BuildSRCompareTitle(const QString& qualityText, double seconds, float zoom, int width, int height)
{
    const float megabytes = static_cast<float>(width) * 3.0f / 1024.0f * static_cast<float>(height) / 1024.0f;
    const double megapixels = static_cast<double>(width) * height / 1000000.0;
    return tr("SR Vergleichsansicht") + " --- " + tr("SR Qualität") + ":" + qualityText + " --- " + tr("SR Zeit") +
           QString::asprintf(": %.3f", seconds) + tr("SR Sekunden Abkürzung") + " --- " + tr("SR Zoom") +
           QString::asprintf(": %d%%", static_cast<int>(zoom * 100.0f + 0.5f)) + " --- " + tr("SR Bildgröße") +
           QString::asprintf(": %d x %d (%.1f MB - %.2f ", width, height, static_cast<double>(megabytes), megapixels) +
           tr("SR Megapixel") + ")";
}
