#pragma once

// A critical message box (one Ok button) that any thread may ask for: it
// always opens in the GUI thread, and a worker waits until it is closed.
// Without an application object the text goes to standard error.

#include <QString>

void ShowCriticalBox(const QString& title, const QString& text);
