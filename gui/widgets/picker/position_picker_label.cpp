#include "gui/widgets/picker/position_picker_label.h"

#include <QMouseEvent>

#include <algorithm>

void HDRPositionPickerLabel::relativePosition(const QMouseEvent* event, float* fx, float* fy) const
{
    const QPointF position = event->position();
    *fx = width() > 0 ? std::clamp(static_cast<float>(position.x()) / static_cast<float>(width()), 0.0f, 1.0f) : 0.0f;
    *fy = height() > 0 ? std::clamp(static_cast<float>(position.y()) / static_cast<float>(height()), 0.0f, 1.0f)
                       : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    float fx = 0.0f;
    float fy = 0.0f;
    relativePosition(event, &fx, &fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    float fx = 0.0f;
    float fy = 0.0f;
    relativePosition(event, &fx, &fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    float fx = 0.0f;
    float fy = 0.0f;
    relativePosition(event, &fx, &fy);
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}
