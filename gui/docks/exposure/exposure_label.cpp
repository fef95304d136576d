/*
 * Gives a label a fixed size, a highlight border and mouse signals. A press announces itself
 * through clicked and only then flips the highlight, which is kept as a flag and drawn as a style
 * sheet.
 */
#include "gui/docks/exposure/exposure_label.h"

#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/screen_scaling.h"

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    const int half = ScreenSizeStep() / 2;
    // Multiplying before dividing matters in whole numbers: a half of 25 gives 75 / 4 = 18,
    // whereas 3 / 4 first would give 0.
    setFixedSize(half + 104, half * 3 / 4 + 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::SetHighlighted(bool highlighted)
{
    if (!m_bHighlightable)
        return;
    ApplyHighlightStyle(highlighted);
    m_bHighlighted = highlighted;
}

void HDRExposureLabel::ApplyHighlightStyle(bool highlighted)
{
    const QString sheet =
        highlighted
            ? QString("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                      "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                  .arg(m_iBorderWidth + 2)
            : QString("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                      "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                      "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                  .arg(1);
    setStyleSheet(ExpandStyleTokens(sheet));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_bIgnoreClicks)
        return;
    // Remembered before the signal because a receiver may change the highlight itself; the toggle
    // still starts from the state at the press.
    const bool wasHighlighted = m_bHighlighted;
    emit clicked();
    SetHighlighted(!wasHighlighted || m_bKeepHighlight);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class passes a double click on to mousePressEvent, so clicked is emitted and the
    // highlight toggled a second time before doubleClicked.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}
