#pragma once

// Answers modal boxes in tests: a modal box runs its own event loop, so the
// answer comes from a timer that watches for the application's active modal
// widget and then presses a button of it.

#include <QString>

#include <functional>

class QWidget;

namespace testsupport {

// Called with the box before it is answered, to check its title or text.
using ModalBoxInspector = std::function<void(QWidget* box)>;

// Clicks the button with this text on the next modal box that appears.
void AnswerNextModalBox(const QString& buttonText, ModalBoxInspector inspect = {});
// The same for the next modal window of that class (by QObject::inherits);
// modal windows of other classes that come first, such as progress
// windows, are left alone.
void AnswerNextModalWindowOf(const char* className, const QString& buttonText, ModalBoxInspector inspect = {});
// Presses Escape on the next modal box that appears.
void EscapeNextModalBox(ModalBoxInspector inspect = {});
// Stops every answer still waiting for its box.
void CancelModalBoxAnswers();

}  // namespace testsupport
