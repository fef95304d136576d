#pragma once

// Least form of the benchmark window; the full window replaces it here.

#include <QDialog>

class HDRBenchmarkWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent);
};
