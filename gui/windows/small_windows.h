#pragma once

// Least forms of the small tool windows the main window builds once: the
// texture selector. Each full window replaces its class here.

#include <QDialog>

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);
};

