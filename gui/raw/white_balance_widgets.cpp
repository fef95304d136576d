/*
 * Turns the mouse position on the bar into a temperature, the same way for a press and a move, and
 * announces it after the base class has handled the event.
 */
#include "gui/raw/white_balance_widgets.h"

#include <QMouseEvent>

namespace {

float whiteBalanceKelvinAt(const QMouseEvent* event, int width)
{
    // Cut to a whole pixel first: on a bar 310 wide, 155.8 counts as 155 and gives 155 / 310 ×
    // 15500 + 1000 = 8750.
    const float x = static_cast<float>(static_cast<int>(event->position().x()));
    return x / static_cast<float>(width) * 15500.0f + 1000.0f;
}

}  // namespace

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit valueSelected(whiteBalanceKelvinAt(event, width()));
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit valueSelected(whiteBalanceKelvinAt(event, width()));
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    GUI::CSpinBox::focusInEvent(event);
    emit gotFocus();
}
