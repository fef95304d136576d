#pragma once

// The RAW window's preview: the selected exposure with the current values,
// zoomed and dragged by the user, the unprocessed picture while the right
// button is held, and the two pick modes (a colour for the white balance, a
// line that sets the rotation). Zoom 1.0 is the picture fitted into the view.

#include "gui/raw/raw_module_label.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

class CShortcutReader;

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    enum EMode {
        eMODE_NORMAL = 0,
        eMODE_DRAG = 1,
        eMODE_PICK_COLOR = 2,
        eMODE_PICK_ROTATE = 3,
    };

    // The line the user draws to level the picture; angles in arc minutes.
    struct SRotatePick {
        int iState = 1;  // 0 done, 1 waiting for the press, 2 drawing
        int iCurrent = 0;
        int iNew = 0;
        int iMax = 0;
        int iDirection = 0;
        bool bInBounds = false;
        QLineF Line;
    };

    explicit CRawModuleImage(CRawModule* module);

    void Reset();
    void ClearImages();
    void SetShortcuts(CShortcutReader* reader);

    // Recalculates (bRecalc) or redraws; exposure index and values as the
    // window has them.
    void Update(bool bRecalc, int iExposureIndex, const SRawModuleData* pData);

    int GetMode() const { return m_eMode; }
    bool IsMouseOverImage() const { return m_bMouseOverImage; }
    float GetZoom() const { return m_fZoom; }
    float GetBrightness() const { return m_fBrightness; }
    QPointF GetCentre() const { return m_Centre; }
    QRectF GetDisplayRect() const { return m_DisplayRect; }
    bool IsGridDrawn() const { return m_bGridDrawn; }
    QImage& OverlayImage() { return m_Overlay; }
    SRotatePick& RotatePick() { return m_Rotate; }

    void UpdateDisplayRect();
    // The widget point in image coordinates 0..1; (-1, -1) without a picture.
    QPointF MapToImage(const QPointF& point) const;
    bool IsOverImage(const QPointF& point) const;
    float GetMaxZoom() const;
    void SetZoom(float fZoom);
    void ZoomBy(float fFactor);
    // Centres the image point at pixel scale s (1.0: one image pixel per
    // screen pixel).
    void ZoomAt(const QPointF& centre, float fPixelScale);
    float GetZoomRel() const;
    void SetZoomRel(float fRel);
    bool CanZoom() const;
    void SetBrightnessRel(float fRel);
    void ApplyBrightness();

    void DrawImage(QPainter& painter);
    void DrawCentreCross(QPainter& painter, const QColor& colour);
    void DrawGridLines(QPainter& painter, const QColor& colour, const QPoint& offset, int iSpacing);
    // The grid of the grid control over the picture; false when it is not shown.
    bool DrawGrid(QPainter& painter);
    // The arc that marks +-20 degrees around the axis being levelled to.
    void DrawAngleArc(QPainter& painter);
    void DrawHorizonLine(QPainter& painter);

    // Grid spacing for a contents size and the grid control's size (0..1):
    // from a sixtieth to a fifth of the smaller side, quadratically.
    static int GridSpacing(const QSize& contents, float fGridSize);
    // The horizon line: a dark outline two pixels wider than the line, the
    // line white while the angle is in range, else red.
    static void PaintHorizonLine(QPainter& painter, const QLineF& line, int iWidth, bool bInRange);
    // The angle pie around the line's start; nothing (false) for a line
    // shorter than 50 pixels. Start rotation in sixtieths of a degree.
    static bool PaintAngleArc(QPainter& painter, const QLineF& line, int iQuarter, int iStartRotation);

    bool GetPixelColor(QColor& colour, const QPointF& position) const;
    void PickColorAt(const QPointF& position);
    void UpdateMouseColor();
    void StartPickingRotate();
    void PickRotate(const QPointF& point);
    int CalcRotation();
    void EndPickColor();
    void EndPickRotate();

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor colour);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotation);
    void SigMouseColor(bool bVisible, QColor colour);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnResetZoom();
    void OnAbort();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override;
    void OnPixmapSet(const SRawModuleBuffer& buffer) override;

private:
    void BuildBrightnessTable();
    // The cursor of the pick modes over and beside the picture.
    void UpdatePickCursor();
    // After a pick ends: the widget under the cursor gets its own cursor back.
    void RefreshWidgetUnderCursor();

    int m_eMode = eMODE_NORMAL;
    bool m_bMouseOverImage = false;
    bool m_bResetZoomPending = false;
    bool m_bGridDrawn = false;
    float m_fZoom = 1.0f;
    float m_fBrightness = 1.0f;
    QPointF m_Centre{0.5, 0.5};
    QPointF m_DragScale{1.0, 1.0};
    QPointF m_LastDragPos;
    QRectF m_DisplayRect;
    QImage m_Target;
    QImage m_Overlay;
    SRotatePick m_Rotate;
    float m_fTableBrightness = 0.0f;
    int m_aiBrightnessTable[256] = {};
};
