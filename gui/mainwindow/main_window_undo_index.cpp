// Least form of the undo index until the undo levels exist: the index of the
// newest level is stored, and the space check has nothing to check. The undo
// levels replace this file.

#include "gui/mainwindow/main_window.h"

void HDRMainWindow::SetUndoLevel(int level) { m_iUndoLevel = level; }
void HDRMainWindow::CheckUndoSpace(bool) {}
