#pragma once

// The framed thumbnail label that can be clicked and selected: exposure
// thumbnails, preset previews, undo points. A selected label wears a thicker
// border in the selection colour. Its users set the public flags directly.

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT

public:
    // Fixed size by screen class: 129 x 78, 154 x 97 or 179 x 116 pixels.
    HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags = {});

    // Does nothing unless the label is highlightable.
    void SetHighlighted(bool highlighted);
    // The style of that state without storing it.
    void ApplyHighlightStyle(bool highlighted);

    bool m_bHighlighted = false;
    bool m_bHighlightable = true;
    // A click on a selected label leaves it selected.
    bool m_bKeepHighlight = false;
    // Presses are ignored completely (double clicks still report).
    bool m_bIgnoreClicks = false;
    // The selected border is this width plus 2; the normal one is always 1.
    int m_iBorderWidth = 2;

signals:
    // Emitted before the highlight changes, so receivers see the old state.
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
