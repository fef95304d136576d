// The series' load operation: files in, one exposure and its working image
// out; and the rescale that every loaded bitmap passes.
#include "model/exposure_series.h"

#include "app/statistic.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "model/image_loader.h"
#include "model/raw_import_settings.h"
#include "model/series_host.h"
#include "model/series_text.h"
#include "model/user_messages.h"

#include <FreeImage.h>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kSmallestSide = 32.25f;
constexpr float kLargestMegapixels = 715.827881f;

FREE_IMAGE_FILTER filterOfMethod(int method)
{
    switch (method) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}

bool isFilterPluginMode()
{
    const ISeriesHost* host = GetSeriesHost();
    return host && host->IsFilterPluginMode();
}

}  // namespace

double CExposureSeries::PixelsAfterSmallestSide(unsigned width, unsigned height)
{
    const double smaller = std::max(1u, std::min(width, height));
    const double factor = std::max(1.0, double(kSmallestSide) / smaller);
    return double(width) * factor * double(height) * factor;
}

bool CExposureSeries::ExceedsMaxPictureSize(unsigned width, unsigned height)
{
    const double maxMegapixels = MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU);
    return maxMegapixels > 0.0 && PixelsAfterSmallestSide(width, height) / 1e6 > maxMegapixels;
}

FIBITMAP* CExposureSeries::RescaleBitmap(FIBITMAP* bitmap, float scale, int width, int height)
{
    const SRawImportSettings settings = GetRawImportSettings();
    const double percent = isFilterPluginMode() ? 100.0 : settings.dScalePercent;
    // The percentage is of the pixel count, not of a side.
    float factor = float(std::sqrt(percent * 0.01));
    if (scale > 0.0f)
        factor *= scale;
    const unsigned int percentInt = unsigned(int(factor * 100.0f));
    if (!bitmap)
        return nullptr;

    const unsigned int w = FreeImage_GetWidth(bitmap);
    const unsigned int h = FreeImage_GetHeight(bitmap);
    float targetWidth = std::max(1.0f, float(w * percentInt / 100));
    float targetHeight = std::max(1.0f, float(h * percentInt / 100));
    if (targetWidth < kSmallestSide || targetHeight < kSmallestSide) {
        const float divisor = std::min(targetWidth / kSmallestSide, targetHeight / kSmallestSide);
        targetWidth /= divisor;
        targetHeight /= divisor;
    }
    while (targetWidth * targetHeight / 1000000.0f > kLargestMegapixels) {
        targetWidth *= 0.995f;
        targetHeight *= 0.995f;
    }
    if (width > 0 && height > 0) {
        targetWidth = float(width);
        targetHeight = float(height);
    }
    if (std::fabs(float(w) - targetWidth) < 1.0f && std::fabs(float(h) - targetHeight) < 1.0f)
        return bitmap;

    const double start = MP_GetTimeStamp();
    printf("ReScaling Image: %u,%u -> %g,%g\n", w, h, targetWidth, targetHeight);
    FIBITMAP* rescaled =
        FreeImage_Rescale(bitmap, int(targetWidth), int(targetHeight), filterOfMethod(settings.iScaleMethod));
    if (rescaled) {
        printf("Clone Metadata\n");
        FreeImage_CloneMetadata(rescaled, bitmap);
        printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = rescaled;
    }
    printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(start));
    fflush(stdout);
    return bitmap;
}

void CExposureSeries::LoadImages(VecSExp& entries)
{
    ProgressAddCategory(1, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!TakeReserve()) {
        // A refused block raised no count, so there is none to lower. Told
        // in the category the load has opened: one not opened yet would
        // drop the message unseen.
        SendUserMessage(1, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                        2);
        return;
    }
    bool reserveHeld = true;

    const qsizetype exposuresBefore = m_vecExposures.size();
    ProgressAddCategory(2, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    const bool debug = MP_UI_GetDebugOutput() != 0;
    int fixedWidth = -1;
    int fixedHeight = -1;
    bool full = false;
    int notLoaded = 0;  // files left over once the series was full
    int tried = 0;
    for (qsizetype n = 0; n < entries.size(); ++n) {
        SExp& entry = entries[n];
        if (entry.m_strFilePath.isEmpty())
            continue;
        if (full) {
            ++notLoaded;
            continue;
        }
        ++tried;
        // One picture at a time, each taken by the series before the next is
        // decoded: a long list never holds all its pictures, and a picture
        // the series has no room for is never decoded.
        CImageLoader loader;
        loader.AddFile(entry.m_strFilePath, true);
        loader.LoadAll();
        FIBITMAP* bitmap = loader.m_vecBitmaps[0];
        // Only a decoded picture is prepared: after a refused one the line
        // would tell of work that never comes.
        if (bitmap)
            SendUserMessage(2, GetFileNameFromPath(entry.m_strFilePath) + ": " + SeriesText::tr("Bild wird vorbereitet"), 0);
        ProgressSetValue(2, float(n + 1) / float(entries.size()));

        const int w = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
        const int h = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        const bool fixed = fixedWidth > 0 || fixedHeight > 0;
        const double quotient = fixed ? double(fixedWidth) * fixedHeight / std::max(1.0, double(w) * h) : 1.0;
        const double fixedAspect = fixed ? double(fixedWidth) / std::max(1, fixedHeight) : 1.0;
        const double aspect = fixed ? double(w) / std::max(1, h) : 1.0;
        if (debug)
            printf("Size Fixed: %d,%d - Actual: %d,%d\n  Quotient: %g -> Scale: -1 -> Aspect fixed: %g - Actual: %g\n",
                   fixedWidth, fixedHeight, w, h, quotient, fixedAspect, aspect);

        if (fixedWidth > 0 && fixedHeight > 0 && quotient >= 0.5 && quotient <= 2.0 &&
            std::fabs(fixedAspect - aspect) < 0.25)
            bitmap = RescaleBitmap(bitmap, -1.0f, fixedWidth, fixedHeight);
        else
            bitmap = RescaleBitmap(bitmap, -1.0f, -1, -1);
        loader.m_vecBitmaps[0] = nullptr;
        entry.m_pBitmap = bitmap;
        if (bitmap && fixedWidth == -1 && fixedHeight == -1) {
            fixedWidth = int(FreeImage_GetWidth(bitmap));
            fixedHeight = int(FreeImage_GetHeight(bitmap));
        }
        entry.m_fPreviewLuminance = loader.m_vecPreviewLuminances[0];

        // A file the load thread already reported needs no second message.
        if (!bitmap && loader.m_vecReported[0])
            continue;
        full = AddImage(entry);
        // A refused image stays with us.
        if (entry.m_pBitmap) {
            FreeImage_Unload(entry.m_pBitmap);
            entry.m_pBitmap = nullptr;
        }
        if (full)
            SendUserMessage(2, SeriesText::tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
    }
    if (notLoaded > 0)
        SendUserMessage(2, SeriesText::tr("Es konnten nicht alle Bilder geladen werden."), 2);

    UpdateMaster();
    // Every picture refused: the load ends here, and the last line says so
    // rather than the step before the fault. A warning: the refusal itself
    // told its reason, and whether the user is to be held.
    if (tried > 0 && m_vecExposures.size() == exposuresBefore)
        SendUserMessage(2, SeriesText::tr("Der Ladevorgang wurde abgebrochen: kein Bild wurde geladen."), 1);
    if (m_vecExposures.size() > exposuresBefore) {
        SortExposuresByLuminance();
        ReleaseReserve();
        reserveHeld = false;
        PrepareSeries(nullptr);
        if (ISeriesHost* host = GetSeriesHost()) {
            if (HDRStatistic* statistic = host->GetStatistic())
                statistic->Add("m_iLargestImageLoaded", m_iWidth * m_iHeight);
        }
        CalcHDR(false, true);
    }
    if (reserveHeld)
        ReleaseReserve();
}
