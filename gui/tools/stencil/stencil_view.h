#pragma once

// The stencil painter's image view and its navigator. The view owns the fixed
// table of 500 stencil slots (stencil_table.cpp), places the image by fit,
// zoom and centre (stencil_view.cpp) and turns mouse gestures into stencil
// edits and outlines (stencil_gestures.cpp). In-use stencils fill slots 0 to
// count - 1 without gaps; the engine and the drawing take them in slot order.

#include "gui/tools/stencil/stencil_records.h"
#include "gui/widgets/base_label.h"

#include <QPointF>
#include <QRectF>

class CStencilPainter;
class QEnterEvent;

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CStencilLabel(CStencilPainter* painter);
    ~CStencilLabel() override;

    // --- Table
    void ResetStencils();
    // The slot of the new stencil after ordering, or 500 when the table is full.
    int AddStencil(const QPointF& posRel);
    void DeleteSelected();
    void SelectOther(bool forward);
    void MoveSelected(int dx, int dy);
    void FindBestMatch(int slot);
    void UpdateOverlapping(int slot);
    // Largest radius first; tracked, when given, follows its stencil.
    void SortByRadius(int* tracked = nullptr);
    void BuildStencilList();
    void ClampAllToImage();
    void DeactivateAll();

    SStencilData GetStencilData(int slot) const;
    int CountStencils() const;
    int GetSelectedIndex() const;
    bool HasSelection() const { return GetSelectedIndex() >= 0; }
    int GetHoveredIndex() const;
    CStencil* Stencil(int slot) const { return m_apStencils[slot]; }
    const SStencilList& StencilList() const { return m_StencilList; }

    // --- View
    void ResetView();
    void UpdateLayout();
    float GetMaxZoom() const;
    void SetZoom(float zoom);
    float GetZoom() const { return m_fZoom; }
    void ZoomBy(float factor);
    float GetEditZoom() const;
    void SetInitialZoom();
    void SetZoomRel(float rel);
    float GetZoomRel() const;
    bool IsEditable() const;
    QPointF MapToImage(const QPointF& viewPos) const;
    QPointF MapFromImage(const QPointF& posRel) const;
    QRectF GetVisibleRect() const;
    // A relative radius in view pixels.
    float ViewRadius(float radiusRel) const;

    QPointF GetZoomCenter() const { return m_ZoomCenter; }
    QRectF GetDisplayRect() const { return m_DisplayRect; }
    QRectF GetImageRect() const { return m_ImageRect; }
    bool IsPanning() const { return m_bPanActive; }
    bool IsComparing() const { return m_bCompare; }
    bool IsPointerInside() const { return m_bPointerInside; }
    CStencilPainter* Painter() const { return m_pPainter; }

    void TrackMouse(const QPointF& pointer, const QPointF& p, bool pressed);

signals:
    void SigUpdate();
    void SigSetNewStencil(bool bState);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    void OnWheel(int iDelta, QPoint rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StorePointer(const QPointF& pos);
    void PanTo(const QPointF& pointerInContents);
    void PaintStencils(QPainter* painter) const;
    void PaintCursor(QPainter* painter) const;

    CStencilPainter* m_pPainter;
    CStencil* m_apStencils[eMAX_STENCILS] = {};
    SStencilList m_StencilList;

    float m_fZoom = 1.0f;
    QPointF m_ZoomCenter{0.5, 0.5};
    bool m_bPanActive = false;
    bool m_bPointerInside = false;
    bool m_bCompare = false;
    double m_adFitRatio[2] = {1.0, 1.0};
    QPointF m_PointerInContents;
    QPointF m_PanAnchor;
    QRectF m_ImageRect;
    QRectF m_DisplayRect;
    // Smallest centre x, y and the width of the allowed range per axis.
    double m_adCenterRange[4] = {0.0, 0.0, 0.0, 0.0};
    QPointF m_PointerInImage;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CStencilPainterRadarLabel(CStencilPainter* painter);

    void UpdateLayout();
    QPointF MapToImage(const QPointF& pos) const;
    QRectF MapFromImage(const QRectF& rectRel) const;

    QRectF GetDisplayRect() const { return m_DisplayRect; }
    // The rectangle (or cross) last painted for the visible part; true for a cross.
    bool LastMarkWasCross() const { return m_bLastCross; }

signals:
    void SigSetZoomCenter(QPointF rfPosRel);
    void SigWheel(int iDelta, QPoint rPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStencilPainter* m_pPainter;
    bool m_bPressed = false;
    bool m_bLastCross = false;
    QRectF m_ContentsRect;
    QRectF m_ImageRect;
    QRectF m_DisplayRect;
};
