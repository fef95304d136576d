#include "gui/docks/operator/operator_dock.h"

#include <algorithm>

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDROperatorDockWidget::getInfoText(QString& text) { text = tr("HDROperatorDockWidget quorvel VERSION_NORMAL"); }

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent) : QDialog(parent) {}

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : QDialog(parent) {}

// Least forms: the dock carries no own style sheets yet.
void HDROperatorDockWidget::SetDynamicStyleSheets() {}
void HDROperatorDockWidget::SetExportButtonStyles() {}

void HDROperatorDockWidget::GetOperatorParameters(float (&parameters)[11][256]) const
{
    for (auto& row : parameters)
        std::fill(std::begin(row), std::end(row), 0.0f);
}
