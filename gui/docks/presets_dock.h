#pragma once

// Least forms of the presets dock and the preset-combine window; the full
// classes replace them here.

#include <QDialog>
#include "gui/widgets/dock_widget.h"

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void getInfoText(QString& text) override;
    // The least dock computes no previews: nothing to wait for or redo.
    void waitForPreviewCreation() {}
    void updateAllPreviews(bool) {}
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
