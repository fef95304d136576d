#pragma once

// The progress functions every long operation reports through. They address
// the current progress session and do nothing when there is none.

#include "engine/progress/progress_message.h"
#include "engine/progress_values.h"

#include <QString>

#include <cstdint>

// Registers a category in the current session unless its list is locked;
// afterwards the list is locked when lock is 1. Callers register before they
// report; a second registration of an id changes nothing.
void ProgressAddCategory(int id, int lock);

// The window shows "Fortschritt", a blank and the title.
void ProgressSetTitle(const QString& title);

// The general report: text (empty for a plain fraction), level (0 info,
// 1 warning, 2 error) and the fraction of the category done (-1 for none).
// While a video is processed only the video categories 39 to 43 pass.
void ProgressSendMessageValue(uint32_t id, const QString& text, int level, float fraction);
void ProgressSendMessage(uint32_t id, const QString& text, int level);
void ProgressSetValue(uint32_t id, float fraction);

// Hands a report to the current session.
void ProgressPostMessage(const SMessage& message);

// Finishes the current session (its thread ends; after an error report the
// user continues first). The main window's close handler calls it.
void ProgressEndCurrentSession();
