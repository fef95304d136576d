/*
 * Carries a label's picture from a reusable pixel buffer to its pixmap.
 */
#include "gui/docks/compare/label_picture.h"

#include "app/thread_safe_pixmap.h"
#include "engine/settings.h"
#include "gui/widgets/pixmap_button_checks.h"

#include <QLabel>

#include <new>

unsigned int* GrowLabelPixels(Helper::CGrowingBuffer<unsigned int>& buffer, int w, int h)
{
    if (w <= 0 || h <= 0)
        return nullptr;
    try {
        // The old contents are not cleared, so the renderer has to write the whole picture.
        buffer.tCreate(static_cast<unsigned>(w) * static_cast<unsigned>(h), Helper::eCP_NO_CLEAR);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return buffer.HandleClearPolicy();
}

void SetLabelPixels(QLabel* label, const unsigned int* pixels, int w, int h)
{
    // QImage only wraps the pixels, with rows of 4 * w bytes and no padding; they must stay valid
    // while it is in use.
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    CThreadSafePixmap request(&image);
    label->setPixmap(request.pixmap);
}

bool HasLabelPicture(const QLabel* label)
{
    const QPixmap picture = label->pixmap();
    return GUI::IsValidPixmap(&picture);
}

QColor LineColor(int shade)
{
    // QColor built from a QRgb ignores the alpha byte and is opaque.
    return QColor(QRgb(MP_UI_GetLineColor(shade)));
}
