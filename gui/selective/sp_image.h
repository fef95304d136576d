/*
 * Declares a label whose setters change the zoom, the mouse position or the choice of source, and
 * whose Update brings the display in step with them. Layout fills the cached rectangles and scales
 * that the getters return, so those are as fresh as the last layout. The input handlers report
 * through SigUpdate and leave repainting to Update.
 */
#pragma once

// The selective painter's zoomable view of the picture: it maps the mouse to
// picture pixels for the painter, draws the picture, the selected mask and
// the brush, sets the pick cursors and keeps a zoom centre and factor.

#include "engine/helper/image_buffer.h"
#include "engine/helper/rect_f.h"
#include "gui/widgets/base_label.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <utility>

class CSelectivePainter;

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    CSePa_Image(CSelectivePainter* pWindow, QWidget* parent);

    void Update(quint32 uiUpdateFlags);
    void SetZoom(QPointF pntCenter, float fZoom);
    float GetMaxZoom() const;
    float GetZoomForScale(float fScale) const;
    float GetZoomRel() const;
    void SetZoomRel(float fRel);
    std::pair<double, double> MapToRel(const QPoint& pnt) const;
    QPoint MapToImage(const QPoint& pnt) const;

    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_pntZoomCenter; }
    float GetDisplayScale() const { return m_fDisplayScale; }
    const QRect& GetImageRect() const { return m_ImageRect; }
    const Helper::CRectF& GetZoomArea() const { return m_ZoomArea; }
    QRect GetBrushRegion() const;
    // Stores the point alone; the brush or pick step that uses it runs in Update.
    void SetMousePos(const QPoint& pnt) { m_pntMouse = pnt; }
    // Takes effect at the next Update with the image flag.
    void SetShowSource(bool bShow) { m_bShowSource = bShow; }
    bool IsShowingSource() const { return m_bShowSource; }
    const QImage& GetDisplayImage() const { return m_DisplayImage; }
    // The rectangle of the last partial repaint; empty after a whole one.
    const QRect& GetLastRepaint() const { return m_LastRepaint; }

signals:
    void SigImageEntered();
    void SigUpdate(quint32 uiUpdateFlags);
    void SigSetZoomAera(Helper::CRectF fRectZoomAeraRel);

public slots:
    void OnSetZoomCenter(QPointF rfPntCenterRel);
    void OnDoubleClick(QPointF rfPntImageRel);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnHideOnMaskControls();
    void OnShowOnMaskControls();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize PictureSize() const;
    void Layout();
    void UpdateCursor();
    void UpdateBrushSquare();
    int Mode() const;

    CSelectivePainter* m_pWindow = nullptr;
    bool m_bShowSource = false;
    float m_fZoom = 1.0f;
    // Screen pixels per picture pixel at the current zoom, averaged over both axes; m_fFitScale is
    // the same at zoom 1.
    float m_fDisplayScale = 1.0f;
    float m_fFitScale = 1.0f;
    // (-1, -1) means that the mouse is not over the view.
    QPoint m_pntMouse{-1, -1};
    // Fraction of the picture to keep in the middle; Layout moves it inward where a gap would open
    // at an edge.
    QPointF m_pntZoomCenter{0.5, 0.5};
    QPoint m_Offset;
    QRect m_ImageRect;
    Helper::CRectF m_ZoomArea;
    // The brush's former place, repainted together with the new one.
    QRect m_PrevBrushSquare;
    QRect m_BrushSquare;
    QRect m_LastRepaint;
    // Owns the pixels m_DisplayImage points to. It is declared first so that it is destroyed after
    // the image.
    Helper::CARGB32Buffer m_DisplayBuffer;
    QImage m_DisplayImage;
};
