#pragma once

// The colour module's image view: the adjusted image (or the unchanged
// source) at a zoom and position, with the open layer's selection mask or,
// while a source colour is picked, the areas that cannot be picked laid over
// it. While a destination colour is picked it shows a large hue/saturation
// wheel instead. It reports the colour under the mouse, sets the pick cursor
// and shows a magnifier of the 7 x 7 pixels around the cursor.

#include "engine/helper/image_buffer.h"
#include "gui/widgets/base_label.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace ColorModule {

class CColorModule;

// The small window beside the cursor that shows the 7 x 7 pixels around it.
class CMagnifier : public QWidget
{
    Q_OBJECT

public:
    static const int kSide = 7;

    explicit CMagnifier(QWidget* parent);
    QImage& Pixels() { return m_Pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_Pixels;
};

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CImage(CColorModule* module, QWidget* parent);
    ~CImage() override;

    // The steps of one update: only those the flags name.
    void Update(uint uiUpdateFlags);
    void SetZoom(const QPointF& centre, float zoom);
    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_fPntZoomCenter; }
    QRectF GetZoomArea() const { return m_fRectZoomArea; }
    QRectF GetPictureRect() const { return m_fRectPicture; }
    float GetScale() const { return m_fScale; }
    // Zoom of n screen pixels per picture pixel (1 when nothing is shown).
    float GetZoomForPixelRatio(float n) const;
    float GetZoom1To1() const { return GetZoomForPixelRatio(1.0f); }
    float GetMaxZoom() const { return GetZoomForPixelRatio(GetMaxZoomFactorOfScreen()); }
    float GetZoomPosition() const;
    void SetZoomFromPosition(float fPosition);
    QPointF MapToPicture(const QPointF& widgetPoint) const;
    // The picture pixel of a relative position; false without a picture.
    bool PicturePixel(const QPointF& relative, QPoint& pixel) const;
    bool IsPickableAt(const QPointF& relative) const;
    void CreateColorWheelImage();
    bool GeneratePickableMask();
    bool CalculateModifiedMask();

    void SetShowSource(bool show) { m_bShowSource = show; }
    bool IsShowSource() const { return m_bShowSource; }
    void SetWheelDisplay(bool on) { m_bWheelDisplay = on; }
    bool IsWheelDisplay() const { return m_bWheelDisplay; }
    float GetRememberedZoom() const { return m_fRememberedZoom; }
    const QImage& GetPicture() const { return m_Picture; }
    const QImage& GetOverlay() const { return m_Overlay; }
    const QImage& GetWheelImage() const { return m_WheelImage; }
    const Helper::CImageBuffer<unsigned short, 1>& GetMask() const { return m_Mask; }
    CMagnifier* GetMagnifier() const { return m_pMagnifier; }
    bool IsMouseInside() const { return m_bMouseInside; }

signals:
    void SigUpdate(uint);
    void SigSetZoomArea(QRectF);
    void SigSetSrcColor(QColor, QPointF);
    void SigSetDstColor(QColor, QPointF);
    void SigMouseColor(bool, QColor);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnDoubleClick(QPointF rfPntPos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static float GetMaxZoomFactorOfScreen();
    void CalcGeometry();
    void ClearMask(const QSize& size);
    bool RefreshPicture();
    bool RebuildOverlay();
    void UpdateCursor();
    void UpdateMagnifier();
    void EmitMouseColor();
    void ZoomBy(float factor);
    void ReleaseCursor();

    CColorModule* m_pModule;
    QImage m_Picture;
    Helper::CARGB32Buffer m_PictureBuffer;
    Helper::CImageBuffer<unsigned short, 1> m_Mask;
    Helper::CARGB32Buffer m_OverlayBuffer;
    QImage m_Overlay;
    Helper::CARGB32Buffer m_WheelBuffer;
    QImage m_WheelImage;
    bool m_bMouseInside = false;
    bool m_bShowSource = false;
    bool m_bWheelDisplay = false;
    float m_fZoom = 1.0f;
    float m_fRememberedZoom = -1.0f;
    float m_fScale = 1.0f;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    QPointF m_fPntZoomCenter{0.5, 0.5};
    QRectF m_fRectPicture;
    QRectF m_fRectZoomArea;
    QPointF m_fPntMouse;
    CMagnifier* m_pMagnifier = nullptr;
    // 0 none, 1 pipette, 2 forbidden: the override cursor this view set.
    int m_iCursor = 0;
    bool m_bDragging = false;
    QPointF m_fPntDragStart;
};

}  // namespace ColorModule
