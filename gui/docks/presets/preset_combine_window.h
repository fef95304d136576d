#pragma once

// Least form of the preset-combine window; the full window replaces it here.

#include <QDialog>

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public QDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);

private:
    HDRPresetsDockWidget* m_pPresetsDock;
};
