#pragma once

// A label that reports a mouse press as clicked(), after the label's own
// press handling: the histogram dock's picture and the captions of the
// super-resolution panel.

#include <QLabel>

class _QLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        emit clicked();
    }
};
