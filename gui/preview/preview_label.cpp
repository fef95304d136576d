/*
 * Paints the picture stretched to the label's own size, so zooming means resizing the label, and
 * lays the navigator and the progress lines over it. Mouse and wheel positions pass through
 * ToPixmapPosition before they leave as signals. The navigator depends on the press and drag state
 * kept by the owning _QScrollArea, which asks for a repaint when a press begins or ends. Overlays
 * are placed in the owner's coordinates and brought into the label's by mapFromParent, so they
 * stay put while the picture scrolls.
 */
#include "gui/preview/preview_label.h"

#include "app/thread_safe_pixmap.h"
#include "engine/render/magnifier.h"
#include "engine/settings.h"
#include "gui/preview/preview_progress_texts.h"
#include "gui/preview/preview_scroll_area.h"
#include "gui/widgets/drawing_helpers.h"
#include "gui/widgets/position_picker.h"
#include "model/image_pixmaps.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// 105 is 15 times 7, so the magnifier's side divides evenly among its cells; keep it a multiple of
// the cell count.
constexpr int kMagnifierSize = 105;
constexpr int kMagnifierCells = 7;
constexpr int kColourPickMode = 4;

}  // namespace

// The magnifier is a window of its own without a parent, so Qt does not delete it with the label;
// the destructor has to.
_QPreviewLabel::_QPreviewLabel(_QScrollArea* owner)
    : QLabel(owner), m_pOwner(owner),
      m_pMagnifier(new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint))
{
    m_pMagnifier->setFixedSize(kMagnifierSize, kMagnifierSize);
    m_pMagnifier->hide();
    // Without tracking, moves would arrive only while a button is held, and moveSignal would stop
    // following the free cursor.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

// Needs a label width above 0, which the callers check first. A 4000 pixel wide picture on a 1000
// pixel wide label gives scale 4, so (250.5, 100) becomes (1002, 400); fractions are cut off.
QPoint _QPreviewLabel::ToPixmapPosition(const QPointF& position) const
{
    const float scale = static_cast<float>(pixmap().width()) / static_cast<float>(width());
    return {static_cast<int>(static_cast<float>(position.x()) * scale),
            static_cast<int>(static_cast<float>(position.y()) * scale)};
}

// Both conditions must hold; _QScrollArea tests the same override cursor to keep a pick from
// panning.
bool _QPreviewLabel::IsColourPicking() const
{
    return QApplication::overrideCursor() && g_iPickKind == kColourPickMode;
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap image = pixmap();
    if (!image.isNull() && width() > 0) {
        const QPoint position = ToPixmapPosition(event->position());
        // Cutting out one pixel first avoids converting the whole pixmap to an image on each move.
        const QRgb rgb = image.copy(position.x(), position.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(position, rgb);
        if (IsColourPicking())
            UpdateMagnifier(position, event->globalPosition().toPoint());
        else
            m_pMagnifier->hide();
    }
    // QLabel leaves a move it has no use for ignored, so it travels on to the parent and can
    // become a drag there.
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_bInside = true;
    // The only place in this class that shows the magnifier; UpdateMagnifier merely fills and
    // moves it with the next mouse move.
    m_pMagnifier->setVisible(IsColourPicking());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    m_bInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Without a picture there is nothing to zoom, and the check also keeps the width ratio from
    // dividing by zero. The base class then lets the turn go on to the parent.
    if (pixmap().isNull() || width() <= 0) {
        QLabel::wheelEvent(event);
        return;
    }
    emit wheelZoom(event->angleDelta().y(), ToPixmapPosition(event->position()));
    // Stops here: the scroll area must not scroll on a zoom turn.
    event->accept();
}

void _QPreviewLabel::UpdateMagnifier(QPoint position, const QPoint& globalPosition)
{
    const QPixmap image = pixmap();
    // Keeps the 7 x 7 block inside the picture.
    position.setX(std::clamp(position.x(), 3, std::max(3, image.width() - 4)));
    // With a height of 100 the centre stays within 3 to 96, so the block ends at row 99 at the
    // latest. Below 7 pixels both bounds become 3, because std::clamp needs an upper bound no
    // smaller than the lower.
    position.setY(std::clamp(position.y(), 3, std::max(3, image.height() - 4)));
    try {
        const QImage block = image.copy(position.x() - 3, position.y() - 3, kMagnifierCells, kMagnifierCells)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        std::vector<uint32_t> cells(kMagnifierCells * kMagnifierCells);
        for (int y = 0; y < kMagnifierCells; ++y)
            for (int x = 0; x < kMagnifierCells; ++x)
                cells[static_cast<size_t>(y * kMagnifierCells + x)] = block.pixel(x, y);
        std::vector<uint32_t> picture(kMagnifierSize * kMagnifierSize);
        MP_RenderMagnifier(kMagnifierSize, kMagnifierSize, kMagnifierCells, kMagnifierCells, cells.data(),
                           picture.data());
        // This image only wraps the buffer, 420 bytes a row, without copying it; picture must
        // outlive its use.
        const QImage magnified(reinterpret_cast<const uchar*>(picture.data()), kMagnifierSize, kMagnifierSize,
                               kMagnifierSize * 4, QImage::Format_ARGB32);
        const CThreadSafePixmap request(&magnified);
        m_pMagnifier->setPixmap(request.pixmap);
    } catch (const std::bad_alloc&) {
        // Without buffers the magnifier keeps its last picture and only moves.
    }
    // The offset keeps the window from sliding under the cursor, where it would take the mouse
    // away from the label.
    m_pMagnifier->move(globalPosition + QPoint(10, 10));
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap image = pixmap();
    if (image.isNull())
        return;
    QPainter painter(this);
    // Source mode replaces the pixels together with their alpha instead of blending them with what
    // was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQuality() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), image);
    PaintNavigator(painter, image);
    // PaintNavigator can return with Source mode still set, in which the smooth edges of the text
    // would not blend with the picture.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintProgressMessages(painter);
}

void _QPreviewLabel::PaintNavigator(QPainter& painter, const QPixmap& image)
{
    const int aw = m_pOwner->width();
    const int ah = m_pOwner->height();
    const int lw = width();
    const int lh = height();
    const bool larger = aw < lw || ah < lh;
    // The right button swaps the picture; only a real drag shows the navigator.
    const bool dragging = m_bNavigator || m_pOwner->IsLeftButton() || m_pOwner->GetSquaredDragDistance() >= 25;
    // Once shown, the navigator stays until release, even if the cursor returns to its start. A
    // left press counts at once; another button needs 5 pixels, as an offset of (3, 4) gives 9 +
    // 16 = 25. The repaint after the release comes through here and clears the flag.
    if (!m_pOwner->IsPressed() || !larger || !dragging) {
        m_bNavigator = false;
        return;
    }
    m_bNavigator = true;

    // Takes up to 30 % of the owner, 300 x 240 for 1000 x 800, but no more than the picture's own
    // pixels.
    int nw = std::clamp(static_cast<int>(aw * 0.3), 0, image.width());
    int nh = std::clamp(static_cast<int>(ah * 0.3), 0, image.height());
    FitSizeKeepAspect(&nw, &nh, image.width(), image.height());

    // Aims 25 pixels from the owner's lower left corner. A label lying inside the owner needs the
    // fallbacks: with owner height 800, nh 240, label height 600 and label top at 100, corner.y is
    // 435, beyond 600 - 240 - 22 = 338, so y becomes 335.
    QPoint corner = mapFromParent(QPoint(25, ah - nh - 25));
    int x = corner.x() < 0 ? 25 : corner.x();
    int y = corner.y() > lh - nh - 25 + 3 ? lh - nh - 25 : corner.y();

    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    // The order makes a bevel: dark grey covers the grey line at the right and bottom, then the
    // fill covers dark grey at the left and top.
    painter.drawRect(x - 6, y - 6, nw + 11, nh + 11);
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    painter.drawRect(x - 5, y - 5, nw + 10, nh + 10);
    painter.fillRect(x - 5, y - 5, nw + 10, nh + 10, QColor::fromRgb(MP_UI_GetBackgroundColor()).darker(300));

    const QPixmap& thumbnail = NavigatorThumbnail(image, nw, nh);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkens the whole thumbnail; the visible part is drawn again below at full brightness.
    painter.fillRect(x, y, nw, nh, QColor(0, 0, 0, 128));

    QPoint p0 = mapFromParent(QPoint(0, 0));
    p0 = QPoint(std::max(0, p0.x()), std::max(0, p0.y()));
    const QPoint p1 = mapFromParent(QPoint(aw, ah));
    // Scales the visible part of the label to the thumbnail. With label width 2000, owner width
    // 1000, a scroll of 500 and nw 300, left is 75 and right is 225.
    const int left = static_cast<int>(static_cast<float>(p0.x()) / lw * nw);
    const int top = static_cast<int>(static_cast<float>(p0.y()) / lh * nh);
    const int right = static_cast<int>(static_cast<float>(std::min(lw, p1.x())) / lw * nw);
    const int bottom = static_cast<int>(static_cast<float>(std::min(lh, p1.y())) / lh * nh);

    painter.setPen(QPen(QColor(224, 224, 255, 255), 2));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(x + left, y + top, thumbnail, left, top, right - left, bottom - top);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawRect(QRect(QPoint(x + left, y + top), QPoint(x + right - 1, y + bottom - 1)));
}

const QPixmap& _QPreviewLabel::NavigatorThumbnail(const QPixmap& image, int width, int height)
{
    // Copies of an unchanged pixmap share their cache key, so repaints during a drag reuse the
    // thumbnail. The returned reference is to the member, which the next rebuild replaces.
    if (m_iNavigatorSource != image.cacheKey() || m_NavigatorThumbnail.size() != QSize(width, height)) {
        // Two steps: a fast reduction first keeps the smooth pass cheap on huge pictures.
        m_NavigatorThumbnail = image.scaled(2 * width, 2 * height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_iNavigatorSource = image.cacheKey();
    }
    return m_NavigatorThumbnail;
}

void _QPreviewLabel::PaintProgressMessages(QPainter& painter)
{
    const int state = MP_UI_GetPreviewCreation();
    if (state <= 0)
        return;
    const SPreviewCreationTexts texts =
        BuildPreviewCreationTexts(state, MP_UI_GetPreviewCreationProgress(), MP_UI_GetPreviewCreationTime());
    const QPoint origin = mapFromParent(QPoint(0, 30));
    // The lines share one origin and are centred in boxes of different height, so their centres
    // lie at about 12, 36 and 57 pixels. A label 200 pixels shorter than its owner moves all three
    // down by 100 and keeps their spacing.
    const int margin = std::max(0, m_pOwner->height() - height());
    struct SLine {
        QString text;
        int size;
        QColor colour;
        int band;
    };
    std::vector<SLine> lines = {{texts.strTitle, 18, Qt::white, 25}, {texts.strHint, 12, QColor(255, 255, 192), 72}};
    if (!texts.strRemaining.isEmpty())
        lines.push_back({texts.strRemaining, 11, Qt::white, 114});
    const auto boxOf = [&](const SLine& line) {
        return QRect(origin.x(), origin.y(), m_pOwner->width(), line.band + margin);
    };
    // The words stand on plates, so that they read on any picture; all
    // plates first, as a line's plate may reach under its neighbour.
    std::vector<QRect> plates;
    for (const SLine& line : lines) {
        painter.setFont(QFont("Arial", line.size));
        plates.push_back(GUI::TextPlateRect(&painter, boxOf(line), Qt::AlignCenter, line.text));
    }
    GUI::FillTextPlates(&painter, plates, Qt::white);
    for (const SLine& line : lines) {
        // Must be the font the plate was measured with, or text and plate no longer match.
        painter.setFont(QFont("Arial", line.size));
        painter.setPen(line.colour);
        painter.drawText(boxOf(line), Qt::AlignCenter, line.text);
    }
}
