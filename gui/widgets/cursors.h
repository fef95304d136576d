#pragma once

// The program's own mouse cursors, drawn 32 x 32 in the resources below
// ":/cursor/". Each is the default arrow until InitCursors builds the set.

#include <QCursor>

namespace GUI {

extern QCursor CursorArrow;
extern QCursor CursorPipette;
extern QCursor CursorClosedHand;
extern QCursor CursorOpenHand;
extern QCursor CursorCross;
extern QCursor CursorPaint;
extern QCursor CursorPaintStamp;
extern QCursor CursorSmooth;
extern QCursor CursorSmoothStamp;
extern QCursor CursorDeGhost;
extern QCursor CursorClear;
extern QCursor CursorClearStamp;
extern QCursor CursorDragDirection;
extern QCursor CursorFill;

// Builds all fourteen cursors from their images and hot spots; running it
// again rebuilds the same set.
void InitCursors();

}  // namespace GUI
