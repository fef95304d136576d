// A hand for the message boxes of the started program, for the process tests:
// loaded into it with LD_PRELOAD, it starts with its application object. It
// names each message box that shows and closes on standard output, and on a
// line "answer TEXT" on standard input it clicks the default button of the
// box whose text holds TEXT, again every half second until that box closes.
// The click takes the window system's road, as the user's mouse does: a box
// that another modal window blocks ignores it just as it ignores the user.
//
//   BoxHand shown: TITLE|TEXT      BoxHand clicked: TEXT      BoxHand closed: TEXT

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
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
        }
    }

    void look()
    {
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
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                              button->mapTo(shown.box.data(), button->rect().center()));
            return true;
        }
        return false;
    }

    QTimer m_look;
    QSocketNotifier* m_input = nullptr;
    QByteArray m_line;
    QStringList m_wanted;
    QList<Shown> m_shown;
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
