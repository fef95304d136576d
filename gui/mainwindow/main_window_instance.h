#pragma once

// The program-wide main window: set when it is built, null before and after.
// Windows that place themselves relative to it (the progress window) read it.

class QWidget;

QWidget* MainWindowInstance();
void SetMainWindowInstance(QWidget* mainWindow);
