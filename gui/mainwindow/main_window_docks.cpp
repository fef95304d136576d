// The docks and tool windows of the main window, each created once with its
// object name (the window-state file stores docks by that name), title,
// start visibility and connections.

#include "gui/mainwindow/main_window.h"

#include "gui/batch/batch_windows.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/timeline_dock.h"
#include "gui/docks/image_preview.h"
#include "gui/docks/algorithm_browser.h"
#include "gui/docks/operator_dock.h"
#include "gui/docks/post_processing_dock.h"
#include "gui/docks/presets_dock.h"
#include "gui/docks/presets/preset_combine_window.h"
#include "gui/docks/shortcut_window.h"
#include "gui/docks/exposure_dock.h"
#include "gui/docks/exif_dock.h"
#include "gui/docks/histogram_dock.h"
#include "gui/docks/info_dock.h"
#include "gui/docks/small_windows.h"
#include "gui/docks/statistic_window.h"
#include "gui/docks/sr_compare_window.h"
#include "gui/docks/video_dock.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/raw/raw_windows.h"
#include "gui/tools/editing_tools.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

namespace {

// Creates a tool window under its own phase line and gives it its object name.
template <class Window>
Window* createToolWindow(const char* phaseText, QWidget* parent, const char* objectName)
{
    CPhaseTimer phase(phaseText);
    auto* window = new Window(parent);
    window->setObjectName(objectName);
    return window;
}

}  // namespace

void HDRMainWindow::createOptionsWindow()
{
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName("options_window");
}

void HDRMainWindow::createExposureDock()
{
    CPhaseTimer phase(" ms - createExposureDock");
    m_pExposureDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, {});
    m_pExposureDock->setObjectName("m_pExposureSeriesDock");
    m_pExposureDock->setVisible(false);
    connect(m_pExposureDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
}

void HDRMainWindow::createHDROperatorDock()
{
    CPhaseTimer phase(" ms - createHDROperatorDock");
    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this, {});
    m_pHDROperatorDock->setObjectName("m_pHDROperatorDock");
    m_pHDROperatorDock->setVisible(false);
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
}

void HDRMainWindow::createExifDock()
{
    CPhaseTimer phase(" ms - createExifDock");
    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this, {});
    m_pExifDock->setObjectName("m_pExifDock");
    m_pExifDock->setVisible(false);
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
}

void HDRMainWindow::createHistogramDock()
{
    CPhaseTimer phase(" ms - createHistogramDock");
    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this, {});
    m_pHistogramDock->setObjectName("m_pHistogramDock");
    m_pHistogramDock->setVisible(false);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
}

void HDRMainWindow::createPostProcessingDock()
{
    CPhaseTimer phase(" ms - createPostProcessingDock");
    m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, {});
    m_pPostProcessingDockWidget->setObjectName("m_pPostProcessingDockWidget");
    m_pPostProcessingDockWidget->setVisible(false);
    m_pPostProcessingDockWidget->SetUserFolder(m_strUserFolder);
}

void HDRMainWindow::createPresetDock()
{
    {
        CPhaseTimer phase(" ms - createPresetDock");
        m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this, {});
        m_pPresetsDockWidget->setObjectName("m_pPresetsDockWidget");
        m_pPresetsDockWidget->setVisible(false);
        connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
        connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this,
                &HDRMainWindow::presetCombineClicked);
    }
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
}

void HDRMainWindow::createStartScreen()
{
    CPhaseTimer phase(" ms - createStartScreen");
    m_strWelcomeText = tr("Quorvel Kaltrin Start");
    m_strWelcomeText.replace("startup.png", "quorvelstartup.png", Qt::CaseSensitive);
    m_strWelcomeText.replace("CODE_HOMEPAGEURL", m_strHomepageCode, Qt::CaseSensitive);
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strWelcomeText, m_strUserFolder, this);
    m_pWelcomeWindow->setObjectName("m_pWelcomeWindow");
    BuildStartPageHtml();
}

void HDRMainWindow::createInfoDock()
{
    CPhaseTimer phase(" ms - createInfoDock");
    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this, {});
    m_pInfoDockWidget->setObjectName("m_pInfoDockWidget");
    m_pInfoDockWidget->setVisible(false);
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
}

void HDRMainWindow::createInfoDockStart()
{
    CPhaseTimer phase(" ms - createInfoDockStart");
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this, {});
    m_pInfoDockWidgetStart->setObjectName("m_pInfoDockWidgetStart");
    m_pInfoDockWidgetStart->setVisible(true);
    m_pInfoDockWidgetStart->SetStartPageMode(true);
    // An empty title-bar widget: the start page has no title bar.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
    m_pInfoDockWidgetStart->setSizeConstrained(false);
}

void HDRMainWindow::createToolWindows()
{
    {
        CPhaseTimer phase(" ms - createRAWDevelopmentWindow");
        m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    }
    m_pAboutWindow = createToolWindow<HDRAboutWindow>(" ms - createAboutWindow", this, "about_window");
    m_pShortcutWindow = createToolWindow<HDRShortcutWindow>(" ms - createShortcutWindow", this, "shortcut_window");
    m_pTMStyleWindow = createToolWindow<HDRTMStyleWindow>(" ms - createTMStyleWindow", this, "tmstyle_window");
    m_pGrainDefaultWindow =
        createToolWindow<HDRGrainDefaultWindow>(" ms - createGrainDefaulWindow", this, "graindefault_window");
    m_pGradientWindow = createToolWindow<HDRGradientWindow>(" ms - createGradientWindow", this, "gradient_window");
    m_pStyleSelectWindow =
        createToolWindow<HDRStyleSelectWindow>(" ms - createStyleSelectWindow", this, "styleseelect_window");
    m_pPanoramaView = createToolWindow<HDRPanoramaView>(" ms - createPanoramaWindow", this, "panorama_window");
    m_pAlgorithmBrowser =
        createToolWindow<HDRAlgorithmBrowser>(" ms - createAlgorithmBrowserWindow", this, "HDRalgorithmbrowser");
    m_pGeometryPainter =
        createToolWindow<CGeometryPainter>(" ms - createGeometyPainterWindow", this, "geometry_painter_window");
    m_pStencilPainter =
        createToolWindow<CStencilPainter>(" ms - createStencilPainterWindow", this, "stencil_painter_window");
    m_pSequencePlayer =
        createToolWindow<CSequencePlayer>(" ms - createSequencePlayerWindow", this, "sequence_player_window");
    {
        CPhaseTimer phase(" ms - createCompareDock");
        m_pCompareDock = new CCompareDockWidget(this, {});
        m_pCompareDock->setObjectName("compare_window");
        m_pCompareDock->setVisible(false);
        connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
        SCompareImageSource compareSource;
        compareSource.isPostProcessing = [this] { return postProcessingAct && postProcessingAct->isChecked(); };
        compareSource.hdrImage = [this](int* width, int* height) { return GetHDRImage(width, height); };
        compareSource.postProcessingImage = [this](int* width, int* height) {
            return GetPostProcessingImage(width, height);
        };
        compareSource.masterImage = [this](int* width, int* height) { return GetMasterImage(width, height); };
        m_pCompareDock->SetImageSource(compareSource);
    }
    {
        CPhaseTimer phase(" ms - createTimelineDock");
        m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this, {});
        m_pTimelineDock->setObjectName("timeline_window");
        m_pTimelineDock->setVisible(false);
        connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    }
    m_pRawModule = createToolWindow<CRawModule>(" ms - createRAWModule", this, "raw_adjust_window");
    // The compare window of the super-resolution panel has no phase line of its own.
    m_pSRCompareWindow = new CSRCompareWindow(this);
    m_pSRCompareWindow->setObjectName("super_resolution_compare_window");

    m_pTextureSelector =
        createToolWindow<CTextureSelector>(" ms - createTextureSelector", this, "texture_selector_window");
    m_pStatisticWindow =
        createToolWindow<HDRStatisticWindow>(" ms - createStatisticWindow", this, "statistic_window");
    m_pBenchmarkWindow =
        createToolWindow<HDRBenchmarkWindow>(" ms - createBenchmarkWindow", this, "benchmark_window");
    m_pCropWindow = createToolWindow<CCropWindow>(" ms - createCropWindow", this, "crop_window");
    {
        CPhaseTimer phase(" ms - createBatchWindow");
        m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget);
        m_pBatchWindow->setObjectName("batch_window");
    }
    {
        CPhaseTimer phase(" ms - createPresetCombineWindow");
        m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
        m_pPresetCombineWindow->setObjectName("preset_combine_window");
    }
}

void HDRMainWindow::createVideoDock()
{
    CPhaseTimer phase(" ms - createVideoDock");
    m_pVideoDock = new CVideoDockWidget(tr("Videoeinstellungen"), this, m_pMovieHandling, {});
    m_pVideoDock->setObjectName("video_window");
    connect(m_pVideoDock, &CVideoDockWidget::SigSave, this, qOverload<>(&HDRMainWindow::saveVideo));
    m_pVideoDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
    m_pVideoDock->setVisible(false);
}

void HDRMainWindow::createImagePreview()
{
    CPhaseTimer phase(" ms - createImagePreview");
    m_pImagePreview = new HDRImagePreview(this, toolBarImage, {});
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->setVisible(false);
    toolBarImage->setVisible(false);
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    connect(m_pImagePreview->GetPreviewModeButton(), &QPushButton::toggled, this, &HDRMainWindow::previewModeToggled);
}
