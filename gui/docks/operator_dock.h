#pragma once

// Least forms of the fusion dock and its tool windows (variant browser, grain
// defaults, gradients). The full classes replace them here.

#include <QDialog>
#include "gui/widgets/dock_widget.h"

class CShortcutReader;

class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void getInfoText(QString& text) override;
    // Re-expand the dock's own style sheets after a theme change.
    void SetDynamicStyleSheets();
    void SetExportButtonStyles();
};

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);
    // Takes the browser's keys from the reader's group "HDRAlgorithmBrowser";
    // keeps no reference to the reader.
    void CreateShortcuts(CShortcutReader& reader);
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
