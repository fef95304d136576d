/*
 * Shows the current image with the shapes over it and turns mouse input into slot changes. A mouse
 * event goes to the slots, then SigUpdate makes the painter call UpdateImage, which fits the
 * image, updates the handles, renders, and stores the pixmap that paintEvent later draws under the
 * outlines. SetImageSize must have recorded the current image's size first, or UpdateImage does
 * nothing. Operations that select a slot idle the others first and emit its SigSelectionChanged,
 * so the sliders follow.
 */
#include "gui/tools/geometry/geometry_label.h"

#include "app/thread_safe_pixmap.h"
#include "engine/render/geometry_view.h"
#include "engine/render/letterbox.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/tools/geometry/geometry_shape.h"
#include "gui/widgets/pixmap_button_checks.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

// The slots are connected after Clear, so a signal raised while clearing cannot reach the painter,
// whose own constructor is still running at this point.
CGeometryLabel::CGeometryLabel(CGeometryPainter* painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    for (int i = 0; i < kSlotCount; ++i)
        m_apSlots[i] = new CGeometry(this, i);
    Clear();
    for (CGeometry* slot : m_apSlots) {
        connect(slot, &CGeometry::SigUpdateGeometry, painter, &CGeometryPainter::OnUpdateGeometry);
        connect(slot, &CGeometry::SigSelectionChanged, painter, &CGeometryPainter::OnSelectionChanged);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Qt otherwise sends move events only while a button is held, and the slots could not follow a
    // hovering pointer.
    setMouseTracking(true);
}

CGeometryLabel::~CGeometryLabel() = default;

// The zero image size makes UpdateImage return early until SetImageSize is called again; the
// pixmap and the phase are kept.
void CGeometryLabel::Clear()
{
    for (CGeometry* slot : m_apSlots)
        if (slot)
            slot->Clear();
    m_iImageWidth = 0;
    m_iImageHeight = 0;
    m_OuterRect = BoundedRect();
    m_ImageRect = BoundedRect();
    std::memset(m_afPreviewRow, 0, sizeof(m_afPreviewRow));
}

void CGeometryLabel::SetImageSize(int width, int height)
{
    m_iImageWidth = width;
    m_iImageHeight = height;
}

bool CGeometryLabel::HasPixmap() const
{
    const QPixmap shown = pixmap();
    return GUI::IsValidPixmap(&shown);
}

void CGeometryLabel::UpdateImage()
{
    int width = 0;
    int height = 0;
    const uint16_t* image = GetCurrentImage(&width, &height);
    // These checks come before anything is changed, so a refused call leaves picture, rectangles
    // and handles as they were.
    if (m_iImageWidth <= 0 || m_iImageHeight <= 0 || !image || width != m_iImageWidth || height != m_iImageHeight)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width();
    const int H = contents.height();
    if (W <= 2 * kMargin || H <= 2 * kMargin)
        return;
    const int viewWidth = W - 2 * kMargin;
    const int viewHeight = H - 2 * kMargin;

    m_OuterRect.SetRangeX(0, W - 1);
    m_OuterRect.SetRangeY(0, H - 1);
    BoundedRectF relative;
    MP_CalcLetterboxF(viewWidth, viewHeight, width, height, &relative.left.value, &relative.top.value,
                      &relative.right.value, &relative.bottom.value);
    // The ranges are inclusive pixel positions. With W = 812 the view is 800 wide and x runs from
    // 6 to 805; the outer rectangle, 6 larger on both sides, then still fits its range of 0 to
    // 811.
    m_ImageRect.SetRangeX(kMargin, W - 1 - kMargin);
    m_ImageRect.SetRangeY(kMargin, H - 1 - kMargin);
    m_ImageRect.Maximize();
    m_ImageRect = BoundedRect::FromRelative(m_ImageRect, relative);
    m_ImageRect.SetRangesToValues();
    m_OuterRect.SetValues(m_ImageRect.Left() - kMargin, m_ImageRect.Top() - kMargin, m_ImageRect.Right() + kMargin,
                          m_ImageRect.Bottom() + kMargin);
    m_OuterRect.SetRangesToValues();

    // The slots can read both rectangles through the label, so these must be final before the
    // handles are updated.
    for (CGeometry* slot : m_apSlots)
        slot->UpdateHandles();

    const float* row = nullptr;
    int rowLength = 0;
    // Without a preview the renderer gets a null row of length 0. The row is zeroed first because
    // it still holds the last pass when the slots write into it.
    if (m_pPainter->IsPointerInside() && m_pPainter->DisplayMode() != 0) {
        std::memset(m_afPreviewRow, 0, sizeof(m_afPreviewRow));
        for (CGeometry* slot : m_apSlots)
            slot->WriteToRow(m_afPreviewRow);
        row = m_afPreviewRow;
        rowLength = 256;
    }

    m_DisplayBuffer.tCreate(static_cast<unsigned>(viewWidth) * static_cast<unsigned>(viewHeight),
                            Helper::eCP_ON_CREATE);
    uint32_t* buffer = m_DisplayBuffer.HandleClearPolicy();
    if (MP_MT_RenderGeometryView(viewWidth, viewHeight, buffer, width, height, image, row, rowLength,
                                 m_pPainter->OverlayStrength()) != 1)
        return;
    // The QImage wraps the buffer without copying it, at 4 bytes a pixel: a view 800 wide has
    // lines of 3200 bytes. The buffer is a member and outlives the image.
    const QImage view(reinterpret_cast<const uchar*>(buffer), viewWidth, viewHeight, 4 * viewWidth,
                      QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&view);
    setPixmap(pixmap.pixmap);
}

void CGeometryLabel::AdvancePhase(float milliseconds)
{
    if (!HasPixmap())
        return;
    m_fPhase += milliseconds;
    // Wraps the phase at 2000: 1950 plus 100 gives 2050, floor(2050 / 2000) is 1, and 50 remains.
    // The negated comparison below also turns NaN into 0.
    m_fPhase = m_fPhase - std::floor(m_fPhase / 2000.0f) * 2000.0f;
    if (!(m_fPhase > 0.0f))
        m_fPhase = 0.0f;
}

bool CGeometryLabel::ContainsPoint(const QPoint& point) const
{
    const BoundedRect& r = m_OuterRect;
    if (r.Right() < r.Left() || r.Bottom() < r.Top())
        return false;
    return point.x() >= r.Left() && point.x() <= r.Right() && point.y() >= r.Top() && point.y() <= r.Bottom();
}

// ---------------------------------------------------------------------------
// The slot list

int CGeometryLabel::FirstFreeSlot() const
{
    for (int i = 0; i < kSlotCount; ++i)
        if (!m_apSlots[i]->IsUsed())
            return i;
    return -1;
}

int CGeometryLabel::SelectedIndex() const
{
    for (int i = 0; i < kSlotCount; ++i)
        if (m_apSlots[i]->IsSelected())
            return i;
    return -1;
}

void CGeometryLabel::IdleAll()
{
    for (CGeometry* slot : m_apSlots)
        if (slot->State() != eGEOSTATE_IDLE)
            slot->SetState(eGEOSTATE_IDLE);
}

void CGeometryLabel::AddGeometry(bool positive)
{
    // Looked up before IdleAll, so that a full list keeps its selection.
    const int free = FirstFreeSlot();
    if (free < 0)
        return;
    IdleAll();
    CGeometry* slot = m_apSlots[free];
    slot->InitNew(positive);
    slot->SetState(eGEOSTATE_SELECTED);
    emit slot->SigSelectionChanged();
}

void CGeometryLabel::DuplicateSelected()
{
    // Both indices are read before IdleAll, which clears the selection.
    const int selected = SelectedIndex();
    const int free = FirstFreeSlot();
    if (selected < 0 || free < 0)
        return;
    IdleAll();
    CGeometry* copy = m_apSlots[free];
    copy->CopyFrom(*m_apSlots[selected]);
    copy->Data().fCenterX.SetValue(0.5f);
    copy->Data().fCenterY.SetValue(0.5f);
    copy->SetState(eGEOSTATE_SELECTED);
    emit copy->SigSelectionChanged();
}

void CGeometryLabel::DeleteSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0)
        return;
    IdleAll();
    // Closes the gap by moving the later slots down. With slots 0 to 4 used and 2 deleted, 3 goes
    // to 2, 4 to 3 and the empty 5 to 4. The last slot has no successor, so it is cleared
    // separately.
    for (int i = selected; i < kSlotCount - 1; ++i)
        m_apSlots[i]->CopyFrom(*m_apSlots[i + 1]);
    m_apSlots[kSlotCount - 1]->Clear();
    // Selects the highest used slot, slot 3 in that case. When no shape is left, nothing is
    // selected and no signal goes out.
    for (int i = kSlotCount - 1; i >= 0; --i)
        if (m_apSlots[i]->IsUsed()) {
            m_apSlots[i]->SetState(eGEOSTATE_SELECTED);
            emit m_apSlots[i]->SigSelectionChanged();
            break;
        }
}

// Changes the record only and emits nothing, so the caller has to publish the change. A direction
// that is neither of the two values stays as it is.
void CGeometryLabel::InvertGeometry(int index)
{
    if (index < 0 || index >= kSlotCount)
        return;
    SGeometryData& data = m_apSlots[index]->Data();
    if (data.iDirection == eGEOMETRY_POSITIVE)
        data.iDirection = eGEOMETRY_NEGATIVE;
    else if (data.iDirection == eGEOMETRY_NEGATIVE)
        data.iDirection = eGEOMETRY_POSITIVE;
}

void CGeometryLabel::SelectGeometry(int index)
{
    if (index < 0 || index >= kSlotCount || !m_apSlots[index]->IsUsed())
        return;
    IdleAll();
    m_apSlots[index]->SetState(eGEOSTATE_SELECTED);
    emit m_apSlots[index]->SigSelectionChanged();
}

void CGeometryLabel::SelectOther(bool next)
{
    int last = -1;
    for (int i = kSlotCount - 1; i >= 0 && last < 0; --i)
        if (m_apSlots[i]->IsUsed())
            last = i;
    if (last < 0)
        return;
    // Steps round the used slots. With 0 to 4 used, next from 4 gives 5, which is past the last
    // and wraps to 0; previous from 0 gives -1 and wraps to 4. With nothing selected, next starts
    // at 0 and previous at the last.
    const int selected = SelectedIndex();
    int candidate = -1;
    if (next)
        candidate = selected >= 0 ? selected + 1 : 0;
    else
        candidate = selected > 0 ? selected - 1 : -1;
    if (candidate < 0 || candidate > last)
        candidate = next ? 0 : last;
    SelectGeometry(candidate);
}

SGeometryData CGeometryLabel::SelectedData() const
{
    const int selected = SelectedIndex();
    if (selected >= 0)
        return m_apSlots[selected]->Data();
    SGeometryData cleared;
    cleared.Clear();
    return cleared;
}

int CGeometryLabel::CountGeometries() const
{
    int count = 0;
    for (const CGeometry* slot : m_apSlots)
        count += slot->IsUsed() ? 1 : 0;
    return count;
}

// ---------------------------------------------------------------------------
// Mouse and painting

void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (CGeometry* slot : m_apSlots)
            slot->MousePress(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (CGeometry* slot : m_apSlots)
            slot->MouseRelease(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (CGeometry* slot : m_apSlots)
            slot->MouseMove(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        // The label gets no more hover moves after the pointer has left, so the marks are cleared
        // here.
        for (CGeometry* slot : m_apSlots)
            for (int i = 0; i < CGeometry::kHandleCount; ++i)
                slot->Handle(i).bHovered = false;
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (!GUI::IsValidPixmap(&shown))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(kMargin, kMargin, shown);
    if (!m_pPainter->IsPointerInside())
        return;
    for (const CGeometry* slot : m_apSlots) {
        if (!slot->IsUsed())
            continue;
        // Keeps one slot's pen, brush or transform changes from carrying over to the next.
        painter.save();
        slot->DrawFrame(&painter);
        slot->DrawAxes(&painter);
        slot->DrawCenterMarker(&painter);
        if (slot->State() == eGEOSTATE_SELECTED || slot->State() == eGEOSTATE_RESIZING)
            for (int i = 0; i < CGeometry::kHandleCount; ++i)
                slot->Handle(i).Draw(&painter);
        painter.restore();
    }
}
