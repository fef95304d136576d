/*
 * Gathers the pointers in one struct and only forward-declares their classes, so including it
 * pulls in no window headers. Code that calls through a pointer must include that class's own
 * header. The struct has no destructor of its own and deletes none of the objects, and a copy of
 * it would share the same ones.
 */
#pragma once

// The docks and tool windows the main window builds once and keeps for its
// lifetime; null before they exist. Every room of the window reaches them
// through the window.

class CCompareDockWidget;
class CCropWindow;
class CGeometryPainter;
class CMovieHandling;
class CRawModule;
class CSequencePlayer;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class CVideoDockWidget;
class HDRAboutWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRGradientWindow;
class HDRGrainDefaultWindow;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRShortcutWindow;
class HDRStatistic;
class HDRStatisticWindow;
class HDRStyleSelectWindow;
class HDRTMStyleWindow;
class HDRTimelineDockWidget;
class HDRWelcomeWindow;

// A new member needs its "= nullptr" as well, since code tests these pointers to learn whether a
// window exists yet.
struct SWindowParts {
    // The counters themselves, not their display: m_pStatisticWindow below is a separate object of
    // another class.
    HDRStatistic* m_pHDRStatistic = nullptr;
    CMovieHandling* m_pMovieHandling = nullptr;
    // Loading a video as a sequence tests this for null and then starts its file dialog with an
    // empty folder instead of GetPathSingle().
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRExposureDockWidget* m_pExposureDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    // This and the next member share one class but are separate pointers, so setting or testing
    // one says nothing about the other.
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    // Not interchangeable with m_pRawModule below, which has a class of its own.
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGrainDefaultWindow* m_pGrainDefaultWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    CVideoDockWidget* m_pVideoDock = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
};
