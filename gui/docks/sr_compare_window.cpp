#include "gui/docks/sr_compare_window.h"

#include "app/shortcut_reader.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : QDialog(parent) {}

// Least form: the window has no commands with keys yet.
void CSRCompareWindow::SetShortcuts(CShortcutReader& reader) { reader.SetGroup("SRCompareWindow"); }
