/*
 * Answers the dock host interface with fixed, empty results: pictures and sibling docks come back
 * null, saving and loading do nothing, and the undo level reads -1 whatever was set before. The
 * options window is the one answer a test can change.
 */
#pragma once

// A window for docks under test: no document and no pictures, and the sibling
// windows a test puts in.

#include "gui/docks/dock_host.h"

class CDockHostStandIn : public IDockHost
{
public:
    CExposureSeries* GetExposureSeries() const override { return nullptr; }
    uint16_t* GetCurrentImage(int* width, int* height) const override { return noPicture(width, height); }
    uint16_t* GetMasterImage(int* width, int* height) const override { return noPicture(width, height); }
    void SaveImage(const QString&, const uint16_t*, int, bool, const float*, int, int, const SCropData*) override {}
    void LoadVideoFrameImage(QString, bool, bool, int) override {}
    int GetUndoLevel() const override { return -1; }
    int GetChangesSinceUndo() const override { return 0; }
    void SetUndoLevel(int) override {}
    void SaveUndoLevel() override {}
    void LoadUndoLevel(int) override {}
    QRect GetWindowGeometry() const override { return {}; }
    CGeometryPainter* GetGeometryPainter() const override { return nullptr; }
    HDRAlgorithmBrowser* GetAlgorithmBrowser() const override { return nullptr; }
    HDRImagePreview* GetImagePreview() const override { return nullptr; }
    HDROptionsWindow* GetOptionsWindow() const override { return m_pOptionsWindow; }
    HDRPresetsDockWidget* GetPresetsDock() const override { return nullptr; }
    HDRExposureDockWidget* GetExposureDock() const override { return nullptr; }

    // Null until a test assigns it. It is a plain pointer with no deletion here, so the window
    // stays owned by whoever made it.
    HDROptionsWindow* m_pOptionsWindow = nullptr;

private:
    // Zeroes whichever size pointers are given, so a caller that looks only at width and height
    // also sees an empty picture.
    static uint16_t* noPicture(int* width, int* height)
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }
};
