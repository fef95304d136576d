/*
 * Each handler lets QLabel treat the event first and then names the signal that emitRelative is to
 * send.
 */
#include "gui/widgets/picker/position_picker_label.h"

#include <QMouseEvent>

#include <algorithm>

void HDRPositionPickerLabel::emitRelative(const QMouseEvent* event, void (HDRPositionPickerLabel::*signal)(float, float))
{
    const QPointF position = event->position();
    // At 50 of 200 pixels this gives 0.25. Qt keeps sending moves while a button is held, even
    // outside the label, hence the clamp; an empty label reports 0.
    const float fx =
        width() > 0 ? std::clamp(static_cast<float>(position.x()) / static_cast<float>(width()), 0.0f, 1.0f) : 0.0f;
    const float fy =
        height() > 0 ? std::clamp(static_cast<float>(position.y()) / static_cast<float>(height()), 0.0f, 1.0f) : 0.0f;
    emit(this->*signal)(fx, fy);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emitRelative(event, &HDRPositionPickerLabel::mousePress);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emitRelative(event, &HDRPositionPickerLabel::mouseRelease);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // A move event has no button() of its own, so the held buttons decide.
    emitRelative(event, event->buttons() & Qt::LeftButton ? &HDRPositionPickerLabel::mouseDrag
                                                          : &HDRPositionPickerLabel::mouseMove);
}
