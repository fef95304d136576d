#pragma once

// The program's application object: the single-instance check with its
// message channel, the application-wide filter that blocks input while the
// engine previews and turns Escape into a cancel request, and the last-chance
// handler that catches an exception escaping any event handler.

#include "app/single_instance_channel.h"

#include <QApplication>
#include <QString>
#include <QStringList>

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

    // True when another instance was running at construction.
    bool isRunning() const;
    // Hands the message to the running instance; false when none runs or it
    // did not take the message in time.
    bool sendMessage(const QString& message);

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
    // handled waits until that one is done, and one arriving while a modal
    // dialog waits for the user's answer until that dialog has closed.
    void messageAvailable(QString message);
    // A message that arrived and is held for now (the window is not ready,
    // another message is still being handled, or a dialog waits for its
    // answer); it is delivered later.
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

    bool m_bIsRunning = false;
    bool m_bDelivering = false;
    QStringList m_heldMessages;
    SingleInstanceChannel m_Channel;
    QString m_strProductName;
};
