#pragma once

// The route of the document's messages and warnings to the user. By default
// they go into the caller's progress session (ProgressSendMessage); a window
// or a test may install a receiver of its own while it lives. The model links
// no widgets, so this is the only way it speaks to the user.

#include <QString>

#include <cstdint>

class IUserMessages
{
public:
    virtual ~IUserMessages() = default;
    // category: progress category; level 0 info, 1 warning, 2 error.
    virtual void SendMessage(uint32_t category, const QString& text, int level) = 0;
};

// Installs a receiver (null: back to the progress session) and returns the one
// it replaces.
IUserMessages* SetUserMessages(IUserMessages* receiver);

void SendUserMessage(uint32_t category, const QString& text, int level);
