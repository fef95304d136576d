#pragma once

// What a start says on standard error before the toolkit is up and the
// program's translator is installed (a start refused for want of open files
// or address space): in the language the program would speak, read from the
// program folder's translation.

#include <QString>

// `text` of the "Start" context (marked with QT_TRANSLATE_NOOP), translated.
QString StartWords(const char* text);
// The same for a text of another context.
QString StartWords(const char* context, const char* text);
