/*
 * Hands each message to the installed receiver, or to the progress session when there is none.
 */
#include "model/user_messages.h"

#include "engine/progress/progress_functions.h"

#include <atomic>

namespace {

std::atomic<IUserMessages*> g_pUserMessages{nullptr};

}  // namespace

IUserMessages* SetUserMessages(IUserMessages* receiver) { return g_pUserMessages.exchange(receiver); }

void SendUserMessage(uint32_t category, const QString& text, int level)
{
    // Loaded once, so the pointer tested is the one called.
    if (IUserMessages* receiver = g_pUserMessages.load())
        receiver->SendMessage(category, text, level);
    else
        ProgressSendMessage(category, text, level);
}
