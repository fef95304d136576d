/*
 * Defines the stencil painter's constructor, which passes the parent to QDialog.
 */
#include "gui/tools/editing_tools.h"

#include <QPushButton>
#include <QVBoxLayout>

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {}
