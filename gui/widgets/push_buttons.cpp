/*
 * Extends push buttons with icons that depend on the enabled state, a highlight border, hover
 * signals and a context menu signal, and adds helpers for style, checked state and size.
 * CPushButton does its upkeep in event(): when it is shown or its enabled state changes, the icon
 * is chosen first and the text adjusted second, because the text is only indented beside an icon.
 * SetIcons() and SetHighlightColor() merely store their values; the next such event or the next
 * SetHighlighted() call applies them.
 */
#include "gui/widgets/push_buttons.h"

#include "gui/widgets/button_styles.h"

#include <QContextMenuEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <iostream>

namespace GUI {

CPushButton::CPushButton(QWidget* parent, bool bWheelToParentWhenDisabled)
    : CPushButton(QString(), parent, bWheelToParentWhenDisabled)
{
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool bWheelToParentWhenDisabled)
    : QPushButton(text, parent)
    , m_bWheelToParentWhenDisabled(bWheelToParentWhenDisabled)
{
    setDefault(false);
    // Inside a dialog Qt makes push buttons auto-default, so that Enter could trigger them; this
    // turns it off.
    setAutoDefault(false);
}

CPushButton::~CPushButton() = default;

void CPushButton::SetIcons(const QIcon& enabled, const QIcon& disabled)
{
    m_iconEnabled = enabled;
    m_iconDisabled = disabled;
}

void CPushButton::SetHighlightColor(const QColor& colour) { m_colHighlight = colour; }

void CPushButton::SetHighlighted(bool highlighted)
{
    // The highlight owns the button's whole style sheet: switching it off sets an empty sheet and
    // drops any other.
    const QString sheet = highlighted
        ? QString("QPushButton { border: 2px solid COLOR_TAG; }").replace("COLOR_TAG", m_colHighlight.name())
        : QString();
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CPushButton::AdjustText()
{
    const QString current = text();
    // A text that already has the prefix is left alone, so repeated show events do not indent it
    // further.
    if (current.isEmpty() || icon().isNull() || current.startsWith(m_strTextPrefix))
        return;
    std::cout << "GUI::CPushButton::AdjustText -> Leading spaces added." << std::endl;
    setText(m_strTextPrefix + current.trimmed());
}

void CPushButton::UpdateIcon()
{
    // Without an enabled icon, one set directly through setIcon() stays.
    if (m_iconEnabled.isNull())
        return;
    if (m_iconDisabled.isNull() || isEnabled())
        setIcon(m_iconEnabled);
    else
        setIcon(m_iconDisabled);
}

bool CPushButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UpdateIcon();
        AdjustText();
        break;
    case QEvent::Wheel:
        if (m_bWheelToParentWhenDisabled && !isEnabled()) {
            // The base handler ignores the wheel, which then goes on to the parent.
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    // The base handler ignores the event, so it also travels on to the parent.
    QWidget::contextMenuEvent(event);
}

void ApplyButtonStyle(QAbstractButton* button)
{
    auto* push = qobject_cast<QPushButton*>(button);
    if (!push)
        return;
    // The button must be made checkable before this call to get the checkable style.
    if (push->isCheckable())
        SetCheckableButtonStyle(push);
    else
        SetGreenButtonStyle(push);
}

void SetButtonChecked(QAbstractButton* button, bool checked, bool blockSignals)
{
    if (!button)
        return;
    if (blockSignals)
        button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(false);
}

void SetFixedSizeFittingText(QPushButton* button, QSize size)
{
    // Only a text that does not fit widens the button, never a style's own
    // minimum width for text buttons.
    button->ensurePolished();
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text()) +
                          2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // With a width of 80, a text needing 60 keeps 80, while one needing 95 takes the size hint if
    // that is larger.
    const int width = textWidth > size.width() ? std::max(size.width(), button->sizeHint().width()) : size.width();
    button->setFixedSize(width, size.height());
}

}  // namespace GUI
