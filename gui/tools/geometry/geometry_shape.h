#pragma once

// One of the 32 shape slots of the geometry painter: a soft superellipse
// (centre, radii, exponent, sharpness, intensity; positive or negative) with
// its interaction state, resize handles, hit tests and drawing over the view.
//
// A slot is stored as one group of eight floats of the effect's geometry
// parameter (the picker's point group with the slot's index): direction
// (0 free, 1 positive, 2 negative), radius x, radius y, sharpness, exponent,
// intensity, centre x, centre y; all values relative to the image, 0..1.

#include "engine/helper/bounded_values.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

class CGeometry;
class CGeometryLabel;
class HDRPositionPicker;
class QMouseEvent;
class QPainter;

enum EGeometryDirection { eGEOMETRY_NONE = 0, eGEOMETRY_POSITIVE = 1, eGEOMETRY_NEGATIVE = 2 };

enum EGeometryState {
    eGEOSTATE_IDLE = 0,
    eGEOSTATE_HOVER = 1,
    eGEOSTATE_SELECTED = 2,
    eGEOSTATE_MOVING = 3,
    eGEOSTATE_RESIZING = 4,
};

struct SGeometryData {
    int iDirection = eGEOMETRY_NONE;
    BoundedFloat fRadiusX;
    BoundedFloat fRadiusY;
    BoundedFloat fSharpness;
    BoundedFloat fExponent;
    BoundedFloat fIntensity;
    BoundedFloat fCenterX;
    BoundedFloat fCenterY;

    // Direction none, all seven values 0 (ranges kept).
    void Clear();
    // Direction and value, minimum and maximum of every field.
    void Assign(const SGeometryData& other);
};

// One resize handle. Sides are bits: left 1, top 2, right 4, bottom 8.
struct SGeometryHandle {
    enum ESide { eSIDE_LEFT = 1, eSIDE_TOP = 2, eSIDE_RIGHT = 4, eSIDE_BOTTOM = 8 };

    CGeometry* pOwner = nullptr;
    int iSides = 0;
    bool bVisible = false;
    bool bHovered = false;
    bool bDragging = false;
    QPoint position;
    QPoint dragOffset;

    void Reset();
    // Places the handle on the shape rectangle R inside the image rectangle I
    // around the centre C; visible only where the shape is large enough.
    void Update(const QRect& R, const QRect& I, const QPoint& C);
    // Half the distance to the centre (edge handles) and to the nearest
    // visible handle of the same row or column, less 1; 10..30 pixels.
    int Clearance() const;
    bool Hit(const QPoint& point) const;
    void MouseMove(const QPoint& pointer, Qt::MouseButtons buttons);
    void Draw(QPainter* painter) const;
};

class CGeometry : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHandleCount = 8;

    CGeometry(CGeometryLabel* label, int slotIndex);

    // A fresh shape: half the image's size, centred, half-soft edge, full
    // intensity; positive or negative.
    void InitNew(bool positive);
    // Reads point group "slot index" of the picker. The parameter comes from
    // presets and project files: a direction that is not a finite number near
    // 1 or 2 makes a free slot, a value that is not finite reads as 0.
    void ReadFromPicker(const HDRPositionPicker* picker);
    void WriteToPicker(HDRPositionPicker* picker) const;
    // Writes floats 8 x index .. 8 x index + 7 of a 256-float row when the
    // painter shows all shapes or this one is hovered, selected or dragged.
    void WriteToRow(float* row) const;
    void CopyFrom(const CGeometry& other);
    // State idle, data cleared, handles reset.
    void Clear();
    QColor GetColor() const;

    int Index() const { return m_iIndex; }
    int State() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    bool IsUsed() const { return m_Data.iDirection != eGEOMETRY_NONE; }
    bool IsSelected() const { return m_iState >= eGEOSTATE_SELECTED; }
    SGeometryData& Data() { return m_Data; }
    const SGeometryData& Data() const { return m_Data; }
    SGeometryHandle& Handle(int i) { return m_aHandles[i]; }
    const SGeometryHandle& Handle(int i) const { return m_aHandles[i]; }

    // Label pixels, against the label's image rectangle; all computed only
    // when both of its extents are above 0.
    QPoint CenterPx() const;
    QPoint RadiusPx() const;
    QRect RectPx() const;
    void SetCenterPx(const QPoint& point);
    void SetRadiusPx(int dx, int dy);
    bool HitCenter(const QPoint& point) const;
    bool HitShape(const QPoint& point) const;

    void ResetHandles();
    void UpdateHandles();
    void StartHandleDrag(const QPoint& point);
    void EndHandleDrag();

    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);

    void DrawFrame(QPainter* painter) const;
    void DrawAxes(QPainter* painter) const;
    void DrawCenterMarker(QPainter* painter) const;

    CGeometryLabel* Label() const { return m_pLabel; }

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void Press(const QPoint& point, Qt::MouseButton button, bool waiveHitTest);
    void Move(const QPoint& point, Qt::MouseButtons buttons);
    // Every other slot that is not idle becomes idle.
    void IdleOthers();

    int m_iIndex;
    CGeometryLabel* m_pLabel;
    int m_iState = eGEOSTATE_IDLE;
    QPoint m_MoveOffset;
    SGeometryData m_Data;
    SGeometryHandle m_aHandles[kHandleCount];
};
