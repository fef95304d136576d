/*
 * Forwards reports to whatever session HDRProgressThread::Current() returns and drops them when it
 * is null. Text and plain-fraction reports both go through ProgressSendMessageValue, which filters
 * by category during video processing; a direct call to ProgressPostMessage bypasses that filter.
 */
#include "engine/progress/progress_functions.h"

#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"

void ProgressAddCategory(int id, int lock)
{
    HDRProgressThread* session = HDRProgressThread::Current();
    if (!session || session->IsListLocked())
        return;
    // The id goes in before the lock is set, so the call that locks the list still registers its
    // own category.
    session->AddCategory(static_cast<uint32_t>(id));
    session->SetListLocked(lock);
}

void ProgressSetTitle(const QString& title)
{
    if (HDRProgressThread* session = HDRProgressThread::Current())
        session->SetTitle(title);
}

void ProgressPostMessage(const SMessage& message)
{
    if (HDRProgressThread* session = HDRProgressThread::Current())
        session->Post(message);
}

void ProgressSendMessageValue(uint32_t id, const QString& text, int level, float fraction)
{
    if (MP_UI_GetVideoProcessing() && !IsVideoProgressCategory(id))
        return;
    // Saves building a message that no session would take; ProgressPostMessage looks the session
    // up again.
    if (!HDRProgressThread::Current())
        return;
    SMessage message;
    message.category = id;
    message.text = text;
    message.level = level;
    message.fraction = fraction;
    ProgressPostMessage(message);
}

void ProgressSendMessage(uint32_t id, const QString& text, int level)
{
    ProgressSendMessageValue(id, text, level, -1.0f);
}

void ProgressSetValue(uint32_t id, float fraction) { ProgressSendMessageValue(id, QString(), 0, fraction); }

void ProgressEndCurrentSession()
{
    if (HDRProgressThread* session = HDRProgressThread::Current())
        session->Finish();
}
