#pragma once

// The geometry painter's image view: the current image fitted into the view
// with a 6-pixel margin, optionally under the opacity mask of the shapes, the
// 32 shape slots drawn over it, and the mouse gestures that select, move and
// resize them. Also the operations on the slot list that the painter's
// buttons call; they keep the used slots packed from slot 0 upward.

#include "engine/helper/bounded_values.h"
#include "engine/helper/growing_buffer.h"
#include "gui/widgets/base_label.h"

class CGeometry;
class CGeometryPainter;
struct SGeometryData;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr int kSlotCount = 32;
    static constexpr int kMargin = 6;

    explicit CGeometryLabel(CGeometryPainter* painter);
    ~CGeometryLabel() override;

    // Renders the view for the current image; keeps the last picture when
    // the label is too small, the image is missing or not the one recorded
    // when the painter was shown, or the renderer declines.
    void UpdateImage();
    void AdvancePhase(float milliseconds);
    bool ContainsPoint(const QPoint& point) const;
    // The image size recorded while the painter is shown; 0 x 0 when hidden.
    void SetImageSize(int width, int height);

    void AddGeometry(bool positive);
    void DuplicateSelected();
    void DeleteSelected();
    void InvertGeometry(int index);
    void SelectGeometry(int index);
    void SelectOther(bool next);
    // The selected shape's data, or a cleared record.
    SGeometryData SelectedData() const;
    int CountGeometries() const;
    // The lowest selected slot, or -1.
    int SelectedIndex() const;
    void Clear();

    CGeometry* Slot(int index) const { return m_apSlots[index]; }
    CGeometryPainter* Painter() const { return m_pPainter; }
    const BoundedRect& ImageRect() const { return m_ImageRect; }
    const BoundedRect& OuterRect() const { return m_OuterRect; }
    float Phase() const { return m_fPhase; }
    const float* PreviewRow() const { return m_afPreviewRow; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;
    int FirstFreeSlot() const;
    // Every slot that is not idle becomes idle.
    void IdleAll();

    CGeometryPainter* m_pPainter;
    float m_fPhase = 0.0f;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    Helper::CGrowingBuffer<unsigned int> m_DisplayBuffer;
    BoundedRect m_OuterRect;
    BoundedRect m_ImageRect;
    CGeometry* m_apSlots[kSlotCount] = {};
    float m_afPreviewRow[256] = {};
};
