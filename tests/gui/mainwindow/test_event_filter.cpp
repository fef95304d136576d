// The application-wide event filter: tool tips follow the option, plain
// combo boxes ignore the wheel, Escape leaves the hidden-interface mode.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

// Counts the events of one type that reach it.
class CEventCounter : public QWidget
{
public:
    explicit CEventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    // An event filter on the application runs before the receiver's own event(), so an event
    // swallowed there never arrives here and count stays as it was. Passing on to QWidget keeps
    // the usual handling.
    bool event(QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return QWidget::event(event);
    }

private:
    QEvent::Type m_type;
};

QWheelEvent wheelDown(QWidget* widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    // Qt counts the angle in eighths of a degree, so -120 is one 15-degree notch towards the user,
    // which steps a combo box to its next entry. The pixel delta stays empty, as with an ordinary
    // mouse wheel.
    return QWheelEvent(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

}  // namespace

TEST_F(MainWindowTest, AWheelOverAPlainComboBoxIsCaught)
{
    Construct();
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    // The middle entry leaves room on both sides, so a wheel step in either direction would show.
    combo.setCurrentIndex(1);
    combo.show();

    QWheelEvent wheel = wheelDown(&combo);
    testing::internal::CaptureStdout();
    QApplication::sendEvent(&combo, &wheel);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_NE(log.find("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."), std::string::npos);

    // Without the main window the same wheel moves the box: the filter made the difference.
    QApplication::instance()->removeEventFilter(Window());
    // A fresh event is built because delivery can change the accepted flag of the first one.
    QWheelEvent again = wheelDown(&combo);
    QApplication::sendEvent(&combo, &again);
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST_F(MainWindowTest, ToolTipsFollowTheOption)
{
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value to the file before Construct() runs.
        QSettings(UserFolder() + "options.ini", QSettings::IniFormat).setValue("ToolTips/enabled", enabled ? 1 : 0);
        Construct();
        CEventCounter widget(QEvent::ToolTip);
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&widget, &help);
        EXPECT_EQ(widget.count, enabled ? 1 : 0);
    }
}

TEST_F(MainWindowTest, EscapeLeavesTheHiddenInterfaceModeOnly)
{
    Construct();
    CEventCounter widget(QEvent::KeyPress);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

    QApplication::sendEvent(&widget, &escape);
    EXPECT_EQ(widget.count, 1);

    Window()->showFullscreenAct->setChecked(true);
    QApplication::sendEvent(&widget, &escape);
    // Still 1: this time the Escape was used up by switching the action off. The first one, sent
    // with the action unchecked, had passed through to the widget.
    EXPECT_EQ(widget.count, 1);
    EXPECT_FALSE(Window()->showFullscreenAct->isChecked());
}
