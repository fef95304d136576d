#pragma once

// The batch window: a source folder whose images form series, a preview of
// each series, a fusion preset, a post-processing preset and an output format,
// then every active series computed into a target folder. The same window is
// the image browser ("Bilddaten-Browser"), and in 32-bit mode it writes the
// fusion result instead of the finished picture. The main window builds one
// and runs it modally after choosing the two modes.
//
// While shown the window takes over the engine's batch mode, debug output,
// panorama mode, multiple tone mapping and the structure assistant's type,
// and gives them back once when it is left. Every control has its member's
// name as object name.

#include "gui/widgets/info_dialog.h"
#include "model/image_load_entry.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class HDRProgressThread;
class HDRExposureLabel;
class CExposureBatch;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QVBoxLayout;
class QWidget;
namespace GUI {
class CComboBox;
class CLineEdit;
}

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    // Image-browser layout (true) or batch layout (false); then the series
    // area's height.
    void SetBrowserMode(bool browser);
    // 32-bit fusion output: no post-processing preset, the 32-bit format list
    // from the next show.
    void SetHDR32Mode(bool hdr32);
    bool IsBrowserMode() const { return m_iBrowserMode != 0; }
    bool IsHDR32Mode() const { return m_iHDR32Mode != 0; }

    // The series area's height for the main window's height and the screen
    // width: browser H - 320 - 50n (at least 265), batch H - 440 - 50n (at
    // least 120), n the thresholds 1920, 2560, 3840 reached; 100 less from
    // 3840 on.
    static int SeriesAreaHeight(int mainWindowHeight, int screenWidth, bool browser);
    void UpdateSeriesAreaHeight();

    // Output settings: the format list of the current mode with its
    // remembered index ("batchsaveformat.ini" in the user folder), and which
    // of the format row and the re-sort rows shows.
    void UpdateFormatComboBox();
    int LoadSaveFormatIndex() const;
    void StoreSaveFormatIndex(int index);
    void UpdateResortControls();

    void DoShowBatchWindowActions();
    // Only while the engine's batch mode is on, so a second call is a no-op.
    void DoLeaveBatchWindowActions();

    // Previews of the series from the first to the second index (-1: all),
    // with the fusion step again when recompute is set; none while loading
    // or processing.
    void StartPreviewsThread(int first, int second, bool recompute);
    void StopPreviewsThread();
    void StartProcessing();

    // Folder scan: lists, filters and loads in groups; every loaded image
    // becomes a series of its own.
    void ScanSourceFolder();
    bool StartLoadThreads();
    void StopLoadThreads();
    void ClearSeries();
    HDRBatchExposureWidget* AddSeriesWidget(CExposureBatch* exposure);
    void ConnectSeriesWidget(HDRBatchExposureWidget* widget);
    // "Belichtungsreihen: n" with n the series not hidden.
    void UpdateSeriesTitle();
    // The files the search left out, "name: why", shown below the status.
    QStringList m_listSkippedFiles;
    void ShowSkippedFiles();

    QString m_strCurrentSourcePath;
    bool m_bLoading = false;
    QVector<HDRBatchLoadThread*> m_vLoadThreads;
    int32_t m_iLoadedCount = 0;
    int32_t m_iRunningCount = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bPreviewsDone = false;
    int32_t m_iFirstPreview = -1;
    int32_t m_iSecondPreview = -1;
    bool m_bRecompute = false;
    HDRProgressThread* m_pProgressThread = nullptr;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    // Tests put their seams into a new process thread here.
    std::function<void(HDRBatchProcessThread*)> m_fnConfigureProcessThread;
    // Copies and renames the sources of the active series into the target.
    void ResortFiles();
    // The re-sort name for series and image numbers: every run of "#" in the
    // mask becomes a zero-padded number; missing runs are appended.
    static QString ResortName(const QString& mask, int series, int image);

    // What the main window opens as the document after the run: prepared
    // series entries, else file paths; both empty for a new project.
    VecSExp m_vResultEntries;
    QStringList m_listResultFiles;

    // Collaborators.
    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;

    // "Quelldaten".
    QGroupBox* m_pSourceGroupBox = nullptr;
    GUI::CLineEdit* m_pSourceLineEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    // "Ausgabedaten".
    QGroupBox* m_pOutputGroupBox = nullptr;
    GUI::CLineEdit* m_pTargetLineEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    QLabel* m_pResortLabel = nullptr;
    QCheckBox* m_pResortCheckBox = nullptr;
    QLabel* m_pResortMaskLabel = nullptr;
    GUI::CLineEdit* m_pResortMaskLineEdit = nullptr;
    QPushButton* m_pResortMaskDefaultButton = nullptr;
    QLabel* m_pResortDeleteLabel = nullptr;
    QCheckBox* m_pResortDeleteCheckBox = nullptr;
    QLabel* m_pResortSubfolderLabel = nullptr;
    QCheckBox* m_pResortSubfolderCheckBox = nullptr;
    // "Verarbeitung".
    QGroupBox* m_pProcessingGroupBox = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QLabel* m_pPostProcessingPresetLabel = nullptr;
    GUI::CComboBox* m_pPostProcessingPresetComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    // "Belichtungsreihen".
    QGroupBox* m_pSeriesGroupBox = nullptr;
    QString m_strSeriesTitle;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicSeriesButton = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesWidget = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    // Entries may be null once a series was removed.
    QVector<HDRBatchExposureWidget*> m_vSeriesWidgets;
    // Status and buttons.
    QLabel* m_pStatusLabel = nullptr;
    QLabel* m_pSkippedLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pQuitBrowserButton = nullptr;

    // Modes (0 or 1) and the state taken over while shown.
    int32_t m_iBrowserMode = 0;
    int32_t m_iHDR32Mode = 0;
    int32_t m_iSavedPanoramaMode = 0;
    int32_t m_iSavedDebugOutput = 0;
    int32_t m_iSavedStructureTyp = 0;
    int32_t m_iSavedTonemappingMultipleMode = 0;
    // Set by a stop request; the processing thread checks it before each
    // series, hence atomic.
    std::atomic<bool> m_bStopRequested{false};
    bool m_bStartPending = false;
    // The info dock's kept help text while the RAW import dialog is open.
    QString m_strKeptHelpText;
    // Held in the GUI thread around the series bookkeeping and the change of
    // the run's presets; recursive, so a holder may call those operations.
    QRecursiveMutex m_BatchSeriesMutex;

public slots:
    void selectSource();
    void selectTarget();
    void prepare();
    void operatorSelected(int index);
    void presetSelected(int index);
    void allActiveClicked();
    void allInactiveClicked();
    void defaultClicked();
    void cancelClicked();
    void progressCancelRequested();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void optimizerModeClicked();
    // Output settings.
    void formatComboBoxIndexChanged(int index);
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();
    // Folder scan, processing and series operations.
    void pathChanged(const QString& path);
    void recursiveClicked();
    void matchModeSelected(int index);
    void startClicked();
    void onepicSeriesClicked();
    void reloadClicked();
    void extensionSelected(int index);
    void loadThreadFinished();
    void calculatePreview(quint32 uiPreviewIdx);
    void previewsThreadFinished();
    // Series operations.
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* pExposureLabel);
    void contextMenuCutExposure(HDRExposureLabel* pExposureLabel);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel);
    void disableBatchExposure(quint32 exp);
    void removeBatchExposure(quint32 exp);
    void stopClicked();
    void batchProcessFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int result) override;
    void reject() override;

private:
    // The sender's index in the series list, or -1.
    int senderSeriesIndex() const;
    // The widget at the index, the cut image forgotten when it came from
    // there; null for an empty or missing entry.
    HDRBatchExposureWidget* seriesLeaving(quint32 exp);
    void selectFolder(GUI::CLineEdit* edit, bool source);
    QString tooltip(const char* key) const;

    QVBoxLayout* m_pContentLayout = nullptr;
};

// The batch preset: the index, in the presets dock's list, of the
// post-processing preset chosen for the batch.
extern int g_iBatchPostProcessingPreset;
// The frameless label that shows a hovered thumbnail; null without the window.
extern QLabel* g_pBatchPreviewLabel;
// The thumbnail the preview label shows, or null.
extern QLabel* g_pBatchHoveredThumbnail;
