#pragma once

// The colour wheel of a colour layer: hue around the circle (red on top,
// growing clockwise), saturation 0.1 at the inner radius 50 to 1 at the outer
// radius R = round(side / 2) - 6. The layer's source selection is a ring
// sector between the hue-minimum and hue-maximum spokes and the two
// saturation rings, shaded by the engine's selection weight; the user drags a
// spoke, a ring or the whole sector. Every wheel shares one plain wheel, one
// background, one greyscale picture and one pixel buffer, released with the
// last wheel. Only the open layer's wheel is shaded at a time.

#include "gui/widgets/base_label.h"

#include <QImage>
#include <QPointF>

namespace ColorModule {

class CColorLayer;
struct SLayerSettings;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // What the mouse is over (and what a drag moves).
    enum EHover {
        eHOVER_NONE = 0,
        eHOVER_HUE_MIN = 1,
        eHOVER_HUE_MAX = 2,
        eHOVER_SAT_MIN = 3,
        eHOVER_SAT_MAX = 4,
        eHOVER_SECTOR = 5,
    };

    CColorImage(CColorLayer* layer, QWidget* parent);
    ~CColorImage() override;

    // Each reports whether it changed anything (the caller then repaints).
    bool UpdateHoverMode();
    bool ApplyDrag();
    bool RegenerateBackground();
    // Throws Helper::CExceptionInvalidParameter for a side of 0 or less.
    bool RegenerateShading();
    void CleanUp();

    // Setters of the layer's selection with the wheel's limits (hue range
    // 0.05 to 0.5 wide, saturation range at least 0.2 wide, in [0.1, 1]);
    // each re-centres the source and reports whether a value changed.
    bool SetHueMin(float x);
    bool SetHueMax(float x);
    bool SetSatMin(float x);
    bool SetSatMax(float x);
    bool MoveSector(float hue, float sat);

    void ClearGreyscaleDone() { m_bGreyscaleDone = false; }
    int GetHoverMode() const { return m_iHoverMode; }
    int GetDragMode() const { return m_iDragMode; }

    // Geometry of the present widget size.
    int Side() const;
    QPointF Centre() const;
    float OuterRadius() const;
    float SatToRadius(float sat) const;
    float RadiusToSat(float radius) const;
    static float HueToDirection(float hue);
    static float DirectionToHue(float direction);
    QPointF PointAt(float hue, float radius) const;

    // Shared resources, for their lifecycle checks.
    static int InstanceCount();
    static bool HasSharedResources();

signals:
    void SigUpdate(uint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SLayerSettings& Settings() const;
    void Init();
    QPointF Handle() const;
    bool InSector(const QPointF& p, float tolerance) const;
    bool InBand(const QPointF& p, float tolerance) const;
    bool NearSpoke(const QPointF& p, float hue, float tolerance) const;
    bool NearRing(const QPointF& p, float sat, float tolerance) const;
    void PaintWheel(QPainter& painter, bool active);
    void PaintBorders(QPainter& painter);

    CColorLayer* m_pLayer;
    bool m_bInitialised = false;
    bool m_bMouseInside = false;
    bool m_bGreyscaleDone = false;
    QPointF m_MousePos;
    int m_iHoverMode = eHOVER_NONE;
    int m_iDragMode = eHOVER_NONE;
    float m_fAngleOffset = 0.0f;
    float m_fLengthOffset = 0.0f;
    float m_fHalfHueWidth = 0.0f;
    float m_fHalfSatWidth = 0.0f;
    QImage m_Image;  // over the shared pixel buffer
};

}  // namespace ColorModule
