#include "gui/widgets/typed_value.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void GUI::TakeTypedValue()
{
    // Every kind of field takes its text in its own focus-out handling (the
    // program's spin boxes take typed values only there or on Return): the
    // focus really leaves, so that each does what a click elsewhere makes it
    // do, and comes back.
    const QPointer<QWidget> field = QApplication::focusWidget();
    if (!field)
        return;
    field->clearFocus();
    // What the value started may have moved the focus on purpose.
    if (field && field->isVisible() && !QApplication::focusWidget())
        field->setFocus(Qt::OtherFocusReason);
}
