#pragma once

// Where the compare view's split line lies and how the pointer moves it: one
// of four orientations through the image area, shifted across it by a
// position of 0..1, kept a margin away from the area's edges.

#include "engine/helper/bounded_values.h"

#include <QLine>
#include <QLineF>
#include <QPoint>

class QMouseEvent;
class QPainter;

class CCompareSplit
{
public:
    enum EOrientation : unsigned {
        eNONE = 0,
        eVERTICAL = 1,
        eHORIZONTAL = 2,
        eDIAGONAL1 = 3,  // upper right to lower left
        eDIAGONAL2 = 4,  // upper left to lower right
    };

    // Every flag and number 0, the image rectangle and its ranges empty.
    void Reset();

    // Empty when right - left or bottom - top is not above 0.
    bool IsImageRectEmpty() const;
    // The image area, inclusive corners, narrowed to itself. A rectangle under
    // 10 pixels in either direction leaves it empty.
    void SetImageRect(const BoundedRect& rect);

    // The line through the area's centre for the orientation.
    QLineF GetReferenceLine() const;
    // The area's extent across the reference line.
    float GetSpan() const;
    // The reference line moved to the position, rounded and clipped to the
    // image area.
    QLine GetSplitLine() const;
    QPoint GetSplitCentre() const;
    // Signed so that position - distance / span moves the line towards p;
    // the largest float for a line of length 0.
    float DistanceToLine(const QPoint& p) const;
    // The split line's end points as fractions of the image area: x1, y1,
    // x2, y2; all 0 for an empty area.
    void GetRelativeLine(float line[4]) const;

    void OnMouseMove(const QPoint& p, bool noButton);
    void OnMousePress(const QMouseEvent* event);
    void OnMouseRelease(const QMouseEvent* event);
    // The line (brighter while hovered) and a two-tone frame, clipped to the
    // image area.
    void Paint(QPainter* painter) const;

    bool m_bHovered = false;
    bool m_bDragging = false;
    unsigned m_uOrientation = eNONE;
    QPoint m_ptAnchor;
    BoundedFloat m_fPosition;
    BoundedRect m_rImage;

private:
    bool IsInside(const QPoint& p) const;
    // Starts a drag at p when the pointer is over the line.
    void BeginDragIfHovered(const QPoint& p);
};
