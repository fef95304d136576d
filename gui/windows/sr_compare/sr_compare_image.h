#pragma once

// The compare window's view: the enlarged image and its source at one pixel of
// the enlarged image per screen pixel, split at the view's centre or side by
// side, panned by drag, radar or double click, with a magnifier that follows
// the mouse. Every picture comes from the engine's compare renderer.

#include "engine/helper/image_buffer.h"
#include "gui/widgets/base_label.h"

#include <QImage>
#include <QPoint>
#include <QRect>

class CSRCompareWindow;

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    enum EUpdate : quint32 {
        eUPDATE_REPAINT = 1,
        eUPDATE_LAYOUT = 2,
        eUPDATE_START_CENTER = 4,
        eUPDATE_BACKGROUNDS = 8,
        eUPDATE_VIEW = 16,
        eUPDATE_RADAR = 32,
        eUPDATE_RESET_LOUPE = 64,
        eUPDATE_LOUPE = 128,
    };

    explicit CSuRe_Image(CSRCompareWindow* parent);
    ~CSuRe_Image() override;

    void Reset();
    void Update(quint32 uiFlags);
    void ReleaseImages();

    CSRCompareWindow* m_pWindow;
    QRect m_rWidget;
    QRect m_rView;
    QRect m_rCanvas;
    QRect m_rPlacedCanvas;
    QRect m_rVisible;
    QRect m_rOnScreen;
    QRect m_rRadarFrame;
    QRect m_rRadar;
    QRect m_rRadarViewport;
    QRect m_rLoupeFrame;
    QRect m_rLoupeSize;
    QRect m_rLoupeImage;
    double m_adVisibleRegion[4] = {};  // left, top, width, height
    double m_adLoupeRegion[4] = {};
    QPoint m_ptDragLast;
    QPoint m_ptOffset;
    int m_iLoupeSideX = 1;
    int m_iLoupeSideY = 1;
    QPoint m_ptMouse{-1, -1};
    double m_dCenterX = 0.5;
    double m_dCenterY = 0.5;
    int m_iDragMode = 0;  // 0 none, 1 the image, 2 in the radar
    bool m_bRadarAvailable = false;
    bool m_bLoupeShown = false;
    int m_iLoupeSplit = 0;
    Helper::CARGB32Buffer m_bufViewBackground;
    Helper::CARGB32Buffer m_bufView;
    Helper::CARGB32Buffer m_bufRadar;
    Helper::CARGB32Buffer m_bufLoupe;
    Helper::CARGB32Buffer m_bufLoupeBackground;
    QImage m_imgViewBackground;
    QImage m_imgView;
    QImage m_imgRadar;
    QImage m_imgLoupe;
    QImage m_imgLoupeBackground;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct SRegion {
        double left = 0, top = 0, width = 0, height = 0;
    };

    bool SplitMode() const;
    QSize ProcessedSize() const;
    void ClearLayout();
    void RebuildLayout(double cx, double cy);
    void ApplyCenter(double cx, double cy);
    void OffsetRange(QPoint& min, QPoint& max) const;
    SRegion RelativeRegion(const QRect& r, bool inclusive) const;
    QPoint VisibleOrigin() const;
    QRect ShownImage() const;
    bool RadarShown() const;
    bool RenderView();
    bool RenderRadar();
    bool RenderLoupe();
    bool PlaceLoupe(const QPoint& p);
    void MakeCheckerboard(Helper::CARGB32Buffer& buffer, QImage& image, const QSize& size, int shade);
    void CenterFromRadar(const QPoint& p);
};
