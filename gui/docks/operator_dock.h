#pragma once

// Least forms of the fusion dock and its tool windows (variant browser, grain
// defaults, gradients). The full classes replace them here.

#include <QDialog>
#include <QDockWidget>

class HDROperatorDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
};

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);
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
