#pragma once

// The program's one main window: a shell over the rooms below gui/mainwindow/.
// Its constructor builds every dock and tool window once, in a fixed order
// with one timing line a phase; later commands only show, hide or run them.
// Each room owns one concern's state and the bodies of its work; the window
// keeps every member callers name as a one-line forward to its room.

#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "gui/docks/dock_host.h"
#include "model/image_load_entry.h"
#include "model/series_host.h"
#include "gui/mainwindow/painter_host.h"
#include "gui/mainwindow/window_actions.h"
#include "gui/mainwindow/window_hooks.h"
#include "gui/mainwindow/window_host.h"
#include "gui/mainwindow/window_parts.h"

class CExposure;
class CExposureSeries;
class CPostProcessing;
class CVideoFrameStep;
class IVideoFrameObserver;
class HDRPresetGroupBox;
class IExposure;
class CThreadSafePixmap;
class QDockWidget;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QUrl;
class QPrinter;
struct FIBITMAP;
class CAddonManager;
class CDisplayManager;
class CExportManager;
class CLoadingManager;
class CProjectManager;
class CTextureManager;
class CToolWindowManager;
class CVideoManager;
class CWindowStateManager;

namespace Helper {
class CRGB24Buffer;
}  // namespace Helper
struct SCropData;
struct SRawModuleData;
struct SDockRow;
enum class EDockStage : int;

// Why a command is refused while the program works as a host's filter.
enum EFilterPluginInfo {
    eFPI_SIZE_CHANGE = 0,
    eFPI_NEW_IMAGE_DATA = 1,
    eFPI_BATCH_PROCESSING = 2,
    eFPI_IMAGE_BROWSER = 3,
    eFPI_PLUGIN_DATA_STANDALONE = 4,
    eFPI_SEND_ONLY_TO_PLUGIN = 5,
};

class HDRMainWindow : public QMainWindow,
                      public IDockHost,
                      public ISeriesHost,
                      public IWindowHost,
                      public IPainterHost,
                      public SWindowActions,
                      public SWindowHooks,
                      public SWindowParts
{
    Q_OBJECT

    // The rooms (and their second classes) work on the window's state.
    friend class CLoadingManager;
    friend class CVideoManager;
    friend class CProjectManager;
    friend class CExportManager;
    friend class CAddonManager;
    friend class CTextureManager;
    friend class CToolWindowManager;
    friend class CDisplayManager;
    friend class CPostProcessingDisplay;
    friend class CWindowStateManager;
public:
    // OpenCL failure flag (no effect), the file to load (may be empty), the system name.
    HDRMainWindow(int openCLError, QString arguments, QString systemName);
    ~HDRMainWindow() override;
    // Home folder + "/Quorvel 1/".
    static QString GetUserFolder();
    // "settings/link_quorvel.ini" of the program folder.
    static QString LinkSettingsPath();
    // Nine digits from which the video layer makes its program id.
    Q_INVOKABLE QString GetVersionStamp() const;
    QString GetSystemName() const { return m_strSystemName; }
    QString GetOpenCLVersionText() const { return m_strOpenCLVersion; }
    QString GetHomePath() const { return m_strHomePath; }
    // The document; null without one.
    CExposureSeries* m_pExposureSeries = nullptr;
    // What the docks ask of their window.
    CExposureSeries* GetExposureSeries() const override { return m_pExposureSeries; }
    QRect GetWindowGeometry() const override { return geometry(); }
    CGeometryPainter* GetGeometryPainter() const override { return m_pGeometryPainter; }
    CStencilPainter* GetStencilPainter() const override { return m_pStencilPainter; }
    CTextureSelector* GetTextureSelector() const override { return m_pTextureSelector; }
    HDRAlgorithmBrowser* GetAlgorithmBrowser() const override { return m_pAlgorithmBrowser; }
    HDRImagePreview* GetImagePreview() const override { return m_pImagePreview; }
    HDROptionsWindow* GetOptionsWindow() const override { return m_pOptionsWindow; }
    HDRPresetsDockWidget* GetPresetsDock() const override { return m_pPresetsDockWidget; }
    HDRExposureDockWidget* GetExposureDock() const override { return m_pExposureDock; }
    std::shared_ptr<void> KeepDocumentUnedited() override;
    // What the document keeps differs from what its load or last save left:
    // every road that replaces it asks first
    // (CLoadingManager::IsDocumentChangedSinceLoad).
    bool IsDocumentChangedSinceLoad() const;
    // The user saved the document: what it holds now is no longer at risk.
    void NoteDocumentSaved();
    // Refills the main tool bar: true for a loaded image or video, false for the start content.
    void SetToolBarByMode(bool loaded);

public slots:
    // The command line of a second start.
    void receiveMessage(QString message);
    // The start's own command line (or the recovery question), once the window shows.
    void LoadStartArgument();
    void exit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createOptionsWindow();
    void createActions();
    void createMenus();
    void createFontFamilyMenu();
    void createToolBars();
    void createStartScreen();
    void createToolWindows();
    // The docks of one construction step, by the dock table (dock_table.h).
    void createDocks(EDockStage stage);
    static std::span<const SDockRow> DockRows();
    void createImagePreview();
    void createShortCuts();
    void SetMarkerSizeForScreen();
    // The tool-bar entry that carries the logo button.
    QAction* m_pLogoButtonAction = nullptr;
    QString m_strUserFolder;
    QString m_strHomePath;
    QString m_strSystemName;
    QString m_strOpenCLVersion;
    // The docks in the order of the dock table's rows.
    QList<QDockWidget*> m_Docks;

    // ==== Loading: images, sequences, arguments, interchange file (loading/) ====
public:
    static void SetLastDialogPath(const QString& path, const QString& key, bool cut);
    static QString GetLastDialogPath(const QString& key);
    // The five file filter texts of the file dialogs.
    QString m_strVideoFileFilter;
    QString m_strImageFileFilter;
    QString m_strSaveFileFilter;
    QString m_strHDRSaveFileFilter;
    QString m_strProjectFileFilter;
    void SetPluginType(const QString& type) { m_strPluginType = type; }
    // What the last accepted interchange file named; empty after a reset.
    QString GetSourcePath() const { return m_strSourcePath; }
    QString GetExportImage() const { return m_strExportImage; }
    QString GetImportPath() const { return m_strImportPath; }
    QString GetExportPath() const { return m_strExportPath; }
    QString GetImportApplication() const override { return m_strImportApplication; }
    void loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject = true);
    static FIBITMAP* FiLoad(int format, QString path, int flags);
    static int FiGetFileType(QString path, int size);
    static int FiGetFIFFromFilename(QString path);
    static FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap);
    void SetImportApplication(QString application, QString pluginType);
    int LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* outWidth,
                          int* outHeight, bool progress);
    // One file into a new bitmap the caller frees; null on failure. With a
    // RAWPrvLum pointer it receives the RAW preview's luminance or -1.
    FIBITMAP* LoadImageToFiBitmap(QString FilePath, float* RAWPrvLum);
    // `FileFilter` of "lastfilefilter.ini"; empty when the file does not exist.
    static QString LoadLastFileFilter();
    static void SaveLastFileFilter(QString filter);

public slots:
    void loadImage(QString FilePath = QString(), bool bForceNewProject = true);
    void loadExposureLatitude(QStringList FilePaths = QStringList(), bool bForceNewProject = true);
    // The two loads with the filter plug-in mode refusal in front.
    void loadImageFromAction(QString FilePath = QString(), bool bForceNewProject = true);
    void loadExposureLatitudeFromAction(QStringList FilePaths = QStringList(), bool bForceNewProject = true);
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString m_strArguments;
    QString m_strPluginType;
    // Where the last accepted interchange file said the result goes.
    QString m_strSourcePath;
    QString m_strExportImage;
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strImportApplication = QStringLiteral("none");
    void LoadFromArgument(const QString& argument, bool atStartUp);
    void ShowUnreadableArgument(const QString& path, const QString& reason = QString());
    QStringList AskForFiles(const QString& caption, const QString& optionsFolder, const QString& filter,
                            const char* filterFile, bool multiple, int fallback);

    // ==== The video road: load, frame step, save, sequence (video/) ====
public:
    bool IsVideoLoaded() const { return m_bVideoIsLoaded; }
    QString GetVideoFilePath() const { return m_strVideoFilePath; }
    std::shared_ptr<IVideoFrameObserver> m_pVideoFrameView;
    std::shared_ptr<CVideoFrameStep> m_pVideoFrameStep;
    // The frame step's run: frames done, the first source frame, the last display refresh.
    int m_iVideoFrameCounter = 0;
    int m_iVideoFirstFrame = 0;
    double m_dVideoRefreshTime = 0.0;
    int m_iVideoRefreshFrame = -99999999;
    static QString LoadLastVideoFileFilter();
    static void SaveLastVideoFileFilter(QString filter);
    void ProcessVideoFrameBuffers(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination);
    void ProcessVideoFrame(const uchar* source, int sourceWidth, int sourceHeight, uchar* destination,
                           int destinationWidth, int destinationHeight);
    void ReduceVideoArtefacts(ushort* image, int width, int height, bool flipX, bool flipY, int level);
    void ApplyMasterExposure(int width, int height, ushort* image);
    void ProcessVideo(QString path);

public slots:
    void loadVideo(QString FilePath = QString(), bool bForceNewProject = true);
    void loadVideoExposureLatitudeFromAction(bool bForceNewProject = true);
    void saveVideo();
    void saveVideo(QString path);
    // The video dock back to the bottom area, not floating.
    void ResetVideoDock();
    // Shows (and raises) or hides the video dock.
    void ShowVideoDock(bool bState);

private:
    bool m_bVideoIsLoaded = false;
    QString m_strVideoFilePath;
    // A quit stopped a video run: the program quits once the run has ended.
    bool m_bQuitAfterVideoRun = false;

    // ==== The project: file, undo levels, recovery, history, series host (project/) ====
public:
    QString GetProjectPath() const { return m_strProjectPath; }
    static bool copyDir(const QString& source, const QString& destination, bool override);
    static bool removeDir(const QString& dirName);
    static bool removeAllFilesInDir(const QString& dirName);
    int GetUndoLevel() const override { return m_iUndoLevel; }
    int GetSaveMode() const;
    bool IsExampleProject() const { return m_bExampleProject; }
    void SetStartTime(uint32_t utcSeconds) { m_uiStartTime = utcSeconds; }
    // Undo levels: the newest index (-1 for none) and the changes counted since the last one.
    int m_iUndoLevel = -1;
    int m_iChangesSinceUndo = 0;
    int GetChangesSinceUndo() const override { return m_iChangesSinceUndo; }
    HDRStatistic* GetStatistic() override { return m_pHDRStatistic; }
    static QString GetHistoryFolder();
    static QString GetHistoryDateTime(const QString& entry);
    static int GetHistoryImageCount(const QString& entry);
    static int GetHistoryDayNumber(const QString& entry);
    static QString GetHistoryCameraData(const QString& entry);
    static int GetHistoryWidth(const QString& entry);
    static int GetHistoryHeight(const QString& entry);
    static QString GetHistoryProjectPath(const QString& entry);
    static QStringList GetHistoryImagePaths(const QString& entry);
    static void ClearHistory();
    bool SaveProjectForRecovery(const QString& path);
    bool SaveProjectFiles();
    void LoadProjectFiles();
    bool resetProject();
    bool resetProjectWithCompareLocked();
    bool newProject();
    void openProject(QString FilePath = QString());
    int AskDiscardCurrentWork();
    bool AskDiscardBeforeFileDialog();
    bool ResetProjectForChosenFile(bool alreadyAsked);
    void CheckUndoSpace(bool ask);
    void SaveUndoLevel() override;
    void LoadUndoLevel(int level) override;
    void SetUndoLevel(int level) override;
    int GetWeightPresetIndex() const override;
    void NoteSeriesCalculated() override;
    void RefreshCompareDockUnlessPostProcessing() override;
    bool GetVideoRawModuleRecord(SRawModuleData& record) const override;

public slots:
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void setUndo() override;
    void getUndo();

private:
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiClosingTime = 0;
    QString m_strProjectPath;
    bool m_bExampleProject = false;

    // ==== Result export: writers, send-to, siblings, print, clipboard (export/) ====
public:
    // Names of the installed sibling programs, the selector's items.
    QStringList m_listSiblingNames;
    // The program of each entry of m_listSiblingNames, at the same index.
    QStringList m_listSiblingPrograms;
    bool OpenDesktopUrl(const QUrl& url);
    void SaveImage(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                   const float* floatBuffer, int width, int height, const SCropData* crop) override;
    bool SaveImageChecked(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                          const float* floatBuffer, int width, int height, const SCropData* crop);
    bool SaveFloatBitmap(const QString& path, FIBITMAP* bitmap);
    static bool FiSave(int format, FIBITMAP* bitmap, const QString& path, int flags);
    void GetCropSize(const SCropData& crop, int* width, int* height) const;
    void SaveDepthMap() override;
    bool SaveBatchResultImage(const QString& path, const uint16_t* image, int quality, bool fromHDR, int width,
                              int height, const QString& sourcePath, const SCropData* crop);
    void SaveSelectedSibling();
    void SendToPluginHost() override;
    bool StartExternalProgram(const QString& program, const QStringList& arguments);
    void SaveExposureLayer(const QString& path, const uint16_t* rgb, const uint16_t* weight, const int16_t* ghost,
                           int width, int height, int layer);
    void SaveJpegImage(const QString& path, const uint16_t* rgb, int quality, int width, int height);
    void SaveWebAnimation(int quality, const QString& author, const QString& title) override;
    void SaveAnimationMovie(int quality, const QString& author, const QString& title) override;

public slots:
    void saveResultImage();
    void saveResultImage(QString FilePath);
    void saveResultImage(QString FilePath, bool bSendTo);
    void printResultImage();
    void clipboardResultImage();
    void createExposureSeries();
    void createExposureSeries(QString FilePath);
    void exportExposureSeries();
    void exportExposureSeries(QString FilePath);
    void sendResultImageToKaltrin();
    void sendResultImageToAction();
    void SelectedKaltrinComboBoxChanged(int index);
    void sendResultImageTo();
    void saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format);
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageToNo5();
    void sendResultImageToNo6();
    void sendResultImageToNo7();
    void sendResultImageToNo8();
    void sendResultImageToNo9();
    void sendResultImageToNo10();
    void sendResultImageToNo11();
    void sendResultImageToNo12();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();

private:
    void LoadAllProductSeriesIniInformation();
    // The sibling selector's entry stored last.
    void LoadSelectedSibling();

    // ==== Add-ons, filter plug-in mode and link settings (addons/) ====
public:
    // The package file names imported and removed in this run, the latest last.
    QStringList m_listAddonActivate;
    QStringList m_listAddonDeactivate;
    static bool IsAddonAccepted(int i);
    static QString GetAddonPresets(int i);
    static QString GetAddonPPXml(int i);
    bool IsFilterPluginMode() const override;
    void ShowFilterPluginModeInfo(QWidget* parent, EFilterPluginInfo kind);
    bool RefuseInFilterPluginMode(EFilterPluginInfo kind);
    void ImportAddon(const QString& path);

public slots:
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

private:
    void LoadAllLinkIniInformation();
    void AddonLoadAllInformation();
    void RemoveUnusedAddonFiles();
    void LoadAddons();

    // ==== Textures: the system library and the user textures (textures/) ====
public:
    bool AreTexturesLoaded() const { return m_bTexturesLoaded; }
    void LoadTexture(const QString& fileName, int slot, int width, int height, int bytesPerPixel, int kind,
                     bool convertTo8Bit);
    void LoadAllTextures();
    void LoadAllTexturesIfNeeded();
    static constexpr int kUserTextureBadSlot = -10;  // a slot outside 800..863
    static constexpr int kUserTextureCancelled = -11;  // a question answered no
    static constexpr int kUserTextureFileError = -12;  // a file not opened, read or written
    bool UserTextureExists(int slot) const;
    int DeleteUserTexture(int slot);
    void DeleteAllUserTextures();
    void LoadUserTexture(int slot);
    void ReloadUserTextures();
    int WriteTextureDatabase(const QString& path);
    int ReadTextureDatabase(const QString& path);
    int SaveTextureSet(QString path);
    int LoadTextureSet(QString path);
    QString GetSaveTextureSetFileName();
    QString GetOpenTextureSetFileName();
    QString GetOpenImageFileName();
    int LoadImageToMask(const QString& path, int width, int height, quint16* mask);
    void AddGradientToMask(int number, quint16* mask, int width, int height, int mode);
    void SaveMaskImage(int width, int height, const quint16* mask);
    int SaveTextureImage(QString path, int slot);
    int CreateUserTexture(QString path, int slot);

private:
    // Set once the system library is in; the post-processing reads it too.
    bool m_bTexturesLoaded = false;

    // ==== Tool windows, series tools, stacking, image geometry (toolwindows/) ====
public:
    // The stacking's workers and memory in MB; -1 asks the engine and the system.
    int m_iStackingThreads = -1;
    float m_fStackingAvailableMB = -1.0f;
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void OnImageCrop();
    void CropExposureSeriesFromCropData(SCropData* data);
    int CalcCropRectCoordsFromCropData(SCropData* data, int* left, int* right, int* top, int* bottom);
    void ApplyRawModuleSettings(const SRawModuleData& settings);
    void rawModule();
    void StackImages(QString& resultPath);
    void AnalyseExposureSeries() override;
    void RemoveUnused() override;
    void InvertOrder() override;
    void SkipImages(int n) override;
    void ResetAnalyseExposureSeries() override;
    void UpdateDeGhosting(bool bRecalc) override;
    void ClearDeGhosting(bool bRecalc) override;
    // The fusion dock's blend slider: a forced recalculation with a document.
    void UpdateDeGhostBlend();
    bool RecalcForDeGhostBlend() override;
    static double CalcSharpness(const uint16_t* image, const uint16_t* detail, int width, int height, int x0, int x1,
                                int y0, int y1);
    static double AverageOfPlane(const uint16_t* plane, int width, int height);

public slots:
    void exposureSeriesBrowse();
    void batchProcessing();
    // The batch window writing the 32-bit fusion result of every series.
    void batchProcessingHDR32();
    void properties();

private slots:
    // Stacks frames into a master frame and offers it for loading; no menu
    // entry leads here, it is reached by its slot name.
    void loadAndStackImages();

    // ==== What the window shows: exposures, histogram, chain, pixmaps (display/) ====
public:
    int GetDockMode() const;
    CExposure* GetDisplayedExposure() const { return m_pDisplayedExposure; }
    CPostProcessing* GetCurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void CreatePixmapThreadSafe(CThreadSafePixmap* request);
    bool HasDocumentImage() const;
    void updateExposureDisplay(bool showDisplayedExposure, bool refreshPicture, bool dockPicturesOnly);
    void RenderHistogram(IExposure* image, bool useDisplayBuffer, int width, int height, bool toHistogramDock);
    void SwitchDockMode(int mode);
    void RefreshCompareDock();
    int GetProgressDelay() const;
    bool EnsureExposureSeries();
    void RecalcExposureSeries(bool refreshDisplay, bool skipPreviewPassInVideo) override;
    void ResetExposureDockSelection();
    uint16_t* GetHDRImage(int* width, int* height) const override;
    uint16_t* GetMasterImage(int* width, int* height) const override;
    uint16_t* GetCurrentImage(int* width, int* height) const override;
    uint16_t* GetPostProcessingImage(int* width, int* height) const override;
    void CentreViewOnFirstResult();
    QPixmap GetOriginalPixmap() const;
    QPixmap GetResultPixmap() const;
    static void PixmapFromBuffer(QPixmap& pixmap, const uint16_t* buffer, int width, int height);
    void ShowLoadedSeries(bool fromProject, bool bPostProcessing);
    void LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level) override;

public slots:
    void CreatePixmapThreadSafeSlot();
    void postProcessing();
    void updateHistogram();
    void showHistogram();
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);
    void weightSliderUpdated();
    void operatorUpdated();
    void operatorUpdatedForced();
    void editExposureLatitude();
    void editWeightMaps(bool bToolBarPaintVisible);
    void editWeightMaps();
    void showResultImage();
    void updateCurrentPostProcessing();
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void refreshClicked();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();

signals:
    void CreatePixmapThreadSafeSignal();

private:
    // The exposure the preview shows; null while the merged image is shown.
    CExposure* m_pDisplayedExposure = nullptr;
    // The chain now applied; null while the exposures are edited.
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    bool m_bCentreViewPending = true;

    // ==== Window state, themes, title, toggles, online texts (windowstate/) ====
    friend class COnlineTexts;

public:
    // The end of the initialisation; later replies than 2,000 ms after it are not used.
    void SetInitDoneStamp(double stamp) { m_dInitDoneStamp = stamp; }
    QString GetStartPageHtml() const { return m_strStartPageHtml; }
    void setStyleSheetFromCSS();
    bool IsPostProcessingModeActive() const override;
    void UpdateStyleMenu();
    void UpdateFontSizeMenu();
    void UpdateFontMenuTitle();
    void BuildStartPageHtml();
    static void GetThirdScreenSize(int& width, int& height);
    void ApplyInfoDialogState(bool show);
    void HideAllSubWindows();
    void SaveRestoreWindowState(bool save);
    void UpdateWindowTitle();
    void StartDownloads(const QString& serverBase);
    // The message about a newer version, when the version file names one;
    // from the menu also the message that there is none.
    void ShowUpdateInformation(bool bFromMenu);
    // The five readers of "stylecode.ini"; each logs the value it read.
    int ReadStyleCode();
    int ReadStyleColor();
    bool ReadStyleBorder();
    int ReadStyleFontSize();
    QString ReadStyleFontFamily();
    // Writes all five keys, then makes them the active theme.
    void WriteStyleSettings(int code, int color, bool rounded, int fontSize, const QString& fontFamily);
    void SetProjectState(const QString& projectPath, bool videoLoaded, const QString& videoPath);

public slots:
    QString GetHomepageUrl() const { return m_strHomepageCode; }
    void dockVisibilityChanged(bool visible);
    void exifDockClosed();
    void histogramDockClosed();
    void infoDockClosed();
    void presetCombineClicked();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void showFullscreenClicked();
    void showInfoClickedExternal(bool show);
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void resetWindowState();
    void homepage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void showWelcomeWindow();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void frameColorClicked(bool ambient);
    void tandrelLogo();
    void styleSheetActClicked();
    // Dock mode 4 for a click in the visible post-processing dock; nothing
    // while a project loads.
    void highlightPostProcessingDockWidget() override;
    // The welcome window for a welcome text handed in, when its box asks for every start.
    void getDownloadedWelcomeText();
    // The downloaders' replies: the version file and the statistics text.
    void getDownloadedVersionText();
    void getDownloadedStatText();

private:
    double m_dInitDoneStamp = 0.0;
    bool m_bWelcomeShown = false;
    QString m_strWelcomeText;
    QString m_strStartPageHtml;
    QString m_strHomepageCode;
    QString m_strCaptionSuffix;
    void RunWithPresetPreviewWait(const std::function<void()>& run);
    void restoreDefaultWindowState();

    // ==== What windows outside this folder ask (window_host.h, painter_host.h) ====
public:
    void NoteDocumentEditedInPreview() override;
    bool IsInfoHelpWanted() const override;
    HDROperatorDockWidget* GetOperatorDock() const override { return m_pHDROperatorDock; }
    HDRRAWDevelopmentWindow* GetRawDevelopmentWindow() const override { return m_pRAWDevelopmentWindow; }

private:
    // The rooms, made first in the constructor and gone last.
    std::unique_ptr<CLoadingManager> m_pLoading;
    std::unique_ptr<CVideoManager> m_pVideo;
    std::unique_ptr<CProjectManager> m_pProject;
    std::unique_ptr<CExportManager> m_pExport;
    std::unique_ptr<CAddonManager> m_pAddons;
    std::unique_ptr<CTextureManager> m_pTextures;
    std::unique_ptr<CToolWindowManager> m_pToolWindows;
    std::unique_ptr<CDisplayManager> m_pDisplay;
    std::unique_ptr<CWindowStateManager> m_pWindowState;
};

// The one main window; set before any dock or tool window exists.
extern HDRMainWindow* g_pMainWindow;
