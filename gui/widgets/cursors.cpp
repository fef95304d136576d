/*
 * One table ties each global cursor to its image and hot spot, and both InitCursors and
 * ReleaseCursors walk through it. InitCursors needs a running GUI application, because it creates
 * pixmaps. A further cursor needs a definition here, a declaration in the header and a table row.
 */
#include "gui/widgets/cursors.h"

#include <QCoreApplication>
#include <QPixmap>

namespace GUI {

CCursor CursorArrow;
CCursor CursorPipette;
CCursor CursorClosedHand;
CCursor CursorOpenHand;
CCursor CursorCross;
CCursor CursorPaint;
CCursor CursorPaintStamp;
CCursor CursorSmooth;
CCursor CursorSmoothStamp;
CCursor CursorDeGhost;
CCursor CursorClear;
CCursor CursorClearStamp;
CCursor CursorDragDirection;
CCursor CursorFill;

namespace {

// The table points at the globals, so set and reset change the very objects that other code uses.
// Hot spots count from the top left: 0, 29 lies on the left edge near the bottom of a 32 pixel
// image.
struct SCursorImage {
    CCursor* cursor;
    const char* resource;
    int hotX;
    int hotY;
};

// The hot spot is the pixel of the image that marks the position.
const SCursorImage kCursorImages[] = {
    {&CursorArrow, ":/cursor/Cursor_Arrow.png", 1, 0},
    {&CursorPipette, ":/cursor/Cursor_Pipette.png", 0, 29},
    {&CursorClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
    {&CursorOpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
    {&CursorCross, ":/cursor/Cursor_Cross.png", 16, 15},
    {&CursorPaint, ":/cursor/Cursor_Paint.png", 2, 2},
    {&CursorPaintStamp, ":/cursor/Cursor_PaintStamp.png", 2, 2},
    {&CursorSmooth, ":/cursor/Cursor_Smooth.png", 6, 3},
    {&CursorSmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 6, 3},
    {&CursorDeGhost, ":/cursor/Cursor_DeGhost.png", 3, 3},
    {&CursorClear, ":/cursor/Cursor_Clear.png", 6, 5},
    {&CursorClearStamp, ":/cursor/Cursor_ClearStamp.png", 6, 5},
    {&CursorDragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
    {&CursorFill, ":/cursor/Cursor_Fill.png", 10, 21},
};

}  // namespace

void InitCursors()
{
    for (const SCursorImage& entry : kCursorImages)
        entry.cursor->set(QCursor(QPixmap(entry.resource), entry.hotX, entry.hotY));
    // Once per application object, however often the set is rebuilt.
    qRemovePostRoutine(ReleaseCursors);
    // Qt calls this while the application object is being destroyed; the globals themselves live
    // on until after main.
    qAddPostRoutine(ReleaseCursors);
}

void ReleaseCursors()
{
    for (const SCursorImage& entry : kCursorImages)
        entry.cursor->reset();
}

}  // namespace GUI
