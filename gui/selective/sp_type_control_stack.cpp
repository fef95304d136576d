/*
 * Switches between the stacked pages, fits the widget to the page shown and reports the mouse
 * entering and leaving as signals.
 */
#include "gui/selective/sp_type_control_stack.h"

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent)
    : QStackedWidget(parent)
{
}

void CSePa_TypeControlStack::ShowTypePage(bool bShow)
{
    const int page = bShow ? m_iTypeIdx + 1 : 0;
    if (page == currentIndex() || page >= count())
        return;
    setCurrentIndex(page);
    // A stacked widget is sized for its largest page; Ignored takes the hidden pages out of that
    // height.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* event)
{
    QStackedWidget::enterEvent(event);
    emit SigEnter();
}

void CSePa_TypeControlStack::leaveEvent(QEvent* event)
{
    QStackedWidget::leaveEvent(event);
    emit SigLeave();
}
