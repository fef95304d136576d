/*
 * Constructors that only hand their arguments on to a Qt base class; they build no child widgets
 * and connect no signals.
 */
#include "gui/docks/operator_dock.h"

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
}

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : QDialog(parent) {}

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent) : QDialog(parent) {}

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : QDialog(parent) {}
