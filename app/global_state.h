#pragma once

// The pick mode: one receiver captures the clicks, key presses and drops of
// the whole application until it declares the pick finished. At most one
// pick mode exists; starting another drops the running one without telling
// its receiver.

#include <QObject>

class QEvent;

class IGlobalStateReceiver
{
public:
    virtual void OnGlobalStateBegin() = 0;
    virtual void OnGlobalStateEnd() = 0;
    // An input event: true ends the pick mode and lets the event through;
    // false consumes it and keeps the mode.
    virtual bool OnGlobalStateEvent(QObject* target, QEvent* event) = 0;

protected:
    ~IGlobalStateReceiver() = default;
};

class CGlobalState : public QObject
{
public:
    // Drops any running pick mode, then tells the receiver the new one began
    // and filters every event of the application.
    static void Start(IGlobalStateReceiver* receiver);
    // Deletes the current pick mode, running or ended, if any.
    static void Release();
    // Release, but only when the current pick mode is the receiver's, which
    // must never be called once destroyed. True when that mode was still
    // running (its end was not told).
    static bool ReleaseFor(const IGlobalStateReceiver* receiver);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}

    IGlobalStateReceiver* m_pReceiver;
    bool m_bRunning = true;
};
