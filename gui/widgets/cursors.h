#pragma once

// The program's own mouse cursors, drawn 32 x 32 in the resources below
// ":/cursor/". Each is the default arrow until InitCursors builds the set.

#include <QCursor>

#include <optional>

namespace GUI {

// One cursor of the set. A QCursor made before the application exists is
// unusable, so the cursor is made on first use: the default arrow until
// InitCursors builds the set. GUI thread only.
class CCursor
{
public:
    const QCursor& get() const
    {
        if (!m_cursor)
            m_cursor.emplace();
        return *m_cursor;
    }
    operator const QCursor&() const { return get(); }
    const QCursor* operator->() const { return &get(); }
    void set(const QCursor& cursor) { m_cursor = cursor; }
    void reset() { m_cursor.reset(); }

private:
    mutable std::optional<QCursor> m_cursor;
};

extern CCursor CursorArrow;
extern CCursor CursorPipette;
extern CCursor CursorClosedHand;
extern CCursor CursorOpenHand;
extern CCursor CursorCross;
extern CCursor CursorPaint;
extern CCursor CursorPaintStamp;
extern CCursor CursorSmooth;
extern CCursor CursorSmoothStamp;
extern CCursor CursorDeGhost;
extern CCursor CursorClear;
extern CCursor CursorClearStamp;
extern CCursor CursorDragDirection;
extern CCursor CursorFill;

// Builds all fourteen cursors from their images and hot spots; running it
// again rebuilds the same set. The set is released when the application
// object goes, so no cursor image outlives it.
void InitCursors();
// Back to the default arrow, every image freed.
void ReleaseCursors();

}  // namespace GUI
