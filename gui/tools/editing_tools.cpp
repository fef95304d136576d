#include "gui/tools/editing_tools.h"

#include "app/shortcut_reader.h"

CGeometryPainter::CGeometryPainter(QWidget* parent) : QDialog(parent) {}

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {}

CCropWindow::CCropWindow(QWidget* parent) : QDialog(parent) {}

// Least form: the crop selection does not exist yet, so no key moves it.
void CCropWindow::InitShortcuts(CShortcutReader& reader) { reader.SetGroup("CropWindow"); }
