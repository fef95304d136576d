/*
 * Computes where a crop's subtitle goes and paints it there. PaintCropSubTitle takes all placement
 * from CropSubTitleLayout, using the size of the painter's device, and leaves the painter's state
 * as it found it.
 */
#include "gui/tools/crop/crop_subtitle_paint.h"

#include "engine/helper/helper_numbers.h"
#include "gui/tools/crop/crop_data.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

SCropSubTitleLayout CropSubTitleLayout(const BoundedRect& rect, const SCropData& data, const QSize& device)
{
    static const int kDivisors[3] = {40, 30, 20};
    SCropSubTitleLayout layout;
    const int w = rect.Right() - rect.Left();
    const int h = rect.Bottom() - rect.Top();
    // Also protects the table lookup below, since iTextSize is used as its index.
    if (w <= 0 || h <= 0 || data.iTextSize < 0 || data.iTextSize > 2)
        return layout;
    layout.bDraws = true;
    layout.iMargin = std::max(1, h / 20);
    layout.dPointSize = std::max(0.01, static_cast<double>(std::min(w, h)) / kDivisors[data.iTextSize]);
    // The margin comes off both top and bottom, so one box serves either alignment. A 1920 x 1080
    // rectangle at size 1 gives margin 54, point size 1080 / 30 = 36 and a box 972 high starting
    // at 54.
    layout.box = QRect(rect.Left(), rect.Top() + layout.iMargin, std::min(w, device.width()),
                       std::max(0, std::min(h - 2 * layout.iMargin, device.height())));
    layout.iAlignment = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    return layout;
}

void PaintCropSubTitle(QPainter* painter, const BoundedRect& rect, const SCropData& data, bool bPreview)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device)
        return;
    const SCropSubTitleLayout layout = CropSubTitleLayout(rect, data, QSize(device->width(), device->height()));
    if (!layout.bDraws)
        return;
    painter->save();
    QFont font(data.strFont, -1, -1, false);
    font.setPointSizeF(layout.dPointSize);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);

    if (bPreview && !data.strText.isEmpty() && data.bTextBackground) {
        const double size = layout.dPointSize;
        // Measured against the same device, so the box fits the text at that device's resolution.
        // At 36 points it grows by 12.6 left, 9 right, 7.2 up and 5.4 down before rounding, then
        // is clamped to the rectangle.
        const QRect text = QFontMetrics(font, device).boundingRect(layout.box, layout.iAlignment, data.strText);
        const int left = std::max(rect.Left(), text.left() - Helper::Round(static_cast<float>(size * 0.35)));
        const int right = std::min(rect.Right(), text.right() + Helper::Round(static_cast<float>(size * 0.25)));
        const int top = std::max(rect.Top(), text.top() - Helper::Round(static_cast<float>(size * 0.2)));
        const int bottom = std::min(rect.Bottom(), text.bottom() + Helper::Round(static_cast<float>(size * 0.15)));
        // The half-transparent grey has to blend with the picture, while the opaque text below
        // replaces what is under it.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(64, 64, 64, 128));
        painter->drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    }

    painter->setPen(QColor(255, 255, 255, 255));
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(layout.box, layout.iAlignment, data.strText);
    painter->restore();
}
