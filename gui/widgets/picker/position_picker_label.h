#pragma once

// The picture of a position picker. It reports the mouse relative to its own
// size (0..1 each, x to the right, y downwards, clamped): a press, a release,
// a move with the left button held (drag) and a move without (it tracks the
// mouse).

#include <QLabel>

class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Emits the signal with the event position relative to the label.
    void emitRelative(const QMouseEvent* event, void (HDRPositionPickerLabel::*signal)(float, float));
};
