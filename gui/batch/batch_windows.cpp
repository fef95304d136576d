#include "gui/batch/batch_windows.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : QDialog(parent) {}
