// Masks of the selective painter: an image or a gradient picture put into a
// mask, and a mask written as a grey image.

#include "gui/mainwindow/textures/texture_manager.h"

#include "engine/filters/box_blur.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/options_window.h"
#include "gui/selective/sp_gradients.h"
#include "model/exposure_series.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>
#include <vector>

// Loads the image as 16-bit RGB at the mask's size and averages the channels. The mask is written
// only after the load succeeded, so an error leaves it unchanged.
int CTextureManager::LoadImageToMask(const QString& path, int width, int height, quint16* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    // Must precede the allocation: a negative side cast to size_t would become a huge count.
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (path.isEmpty())
        return MP_NOPATH;
    std::vector<uint16_t> rgb;
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // The loader shows the progress window "Bild einladen" itself.
    const int result = m_window.LoadImageToBuffer(path, width, height, rgb.data(), nullptr, nullptr, true);
    if (result != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const size_t pixels = size_t(width) * size_t(height);
    // The sum is formed in unsigned because three full channels give 196605, beyond 16 bits; the
    // division brings it back to at most 65535. Pure red (65535, 0, 0) gives 21845.
    for (size_t i = 0; i < pixels; ++i)
        mask[i] = quint16((unsigned(rgb[3 * i]) + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    return MP_SUCCESS;
}

// Widens the gradient picture to 16-bit RGB, stretches it to the mask's size, blurs it and merges
// it into the mask by mode.
void CTextureManager::AddGradientToMask(int number, quint16* mask, int width, int height, int mode)
{
    if (!mask || number < 1 || number > kSePaGradientCount || width <= 0 || height <= 0)
        return;
    // The fixed 32-bit format lets each scan line be read as QRgb below.
    const QImage picture = SePa_GradientPicture(number).convertToFormat(QImage::Format_ARGB32);
    std::vector<uint16_t> small;
    std::vector<uint16_t> large;
    try {
        // Both buffers are obtained before the mask is touched, so running out of memory leaves it
        // as it was.
        small.resize(size_t(kSePaGradientSide) * kSePaGradientSide * 3);
        large.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int y = 0; y < kSePaGradientSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < kSePaGradientSide; ++x) {
            uint16_t* p = &small[(size_t(y) * kSePaGradientSide + x) * 3];
            // The 8-bit value goes into the high byte: 128 becomes 32768 and 255 becomes 65280.
            p[0] = uint16_t(qRed(line[x]) << 8);
            p[1] = uint16_t(qGreen(line[x]) << 8);
            p[2] = uint16_t(qBlue(line[x]) << 8);
        }
    }
    MP_MT_ResampleImage(float(width), float(height), float(width), float(kSePaGradientSide),
                        float(kSePaGradientSide), 0.0f, 0.0f, float(kSePaGradientSide), float(kSePaGradientSide),
                        small.data(), large.data());
    // The blur grows with the larger side: 1000 x 600 gives radius 51. The added 1 keeps it above
    // zero for masks under 20 pixels.
    const int radius = std::max(width, height) / 20 + 1;
    // Blurs in place; a row is width x 6 bytes, three 16-bit channels per pixel.
    MP_MT_BoxBlurRGB48(radius, 2, width, height, large.data(), large.data(), width * 6, width * 6);
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i) {
        // Green alone serves as the grey value. With mask 30000 and g 40000, mode 0 and 1 give
        // 40000 and mode 2 keeps 30000; another mode changes nothing.
        const quint16 g = large[3 * i + 1];
        if (mode == 0)
            mask[i] = g;
        else if (mode == 1)
            mask[i] = std::max(mask[i], g);
        else if (mode == 2)
            mask[i] = std::min(mask[i], g);
    }
}

void CTextureManager::SaveMaskImage(int width, int height, const quint16* mask)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    // Later assignments win: the source folder beats the options' result folder, which beats the
    // last dialog folder.
    QString start = HDRMainWindow::GetLastDialogPath("lastDialogPath");
    if (m_window.m_pOptionsWindow && !m_window.m_pOptionsWindow->GetPathResults().isEmpty())
        start = m_window.m_pOptionsWindow->GetPathResults();
    if (!m_window.m_strSourcePath.isEmpty())
        start = m_window.m_strSourcePath;
    QString base =
        m_window.m_pExposureSeries ? m_window.m_pExposureSeries->GetDefaultFileName(30, false) : QString();
    if (base.isEmpty())
        base = tr("MyImage");
    const QString path = AskUserTextureImageName(tr("Maske speichern"), start + "/" + base + "_mask",
                                                 "TIFF 16-Bit (*.tiff)");
    // Without a chosen name it ends here, before any progress is shown.
    if (path.isEmpty())
        return;

    HDRProgressThread session(1, 0);
    ProgressAddCategory(4, 0);
    ProgressSendMessage(4, tr("Maske wird gespeichert"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Maske speichern"));
    ProgressSetValue(4, 0.0f);
    std::vector<uint16_t> rgb;
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        ProgressSendMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    }
    // A failed resize leaves the vector empty, so only the message above appears and nothing is
    // written.
    if (!rgb.empty()) {
        const size_t pixels = size_t(width) * size_t(height);
        // The writer takes RGB, so each mask value is repeated in all three channels.
        for (size_t i = 0; i < pixels; ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = mask[i];
        // The writer reports its own failures in this window.
        m_window.SaveImageChecked(path, rgb.data(), 100, false, nullptr, width, height, nullptr);
    }
    ProgressSetValue(4, 1.0f);
}
