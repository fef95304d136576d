#include "app/global_state.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The current pick mode; an ended one stays here until the next Start or
// Release.
CGlobalState* g_pGlobalState = nullptr;

bool isPickInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

void CGlobalState::Start(IGlobalStateReceiver* receiver)
{
    Release();
    g_pGlobalState = new CGlobalState(receiver);
    receiver->OnGlobalStateBegin();
    QCoreApplication::instance()->installEventFilter(g_pGlobalState);
}

void CGlobalState::Release()
{
    delete g_pGlobalState;  // deleting an installed filter also removes it
    g_pGlobalState = nullptr;
}

bool CGlobalState::ReleaseFor(const IGlobalStateReceiver* receiver)
{
    if (!g_pGlobalState || g_pGlobalState->m_pReceiver != receiver)
        return false;
    const bool running = g_pGlobalState->m_bRunning;
    Release();
    return running;
}

bool CGlobalState::eventFilter(QObject* target, QEvent* event)
{
    // Qt hands input to the window first and then to the widget; the pick
    // decides on the widget's delivery only.
    if (!isPickInput(event->type()) || target->isWindowType())
        return QObject::eventFilter(target, event);
    if (!m_pReceiver->OnGlobalStateEvent(target, event))
        return true;
    if (g_pGlobalState) {
        g_pGlobalState->m_bRunning = false;
        g_pGlobalState->m_pReceiver->OnGlobalStateEnd();
        QCoreApplication::instance()->removeEventFilter(g_pGlobalState);
    }
    return QObject::eventFilter(target, event);
}
