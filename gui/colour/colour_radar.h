#pragma once

// The colour module's radar: a thumbnail of the whole source with the part
// the image view shows framed on it, a zoom slider and a 1:1 button. A click
// or drag on the thumbnail moves the view's centre there; the mouse wheel
// zooms the view.

#include "engine/helper/image_buffer.h"
#include "gui/widgets/base_label.h"
#include "gui/widgets/panel_frames.h"

#include <QImage>
#include <QRectF>

class QPushButton;

namespace GUI {
class CSlider;
}

namespace ColorModule {

class CColorModule;

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CRadarImage(CColorModule* module, QWidget* parent);

    // Throws Helper::CExceptionInvalidParameter when the thumbnail would be
    // smaller than one pixel.
    void RebuildThumbnail();
    const QImage& GetThumbnail() const { return m_Thumbnail; }
    QRectF GetThumbnailRect() const { return m_fRectThumbnail; }
    QRectF GetZoomArea() const { return m_fRectZoomArea; }

signals:
    void SigUpdate(uint);
    void SigWheel(int);
    void SigSetZoomCenter(QPointF);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void EmitCentre(const QPointF& pos);

    CColorModule* m_pModule;
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Thumbnail;
    QRectF m_fRectThumbnail;
    QRectF m_fRectZoomArea;
};

class CRadarControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CRadarControls(CColorModule* module, QWidget* parent);

    CRadarImage* GetRadarImage() const { return m_pRadarImage; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    QPushButton* OneToOneButton() const { return m_pOneToOneButton; }
    // The thumbnail with 0x08, then the button and slider from the view's zoom.
    void UpdateControls(uint uiUpdateFlags);

signals:
    void SigUpdate(uint);

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnZoom();

private:
    CColorModule* m_pModule;
    CRadarImage* m_pRadarImage = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pOneToOneButton = nullptr;
};

}  // namespace ColorModule
