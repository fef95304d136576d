/*
 * Scales the current picture into a label and draws the visible part as a frame over it.
 * UpdateImage makes the pixmap, and PictureRect works out where the label shows it; painting and
 * mouse handling both rely on that rectangle to convert between relative and widget coordinates.
 * The widget changes no view itself: clicks, wheel turns and resizes leave as signals, and the
 * frame moves only when OnSetZoomAera is called.
 */
#include "gui/selective/sp_radar.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/image_buffer.h"
#include "engine/resample/region_resample.h"
#include "gui/selective/selective_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CSePa_Radar::CSePa_Radar(CSelectivePainter* pWindow, QWidget* parent)
    : GUI::iCBaseLabel(parent)
    , m_pWindow(pWindow)
{
    setMinimumSize(180, 120);
    setAlignment(Qt::AlignCenter);
}

void CSePa_Radar::UpdateImage()
{
    int width = 0;
    int height = 0;
    const uint16_t* picture = m_pWindow->GetPostProcessingImage(&width, &height);
    const QRect contents = contentsRect();
    // Without a picture or any room the old pixmap stays.
    if (!picture || width <= 0 || height <= 0 || contents.isEmpty())
        return;
    const QSize size = Helper::FitAspect(contents.size(), QSize(width, height), 0);
    Helper::CRGB48Buffer small;
    Helper::CARGB32Buffer pixels;
    small.Create(size, Helper::eCP_NO_CLEAR);
    pixels.Create(size, Helper::eCP_NO_CLEAR);
    MP_MT_ResampleImage(float(size.width()), float(size.height()), float(size.width()), float(width), float(height),
                        0.0f, 0.0f, float(width), float(height), picture, small.HandleClearPolicy());
    MP_MT_ConvertRGB48ToARGB32(size.width(), size.height(), small.HandleClearPolicy(), pixels.HandleClearPolicy());
    const QImage image(reinterpret_cast<uchar*>(pixels.HandleClearPolicy()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_RGB32);
    // A deep copy: the buffers go with this call.
    setPixmap(QPixmap::fromImage(image.copy()));
}

void CSePa_Radar::OnSetZoomAera(Helper::CRectF fRectZoomAeraRel)
{
    m_ZoomArea = fRectZoomAeraRel;
    update();
}

// Repeats the label's centred alignment in numbers, so it must change together with setAlignment
// in the constructor. Contents 200 wide with a pixmap of 160 give an offset of 20.
QRect CSePa_Radar::PictureRect() const
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return QRect();
    const QRect contents = contentsRect();
    return QRect(contents.left() + (contents.width() - shown.width()) / 2,
                 contents.top() + (contents.height() - shown.height()) / 2, shown.width(), shown.height());
}

void CSePa_Radar::paintEvent(QPaintEvent* event)
{
    GUI::iCBaseLabel::paintEvent(event);
    const QRect picture = PictureRect();
    if (picture.isEmpty() || m_ZoomArea.IsEmpty())
        return;
    QPainter painter(this);
    // The zoom area is relative to the picture. With the picture at left 20 and 160 wide, X 0.25
    // and width 0.5 give a frame from 60, 80 wide.
    const QRectF area(picture.left() + m_ZoomArea.X() * picture.width(),
                      picture.top() + m_ZoomArea.Y() * picture.height(), m_ZoomArea.Width() * picture.width(),
                      m_ZoomArea.Height() * picture.height());
    // The wide dark line goes first and the thin light one over its middle, so the frame stands
    // out on bright and dark pictures alike.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
    painter.drawRect(area);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1));
    painter.drawRect(area);
}

void CSePa_Radar::resizeEvent(QResizeEvent* event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    // The pixmap still has the old size here; the signal asks for a new one.
    emit SigUpdate(CSelectivePainter::eSPU_RADAR);
}

void CSePa_Radar::EmitCentre(const QPoint& pnt)
{
    const QRect picture = PictureRect();
    if (picture.isEmpty())
        return;
    // The division is done in double, as whole numbers would give 0 nearly everywhere. With left
    // 20 and width 160, x = 100 gives 0.5, and x = 0 gives -0.125, which is bounded to 0, so
    // dragging past the edge holds the centre at the border.
    const QPointF rel(double(pnt.x() - picture.left()) / picture.width(),
                      double(pnt.y() - picture.top()) / picture.height());
    emit SigSetZoomCenter(Helper::BoundPointF(rel, QPointF(0, 0), QPointF(1, 1)));
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EmitCentre(event->position().toPoint());
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports no single button, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton)
        EmitCentre(event->position().toPoint());
}

void CSePa_Radar::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
}
