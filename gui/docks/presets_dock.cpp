#include "gui/docks/presets_dock.h"

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRPresetsDockWidget::getInfoText(QString& text) { text = tr("HDRPresetsDockWidget quorvel VERSION_NORMAL"); }

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : QDialog(parent), m_pPresetsDock(presetsDock)
{
}
