#pragma once

// What the window shows: the exposures, the histogram, the dock
// arrangements, the pictures other windows read, and the pixmap hand-off.
// The post-processing chain's side is its own class (post_processing_display.h).
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QWaitCondition>

#include <cstdint>
#include <functional>
#include <memory>

class CExposure;
class CPostProcessingDisplay;
class CThreadSafePixmap;
class HDRMainWindow;
class IExposure;
class QAction;

class CDisplayManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CDisplayManager(HDRMainWindow& window);
    ~CDisplayManager();

    // The post-processing chain's side of the display.
    CPostProcessingDisplay& Chain() { return *m_pChain; }

    // ---- The exposures and the merged image (exposure_display.cpp)
    // True while the document holds an image to show.
    bool HasDocumentImage() const;
    // The merged image or a displayed exposure's map into the preview, the
    // exposure dock filled, the document actions enabled by the document.
    void updateExposureDisplay(bool showDisplayedExposure, bool refreshPicture, bool dockPicturesOnly);
    void showResultImage();
    void weightSliderUpdated();
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);
    void operatorUpdated();
    void operatorUpdatedForced();
    void editExposureLatitude();
    void editWeightMaps(bool bToolBarPaintVisible);
    void editWeightMaps();

    // ---- Computing the series
    // Creates the series when there is none; copies the fusion settings.
    bool EnsureExposureSeries();
    void RecalcExposureSeries(bool refreshDisplay, bool skipPreviewPassInVideo);
    // Delay of a computation's progress window: 0 above the preview size.
    int GetProgressDelay() const;

    // ---- Histogram
    // Histogram of an image, else of the main display buffer when asked; into
    // the histogram dock or the preview. -1 x -1: the image's own size.
    void RenderHistogram(IExposure* image, bool useDisplayBuffer, int width, int height, bool toHistogramDock);
    void updateHistogram();
    void showHistogram();

    // ---- Dock arrangements
    // The dock mode last asked for (1 exposures, 2 operators, 3 presets,
    // 4 post-processing; 0 none).
    int GetDockMode() const { return m_iDockMode; }
    // 1, 2: exposure and fusion docks; 3, 4: presets and post-processing
    // docks; anything else hides all four.
    void SwitchDockMode(int mode);
    void RefreshCompareDock();
    void ResetExposureDockSelection();

    // ---- Pictures other windows read (exposure_display.cpp), at the current
    // mode; null and 0 x 0 without a document.
    uint16_t* GetHDRImage(int* width, int* height) const;
    uint16_t* GetMasterImage(int* width, int* height) const;
    uint16_t* GetCurrentImage(int* width, int* height) const;
    uint16_t* GetPostProcessingImage(int* width, int* height) const;

    // ---- A loaded document (loaded_document.cpp)
    // What the preview's swap shows: the unprocessed and the processed picture.
    QPixmap GetOriginalPixmap() const;
    QPixmap GetResultPixmap() const;
    // A pixmap of the buffer at its own size; nothing without a buffer.
    static void PixmapFromBuffer(QPixmap& pixmap, const uint16_t* buffer, int width, int height);
    // Arranges the window for a freshly loaded series or project.
    void ShowLoadedSeries(bool fromProject, bool bPostProcessing);
    // The video dock's frame as the document's picture.
    void LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level);

    // ---- Pixmap hand-off (pixmap_handoff.cpp)
    // Worker threads hand their image here and get the pixmap back; the GUI
    // thread's own requests are served at once.
    void CreatePixmapThreadSafe(CThreadSafePixmap* request);
    // The GUI thread's side, run by the window's queued signal.
    void CreatePixmapThreadSafeSlot();

private:
    // Real-time mode recomputes the series at once and runs refresh when it
    // computed; otherwise the project is only marked changed.
    void RecalcInRealTime(bool force, const std::function<void()>& refresh);
    // The document actions that need a picture.
    QList<QAction*> DocumentActions() const;

    HDRMainWindow& m_window;
    std::unique_ptr<CPostProcessingDisplay> m_pChain;
    // Whether the displayed exposure shows its colour (true) or weight map.
    bool m_bDisplayColour = true;
    int m_iDockMode = 0;
    // Pixmap hand-off: one pending request at a time; workers queue on the
    // request mutex so that no request overwrites another.
    CThreadSafePixmap* m_pPendingPixmap = nullptr;
    bool m_bPixmapDone = false;
    QMutex m_PixmapMutex;
    QMutex m_PixmapRequestMutex;
    QWaitCondition m_PixmapCondition;
};
