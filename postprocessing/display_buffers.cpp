// The two display buffers that every chain processes: the main one for the
// central preview, the secondary one for the preset tiles. Post-processing
// never runs on the document's image itself, only on these copies.

#include "postprocessing/post_processing.h"

#include "engine/resample/image_copy.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "model/exposure.h"
#include "model/image_pixmaps.h"
#include "model/user_messages.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// Three 16-bit samples per pixel in malloc memory owned here; width and height describe the
// samples only while that pointer is set.
struct DisplayBuffer {
    uint16_t* samples = nullptr;
    int width = 0;
    int height = 0;
};

DisplayBuffer g_Main;
DisplayBuffer g_Secondary;

DisplayBuffer& chosen(bool secondary) { return secondary ? g_Secondary : g_Main; }

// Width and height stay as they were, so callers must test samples, not the size. Nulling the
// pointer makes a second release harmless, since free ignores null.
void release(DisplayBuffer& buffer)
{
    std::free(buffer.samples);
    buffer.samples = nullptr;
}

// A failed buffer ends this run only, never the program: unsaved work stays.
bool reportOutOfMemory()
{
    SendUserMessage(0, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                    2);
    // The constant false lets a caller report and fail in one return statement.
    return false;
}

}  // namespace

bool CPostProcessing::PrepareDisplayBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int boxWidth,
                                           int boxHeight, bool secondary)
{
    if (!source || sourceWidth <= 0 || sourceHeight <= 0)
        return false;
    int width = boxWidth;
    int height = boxHeight;
    FitSizeKeepAspect(&width, &height, sourceWidth, sourceHeight);
    // A box far thinner than the source may truncate a side to 0.
    width = qMax(width, 1);
    height = qMax(height, 1);

    DisplayBuffer& buffer = chosen(secondary);
    // A buffer of the right size is reused and overwritten; after a change of size the old one
    // goes first, so that both never take up memory together.
    if (buffer.samples && (buffer.width != width || buffer.height != height))
        release(buffer);
    if (!buffer.samples) {
        // Six bytes per pixel, three 16-bit channels. Widening before the product matters: 30000 x
        // 20000 pixels need 3,600,000,000 bytes, more than a 32-bit int holds.
        buffer.samples = static_cast<uint16_t*>(std::malloc(size_t(int64_t(width) * height * 6)));
        if (!buffer.samples)
            return reportOutOfMemory();
    }
    if (width == sourceWidth && height == sourceHeight) {
        // At equal size a plain copy is enough and the resampler is skipped.
        MP_MT_CopyImage(source, buffer.samples, width, height);
    } else if (MP_MT_ResampleImage(float(width), float(height), float(width), float(sourceWidth),
                                   float(sourceHeight), 0.0f, 0.0f, float(sourceWidth), float(sourceHeight), source,
                                   buffer.samples) == MP_OUTOFMEMORY) {
        // Without a finished picture the buffer is given up, so later readers find null instead of
        // partial samples.
        release(buffer);
        return reportOutOfMemory();
    }
    // Recorded only once the samples are in place; a run that fails above leaves the earlier size
    // beside a null pointer.
    buffer.width = width;
    buffer.height = height;
    return true;
}

void CPostProcessing::FreeDisplayBuffers()
{
    release(g_Main);
    release(g_Secondary);
}

// Null until a main buffer is prepared; the pointer goes stale when that buffer is resized or
// freed.
uint16_t* CPostProcessing::GetDisplayBuffer() { return g_Main.samples; }

uint16_t* CPostProcessing::displayBuffer(bool secondary, int* width, int* height)
{
    const DisplayBuffer& buffer = chosen(secondary);
    *width = buffer.width;
    *height = buffer.height;
    return buffer.samples;
}

void CPostProcessing::GetDisplayBufferSize(int* width, int* height)
{
    *width = g_Main.width;
    *height = g_Main.height;
}

QPixmap CPostProcessing::CreateDisplayPixmap(bool setBackground, bool secondary)
{
    const DisplayBuffer& buffer = chosen(secondary);
    QPixmap pixmap =
        CreatePixmapFromRGB48(buffer.samples, buffer.width, buffer.height, buffer.width, buffer.height, setBackground);
    if (!setBackground)
        g_BorderColour[0] = g_BorderColour[1] = g_BorderColour[2] = 0x2E;
    return pixmap;
}

QPixmap CPostProcessing::CreateDisplayHistogramPixmap(int width, int height, bool luminance, bool red, bool green,
                                                      bool blue, bool cumulative)
{
    return CreateHistogramPixmapFromRGB48(g_Main.samples, g_Main.width, g_Main.height, width, height, luminance, red,
                                          green, blue, cumulative);
}
