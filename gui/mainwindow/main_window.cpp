// Construction of the main window: every dock and tool window is built once,
// in this order; each phase logs its duration.

#include "gui/mainwindow/main_window.h"

#include "model/exposure_series.h"

#include "engine/helper/helper_files.h"

#include "app/critical_message_box.h"
#include "app/statistic.h"
#include "app/thread_safe_pixmap.h"
#include "app/usage_count.h"
#include "engine/compute/opencl_manager.h"
#include "engine/settings.h"
#include "gui/docks/info/info_dock.h"
#include "gui/mainwindow/addons/addon_manager.h"
#include "gui/mainwindow/display/display_manager.h"
#include "gui/mainwindow/display/post_processing_display.h"
#include "gui/mainwindow/export/export_manager.h"
#include "gui/mainwindow/loading/loading_manager.h"
#include "gui/mainwindow/project/project_manager.h"
#include "gui/mainwindow/textures/texture_manager.h"
#include "gui/mainwindow/toolwindows/tool_window_manager.h"
#include "gui/mainwindow/video/video_manager.h"
#include "gui/mainwindow/windowstate/online_texts.h"
#include "gui/mainwindow/windowstate/window_state_manager.h"
#include "gui/mainwindow/dock_table.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/mainwindow/video/movie_box_host.h"
#include "gui/progress/progress_window.h"
#include "gui/preview/image_preview.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/dock_widget.h"
#include "gui/widgets/info_dialog.h"
#include "video/movie_handling.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>

// Sets up and takes down the program's main window and hands start arguments to the loader. The
// constructor makes the rooms first, then registers the window in the program-wide hooks, then
// builds actions, docks and tool windows, which may rely on both. Command-line text arrives by two
// roads, LoadStartArgument for this start and receiveMessage for a later one, and both end in
// LoadFromArgument. The destructor withdraws the hooks before the objects behind them go.
HDRMainWindow* g_pMainWindow = nullptr;

namespace {

// Dereferences the global without a null check, so it may be registered only while g_pMainWindow
// is set; the constructor and destructor keep to that order.
void servePixmapThroughMainWindow(CThreadSafePixmap* request)
{
    g_pMainWindow->CreatePixmapThreadSafe(request);
}

}  // namespace

HDRMainWindow::HDRMainWindow(int, QString arguments, QString systemName)
    : QMainWindow(nullptr), m_strArguments(std::move(arguments))
{
    // Each room gets a reference to a window that has no docks yet. The rooms must exist before
    // the phases below, which already call m_pProject and m_pWindowState.
    m_pLoading = std::make_unique<CLoadingManager>(*this);
    m_pVideo = std::make_unique<CVideoManager>(*this);
    m_pProject = std::make_unique<CProjectManager>(*this);
    m_pExport = std::make_unique<CExportManager>(*this);
    m_pAddons = std::make_unique<CAddonManager>(*this);
    m_pTextures = std::make_unique<CTextureManager>(*this);
    m_pToolWindows = std::make_unique<CToolWindowManager>(*this);
    m_pDisplay = std::make_unique<CDisplayManager>(*this);
    m_pWindowState = std::make_unique<CWindowStateManager>(*this);

    // Empty options also switch off Qt's defaults, animated docks and docks stacked as tabs.
    setDockOptions({});
    setMinimumSize(1360, 750);

    m_strSystemName = std::move(systemName);
    // Empty unless OpenCL was initialised before the window was built.
    m_strOpenCLVersion = OpenCLManager::getInstance()->GetDeviceVersion();
    m_uiStartTime = static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());

    // The total printed at the end counts from here, so making the rooms and asking for the OpenCL
    // version are not in it.
    const double initStart = MP_GetTimeStamp();
    g_pMainWindow = this;
    SetMainWindowInstance(this);
    SetWindowHost(this);
    SetSeriesHost(this);
    CPostProcessingDisplay::InstallChainHost(true);
    InstallProgressWindow();
    InstallCriticalMessageBox();

    m_strUserFolder = GetUserFolder();
    m_strHomePath = QDir::homePath();
    std::cout << std::string(61, '_') << std::endl;

    {
        // The braces limit the timer's life to the block; a step moved outside them drops out of
        // that phase's time.
        CPhaseTimer phase(" ms - Create MovieHandling");
        // The frame step set below captures this window, so it must not be called once the window
        // is gone.
        m_pMovieHandling = new CMovieHandling(this, GetVersionStamp());
        new CMovieBoxHost(this);
        m_pMovieHandling->SetFrameStep([this](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination) {
            ProcessVideoFrameBuffers(source, destination);
        });
    }
    {
        CPhaseTimer phase(" ms - LoadAllProductSeriesIniInformation");
        LoadAllProductSeriesIniInformation();
    }
    {
        CPhaseTimer phase(" ms - LoadAllLinkIniInformation");
        LoadAllLinkIniInformation();
    }
    {
        CPhaseTimer phase(" ms - AddonLoadAllInformation");
        AddonLoadAllInformation();
    }

    GUI::InitCursors();
    // The default connection type runs the slot in the window's thread even when another thread
    // emits the signal. It is made before the server is registered, so that no request finds the
    // signal without a receiver.
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
    SetPixmapServer(servePixmapThroughMainWindow);

    {
        CPhaseTimer phase(" ms - Create m_pHDRStatistic");
        m_pHDRStatistic = new HDRStatistic(m_strUserFolder);
        m_pHDRStatistic->Add("m_iProgramStarted", 1);
        SetUsageStatistic(m_pHDRStatistic);
        m_pProject->RecordStartTime();
    }
    {
        CPhaseTimer phase(" ms - setStyleSheetFromCSS");
        m_pWindowState->ReadStyleSettings();
        setStyleSheetFromCSS();
        QIcon::setThemeName("silk");
    }
    {
        CPhaseTimer phase(" ms - createOptionsWindow");
        createOptionsWindow();
    }
    {
        CPhaseTimer phase(" ms - createToolBars");
        createActions();
        createMenus();
        UpdateFontMenuTitle();
        createToolBars();
    }
    // Otherwise a right click could open QMainWindow's own menu for hiding docks and tool bars.
    setContextMenuPolicy(Qt::NoContextMenu);

    createDocks(EDockStage::Panels);
    createStartScreen();
    createDocks(EDockStage::Info);
    createToolWindows();
    createDocks(EDockStage::Video);
    createImagePreview();
    // Siblings reach each other through the pointers handed out here.
    for (HDRDockWidget* dock : findChildren<HDRDockWidget*>())
        dock->SetInfoDock(m_pInfoDockWidget);
    // findChildren finds only what exists at this moment; a dock or dialog created after these
    // loops must be given the info dock separately.
    for (HDRInfoDialog* window : findChildren<HDRInfoDialog*>())
        window->SetInfoDock(m_pInfoDockWidget);
    m_pPostProcessingDockWidget->SetImagePreview(m_pImagePreview);
    {
        CPhaseTimer phase(" ms - createShortCuts");
        createShortCuts();
    }

    m_pLoading->BuildFileFilters();
    UpdateWindowTitle();
    setAcceptDrops(true);

    m_pWindowState->restoreDefaultWindowState();
    // The reset above counts itself; only the user's resets should count.
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iWindowsResetted", -1);
    // Runs after the defaults, so whatever it leaves untouched keeps its default place.
    SaveRestoreWindowState(false);
    HideAllSubWindows();

    SetMarkerSizeForScreen();

    m_pInfoDockWidget->setHtml(m_strStartPageHtml);
    m_pInfoDockWidgetStart->setHtml(m_strStartPageHtml);
    std::cout << static_cast<int>(MP_GetElapsedMs(initStart)) << " ms - MainWindow Init" << std::endl;
    // Taken before the downloads start, because the age of their replies counts from it: one that
    // comes 2,500 ms later is past the 2,000 ms limit.
    m_dInitDoneStamp = MP_GetTimeStamp();

    StartDownloads(COnlineTexts::LinkServerBase());

    // An application-wide filter sees the events of all objects in the main thread, so it goes in
    // last, when the docks and windows exist.
    QCoreApplication::instance()->installEventFilter(this);
}

// After this body the rooms are destroyed in reverse order of declaration, m_pWindowState first
// and m_pLoading last; only then does the base class delete the remaining child widgets.
HDRMainWindow::~HDRMainWindow()
{
    // The base destructor hides a shown window's docks; their visibility
    // signal must not reach this window once its own parts are gone.
    for (QDockWidget* dock : m_Docks)
        if (dock)
            dock->disconnect(this);
    // Removed before the deletes below, during which eventFilter could still be called. The
    // instance is null if the application object has already gone.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // The comparison leaves the hook alone when another host has registered since.
    if (GetSeriesHost() == this)
        SetSeriesHost(nullptr);
    delete m_pExposureSeries;
    // The shared pointer is cleared before the object is deleted, so that nobody can fetch a
    // dangling one.
    if (UsageStatistic() == m_pHDRStatistic)
        SetUsageStatistic(nullptr);
    delete m_pHDRStatistic;
    if (g_pMainWindow == this) {
        // Goes before g_pMainWindow is cleared, since the server function works through that
        // pointer.
        SetPixmapServer(nullptr);
        SetMainWindowInstance(nullptr);
        SetWindowHost(nullptr);
        CPostProcessingDisplay::InstallChainHost(false);
        g_pMainWindow = nullptr;
    }
}

QString HDRMainWindow::GetUserFolder() { return Helper::UserFolder(); }

// Zero-padded fields of three, two and four digits: 16, 1 and 200 give "016010200".
QString HDRMainWindow::GetVersionStamp() const { return QString::asprintf("%03d%02d%04d", 16, 1, 200); }

void HDRMainWindow::receiveMessage(QString message)
{
    // Characters outside Latin-1 may be lost in the log line; the load below gets the message
    // unchanged.
    MainWindowLog("Message received: " + QString::fromLatin1(message.toLatin1()));
    LoadFromArgument(message, false);
}

void HDRMainWindow::LoadStartArgument()
{
    // The argument is loaded whatever the outcome here, as no result is returned to this method;
    // FinishRecovery must wait until that load is over.
    m_pProject->AskForRecovery();
    LoadFromArgument(m_strArguments, true);
    UpdateWindowTitle();
    m_pProject->FinishRecovery();
}

void HDRMainWindow::SetMarkerSizeForScreen()
{
    const int width = MP_UI_GetScreenWidth();
    // A width of 1920 gives 5, 2560 and 3839 give 6, and 3840 or more gives 7.
    MP_UI_SetMarkerSize(width < 2560 ? 5 : (width < 3840 ? 6 : 7));
}
