// A hand for the message boxes of the started program, for the process tests:
// loaded into it with LD_PRELOAD, it starts with its application object. It
// names each message box that shows and closes on standard output, and on a
// line "answer TEXT" on standard input it clicks the default button of the
// box whose text holds TEXT, again every half second until that box closes.
// It names the other modal windows too (by class) as they show and close; a
// line "press TEXT" clicks the button labelled TEXT once it shows, in
// whatever window, and "escape" and "return" press Escape or Return in the
// active modal window.
// Clicks and keys take the window system's road, as the user's mouse does: a
// window that another modal window blocks ignores them just as it ignores the
// user.
//
//   BoxHand shown: TITLE|TEXT      BoxHand clicked: TEXT      BoxHand closed: TEXT
//   BoxHand window shown: CLASS    BoxHand pressed: TEXT      BoxHand window closed: CLASS
//
// "trigger TEXT" runs the menu command TEXT; "choose PATH" picks the file PATH
// in the open file dialog once it shows. "step TITLE" moves the visible slider
// titled TITLE one step up, as a user does: a click on its handle, then the
// right arrow key. "wheel N CLASS" turns the wheel N notches up over the
// visible widget of class CLASS, handed to its window, which finds the widget
// under the pointer. Each line a progress window's log shows is named too:
//
//   BoxHand stepped: TITLE         BoxHand log: LINE      BoxHand wheeled: CLASS

#include "tests/support/slider_handle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QSlider>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <iostream>

#include <unistd.h>

namespace {

constexpr int kLookMs = 20;
constexpr int kClickAgainMs = 500;

QString OneLine(QString text) { return text.replace('\n', ' '); }

class BoxHand : public QObject
{
public:
    explicit BoxHand(QObject* parent) : QObject(parent)
    {
        connect(&m_look, &QTimer::timeout, this, &BoxHand::look);
        m_look.start(kLookMs);
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, &BoxHand::read);
    }

private:
    struct Shown {
        QPointer<QMessageBox> box;
        QString text;
    };
    struct Window {
        QPointer<QDialog> dialog;
        QString className;
    };

    static void say(const QString& line) { std::cout << "BoxHand " << line.toStdString() << std::endl; }

    void read()
    {
        char bytes[512];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            m_input->setEnabled(false);
            return;
        }
        m_line += QByteArray(bytes, int(count));
        qsizetype end = 0;
        while ((end = m_line.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_line.left(end));
            m_line.remove(0, end + 1);
            if (line.startsWith("answer "))
                m_wanted.append(line.mid(7));
            else if (line.startsWith("press "))
                m_presses.append(line.mid(6));
            else if (line == "escape")
                keyInModal(Qt::Key_Escape, "escape");
            else if (line == "return")
                keyInModal(Qt::Key_Return, "return");
            else if (line.startsWith("trigger "))
                trigger(line.mid(8));
            else if (line.startsWith("choose "))
                m_choices.append(line.mid(7));
            else if (line.startsWith("step "))
                m_steps.append(line.mid(5));
            else if (line.startsWith("wheel "))
                m_wheels.append(line.mid(6));
        }
    }

    void keyInModal(Qt::Key key, const QString& name)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->windowHandle()) {
            say(name + ": " + QString::fromLatin1(modal->metaObject()->className()));
            keyLater(modal->windowHandle(), key);
        }
    }

    // The menu command named `text`, as its menu entry would run it.
    void trigger(const QString& text)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QAction* action : top->findChildren<QAction*>()) {
                if (QString(action->text()).remove('&') != text || !action->isEnabled())
                    continue;
                say("triggered: " + text);
                QTimer::singleShot(0, action, &QAction::trigger);
                return;
            }
        }
    }

    // The file `path` chosen in the open file dialog, as typed into it.
    bool choose(const QString& path)
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name || !dialog->windowHandle())
            return false;
        say("chosen: " + path);
        name->setText(path);
        keyLater(dialog->windowHandle(), Qt::Key_Return);
        return true;
    }

    // The program's own modal windows, by class.
    void lookAtWindows()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog || qobject_cast<QMessageBox*>(dialog) || !dialog->isVisible() || !dialog->isModal() ||
                std::any_of(m_windows.begin(), m_windows.end(),
                            [dialog](const Window& known) { return known.dialog == dialog; }))
                continue;
            m_windows.append({dialog, QString::fromLatin1(dialog->metaObject()->className())});
            say("window shown: " + m_windows.last().className);
        }
        for (qsizetype i = m_windows.size() - 1; i >= 0; --i) {
            if (m_windows[i].dialog && m_windows[i].dialog->isVisible())
                continue;
            say("window closed: " + m_windows[i].className);
            m_windows.removeAt(i);
        }
    }

    // A click on the visible, enabled button labelled `text`, when one shows.
    bool press(const QString& text)
    {
        // The modal window first: it is the one that takes clicks.
        QWidgetList tops = QApplication::topLevelWidgets();
        if (QWidget* modal = QApplication::activeModalWidget())
            tops.prepend(modal);
        for (QWidget* top : tops) {
            if (!top->isVisible() || !top->windowHandle())
                continue;
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
                if (button->text().trimmed() != text || !button->isVisible() || !button->isEnabled())
                    continue;
                say("pressed: " + text + " in " + QString::fromLatin1(top->metaObject()->className()));
                clickLater(top->windowHandle(), button->mapTo(top, aimAt(button)));
                return true;
            }
        }
        return false;
    }

    // One step of the visible slider beside the label `title`, once it shows.
    bool step(const QString& title)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !top->windowHandle())
                continue;
            for (QLabel* label : top->findChildren<QLabel*>()) {
                if (label->text().trimmed() != title || !label->isVisible() || !label->parentWidget())
                    continue;
                for (QSlider* slider : label->parentWidget()->findChildren<QSlider*>()) {
                    if (!slider->isVisible() || !slider->isEnabled())
                        continue;
                    say("stepped: " + title);
                    clickLater(top->windowHandle(), slider->mapTo(top, handleCentre(slider)));
                    keyLater(top->windowHandle(), Qt::Key_Right);
                    return true;
                }
            }
        }
        return false;
    }

    // "N CLASS": N wheel notches over the visible widget of that class.
    bool wheel(const QString& command)
    {
        const int notches = command.section(' ', 0, 0).toInt();
        const QString className = command.section(' ', 1);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !top->windowHandle())
                continue;
            for (QWidget* widget : top->findChildren<QWidget*>()) {
                if (QString::fromLatin1(widget->metaObject()->className()) != className || !widget->isVisible())
                    continue;
                say("wheeled: " + className);
                const QPointF at = widget->mapTo(top, widget->visibleRegion().boundingRect().center());
                QTimer::singleShot(0, top->windowHandle(), [window = QPointer<QWindow>(top->windowHandle()), at,
                                                            notches] {
                    for (int i = 0; window && i < notches; ++i) {
                        QWheelEvent turn(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                                         Qt::NoModifier, Qt::NoScrollPhase, false);
                        QCoreApplication::sendEvent(window, &turn);
                    }
                });
                return true;
            }
        }
        return false;
    }

    // Where the slider's handle is drawn.
    static QPoint handleCentre(QSlider* slider) { return testsupport::SliderHandleRect(slider).center(); }

    // Where a user clicks the button: a check box on its box, not in the
    // empty width its layout may give it, which takes no click.
    static QPoint aimAt(QAbstractButton* button)
    {
        if (auto* box = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(box);
            return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        return button->rect().center();
    }

    // The lines of the progress windows' logs, as they show.
    void lookAtLogs()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || qstrcmp(top->metaObject()->className(), "HDRProgressWindow") != 0)
                continue;
            for (QTextEdit* log : top->findChildren<QTextEdit*>()) {
                const QStringList lines = log->toPlainText().split('\n', Qt::SkipEmptyParts);
                qsizetype& told = m_logLines[log];
                // Cleared for a new run, or a new log where an old one was.
                if (told > lines.size())
                    told = 0;
                for (; told < lines.size(); ++told)
                    say("log: " + lines[told]);
            }
        }
    }

    void look()
    {
        lookAtWindows();
        lookAtLogs();
        m_presses.removeIf([this](const QString& text) { return press(text); });
        m_choices.removeIf([this](const QString& path) { return choose(path); });
        m_steps.removeIf([this](const QString& title) { return step(title); });
        m_wheels.removeIf([this](const QString& command) { return wheel(command); });
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || isKnown(box))
                continue;
            m_shown.append({box, OneLine(box->text())});
            say("shown: " + box->windowTitle() + "|" + m_shown.last().text);
        }
        for (qsizetype i = m_shown.size() - 1; i >= 0; --i) {
            if (m_shown[i].box && m_shown[i].box->isVisible())
                continue;
            const QString text = m_shown[i].text;
            say("closed: " + text);
            m_shown.removeAt(i);
            m_wanted.removeIf([&text](const QString& part) { return text.contains(part); });
        }
        for (qsizetype i = m_wanted.size() - 1; i >= 0; --i) {
            if (clickOn(m_wanted[i]))
                m_clicked.restart();
        }
    }

    // A click or key as the window system hands it in: handled, and then the
    // event loop goes on by itself (QTest's forms run the event loop once
    // more inside the click, which no user's click does). It runs what it
    // starts (a window's own modal loop among it) from the event loop, not
    // inside this hand's look, which must go on meanwhile.
    static void clickLater(QWindow* window, QPoint at)
    {
        QTimer::singleShot(0, window, [window = QPointer<QWindow>(window), at] {
            static int stamp = 0;
            const QPointF global = window ? QPointF(window->mapToGlobal(at)) : QPointF();
            if (window)
                qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                                    Qt::NoModifier, stamp += 10);
            if (window)
                qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                    Qt::NoModifier, stamp += 1000);
        });
    }

    static void keyLater(QWindow* window, Qt::Key key)
    {
        QTimer::singleShot(0, window, [window = QPointer<QWindow>(window), key] {
            if (window)
                qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier);
            if (window)
                qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier);
        });
    }

    bool isKnown(const QMessageBox* box) const
    {
        return std::any_of(m_shown.begin(), m_shown.end(), [box](const Shown& shown) { return shown.box == box; });
    }

    // A click on the default button of the box whose text holds `part`, when
    // one is shown and the last click is long enough ago.
    bool clickOn(const QString& part)
    {
        if (m_clicked.isValid() && m_clicked.elapsed() < kClickAgainMs)
            return false;
        for (const Shown& shown : m_shown) {
            if (!shown.box || !shown.text.contains(part))
                continue;
            QPushButton* button = shown.box->defaultButton();
            QWindow* window = shown.box->windowHandle();
            if (!button || !window)
                return false;
            say("clicked: " + shown.text);
            clickLater(window, button->mapTo(shown.box.data(), button->rect().center()));
            return true;
        }
        return false;
    }

    QTimer m_look;
    QSocketNotifier* m_input = nullptr;
    QByteArray m_line;
    QStringList m_wanted;
    QStringList m_presses;
    QStringList m_choices;
    QStringList m_steps;
    QStringList m_wheels;
    QList<Shown> m_shown;
    QList<Window> m_windows;
    QHash<const QTextEdit*, qsizetype> m_logLines;
    QElapsedTimer m_clicked;
};

void StartBoxHand()
{
    // The tools the program starts are not to load the hand.
    qunsetenv("LD_PRELOAD");
    QTimer::singleShot(0, [] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            new BoxHand(QCoreApplication::instance());
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartBoxHand)
