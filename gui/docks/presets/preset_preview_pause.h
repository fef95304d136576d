#pragma once

// A scoped pause of the presets dock's preview timer. Pauses nest through one
// program-wide depth: only the outermost begin stops the timer and only the
// outermost end restarts it (20 ms), so no tile preview runs while a slot
// that changes the image or the chains is working.

class QTimer;

class CPresetPreviewPause
{
public:
    CPresetPreviewPause();
    ~CPresetPreviewPause();
    CPresetPreviewPause(const CPresetPreviewPause&) = delete;
    CPresetPreviewPause& operator=(const CPresetPreviewPause&) = delete;

    // The presets dock registers its timer (null when it goes).
    static void SetTimer(QTimer* timer);
    static int Depth();
};
