// The pick mode: input events of the whole application go to the receiver
// first; its answer decides whether the widget sees them and whether the
// mode ends.

#include "app/global_state.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct RecordingReceiver : IGlobalStateReceiver {
    void OnGlobalStateBegin() override { ++begins; }
    void OnGlobalStateEnd() override { ++ends; }
    bool OnGlobalStateEvent(QObject*, QEvent* event) override
    {
        offered.push_back(event->type());
        return answer;
    }

    bool answer = false;
    int begins = 0;
    int ends = 0;
    std::vector<QEvent::Type> offered;
};

// The event's target; a plain object, so that Qt's widget routing (drops
// only to drop sites, mouse events to the widget under the pointer) stays
// out of the way.
class RecordingTarget : public QObject
{
public:
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent* event) override
    {
        seen.push_back(event->type());
        return true;
    }
};

std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    const QPointF at(5, 5);
    static QMimeData mime;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(type, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier);
    case QEvent::Drop:
        return std::make_unique<QDropEvent>(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    case QEvent::Paint:
        return std::make_unique<QPaintEvent>(QRect(0, 0, 5, 5));
    default:
        return std::make_unique<QEvent>(type);
    }
}

bool contains(const std::vector<QEvent::Type>& types, QEvent::Type type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

class PickMode : public testing::Test
{
protected:
    void TearDown() override { CGlobalState::Release(); }

    // Sends one event of the type to the widget.
    void send(QEvent::Type type)
    {
        const auto event = makeEvent(type);
        QApplication::sendEvent(&m_widget, event.get());
    }

    RecordingReceiver m_receiver;
    RecordingTarget m_widget;
};

}  // namespace

TEST_F(PickMode, InputGoesToTheReceiverFirstOtherEventsPass)
{
    CGlobalState::Start(&m_receiver);
    EXPECT_EQ(m_receiver.begins, 1);

    struct Case {
        QEvent::Type type;
        bool offered;
    } const cases[] = {
        {QEvent::MouseButtonPress, true}, {QEvent::MouseButtonRelease, true}, {QEvent::MouseButtonDblClick, true},
        {QEvent::KeyPress, true},         {QEvent::KeyRelease, true},         {QEvent::Drop, true},
        {QEvent::MouseMove, false},       {QEvent::Paint, false},
    };
    for (const Case& c : cases) {
        m_receiver.offered.clear();
        m_widget.seen.clear();
        send(c.type);
        EXPECT_EQ(contains(m_receiver.offered, c.type), c.offered) << c.type;
        // A false answer hides the event from the widget; the rest pass.
        EXPECT_EQ(contains(m_widget.seen, c.type), !c.offered) << c.type;
    }
    EXPECT_EQ(m_receiver.ends, 0);
}

TEST_F(PickMode, TrueEndsTheModeOnceAndDeliversTheEvent)
{
    CGlobalState::Start(&m_receiver);
    m_receiver.answer = true;
    send(QEvent::MouseButtonPress);
    EXPECT_EQ(m_receiver.ends, 1);
    EXPECT_TRUE(contains(m_widget.seen, QEvent::MouseButtonPress));

    // The filter is gone: the next click is no longer offered.
    m_receiver.offered.clear();
    send(QEvent::MouseButtonPress);
    EXPECT_TRUE(m_receiver.offered.empty());
    EXPECT_EQ(m_receiver.ends, 1);
}

TEST_F(PickMode, SecondStartDropsTheFirstSilently)
{
    RecordingReceiver second;
    CGlobalState::Start(&m_receiver);
    CGlobalState::Start(&second);
    EXPECT_EQ(m_receiver.ends, 0);
    EXPECT_EQ(second.begins, 1);

    send(QEvent::KeyPress);
    EXPECT_TRUE(m_receiver.offered.empty());
    EXPECT_EQ(second.offered.size(), 1u);

    CGlobalState::Release();
    CGlobalState::Release();  // nothing left: does nothing
    send(QEvent::KeyPress);
    EXPECT_EQ(second.offered.size(), 1u);
}
