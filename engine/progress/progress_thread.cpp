/*
 * Runs a progress session around a computation that stays in the GUI thread. The constructor
 * claims the single current-session slot, builds the view and starts a thread that waits out the
 * show delay and then signals the window. Post stores fractions, emits them and processes events
 * in the caller's thread, so the window can react while the computation goes on. Finish sets the
 * flags under m_Mutex, wakes run() and joins it; the destructor does this before it deletes the
 * view, because run() reads m_pWindow.
 */
#include "engine/progress/progress_thread.h"

#include "engine/progress/progress_bar_option.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <iostream>

namespace {

HDRProgressThread* g_pCurrentSession = nullptr;
ProgressViewFactory g_ViewFactory = nullptr;
// Time stamp of the last repaint request, shared by all sessions.
double g_LastRepaintRequest = 0.0;

void reportEngineValue(int id, float fraction) { ProgressSetValue(static_cast<uint32_t>(id), fraction); }

// Queued connections copy their arguments, so Qt has to know these types under the names written
// in the signal signatures. The static initialiser registers them once per process.
void registerQueuedTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SMessage>("SMessage");
        qRegisterMetaType<float>("f32");
        return true;
    }();
    Q_UNUSED(registered);
}

}  // namespace

HDRProgressThread* HDRProgressThread::Current() { return g_pCurrentSession; }

void SetProgressViewFactory(ProgressViewFactory factory) { g_ViewFactory = factory; }

ProgressViewFactory GetProgressViewFactory() { return g_ViewFactory; }

HDRProgressThread::HDRProgressThread(int expectedCategoryCount, int showDelayMs)
{
    // Both early returns leave m_bLive false, which turns AddCategory, Post, SetTitle, Finish and
    // the destructor into no-ops.
    if (GetProgressBarComboIndex() == ProgressBarNever)
        return;
    if (g_pCurrentSession)
        return;

    g_pCurrentSession = this;
    m_bLive = true;
    m_iExpectedCategoryCount = expectedCategoryCount;
    m_iListLocked = 0;
    m_bFinishRequested = false;
    m_bWaitingForContinue = false;
    // A negative delay would make the wait below endless.
    m_iShowDelay = std::max(0, showDelayMs);

    if (HasOptionsWindow()) {
        const int choice = GetProgressBarComboIndex();
        if (choice == ProgressBarHalfSecond)
            m_iShowDelay = 500;
        else if (choice == ProgressBarOneSecond)
            m_iShowDelay = 1000;
    }

    registerQueuedTypes();
    if (g_ViewFactory)
        m_pWindow = g_ViewFactory(this);

    MP_SetProgressEngineReporter(&reportEngineValue);

    // Without a delay the window is shown here, since a queued signal from the thread would wait
    // until the caller next processes events. run() can emit showWindow a second time, so the view
    // has to accept a repeat.
    if (m_iShowDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The thread starts last because run() reads m_iShowDelay and m_pWindow, which the constructor
    // writes without the lock.
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    // An inert session must not clear g_pCurrentSession, which may point to the session that was
    // open before it.
    if (!m_bLive)
        return;
    Finish();
    g_pCurrentSession = nullptr;
    const double stamp = MP_GetTimeStamp();
    delete m_pWindow;
    m_pWindow = nullptr;
    if (MP_UI_GetDebugOutput())
        std::cout << "ProgressBar->hide(): " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}

void HDRProgressThread::run()
{
    QMutexLocker locker(&m_Mutex);
    if (m_bFinishRequested && !m_bWaitingForContinue)
        return;

    // The flags are tested under the lock before every wait, so a finish
    // that comes before the thread waits is never missed.
    const QDeadlineTimer showAt(m_iShowDelay);
    // The loop absorbs early wake-ups, and the fixed deadline keeps the total at the delay: a wake
    // 200 ms into 500 ms leaves 300 ms to wait.
    while (!m_bFinishRequested && !showAt.hasExpired())
        m_WaitCondition.wait(&m_Mutex, showAt);
    if (m_bFinishRequested && !m_bWaitingForContinue)
        return;  // ended within the delay: the window is never shown

    // Also reached when the operation ended within the delay but a continue is awaited, because
    // the prompt needs a visible window.
    if (m_pWindow)
        emit showWindow();

    while (!m_bFinishRequested)
        m_WaitCondition.wait(&m_Mutex, 250);
    // Keeps the thread alive until continueClicked(), as Finish() takes isRunning() as its sign
    // that the user has not continued yet.
    while (m_bWaitingForContinue)
        m_WaitCondition.wait(&m_Mutex, 250);
}

void HDRProgressThread::AddCategory(uint32_t id)
{
    if (!m_bLive)
        return;
    for (const auto& category : m_Categories) {
        if (category.first == id)
            return;
    }
    m_Categories.append(qMakePair(id, 0.0f));
}

float HDRProgressThread::OverallFraction() const
{
    float weights = 0.0f;
    float done = 0.0f;
    for (const auto& category : m_Categories) {
        const float weight = ProgressCategoryWeight(category.first);
        weights += weight;
        done += weight * category.second;
    }
    // Unregistered categories hold the total down: with 4 expected and 2 registered at weight 1
    // and fractions 1.0 and 0.5, the result is 1.5 / 4 = 0.375. The 0.001 floor avoids a division
    // by zero when there are no weights.
    for (int missing = static_cast<int>(m_Categories.size()); missing < m_iExpectedCategoryCount; ++missing)
        weights += 1.0f;
    return std::clamp(done / std::max(0.001f, weights), 0.0f, 1.0f);
}

void HDRProgressThread::Post(const SMessage& message)
{
    if (!m_bLive)
        return;
    auto category = std::find_if(m_Categories.begin(), m_Categories.end(),
                                 [&](const QPair<uint32_t, float>& c) { return c.first == message.category; });
    if (category == m_Categories.end())
        return;
    // A stored fraction only rises: 0.3 after 0.6 keeps 0.6. A negative fraction leaves progress
    // alone, yet the message is still sent.
    if (message.fraction >= 0.0f && message.fraction >= category->second)
        category->second = message.fraction;

    emit sendMessage(message, OverallFraction());

    if (MP_GetElapsedMs(g_LastRepaintRequest) >= MP_UI_GetProgressBarUpdateDelayTime()) {
        emit repaintWindow();
        g_LastRepaintRequest = MP_GetTimeStamp();
    }

    // Here the window is drawn, the stop button is delivered and Escape
    // reaches the application while the GUI thread computes.
    QCoreApplication::processEvents(MP_UI_GetBatchMode() ? QEventLoop::ExcludeUserInputEvents
                                                         : QEventLoop::AllEvents);
}

void HDRProgressThread::SetTitle(const QString& title)
{
    if (!m_bLive)
        return;
    emit updateWindowTitle(title);
    emit repaintWindow();
}

void HDRProgressThread::Finish()
{
    if (!m_bLive || m_bFinished)
        return;
    bool awaitContinue = false;
    {
        // Both flags change under one lock. If run() saw the finish request without the continue
        // flag, it would return and the prompt would not hold the session open.
        QMutexLocker locker(&m_Mutex);
        m_bFinishRequested = true;
        if (m_pWindow && m_pWindow->HighestLevel() > PROGRESS_LEVEL_WARNING)
            m_bWaitingForContinue = true;
        awaitContinue = m_bWaitingForContinue;
        m_WaitCondition.wakeAll();
    }

    if (awaitContinue) {
        m_pWindow->showContinueButton();
        // No lock is held while events are processed: the continue click
        // takes the same mutex in this thread.
        while (isRunning()) {
            m_Mutex.lock();
            // The click that clears the flag arrives through processEvents below, so this wait has
            // to time out; 50 ms paces the loop.
            if (m_bWaitingForContinue)
                m_WaitCondition.wait(&m_Mutex, 50);
            m_Mutex.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // Joins the thread in both cases, since Qt treats destroying a running QThread as a fatal
    // error.
    wait();
    m_bFinished = true;
}

void HDRProgressThread::SetWindowHidden(bool hide)
{
    if (!m_pWindow)
        return;
    m_pWindow->SetHidden(hide);
}

void HDRProgressThread::continueClicked()
{
    if (!m_bLive)
        return;
    QMutexLocker locker(&m_Mutex);
    m_bWaitingForContinue = false;
    m_WaitCondition.wakeAll();
}
