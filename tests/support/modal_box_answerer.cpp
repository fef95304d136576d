/*
 * Answers modal boxes from a repeating timer owned by the application object: each tick looks at
 * the active modal widget, and the first match gets the optional inspector, then the answer. The
 * public functions hand one shared watcher their own answer and, in one case, a class filter. They
 * return at once, so call them before the code that opens the box.
 */
#include "tests/support/modal_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

const char* const kTimerName = "modal_box_answerer";

// Watches from the event loop of the coming box; answers once, then goes.
void watchForModalBox(std::function<void(QWidget*)> answer, ModalBoxInspector inspect, const char* kind = nullptr)
{
    auto* timer = new QTimer(qApp);
    timer->setObjectName(kTimerName);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, kind, answer = std::move(answer), inspect = std::move(inspect)] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || (kind && !box->inherits(kind)))
            return;
        // Stopped before the answer, because a click may open another box whose event loop would
        // let this timer tick again. Deletion is deferred since this runs inside the timer's own
        // signal.
        timer->stop();
        timer->deleteLater();
        if (inspect)
            inspect(box);
        answer(box);
    });
    timer->start();
}

}  // namespace

namespace {

std::function<void(QWidget*)> clickButton(const QString& buttonText)
{
    return [buttonText](QWidget* box) {
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            // The text must match exactly, including any mnemonic mark: "&Yes" is not "Yes".
            if (button->text() == buttonText && button->isVisible()) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "The modal box has no button \"" << buttonText.toStdString() << "\"";
        // Close it all the same, so that the test does not hang.
        QTest::keyClick(box, Qt::Key_Escape);
    };
}

}  // namespace

void AnswerNextModalBox(const QString& buttonText, ModalBoxInspector inspect)
{
    watchForModalBox(clickButton(buttonText), std::move(inspect));
}

void AnswerNextModalWindowOf(const char* className, const QString& buttonText, ModalBoxInspector inspect)
{
    watchForModalBox(clickButton(buttonText), std::move(inspect), className);
}

void EscapeNextModalBox(ModalBoxInspector inspect)
{
    watchForModalBox([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, std::move(inspect));
}

void CancelModalBoxAnswers()
{
    for (QTimer* timer : qApp->findChildren<QTimer*>(kTimerName, Qt::FindDirectChildrenOnly)) {
        timer->stop();
        timer->deleteLater();
    }
}

}  // namespace testsupport
