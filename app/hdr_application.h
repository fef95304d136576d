#pragma once

// The program's application object: the single-instance check with its
// message channel, the application-wide filter that blocks input while the
// engine previews and turns Escape into a cancel request, and the last-chance
// handler that catches an exception escaping any event handler.

#include "app/single_instance_channel.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

class HDRProgressThread;
class QTimer;

class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    // Saves the recovery project at the path; false when there was nothing to
    // save. Installed by the program's main once the main window exists, so
    // that this layer needs no window.
    using RecoverySaver = bool (*)(const QString& path);

    HDRApplication(int& argc, char** argv, const QString& programId);
    ~HDRApplication() override;

    // False when the single-instance channel could not be made (no private
    // folder for it); `channelFailure` then says why.
    bool isChannelUsable() const { return m_Channel.isUsable(); }
    QString channelFailure() const { return m_Channel.failure(); }
    // True when the channel is missing because a running first instance
    // could not be reached.
    bool isFirstUnreachable() const { return m_Channel.isFirstUnreachable(); }
    // True when another instance was running at construction.
    bool isRunning() const;
    // Hands the message to the running instance.
    SingleInstanceChannel::EHandOver sendMessage(const QString& message);

    // The operating-system line of the crash message, in the language of the
    // moment (the application exists before the translator).
    QString systemName() const;

    static void SetRecoverySaver(RecoverySaver saver);

    // The filter's decision for one event from the engine's flags: true
    // consumes it. Raises the escape flag or the cancel request on Escape.
    static bool FilterEngineInput(QEvent* event);

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // Messages of later starts that arrive before anything is connected here
    // (while the main window is still being built) are held and delivered
    // once the first receiver connects; one arriving while another is being
    // handled waits until that one is done, and one arriving while a box
    // waits for the user's answer until that box has closed. Tool windows,
    // the options window and the variant browser hold nothing: the start's
    // load closes them. A held message never lands in a calculation that
    // began after it arrived (its load would be refused): it waits for that
    // calculation's end.
    void messageAvailable(QString message);
    // A message that arrived and is held for now (the window is not ready,
    // another message is still being handled, a box waits for its answer or
    // a calculation runs that began after it); it is delivered later.
    void messageWaiting(QString message);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Saves the recovery project, tells the user and ends the event loop.
    void ReportEventException(QObject* receiver, QEvent* event, const std::exception* exception, bool outOfMemory);

    void forwardMessage(const QString& message);
    void deliverHeldMessages();

    struct SHeldMessage {
        QString message;
        // The calculation that ran when it arrived; null when none did.
        QPointer<HDRProgressThread> calculation;
        // Held by a box that waited for its answer: the depth of event
        // handling it arrived at, inside that box's loop; 0 else.
        int boxDepth = 0;
    };

    bool m_bIsRunning = false;
    bool m_bDelivering = false;
    QList<SHeldMessage> m_heldMessages;
    // The calculation the held messages wait for, once told.
    QPointer<HDRProgressThread> m_awaitedCalculation;
    QTimer* m_heldRetry = nullptr;
    SingleInstanceChannel m_Channel;
    QString m_strProductName;
};
