/*
 * Renders 16-bit image planes, histograms and weight maps into pixmaps. The exposure methods pick
 * the full or the preview plane with its matching size, settle the wanted size and pass both down.
 * MP_FitDisplaySize then gives the final size, and buildPixmap takes the display buffer, lets a
 * callback paint into it and wraps the result. The border colour g_BorderColour is shared state
 * that changes on the way: measured from the picture when asked for, or set to a fixed grey by the
 * histogram.
 */
#include "model/image_pixmaps.h"

#include "model/document_state.h"
#include "app/thread_safe_pixmap.h"
#include "engine/render/histogram.h"
#include "engine/render/image_views.h"
#include "engine/settings.h"
#include "engine/statistics/border_color.h"
#include "model/display_buffer.h"
#include "model/exposure.h"
#include "model/view_options.h"

#include <QImage>

#include <functional>

namespace {

// Renders one picture of width x height into the display buffer and makes
// its pixmap, holding the buffer throughout. With `measureBorder` the border
// colour is taken from the picture.
QPixmap buildPixmap(int width, int height, bool measureBorder, const std::function<void(uint32_t*)>& render)
{
    if (width <= 0 || height <= 0)
        return QPixmap();
    // Widened before multiplying, so that the pixel count of a large picture does not overflow
    // int.
    CDisplayBufferLock lock(static_cast<int64_t>(width) * height);
    uint32_t* buffer = lock.Buffer();
    if (!buffer)
        return QPixmap();
    render(buffer);
    if (measureBorder)
        MP_GetBorderAverageColor(width, height, buffer, &g_BorderColour[0], &g_BorderColour[1], &g_BorderColour[2]);
    // This QImage constructor does not copy: the image points into the display buffer, with rows
    // of width * 4 bytes. The pixmap must therefore be made while the lock is still held.
    const QImage image(reinterpret_cast<const uchar*>(buffer), width, height, width * 4, QImage::Format_ARGB32);
    const CThreadSafePixmap request(&image);
    return request.pixmap;
}

QPixmap renderPlane(const uint16_t* rgb, int srcWidth, int srcHeight, int wantedWidth, int wantedHeight,
                    bool measureBorder)
{
    if (!rgb || srcWidth <= 0 || srcHeight <= 0)
        return QPixmap();
    int width = 0;
    int height = 0;
    MP_FitDisplaySize(wantedWidth, wantedHeight, &width, &height);
    const int gamma = IsGammaViewChecked() && MP_UI_GetPaintMode() ? 1 : 0;
    // Capturing by reference is sound because buildPixmap runs the callback before it returns.
    return buildPixmap(width, height, measureBorder, [&](uint32_t* buffer) {
        MP_RenderPreviewImage(float(width), float(height), float(width), float(srcWidth), 0.0f, 0.0f, float(srcWidth),
                              float(srcHeight), rgb, buffer, gamma);
    });
}

bool previewMode() { return CDocumentState::Instance().m_bPreviewMode; }

}  // namespace

QPixmap CreatePixmapFromRGB48(const uint16_t* rgb, int srcWidth, int srcHeight, int wantedWidth, int wantedHeight,
                              bool measureBorder)
{
    return renderPlane(rgb, srcWidth, srcHeight, wantedWidth, wantedHeight, measureBorder);
}

QPixmap CreateHistogramPixmapFromRGB48(const uint16_t* rgb, int srcWidth, int srcHeight, int wantedWidth,
                                       int wantedHeight, bool luminance, bool red, bool green, bool blue,
                                       bool cumulative)
{
    if (!rgb)
        return QPixmap();
    int width = 0;
    int height = 0;
    // Capped side by side at the source size, without regard to aspect: 800 x 300 wanted from a
    // 600 x 400 plane asks for 600 x 300.
    MP_FitDisplaySize(qMin(wantedWidth, srcWidth), qMin(wantedHeight, srcHeight), &width, &height);
    QPixmap pixmap = buildPixmap(width, height, false, [&](uint32_t* buffer) {
        MP_RenderHistogram(rgb, buffer, width, srcWidth, srcHeight, width, height, luminance, red, green, blue,
                           cumulative, 1);
    });
    // Set after the build and even if that gave a null pixmap; only a missing plane leaves the old
    // colour.
    g_BorderColour[0] = g_BorderColour[1] = g_BorderColour[2] = 46;
    return pixmap;
}

bool FitSizeKeepAspect(int* width, int* height, int srcWidth, int srcHeight)
{
    // Taken before the sides are overwritten. A box that is then rejected still counts as given:
    // 700 x 200 for a 600 x 400 source becomes 600 x 400 and returns true.
    const bool boxGiven = *width > 0 || *height > 0;
    if (*width > 0 && *height > 0 && *width <= srcWidth && *height <= srcHeight) {
        // The side that is too long for the source's aspect shrinks. For a 600 x 400 source (1.5),
        // a 400 x 200 box (2.0) becomes 300 x 200, and a 300 x 300 box (1.0) becomes 300 x 200.
        if (float(*width) / float(*height) >= float(srcWidth) / float(srcHeight))
            *width = static_cast<int>(float(*height) / float(srcHeight) * float(srcWidth));
        else
            *height = static_cast<int>(float(*width) / float(srcWidth) * float(srcHeight));
    } else {
        *width = srcWidth;
        *height = srcHeight;
    }
    return boxGiven;
}

QPixmap IExposure::GetPixmap(int wantedWidth, int wantedHeight)
{
    // Read once, so that the plane and its sizes come from the same mode.
    const bool preview = previewMode();
    const uint16_t* plane = preview ? m_pPreviewRGB : m_pRGB;
    int srcWidth = preview ? m_iPreviewWidth : m_iWidth;
    int srcHeight = preview ? m_iPreviewHeight : m_iHeight;
    int width = wantedWidth;
    int height = wantedHeight;
    const bool boxGiven = FitSizeKeepAspect(&width, &height, srcWidth, srcHeight);
    // Tiny pictures come from the preview: cheaper, and the same to the eye.
    if (width < 32 || height < 32) {
        // Plane and sizes must change together, since the renderer reads the plane by these sizes.
        // The target keeps the size fitted above.
        plane = m_pPreviewRGB;
        srcWidth = m_iPreviewWidth;
        srcHeight = m_iPreviewHeight;
    }
    // Without a box the picture is shown at its source size, and only then does it set the border
    // colour.
    return renderPlane(plane, srcWidth, srcHeight, width, height, !boxGiven);
}

QPixmap IExposure::GetHistogramPixmap(int wantedWidth, int wantedHeight, bool luminance, bool red, bool green,
                                      bool blue, bool cumulative)
{
    const bool preview = previewMode();
    // Both sides negative ask for the source size. A single negative side stays as it is and leads
    // to the preview below.
    if (wantedWidth < 0 && wantedHeight < 0) {
        wantedWidth = preview ? m_iPreviewWidth : m_iWidth;
        wantedHeight = preview ? m_iPreviewHeight : m_iHeight;
    }
    const bool fromPreview = preview || wantedWidth < 32 || wantedHeight < 32;
    if (fromPreview)
        return CreateHistogramPixmapFromRGB48(m_pPreviewRGB, m_iPreviewWidth, m_iPreviewHeight, wantedWidth,
                                              wantedHeight, luminance, red, green, blue, cumulative);
    return CreateHistogramPixmapFromRGB48(m_pRGB, m_iWidth, m_iHeight, wantedWidth, wantedHeight, luminance, red,
                                          green, blue, cumulative);
}

QPixmap CExposure::GetWeightMapPixmap(int wantedWidth, int wantedHeight)
{
    const bool preview = previewMode();
    const uint16_t* weights = preview ? m_pWeightMapPreview : m_pWeightMap;
    const int16_t* painted = preview ? m_pPaintedWeightMapPreview : m_pPaintedWeightMap;
    const int srcWidth = preview ? m_iPreviewWidth : m_iWidth;
    const int srcHeight = preview ? m_iPreviewHeight : m_iHeight;
    // Both maps are needed, even if nothing but the computed weights is of interest. Unlike
    // GetPixmap, small sizes do not switch to the preview here.
    if (!weights || !painted || srcWidth <= 0 || srcHeight <= 0)
        return QPixmap();
    int fittedWidth = wantedWidth;
    int fittedHeight = wantedHeight;
    const bool boxGiven = FitSizeKeepAspect(&fittedWidth, &fittedHeight, srcWidth, srcHeight);
    int width = 0;
    int height = 0;
    MP_FitDisplaySize(fittedWidth, fittedHeight, &width, &height);
    return buildPixmap(width, height, !boxGiven, [&](uint32_t* buffer) {
        MP_RenderWeightMap(float(width), float(height), float(width), float(srcWidth), float(srcHeight), 0.0f, 0.0f,
                           float(srcWidth), float(srcHeight), weights, painted, buffer);
    });
}
