#pragma once

// The spin boxes of the application: common settings (no context menu, typed
// values taken on Enter or focus loss, right-aligned text, screen-scaled
// size) and the wheel that acts only while the box has keyboard focus, so
// that scrolling a dock never changes a value.

#include "gui/widgets/screen_scaling.h"

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI {

template <class T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
        this->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        this->setFixedWidth(ScaledSize(40, 1.0f));
        this->setFixedHeight(ScaledSize(22, 1.0f));
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};

// Sets the value, silently when asked; the box's signals are unblocked
// afterwards in every case, also when they were blocked before the call.
bool SetDoubleSpinBoxValue(QDoubleSpinBox* spinBox, double value, bool silent);

// Integer spin box without arrows: a silent setter, a default and a reference
// value, and a text colour while the value differs from the reference.
class CSpinBoxExt : public CSpinBox
{
    Q_OBJECT

public:
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);
    ~CSpinBoxExt() override;

    // Bounded to the range; false when that is the current value. Emits
    // SigValueChanged unless silent, and only for a value not yet reported; a
    // silent set still counts as reported.
    bool SetValue(int value, bool silent);
    void SetDefaultValue(int value);
    void SetReferenceValue(int value);
    void ResetToDefault(bool silent);
    bool IsDefault() const;
    bool IsUnchanged() const;
    void SetMarkChanged(bool mark) { m_bMarkChanged = mark; }
    void SetMarkColor(const QColor& color) { m_markColor = color; }
    // Replaces the sheet to which the mark is appended; it takes effect at
    // the next style-sheet update.
    void SetBaseStyleSheet(const QString& styleSheet) { m_strBaseStyleSheet = styleSheet; }

signals:
    void SigValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void ValueChanged();

private:
    void UpdateStyleSheet();

    int m_iDefaultValue;
    int m_iReferenceValue;
    int m_iLastReported;
    bool m_bMarkChanged = false;
    QColor m_markColor = Qt::red;
    QString m_strBaseStyleSheet;
};

}  // namespace GUI
