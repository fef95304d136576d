// The docks and tool windows of the main window, each created once with its
// object name (the window-state file stores docks by that name), title,
// start visibility and connections. The docks are the rows of one table.

#include "gui/mainwindow/main_window.h"

#include "gui/batch/batch_window.h"
#include "gui/batch/benchmark_window.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/operator/preset_choosers.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/dock_table.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/raw/raw_development_window.h"
#include "gui/raw/raw_windows.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/tools/editing_tools.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/windows/about_window.h"
#include "gui/windows/algorithm_browser.h"
#include "gui/windows/panorama_view.h"
#include "gui/windows/preset_combine_window.h"
#include "gui/windows/sequence_player.h"
#include "gui/windows/shortcut_window.h"
#include "gui/windows/texture_selector.h"
#include "gui/windows/sr_compare/sr_compare_window.h"
#include "gui/windows/statistic_window.h"
#include "gui/windows/style_select_window.h"
#include "gui/windows/tm_style_window.h"
#include "gui/windows/welcome_window.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

namespace {

// Creates a tool window under its own phase line and gives it its object name.
template <class Window>
Window* createToolWindow(const char* phaseText, QWidget* parent, const char* objectName)
{
    // Lives until the return, so the phase spans the window's constructor and the naming.
    CPhaseTimer phase(phaseText);
    // Window must have a constructor that takes just the parent. Windows that need more, such as
    // the batch window with its two docks, are built by hand in the same pattern. The parent owns
    // the result and deletes it.
    auto* window = new Window(parent);
    window->setObjectName(objectName);
    return window;
}

}  // namespace

// Needs nothing but the main window as parent, so it does not depend on the docks or on
// createToolWindows.
void HDRMainWindow::createOptionsWindow()
{
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName("options_window");
}

// m_strHomepageCode and m_strUserFolder must be set before this runs, because both go into the
// welcome window here. BuildStartPageHtml comes last, when m_pWelcomeWindow and the finished text
// exist.
void HDRMainWindow::createStartScreen()
{
    CPhaseTimer phase(" ms - createStartScreen");
    m_strWelcomeText = tr("Quorvel Kaltrin Start");
    // The source text contains neither search word, so the two replacements take effect only if
    // the loaded translation brings them in; otherwise they change nothing. The new file name ends
    // in the old one, so a second pass over the same text would prefix it again. Fetching the text
    // afresh from tr() just above prevents that.
    m_strWelcomeText.replace("startup.png", "quorvelstartup.png", Qt::CaseSensitive);
    m_strWelcomeText.replace("CODE_HOMEPAGEURL", m_strHomepageCode, Qt::CaseSensitive);
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strWelcomeText, m_strUserFolder, true, this);
    m_pWelcomeWindow->setObjectName("m_pWelcomeWindow");
    BuildStartPageHtml();
}

// Requires createDocks(EDockStage::Panels) to have run: the batch and preset windows at the end
// receive the operator and presets docks as constructor arguments.
void HDRMainWindow::createToolWindows()
{
    {
        // The inner block ends this phase before the next one starts. Without it the timer would
        // live to the end of the function and span all the windows that follow.
        CPhaseTimer phase(" ms - createRAWDevelopmentWindow");
        m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    }
    m_pAboutWindow = createToolWindow<HDRAboutWindow>(" ms - createAboutWindow", this, "about_window");
    m_pAboutWindow->SetHomepageUrl(GetHomepageUrl());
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
    // Creates the compare and timeline docks at this point of the sequence. Each of them opens its
    // own phase inside createDocks, so no timer is needed here.
    createDocks(EDockStage::Tools);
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
        // Both pointers are read now, not looked up later. If the Panels docks were created after
        // this, the batch window would be given pointers that do not yet lead to them.
        m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget);
        m_pBatchWindow->setObjectName("batch_window");
    }
    {
        CPhaseTimer phase(" ms - createPresetCombineWindow");
        // Takes the presets dock under the same condition as the batch window. That dock's
        // combineClicked signal is connected to the window's presetCombineClicked, not to this
        // window directly.
        m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
        m_pPresetCombineWindow->setObjectName("preset_combine_window");
    }
}

// Returns a view of a table that is built on the first call and lives until the program ends, so
// the span stays valid. A row's position is also its index in m_Docks. The table is shared by all
// instances of the class, which is why the create functions capture nothing and get their window
// as an argument.
std::span<const SDockRow> HDRMainWindow::DockRows()
{
    using W = HDRMainWindow;
    // The values are positional and must follow the member order of SDockRow; two neighbouring
    // bools swapped by mistake would still compile. QT_TRANSLATE_NOOP merely marks a title for
    // translation. The lookup happens in createDocks through tr(), so the context given here has
    // to remain the class name.
    static const SDockRow rows[] = {
        {EDockStage::Panels, " ms - createExposureDock", "m_pExposureSeriesDock",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihe"), Qt::LeftDockWidgetArea, false, 2, false, false, true,
         1,
         [](W& w, const QString& title) -> QDockWidget* {
             // The member keeps the concrete type for the rest of the window, while the returned
             // QDockWidget pointer is what createDocks names, places and stores. Both point to the
             // same object, owned by the window.
             w.m_pExposureDock = new HDRExposureDockWidget(title, &w, {});
             // The host is handed over in addition to the parent. The exif, histogram and info
             // docks get no host and reach the window through signals instead.
             w.m_pExposureDock->SetDockHost(&w);
             return w.m_pExposureDock;
         }},
        {EDockStage::Panels, " ms - createHDROperatorDock", "m_pHDROperatorDock",
         QT_TRANSLATE_NOOP("HDRMainWindow", "HDR Algorithmen"), Qt::LeftDockWidgetArea, false, 1, false, false, true, 2,
         [](W& w, const QString& title) -> QDockWidget* {
             w.m_pHDROperatorDock = new HDROperatorDockWidget(title, &w, {});
             w.m_pHDROperatorDock->SetDockHost(&w);
             return w.m_pHDROperatorDock;
         }},
        {EDockStage::Panels, " ms - createExifDock", "m_pExifDock",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Exif-Informationen"), Qt::LeftDockWidgetArea, true, 5, false, false, true,
         0,
         [](W& w, const QString& title) -> QDockWidget* {
             w.m_pExifDock = new HDRExifDockwidget(title, &w, {});
             connect(w.m_pExifDock, &HDRExifDockwidget::closeClicked, &w, &W::exifDockClosed);
             return w.m_pExifDock;
         }},
        {EDockStage::Panels, " ms - createHistogramDock", "m_pHistogramDock",
         QT_TRANSLATE_NOOP("HDRMainWindow", "HDR-Histogramm"), Qt::LeftDockWidgetArea, true, 6, false, false, true, 0,
         [](W& w, const QString& title) -> QDockWidget* {
             w.m_pHistogramDock = new HDRHistogramDockWidget(title, &w, {});
             connect(w.m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, &w, &W::updateHistogram);
             connect(w.m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, &w, &W::showHistogram);
             connect(w.m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, &w, &W::histogramDockClosed);
             return w.m_pHistogramDock;
         }},
        {EDockStage::Panels, " ms - createPostProcessingDock", "m_pPostProcessingDockWidget",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Expertenmodus"), Qt::RightDockWidgetArea, false, 4, false, false, true, 4,
         [](W& w, const QString& title) -> QDockWidget* {
             w.m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(title, &w, {});
             w.m_pPostProcessingDockWidget->SetDockHost(&w);
             // Passed on once, at creation, so m_strUserFolder must be filled before the Panels
             // stage is created.
             w.m_pPostProcessingDockWidget->SetUserFolder(w.m_strUserFolder);
             // A direct connection runs the slot inside the emit, in the emitting thread, so the
             // window has finished its update when the dock continues. A queued call would let the
             // dock go on first.
             connect(w.m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &w,
                     &W::updateCurrentPostProcessing, Qt::DirectConnection);
             // The zoom panel belongs to the dock, yet its requests go straight to the window
             // without passing through the dock. It must therefore exist as soon as the dock's
             // constructor returns.
             HDRZoomPanel* zoom = w.m_pPostProcessingDockWidget->zoomPanel();
             connect(zoom, &HDRZoomPanel::saveRequested, &w, qOverload<>(&W::saveResultImage));
             connect(zoom, &HDRZoomPanel::batchRequested, &w, &W::batchProcessing);
             connect(zoom, &HDRZoomPanel::cropRequested, &w, &W::OnImageCrop);
             return w.m_pPostProcessingDockWidget;
         }},
        {EDockStage::Panels, " ms - createPresetDock", "m_pPresetsDockWidget",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Voreinstellungen"), Qt::LeftDockWidgetArea, false, 3, false, false, true, 3,
         [](W& w, const QString& title) -> QDockWidget* {
             auto* dock = new HDRPresetsDockWidget(title, &w, {});
             w.m_pPresetsDockWidget = dock;
             dock->SetDockHost(&w);
             connect(dock, &HDRPresetsDockWidget::combineClicked, &w, &W::presetCombineClicked);
             // Signal and slot are both overloaded, so each connection spells out its signature.
             // The form with the bool is paired with the slot that takes it; connected to the
             // shorter slot, the flag would be dropped silently.
             connect(dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     &w, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&W::updatePostProcessing));
             connect(dock,
                     qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                     &w, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&W::updatePostProcessing));
             return dock;
         }},
        {EDockStage::Info, " ms - createInfoDock", "m_pInfoDockWidget",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Informationen"), Qt::BottomDockWidgetArea, false, 7, false, false, false,
         0,
         [](W& w, const QString& title) -> QDockWidget* {
             w.m_pInfoDockWidget = new HDRInfoDockWidget(title, &w, {});
             connect(w.m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, &w, &W::infoDockClosed);
             return w.m_pInfoDockWidget;
         }},
        {EDockStage::Info, " ms - createInfoDockStart", "m_pInfoDockWidgetStart", nullptr, Qt::TopDockWidgetArea, false,
         8, false, true, false, 0,
         [](W& w, const QString& title) -> QDockWidget* {
             // A second object of the same class as the info dock above, switched to start-page
             // mode and kept in its own member. The row has no title, so the text passed here is
             // empty. Its closeClicked signal is not connected.
             auto* dock = new HDRInfoDockWidget(title, &w, {});
             w.m_pInfoDockWidgetStart = dock;
             dock->SetStartPageMode(true);
             // An empty title-bar widget: the start page has no title bar.
             dock->setTitleBarWidget(new QWidget(dock));
             dock->setSizeConstrained(false);
             return dock;
         }},
        {EDockStage::Tools, " ms - createCompareDock", "compare_window", nullptr, Qt::LeftDockWidgetArea, true, 9,
         false, false, true, 0,
         [](W& w, const QString&) -> QDockWidget* {
             // The title argument is ignored because this constructor takes none; the row
             // accordingly holds nullptr.
             w.m_pCompareDock = new CCompareDockWidget(&w, {});
             connect(w.m_pCompareDock, &CCompareDockWidget::SigClosed, &w, &W::OnCompareWindowClosed);
             SCompareImageSource source;
             // The callbacks run long after this function has returned. Each copies the pointer,
             // so none refers to a local variable that is gone by then; they stay usable as long
             // as the window exists.
             W* window = &w;
             source.isPostProcessing = [window] {
                 // Evaluated at each call, so the answer follows the current check mark. While the
                 // action pointer is null the answer is false, not a crash.
                 return window->postProcessingAct && window->postProcessingAct->isChecked();
             };
             // The image is asked for when the dock calls, not while it is being built, so the
             // dock can be created before any image is loaded.
             source.hdrImage = [window](int* width, int* height) { return window->GetHDRImage(width, height); };
             source.postProcessingImage = [window](int* width, int* height) {
                 return window->GetPostProcessingImage(width, height);
             };
             source.masterImage = [window](int* width, int* height) { return window->GetMasterImage(width, height); };
             // Handed over last, when all four callbacks are filled in, because source is a local
             // that ends with this function.
             w.m_pCompareDock->SetImageSource(source);
             return w.m_pCompareDock;
         }},
        {EDockStage::Tools, " ms - createTimelineDock", "timeline_window",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline Window"), Qt::NoDockWidgetArea, false, 0, false, false, true, 0,
         [](W& w, const QString& title) -> QDockWidget* {
             w.m_pTimelineDock = new HDRTimelineDockWidget(title, &w, {});
             w.m_pTimelineDock->SetDockHost(&w);
             connect(w.m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, &w, &W::OnTimelineWindowClosed);
             return w.m_pTimelineDock;
         }},
        {EDockStage::Video, " ms - createVideoDock", "video_window",
         QT_TRANSLATE_NOOP("HDRMainWindow", "Videoeinstellungen"), Qt::BottomDockWidgetArea, false, 10, true, false,
         true, 0,
         [](W& w, const QString& title) -> QDockWidget* {
             // m_pMovieHandling goes into the constructor, so it has to be set before
             // createDocks(EDockStage::Video) is called. The separate stage allows this dock to be
             // created at a different time from the others.
             w.m_pVideoDock = new CVideoDockWidget(title, &w, w.m_pMovieHandling, {});
             w.m_pVideoDock->SetDockHost(&w);
             // Leads to the same saveVideo overload as saveResultVideoAct, so a change to that
             // slot affects both the action and the dock.
             connect(w.m_pVideoDock, &CVideoDockWidget::SigSave, &w, qOverload<>(&W::saveVideo));
             return w.m_pVideoDock;
         }},
    };
    return rows;
}

// Creates the docks of one stage and skips the other rows, so it has to be called once for each
// stage. A repeated call for a stage would build its docks again and overwrite the stored pointers
// while the old docks live on as children.
void HDRMainWindow::createDocks(EDockStage stage)
{
    const std::span<const SDockRow> rows = DockRows();
    // Sized for the whole table at every call, so indexes match the rows whatever the order of
    // stages. The 11 rows give 11 entries: after Panels, entries 0 to 5 are set and 6 to 10 are
    // still null. Later calls keep the size and the entries already set. Code that walks m_Docks
    // must expect null until all stages have run.
    m_Docks.resize(static_cast<qsizetype>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SDockRow& row = rows[i];
        if (row.stage != stage)
            continue;
        // Declared inside the loop, so each dock gets a phase of its own that ends with its
        // iteration.
        CPhaseTimer phase(row.phase);
        // A row without a title yields an empty string, and tr() is not called with a null
        // pointer.
        QDockWidget* dock = row.create(*this, row.title ? tr(row.title) : QString());
        m_Docks[static_cast<qsizetype>(i)] = dock;
        dock->setObjectName(row.objectName);
        // Rows with dockMode 0 do not report visibility changes. For the others the connection is
        // made before placing and showing, so dockVisibilityChanged can already be called while
        // later docks do not exist yet.
        if (row.dockMode != 0)
            connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
        // Rows that are not placed here remain children of the window without a dock area until
        // other code places them.
        if (row.placedWhenCreated) {
            dock->setFloating(row.floating);
            addDockWidget(row.area, dock);
        }
        // Comes last so that the row's start visibility has the final word, whatever floating or
        // placing the dock did to it.
        dock->setVisible(row.startVisible);
    }
}

// toolBarImage must exist, as it is passed to the preview and used directly here. frameColorAct
// must exist too: with a null sender Qt prints a warning and makes no connection.
void HDRMainWindow::createImagePreview()
{
    CPhaseTimer phase(" ms - createImagePreview");
    m_pImagePreview = new HDRImagePreview(this, toolBarImage, {});
    setCentralWidget(m_pImagePreview);
    // The preview and the tool bar it was given both start hidden. They are separate widgets, so
    // showing one does not bring back the other.
    m_pImagePreview->setVisible(false);
    toolBarImage->setVisible(false);
    // Each of these signals ends in the window slot of the same name; a new control in the preview
    // needs a signal, a slot and a line here.
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    // createActions checked this action before the connection existed, so the preview is not told
    // of that first state. It hears of the next change, after frameColorClicked has run.
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    // toggled also fires when code changes the button's state, so previewModeToggled has to cope
    // with calls that no user click caused.
    connect(m_pImagePreview->GetPreviewModeButton(), &QPushButton::toggled, this, &HDRMainWindow::previewModeToggled);
}
