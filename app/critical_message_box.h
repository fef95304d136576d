#pragma once

// The presenter of ShowCriticalBox: a critical message box with one Ok
// button. Without a widget application it leaves the text on standard error.
void InstallCriticalMessageBox();
