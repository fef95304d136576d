#include "gui/raw/raw_windows.h"

#include "app/shortcut_reader.h"

CRawModule::CRawModule(QWidget* parent) : QDialog(parent) {}

// Least form: the module has no commands with keys yet.
void CRawModule::SetShortcuts(CShortcutReader& reader) { reader.SetGroup("RawModule"); }
