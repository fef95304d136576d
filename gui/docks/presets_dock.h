#pragma once

// Least forms of the presets dock and the preset-combine window; the full
// classes replace them here.

#include <QDialog>
#include <QDockWidget>

class HDRPresetsDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
signals:
    void combineClicked();
};

class HDRPresetCombineWindow : public QDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);

private:
    HDRPresetsDockWidget* m_pPresetsDock;
};
