/*
 * Shows a thumbnail of the source with a frame around the visible part, and offers ways to move
 * and zoom the image view. The thumbnail is rebuilt when bit 0x08 is set, which a resize of the
 * label requests itself. Positions are exchanged with the view as fractions of the picture, so
 * neither side needs the other's pixel size. The slider and the 1:1 button follow the view's zoom
 * on every update.
 */
#include "gui/colour/colour_radar.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/resample/region_resample.h"
#include "gui/colour/colour_module.h"
#include "gui/colour/colour_view.h"
#include "gui/widgets/slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace ColorModule {

CRadarImage::CRadarImage(CColorModule* module, QWidget* parent)
    : GUI::CBaseLabel(parent)
    , m_pModule(module)
{
    SetMargin(2.0f);
    setMinimumSize(160, 120);
}

// Scales the whole source down at 16 bits per channel, converts the small copy for display and
// works out where to draw it. Without a source or any room it returns early and the previous
// thumbnail stays.
void CRadarImage::RebuildThumbnail()
{
    int width = 0;
    int height = 0;
    const uint16_t* source = m_pModule->GetSourceImage(&width, &height);
    const QRect contents = contentsRect();
    if (!source || width <= 0 || height <= 0 || contents.isEmpty())
        return;
    const QSize size = Helper::FitAspect(contents.size(), QSize(width, height), 0);
    // A very long, narrow picture can shrink to less than a pixel on its short side.
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    Helper::CRGB48Buffer temporary;
    temporary.Create(size, Helper::eCP_NO_CLEAR);
    MP_MT_ResampleImage((float)size.width(), (float)size.height(), (float)size.width(), (float)width, (float)height,
                        0.0f, 0.0f, (float)width, (float)height, source, temporary.HandleClearPolicy());
    m_Buffer.Create(size, Helper::eCP_NO_CLEAR);
    MP_MT_ConvertRGB48ToARGB32(size.width(), size.height(), temporary.HandleClearPolicy(),
                               m_Buffer.HandleClearPolicy());
    // The image uses the memory of m_Buffer directly, so that buffer is a member, while the 48-bit
    // copy can be dropped right after the conversion.
    m_Thumbnail = QImage(reinterpret_cast<uchar*>(m_Buffer.HandleClearPolicy()), size.width(), size.height(),
                         size.width() * 4, QImage::Format_RGB32);
    temporary.Destroy();
    const QRectF inner = GetInnerRect();
    const QSizeF fitted = Helper::FitAspectF(inner.size(), QSizeF(size), 0);
    // Centres the thumbnail in the inner area: 100 wide with a fitted width of 80 leaves 10 on
    // each side. The pixels were sized for contentsRect, so painting may scale them to this
    // rectangle.
    m_fRectThumbnail = QRectF(inner.left() + (inner.width() - fitted.width()) / 2.0,
                              inner.top() + (inner.height() - fitted.height()) / 2.0, fitted.width(), fitted.height());
}

void CRadarImage::OnSetZoomArea(QRectF fRectZoomAreaRel)
{
    m_fRectZoomArea = fRectZoomAreaRel;
    update();
}

void CRadarImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), GetBackgroundColor());
    if (!m_Thumbnail.isNull() && !m_fRectThumbnail.isEmpty()) {
        painter.drawImage(m_fRectThumbnail, m_Thumbnail);
        if (!m_fRectZoomArea.isEmpty()) {
            const QRectF& t = m_fRectThumbnail;
            // Turns the fractions into label coordinates. With the thumbnail at left 10 and 200
            // wide, an area from 0.25 with width 0.5 starts at 60 and is 100 wide.
            const QRectF area(t.left() + m_fRectZoomArea.left() * t.width(), t.top() + m_fRectZoomArea.top() * t.height(),
                              m_fRectZoomArea.width() * t.width(), m_fRectZoomArea.height() * t.height());
            painter.setBrush(Qt::NoBrush);
            // A wide dark line under a thin light one keeps the frame visible on bright and dark
            // pictures alike.
            painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
            painter.drawRect(area);
            painter.setPen(QPen(QColor(255, 255, 255, 230), 1));
            painter.drawRect(area);
        }
    }
    DrawBorder(&painter);
}

void CRadarImage::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    // Goes through CRadarControls to the module and returns as UpdateControls with bit 0x08, which
    // rebuilds the thumbnail and its rectangle for the new size.
    Q_EMIT SigUpdate(0x08 | 0x04);
}

// Converts a label position into a fraction of the picture, bounded to 0 to 1. With the thumbnail
// at left 10 and 200 wide, x = 60 gives 0.25, and x = 230 gives 1.1 and is held at 1. The empty
// test also prevents a division by zero.
void CRadarImage::EmitCentre(const QPointF& pos)
{
    if (m_fRectThumbnail.isEmpty())
        return;
    const QPointF relative((pos.x() - m_fRectThumbnail.left()) / m_fRectThumbnail.width(),
                           (pos.y() - m_fRectThumbnail.top()) / m_fRectThumbnail.height());
    Q_EMIT SigSetZoomCenter(Helper::BoundPointF(relative, QPointF(0, 0), QPointF(1, 1)));
}

void CRadarImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EmitCentre(event->position());
}

void CRadarImage::mouseMoveEvent(QMouseEvent* event)
{
    // Move events carry no single button, so the set of held buttons is tested here, unlike in the
    // press handler.
    if (event->buttons() & Qt::LeftButton)
        EmitCentre(event->position());
}

// Passes on the vertical turn in Qt's units, where a usual wheel notch is 120 and the sign gives
// the direction.
void CRadarImage::wheelEvent(QWheelEvent* event) { Q_EMIT SigWheel(event->angleDelta().y()); }

CRadarControls::CRadarControls(CColorModule* module, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
    , m_pModule(module)
{
    QVBoxLayout* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    m_pRadarImage = new CRadarImage(module, this);
    column->addWidget(m_pRadarImage, 1);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), QString(), QString());
    column->addWidget(m_pZoomSlider);
    // Its click is connected by the module, directly to the view.
    m_pOneToOneButton = new QPushButton(tr("1:1"), this);
    m_pOneToOneButton->setToolTip(tr("Ein Bildpunkt je Bildschirmpunkt"));
    column->addWidget(m_pOneToOneButton);
    connect(m_pRadarImage, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
}

void CRadarControls::OnUpdate(uint uiUpdateFlags) { Q_EMIT SigUpdate(uiUpdateFlags); }

// Only the view's zoom is set here; the slider is placed again in UpdateControls from the zoom the
// view then reports.
void CRadarControls::OnZoom()
{
    if (CImage* image = m_pModule->GetImage())
        image->SetZoomFromPosition(m_pZoomSlider->GetValueRel());
}

void CRadarControls::UpdateControls(uint uiUpdateFlags)
{
    if (uiUpdateFlags & 0x08)
        m_pRadarImage->RebuildThumbnail();
    if (CImage* image = m_pModule->GetImage()) {
        // The button is off when the view already shows 1:1. The zooms are calculated
        // floating-point values, hence the helper in place of a plain comparison.
        m_pOneToOneButton->setEnabled(!Helper::IsEqualF(image->GetZoom(), image->GetZoom1To1()));
        // Keeps the slider in step when the zoom was changed elsewhere, such as by the wheel or
        // the zoom buttons.
        m_pZoomSlider->SetValueRel(image->GetZoomPosition(), true);
    }
    setEnabled(!m_pModule->IsPicking());
}

}  // namespace ColorModule
