#pragma once

// Least form of the label that reports a mouse press as clicked(); the full
// small-window widgets replace it here.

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
