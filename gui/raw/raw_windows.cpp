#include "gui/raw/raw_windows.h"

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : QDialog(parent) {}

CRawModule::CRawModule(QWidget* parent) : QDialog(parent) {}
