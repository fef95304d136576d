#include "gui/docks/sr_compare_window.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : QDialog(parent) {}
