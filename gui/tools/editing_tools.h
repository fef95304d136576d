#pragma once

// Least form of the stencil painter. The full tool replaces it here. The crop
// window lives in gui/tools/crop/, the geometry painter in gui/tools/geometry/.

#include "gui/widgets/dialog.h"

#include <QDialog>
#include <QString>

class HDRPositionPicker;

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);
};
