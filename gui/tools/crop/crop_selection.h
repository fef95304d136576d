#pragma once

// The crop rectangle being edited in the crop window's view, in the label's
// pixel coordinates: the image, initial and crop rectangles, the nine drag
// handles, and the editing rules (edge ranges, minimum size, aspect ratio,
// symmetric drags, keyboard moves). Its painting is crop_selection_paint.cpp.

#include "engine/helper/bounded_values.h"

#include <QList>
#include <QPoint>

class CCropLabel;
class CCropSelection;
class CCropWindow;
class QMouseEvent;
class QPainter;

class CCropHandle
{
public:
    enum EEdges { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eCENTRE = 16 };

    CCropHandle(CCropSelection* owner, int edges) : m_pOwner(owner), m_iEdges(edges) {}

    // Invisible, not hovered, not dragging, position and offset zero.
    void Clear();
    // The centre handle is hit inside a changed crop (edges included); any
    // other visible handle within 3 handle units of its position.
    bool HitTest(const QPoint& point) const;
    // A bevelled bar or L around the position; nothing for the centre handle
    // or an invisible handle.
    void Paint(QPainter* painter) const;

    CCropSelection* m_pOwner;
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bDragging = false;
    int m_iEdges;
    QPoint m_Position;
    QPoint m_DragOffset;
};

class CCropSelection
{
public:
    enum EHandle { eTOP_LEFT, eTOP_RIGHT, eBOTTOM_RIGHT, eBOTTOM_LEFT, eTOP, eBOTTOM, eLEFT, eRIGHT, eCENTRE, eCOUNT };

    CCropSelection(CCropLabel* owner, CCropWindow* window);
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    // All rectangles empty, handles cleared, spiral orientation unset: the
    // next window update places the image anew.
    void Reset();
    // Takes the image's place in the label (right and bottom one past the
    // last pixel) while no geometry exists; later calls keep the user's crop.
    void SetImageRect(const BoundedRect& labelRect);
    // The largest rectangle of the enforced ratio centred in rect; rect
    // itself when the ratio is free.
    BoundedRect FitAspect(const BoundedRect& rect) const;
    // False without geometry; with preset 1 whether the crop differs from the
    // initial rectangle, otherwise whether it differs from the whole image.
    bool IsChanged() const;
    // The crop as fractions of the image, 0..1; the whole image unless changed.
    BoundedRectF GetRelativeRect() const;
    void UpdateHandles();
    // Slides the crop with its size kept; it stops at the image edges.
    void Move(int dx, int dy);

    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    // Every handle stops hovering and dragging.
    void ReleaseHandles();

    void Paint(QPainter* painter);

    bool HasGeometry() const;
    bool IsDragging() const;
    // The smallest extent a drag leaves: 12 handle units and 4 pixels.
    int MinimumExtent() const;
    int HandleUnit() const;
    int SpiralOrientation() const { return m_iSpiralOrientation; }

    const BoundedRect& ImageRect() const { return m_ImageRect; }
    const BoundedRect& InitialRect() const { return m_InitialRect; }
    const BoundedRect& CropRect() const { return m_CropRect; }
    CCropHandle* Handle(int index) const { return m_pHandles[index]; }

private:
    // An edge's allowed positions.
    struct SRange {
        int min;
        int max;
        int Clamp(int v) const;
    };
    struct SEdgeRanges {
        SRange left, top, right, bottom;
    };

    SEdgeRanges EdgeRanges() const;
    // Fits the other axis to the ratio after the given edge moved.
    void ApplyAspect(int edge, int& left, int& top, int& right, int& bottom) const;

    void PaintGuides(QPainter* painter);
    void PaintCentreGuides(QPainter* painter);
    void PaintFractionLines(QPainter* painter);
    void PaintSpiral(QPainter* painter);
    void PaintSpiralStep(QPainter* painter, int type, int left, int top, int right, int bottom, int depth);
    void PaintCellSides(QPainter* painter, int left, int top, int right, int bottom);
    void PaintSpiralArc(QPainter* painter, int left, int top, int right, int bottom, int quadrant);

    CCropLabel* m_pOwner;
    CCropWindow* m_pWindow;
    BoundedRect m_ImageRect;
    BoundedRect m_InitialRect;
    BoundedRect m_CropRect;
    CCropHandle* m_pHandles[eCOUNT];
    int m_iSpiralOrientation = -1;
    QList<int> m_DrawnColumns;
    QList<int> m_DrawnRows;
};
