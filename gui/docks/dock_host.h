#pragma once

// What a dock asks of the window that holds it: the document's pictures, the
// undo levels, and the sibling windows it opens. The window hands itself in
// when it creates the dock; a dock made on its own has no host and does
// without.

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class CExposureSeries;
class CGeometryPainter;
class CStencilPainter;
class CTextureSelector;
class HDRAlgorithmBrowser;
class HDRExposureDockWidget;
class HDRImagePreview;
class HDROptionsWindow;
class HDRPresetsDockWidget;
struct SCropData;

class IDockHost
{
public:
    // The document; null without one.
    virtual CExposureSeries* GetExposureSeries() const = 0;
    // The pictures at the current mode; null and 0 x 0 without a document.
    virtual uint16_t* GetCurrentImage(int* width, int* height) const = 0;
    virtual uint16_t* GetMasterImage(int* width, int* height) const = 0;
    // Writes a 16-bit RGB image by the path's type.
    virtual void SaveImage(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                           const float* floatBuffer, int width, int height, const SCropData* crop) = 0;
    // The video dock's frame as the document's picture.
    virtual void LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level) = 0;

    // Undo levels: the newest index (-1 for none) and the changes counted
    // since the last level.
    virtual int GetUndoLevel() const = 0;
    virtual int GetChangesSinceUndo() const = 0;
    virtual void SetUndoLevel(int level) = 0;
    virtual void SaveUndoLevel() = 0;
    virtual void LoadUndoLevel(int level) = 0;
    // The window's frame, for pictures placed beside it.
    virtual QRect GetWindowGeometry() const = 0;

    // Windows and docks made by the same window; null before they exist.
    virtual CGeometryPainter* GetGeometryPainter() const = 0;
    virtual HDRAlgorithmBrowser* GetAlgorithmBrowser() const = 0;
    virtual HDRImagePreview* GetImagePreview() const = 0;
    virtual HDROptionsWindow* GetOptionsWindow() const = 0;
    virtual HDRPresetsDockWidget* GetPresetsDock() const = 0;
    virtual HDRExposureDockWidget* GetExposureDock() const = 0;

    // The exposure dock's series tools, run by the window on its document;
    // a host without a document tool does nothing.
    virtual void AnalyseExposureSeries() {}
    virtual void RemoveUnused() {}
    virtual void InvertOrder() {}
    virtual void SkipImages(int n) { (void)n; }
    virtual void ResetAnalyseExposureSeries() {}
    // The before/after wipe as a web page and as a movie (JPEG quality 1 ..
    // 100, author, title).
    virtual void SaveWebAnimation(int quality, const QString& author, const QString& title)
    {
        (void)quality, (void)author, (void)title;
    }
    virtual void SaveAnimationMovie(int quality, const QString& author, const QString& title)
    {
        (void)quality, (void)author, (void)title;
    }

    // The fusion dock's requests: deghosting computed anew or cleared (each
    // followed by a forced recalculation when asked), the depth map saved,
    // and the series' merged picture at the current mode (null and 0 x 0
    // without one). A host without a document does nothing.
    virtual void UpdateDeGhosting(bool bRecalc) { (void)bRecalc; }
    virtual void ClearDeGhosting(bool bRecalc) { (void)bRecalc; }
    // The blend slider's recalculation; false from a host that leaves it to
    // the dock's own operatorUpdatedForced() signal.
    virtual bool RecalcForDeGhostBlend() { return false; }
    virtual void SaveDepthMap() {}
    // Whether the "Tonemapping/Post-Processing" action is checked.
    virtual bool IsPostProcessingModeActive() const { return false; }
    virtual uint16_t* GetHDRImage(int* width, int* height) const
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }
    // The post-processing dock's panels: the chain's display picture (null and
    // 0 x 0 without one), the source images computed anew, an undo point, and
    // the correction and texture windows (null before they exist).
    virtual uint16_t* GetPostProcessingImage(int* width, int* height) const
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }
    virtual void RecalcExposureSeries(bool refreshDisplay, bool skipPreviewPassInVideo)
    {
        (void)refreshDisplay, (void)skipPreviewPassInVideo;
    }
    virtual void setUndo() {}
    // A click on the post-processing dock's category or stack buttons or in
    // its lists: makes it the active dock.
    virtual void highlightPostProcessingDockWidget() {}
    virtual CStencilPainter* GetStencilPainter() const { return nullptr; }
    virtual CTextureSelector* GetTextureSelector() const { return nullptr; }
    // The export area's buttons: hand the picture back to the plug-in host
    // that started the program, or close the window.
    virtual void SendToPluginHost() {}
    virtual void exit() {}
    // Held while the document is only shown in other looks (the variant
    // browser): a document that was unedited before is so afterwards, unless
    // a different look was kept. Null when there is nothing to keep.
    virtual std::shared_ptr<void> KeepDocumentUnedited() { return nullptr; }

protected:
    ~IDockHost() = default;
};

// The host a dock was handed; docks (and their parts) that ask their window
// for anything derive from it.
class CDockHostHolder
{
public:
    virtual void SetDockHost(IDockHost* host) { m_pHost = host; }
    IDockHost* GetDockHost() const { return m_pHost; }

protected:
    ~CDockHostHolder() = default;
    IDockHost* m_pHost = nullptr;
};
