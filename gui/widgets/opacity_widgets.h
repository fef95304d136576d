#pragma once

// Widgets that a tool window can fade instead of hiding: each paints itself
// with one opacity value (1.0 = opaque). The slider of the family lives in
// opacity_slider.h.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace GUI {

template <class T>
class COpacityBase : public T
{
public:
    using T::T;

    // Repaints at once (not deferred) when the value changes; a NaN on either
    // side counts as a change.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints only its text (left aligned, word wrapped), ignoring alignment,
// pixmap and frame.
class COpacityLabel : public COpacityBase<QLabel>
{
public:
    COpacityLabel(const QString& text, QWidget* parent);

    // Style sheet the label sets on itself when it is shown (not before).
    void SetStyleSheetOnShow(const QString& styleSheet);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_strStyleSheetOnShow;
};

}  // namespace GUI
