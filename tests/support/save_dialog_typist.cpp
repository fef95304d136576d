#include "tests/support/save_dialog_typist.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Answers every message box that shows while it lives.
class CStepBoxHand
{
public:
    CStepBoxHand(QString answer, QStringList& texts) : m_answer(std::move(answer)), m_texts(texts)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || m_answered.contains(box))
            return;
        m_answered << box;
        m_texts << box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (!m_answer.isEmpty() && button->text() == m_answer && button->isVisible()) {
                button->click();
                return;
            }
        }
        if (!m_answer.isEmpty())
            ADD_FAILURE() << "The box has no button \"" << m_answer.toStdString() << "\": "
                          << box->text().toStdString();
        if (box->escapeButton())
            box->escapeButton()->click();
        else
            box->reject();
    }

    QString m_answer;
    QStringList& m_texts;
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_answered;
};

// Keys for what a keyboard has; a character beyond it (an emoji) comes as an
// input method commits it.
void typeText(QLineEdit* field, const QString& text)
{
    qsizetype keyed = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (!text.at(i).isHighSurrogate())
            continue;
        QTest::keyClicks(field, text.mid(keyed, i - keyed));
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, 2));
        QApplication::sendEvent(field, &commit);
        keyed = ++i + 1;
    }
    QTest::keyClicks(field, text.mid(keyed));
}

}  // namespace

void TypeIntoNextSaveDialog(std::vector<SSaveDialogStep> steps, SSaveDialogSeen& seen)
{
    seen.laterHand.reset();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, steps = std::move(steps), &seen] {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen.shown = true;
        seen.filter = dialog->selectedNameFilter();
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        seen.proposed = field->text();
        for (const SSaveDialogStep& step : steps) {
            if (!dialog || !dialog->isVisible())
                break;
            const CStepBoxHand boxes(step.boxAnswer, seen.boxTexts);
            // Typed as a user types: into the field of the active dialog.
            dialog->activateWindow();
            // The offscreen platform leaves a window closed just before (the
            // compare window) active; the window system would not.
            if (!dialog->isActiveWindow())
                QApplication::setActiveWindow(dialog);
            EXPECT_TRUE(dialog->isActiveWindow());
            field->setFocus();
            EXPECT_TRUE(field->hasFocus());
            if (!step.typed.isNull()) {
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
                typeText(field, step.typed);
            }
            // The names the folder offers for what was typed are turned
            // down, as a user who typed the whole name does.
            QCompleter* completer = field->completer();
            if (completer && completer->popup() && completer->popup()->isVisible())
                QTest::keyClick(completer->popup(), Qt::Key_Escape);
            // The dialog's Save button is its default: Return accepts.
            QTest::keyClick(field, Qt::Key_Return);
            seen.openAfter.push_back(dialog && dialog->isVisible());
        }
        if (dialog && dialog->isVisible())
            dialog->reject();
        seen.laterHand = std::make_shared<CStepBoxHand>(QString(), seen.laterBoxTexts);
    });
    timer->start();
}

}  // namespace testsupport
