#pragma once

// The two small widgets of the RAW import dialog's white-balance group: the
// colour-temperature bar, on which a click or a drag picks a temperature,
// and the Kelvin spin box, which reports when it takes the focus.

#include "gui/widgets/spin_boxes.h"

#include <QLabel>


class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    // x / width × 15500 + 1000 Kelvin; not limited (a drag may leave the bar).
    void valueSelected(float fValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class HDRWhiteBalanceSpinBox : public GUI::CSpinBox
{
    Q_OBJECT
public:
    using GUI::CSpinBox::CSpinBox;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
