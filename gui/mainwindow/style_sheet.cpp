// Least form: the style sheet template arrives with the style work.
#include "gui/mainwindow/style_sheet.h"

void ApplyStyleSheetFromCSS(QWidget*) {}
