/*
 * Keeps what a mouse press began with, its position, button and scroll values, and reports each
 * drag relative to that. The image label reads the pressed state, the button and the squared
 * distance while painting, so a change of the pressed state also repaints it.
 */
#include "gui/preview/preview_scroll_area.h"

#include "gui/widgets/cursors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// The image label paints the navigator from the pressed state.
void _QScrollArea::repaintImage()
{
    if (widget())
        widget()->update();
}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    setCursor(GUI::CursorClosedHand);
    m_PressPosition = event->position().toPoint();
    m_iSquaredDistance = 0;
    m_bLeftButton = event->button() == Qt::LeftButton;
    // Kept from the press, so each cursorDrag is complete in itself: start 120 with a delta of 50
    // means 170, however many moves came before.
    m_iScrollStartX = horizontalScrollBar()->value();
    m_iScrollStartY = verticalScrollBar()->value();
    if (!m_bPressed) {
        m_bPressed = true;
        repaintImage();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(GUI::CursorOpenHand);
    if (m_bPressed) {
        m_bPressed = false;
        repaintImage();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // A pick mode of the position picker owns the cursor meanwhile.
    if (!QApplication::overrideCursor()) {
        const QPoint position = event->position().toPoint();
        const int deltaX = m_PressPosition.x() - position.x();
        const int deltaY = m_PressPosition.y() - position.y();
        m_iSquaredDistance = deltaX * deltaX + deltaY * deltaY;
        emit cursorDrag(deltaX, deltaY, static_cast<quint32>(m_iScrollStartX), static_cast<quint32>(m_iScrollStartY));
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so the pressed state stays unset.
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    // Directly connected slots run before QScrollArea adapts its scroll bars to the new size.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
