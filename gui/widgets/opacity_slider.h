#pragma once

// The fading horizontal slider: reports a real change of its value once
// (SigValueChanged), jumps to a clicked groove position on release, restores
// a default on a double click of the handle, throttles Home/End/page keys,
// takes the wheel only with keyboard focus, and can colour its handle while
// the value differs from a reference value.

#include "gui/widgets/opacity_widgets.h"

#include <QColor>
#include <QSlider>
#include <QStyle>
#include <QTimer>

namespace GUI {

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT

public:
    COpacitySlider(int minimum, int maximum, QWidget* parent);

    // Bounded to the range; false when that is the current value. Emits
    // SigValueChanged unless silent, and only for a value not yet reported; a
    // silent set still counts as reported.
    bool SetValue(int value, bool silent);
    void SetDefaultValue(int value);
    void SetReferenceValue(int value);
    void SetMarkChanged(bool mark) { m_bMarkChanged = mark; }
    void SetMarkColor(const QColor& color) { m_markColor = color; }
    // Colour stops of a horizontal gradient on the groove; empty removes it.
    void SetGrooveGradient(const QString& stops);

    int GetDefaultValue() const { return m_iDefaultValue; }
    int GetReferenceValue() const { return m_iReferenceValue; }
    bool IsMarkChanged() const { return m_bMarkChanged; }

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    bool SingleStepPlus();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void ValueChanged();
    void SliderReleased();

private:
    QRect HandleRect() const;
    void UpdateHoverState(const QPoint& position);
    void UpdateStyleSheet();
    bool JumpTo(int releaseX);

    bool m_bDoubleClickReset = false;
    bool m_bJumped = false;
    bool m_bMarkChanged = false;
    int m_iDefaultValue;
    int m_iReferenceValue;
    int m_iLastReported;
    QTimer m_keyTimer;
    QStyle::SubControl m_hoverControl = QStyle::SC_None;
    QColor m_markColor = Qt::red;
    QString m_strBaseStyleSheet;
};

}  // namespace GUI
