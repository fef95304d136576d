#pragma once

// A critical message box (one Ok button) that any thread and any layer may
// ask for. The box itself is widget code: the application and the main
// window install its presenter (InstallCriticalMessageBox). The presenter
// always runs in the GUI thread, and a worker waits until it returns.
// Without a presenter or an application object the text goes to standard
// error.

#include <QString>

void ShowCriticalBox(const QString& title, const QString& text);

using CriticalBoxPresenter = void (*)(const QString& title, const QString& text);
// Null removes the presenter.
void SetCriticalBoxPresenter(CriticalBoxPresenter presenter);
