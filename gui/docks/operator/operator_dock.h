#pragma once

// Least forms of the fusion dock and its tool windows (grain defaults,
// gradients). The full classes replace them here.

#include <QDialog>
#include "gui/widgets/dock_widget.h"

class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void getInfoText(QString& text) override;
    // Re-expand the dock's own style sheets after a theme change.
    void SetDynamicStyleSheets();
    void SetExportButtonStyles();
    // Least forms until the fusion controls exist: no operator is chosen, its
    // parameter block is all zero and there is no range label to update.
    QString GetCurrentOperatorKernel() const { return QString(); }
    void GetOperatorParameters(float (&parameters)[11][256]) const;
    void UpdateDynamicRangeLabel() {}
};

class HDRGrainDefaultWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* parent);
};

class HDRGradientWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent);
};
