#pragma once

// Least forms of the editing tool windows: geometry painter and stencil
// painter. The full tools replace them here. The crop window lives in
// gui/tools/crop/.

#include "gui/widgets/dialog.h"

#include <QDialog>
#include <QString>

class HDRPositionPicker;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);
    // Least form: the painter draws no view yet.
    void RefreshIfVisible() {}
    // Runs the painter modally on the picker's point groups under the title;
    // false without a picker or when the program closed it, else true.
    // Least form: the window only shows the title and an "OK" button.
    bool Show(HDRPositionPicker* picker, const QString& title);

private:
    HDRPositionPicker* m_pPicker = nullptr;
};

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);
};
