#pragma once

// Keeps a widget disabled, and optionally fixed at its current size, while
// the guard is held: long waits that process events (an ffmpeg run) must not
// take input or let the window change shape under them.
//
// Header only.

#include <QPointer>
#include <QSize>
#include <QWidget>

namespace Helper {

class CDisableWidgetGuard
{
public:
    // A null widget makes a guard that does nothing.
    CDisableWidgetGuard(QWidget* widget, bool bEnabled, bool bFixSize) : m_pWidget(widget), m_bFixSize(bFixSize)
    {
        if (!m_pWidget)
            return;
        m_bWasEnabled = m_pWidget->isEnabled();
        m_pWidget->setEnabled(bEnabled);
        if (m_bFixSize) {
            m_MinimumSize = m_pWidget->minimumSize();
            m_MaximumSize = m_pWidget->maximumSize();
            const QSize current = m_pWidget->size();
            m_pWidget->setMinimumSize(current);
            m_pWidget->setMaximumSize(current);
        }
    }
    ~CDisableWidgetGuard() { Release(); }
    CDisableWidgetGuard(const CDisableWidgetGuard&) = delete;
    CDisableWidgetGuard& operator=(const CDisableWidgetGuard&) = delete;

    // Restores the size limits (when fixed) and the enabled state; later calls do nothing.
    void Release()
    {
        if (!m_pWidget)
            return;
        if (m_bFixSize) {
            m_pWidget->setMinimumSize(m_MinimumSize);
            m_pWidget->setMaximumSize(m_MaximumSize);
        }
        m_pWidget->setEnabled(m_bWasEnabled);
        m_pWidget.clear();
    }

private:
    // Events run while the guard is held, so the widget may go away.
    QPointer<QWidget> m_pWidget;
    bool m_bFixSize;
    bool m_bWasEnabled = true;
    QSize m_MinimumSize;
    QSize m_MaximumSize;
};

}  // namespace Helper
