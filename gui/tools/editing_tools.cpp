#include "gui/tools/editing_tools.h"

CGeometryPainter::CGeometryPainter(QWidget* parent) : QDialog(parent) {}

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {}

CCropWindow::CCropWindow(QWidget* parent) : QDialog(parent) {}
