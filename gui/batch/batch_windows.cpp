/*
 * Builds the dialog on its parent and keeps the two docks given.
 */
#include "gui/batch/batch_windows.h"

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock,
                               HDRPresetsDockWidget* presetsDock)
    : QDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
}
