#pragma once

// Least form of the super-resolution compare window; the full window
// replaces it here.

#include <QDialog>

class CSRCompareWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);
};
