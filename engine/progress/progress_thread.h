#pragma once

// A progress session. A long operation constructs one (on its stack; the
// video job on the heap), registers the categories it will report, sets a
// title, reports fractions and messages through the free functions of
// progress_functions.h, and ends the session by destroying the object.
//
// The computation runs in the GUI thread. The session's own thread only
// decides when the window is shown: it sleeps for the show delay and then
// asks the GUI thread, through a queued signal, to show it. So a short
// operation never shows a window. At most one session is current; a session
// opened while another is current, or while the progress display is switched
// off, is inert: it shows nothing and its end changes nothing.

#include "engine/progress/progress_message.h"
#include "engine/progress/progress_view.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QWaitCondition>

#include <cstdint>

class HDRProgressThread : public QThread {
    Q_OBJECT

public:
    // Opens a session expecting that many categories; its window shows after
    // showDelayMs (0: before the constructor returns), or after the delay the
    // progress option asks for.
    HDRProgressThread(int expectedCategoryCount, int showDelayMs);
    // Ends the session; after an error report it first waits for "Fortfahren".
    ~HDRProgressThread() override;

    // The current session, null when there is none.
    static HDRProgressThread* Current();

    // Appends (id, 0) unless the id is registered already.
    void AddCategory(uint32_t id);
    bool IsListLocked() const { return m_iListLocked != 0; }
    void SetListLocked(int lock) { m_iListLocked = lock ? 1 : 0; }

    // Stores the report's fraction when it is higher, sends the report and
    // the overall fraction to the window, asks for a repaint at most once per
    // progress-bar update delay, and processes pending events. Reports on an
    // unregistered category are dropped whole.
    void Post(const SMessage& message);

    // Weighted mean of the category fractions, clamped to 0..1; categories
    // expected but not registered count with weight 1 and fraction 0.
    float OverallFraction() const;

    void SetTitle(const QString& title);

    // Ends the thread: after an error report shows the continue prompt and
    // keeps events flowing until the user continues. Runs once.
    void Finish();

    // Hides or shows the window (the video job hides it while it asks).
    void SetWindowHidden(bool hide);

    // The session's window; null when the session is inert or no window
    // side has installed a view factory.
    IProgressView* GetWindow() const { return m_pWindow; }
    bool IsInert() const { return !m_bLive; }

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    QList<QPair<uint32_t, float>> m_Categories;
    int m_iExpectedCategoryCount = 0;
    int m_iListLocked = 0;
    QMutex m_Mutex;
    bool m_bFinishRequested = false;
    bool m_bWaitingForContinue = false;
    int m_iShowDelay = 0;
    QWaitCondition m_WaitCondition;
    IProgressView* m_pWindow = nullptr;

    // Whether the progress display was on and this session became current,
    // decided once when it opened: a live session always finishes, whatever
    // the option says meanwhile.
    bool m_bLive = false;
    bool m_bFinished = false;
};
