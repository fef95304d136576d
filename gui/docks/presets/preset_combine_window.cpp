/*
 * Hands the parent to QDialog and stores the dock pointer without owning it.
 */
#include "gui/docks/presets/preset_combine_window.h"

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : QDialog(parent), m_pPresetsDock(presetsDock)
{
}
