#pragma once

// The slim bar under the compare view: a grey ramp of the luminance range
// with a lower and an upper threshold marker that the user drags; the ramp
// shows which levels the current marking mode marks.

#include "engine/helper/bounded_values.h"
#include "engine/helper/growing_buffer.h"
#include "gui/widgets/base_label.h"

class CLuminanceLabel;
class QPainter;

class CLuminanceMarker
{
public:
    explicit CLuminanceMarker(CLuminanceLabel* owner) : m_pOwner(owner) {}

    // The marker's column on its bar.
    int GetColumn() const;
    void ClearPointerState();
    void Paint(QPainter* painter) const;

    CLuminanceLabel* m_pOwner;
    BoundedFloat m_fValue;
    bool m_bHovered = false;
    bool m_bDragging = false;
    // Marker column minus pointer column when the drag began.
    int m_iDragOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    enum EMarker { eLOWER = 0, eUPPER = 1 };

    static constexpr float kDefaultLower = 1.0f / 22.0f;
    static constexpr float kDefaultUpper = 21.0f / 22.0f;
    // The upper threshold stays at least this far above the lower one.
    static constexpr float kMinGap = 0.05f;

    explicit CLuminanceLabel(QWidget* parent);
    ~CLuminanceLabel() override;

    void ResetThresholds();
    // Stores v (clamped to 0..1) in marker i and pushes the other marker to
    // keep the gap; other indices change nothing.
    void SetThreshold(int i, float v);
    float GetLower() const { return m_pMarkers[eLOWER]->m_fValue.value; }
    float GetUpper() const { return m_pMarkers[eUPPER]->m_fValue.value; }
    // The ramp for a marking mode (0 none, 1 near a threshold, 2 inside,
    // 3 outside); a bar too small for a ramp keeps its old picture.
    void Render(int luminanceMode);

    // The column of a value on the bar, clamped to the ramp.
    int ColumnOf(float value) const;

    CLuminanceMarker* m_pMarkers[2];

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateHover(int x);

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};
