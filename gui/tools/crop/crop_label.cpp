/*
 * Turns mouse and key input over the crop window's image into edits of the crop, and paints the
 * image, the crop and, in result mode, the subtitle. The handlers leave the crop alone while there
 * is no pixmap; otherwise they pass the event to the CCropSelection, which holds the editing
 * state, and then emit SigUpdate so that a listener sees the new state. UpdateImageRect has to
 * supply the image's place first, since the selection ignores input without geometry.
 */
#include "gui/tools/crop/crop_label.h"

#include "app/shortcut_reader.h"
#include "gui/tools/crop/crop_selection.h"
#include "gui/tools/crop/crop_subtitle_paint.h"
#include "gui/tools/crop/crop_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>

namespace {

constexpr int kLabelUpdateButtons = 3;
constexpr int kUpdateView = 0;

// Offsets of the key moves: left, right, up, down at 1, 5 and 10 pixels.
constexpr int kMoveOffsets[12][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                     {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};

}  // namespace

CCropLabel::CCropLabel(CCropWindow* window)
    : GUI::CBaseLabel(window)
    , m_pWindow(window)
    , m_pSelection(new CCropSelection(this, window))
{
    // Without tracking, Qt sends move events only while a button is held, so handles would not
    // light up under the pointer and a press would find none to drag.
    setMouseTracking(true);
}

// The selection is no QObject, so Qt's parent ownership does not free it.
CCropLabel::~CCropLabel() { delete m_pSelection; }

bool CCropLabel::HasPixmap() const { return !pixmap().isNull(); }

void CCropLabel::UpdateImageRect(const BoundedRectF& placement)
{
    // paintEvent draws the pixmap at this same margin; if the two differed, the crop would sit
    // beside the image it cuts.
    const int margin = 2 * m_pWindow->m_iHandleUnit;
    BoundedRect area;
    area.SetRangeX(margin, width() - margin);
    area.SetRangeY(margin, height() - margin);
    area.Maximize();
    m_ImageRect = BoundedRect::FromRelative(area, placement);
    m_pSelection->SetImageRect(m_ImageRect);
}

void CCropLabel::InitShortcuts(CShortcutReader& reader)
{
    static const char* const kNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    reader.SetGroup("CropWindow");
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
    for (int variant = 0; variant < 3; ++variant) {
        for (int position = 0; position < 4; ++position) {
            QShortcut* shortcut = reader.CreateShortcut(this, kNames[position], variant);
            if (!shortcut)
                continue;
            // Holding a key down moves the crop once.
            shortcut->setAutoRepeat(false);
            // The id is a row of kMoveOffsets: variant 2 and position 1 give 9, a move of 10
            // pixels to the right.
            mapper->setMapping(shortcut, 4 * variant + position);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
    }
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    if (!HasPixmap() || iIdx < 0 || iIdx >= 12)
        return;
    m_pSelection->Move(kMoveOffsets[iIdx][0], kMoveOffsets[iIdx][1]);
    emit SigUpdate(kUpdateView);
}

void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->MousePress(event);
        emit SigUpdate(kLabelUpdateButtons);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->MouseRelease(event);
        emit SigUpdate(kLabelUpdateButtons);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->MouseMove(event);
        emit SigUpdate(kUpdateView);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        const QPoint point = event->position().toPoint();
        const BoundedRect& crop = m_pSelection->CropRect();
        // Worked out before Reset, which zeroes the rectangle that crop refers to.
        const bool inside = point.x() >= crop.Left() && point.x() <= crop.Right() && point.y() >= crop.Top() &&
                            point.y() <= crop.Bottom();
        if (m_pSelection->IsChanged() && inside) {
            // Empties the geometry, so the next UpdateImageRect gives the selection a fresh
            // rectangle.
            m_pSelection->Reset();
            emit SigUpdate(kLabelUpdateButtons);
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        if (m_pSelection->HasGeometry())
            m_pSelection->ReleaseHandles();
        emit SigUpdate(kLabelUpdateButtons);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's pixels, alpha included, instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int margin = 2 * m_pWindow->m_iHandleUnit;
    painter.drawPixmap(margin, margin, pixmap());
    if (m_pWindow->m_iMode == CCropWindow::eCWM_RESULT) {
        const BoundedRect preview = BoundedRect::FromRelative(m_ImageRect, m_pSelection->GetRelativeRect());
        PaintCropSubTitle(&painter, preview, m_pWindow->m_sCropData, true);
    }
    m_pSelection->Paint(&painter);
}
