// Files that reach the running program besides its menus: the start
// argument, a second start's message, the host's interchange file and a drop
// onto the window. The preview's mirror, flip and rotate commands are least
// forms here until the document tools replace them.

#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/batch/batch_window.h"
#include "gui/mainwindow/loading/argument_paths.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/mainwindow/loading/interchange_file.h"
#include "gui/mainwindow/loading/refusal_notice.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/progress/progress_window.h"
#include "gui/raw/raw_development_window.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/typed_value.h"
#include "gui/windows/algorithm_browser.h"
#include "model/project_participant.h"

#include <QCheckBox>
#include <QDir>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

const QString kLoadingProjectExtension = QStringLiteral(".quorvelProject");
const QString kInterchangeExtension = QStringLiteral(".lif");
const QString kRawDevelopmentSwitch = QString::fromLatin1(kRawDevelopmentArgument) + QLatin1Char(' ');

void logLoad(const QString& message) { MainWindowLog("HDRMainWindow::LoadFromArgument() -> " + message); }

// The RAW switch leads the joined command line (JoinedArguments puts it
// there); its text further on belongs to a file name, which is never cut.
bool takeArgumentRawSwitch(QString& argument)
{
    bool found = false;
    while (argument.startsWith(kRawDevelopmentSwitch)) {
        argument.remove(0, kRawDevelopmentSwitch.size());
        found = true;
    }
    return found;
}

QString latin1(const QString& text) { return QString::fromLatin1(text.toLatin1()); }

}  // namespace

bool CLoadingManager::IsRawDevelopmentOnImport() const
{
    return m_window.m_pOptionsWindow && m_window.m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
}

void CLoadingManager::BringToFront()
{
    m_window.activateWindow();
    m_window.raise();
}

void CLoadingManager::LoadFromArgument(const QString& argument, bool atStartUp)
{
    const double stamp = MP_GetTimeStamp();
    if (HDRProgressThread::Current()) {
        ShowRefusedDuringCalculation(argument);
        return;
    }
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    // Looks the variant browser shows are no edit: taken back before the
    // document is judged; a value still being typed is one.
    if (m_window.m_pAlgorithmBrowser)
        m_window.m_pAlgorithmBrowser->TakeBackTrial();
    GUI::TakeTypedValue();
    // The image browser only chooses what to load: the start has chosen. A
    // batch run in it is left to end.
    if (m_window.m_pBatchWindow && m_window.m_pBatchWindow->isVisible() && m_window.m_pBatchWindow->IsBrowserMode())
        m_window.m_pBatchWindow->reject();

    {
        // A reset during this load asks nothing, unless the user has changed
        // the document since it was loaded (IsDocumentChangedSinceLoad, the
        // judgement of every road that replaces the document): that work is
        // not dropped unasked. The RAW flag holds for this load only.
        CEngineFlagScope saveQuery(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery,
                                   IsDocumentChangedSinceLoad() ? MP_UI_GetSaveQuery() : 0);
        CEngineFlagScope rawFlag(MP_UI_GetRawDevelopmentMode, MP_UI_SetRawDevelopmentMode,
                                 MP_UI_GetRawDevelopmentMode());
        if (!argument.isEmpty())
            LoadArgument(argument, atStartUp);
    }
    logLoad(QString("InterpretReceivedMessage: %1 ms").arg(MP_GetElapsedMs(stamp)));
}

void CLoadingManager::NoteDocumentLoaded() { TakeLoadedState(); }

void CLoadingManager::NoteDocumentSaved() { TakeLoadedState(); }

CLoadingManager::SDocumentState CLoadingManager::CurrentDocumentState() const
{
    return {m_window.m_pExposureSeries, m_window.m_iChangesSinceUndo, m_window.m_iUndoLevel,
            m_window.m_pCurrentPostProcessing, KeptStateOfAllProjectParticipants()};
}

void CLoadingManager::TakeLoadedState()
{
    m_loadedState = CurrentDocumentState();
    m_bUnkept = false;
}

bool CLoadingManager::IsDocumentChangedSinceLoad() const
{
    if (!m_window.m_pExposureSeries)
        return false;
    if (m_bUnkept)
        return true;
    // Nothing taken since the last new project: no load brought this
    // document in, and what the window marks as unsaved is all there is
    // to know of it.
    if (!m_loadedState.series)
        return m_window.saveProjectAct && m_window.saveProjectAct->isEnabled();
    const SDocumentState now = CurrentDocumentState();
    QStringList changed;
    if (now.series != m_loadedState.series || now.changes != m_loadedState.changes ||
        now.undoLevel != m_loadedState.undoLevel || now.chain != m_loadedState.chain)
        changed.append(QStringLiteral("series"));
    // A take that could not be made tells nothing: the work may have changed.
    if (now.parts.isEmpty() || now.parts != m_loadedState.parts)
        changed.append(QStringLiteral("kept state"));
    if (changed.isEmpty())
        return false;
    MainWindowLog("HDRMainWindow -> The document changed since its load: " + changed.join(", "));
    return true;
}

std::shared_ptr<void> CLoadingManager::KeepDocumentUnedited()
{
    if (!m_window.m_pExposureSeries || IsDocumentChangedSinceLoad())
        return nullptr;
    const void* series = m_window.m_pExposureSeries;
    const void* chain = m_window.m_pCurrentPostProcessing;
    // A look computes the document anew and counts that as a change; only a
    // different series or chain left behind is one.
    return std::shared_ptr<void>(nullptr, [this, series, chain](void*) {
        if (m_window.m_pExposureSeries == series && m_window.m_pCurrentPostProcessing == chain)
            TakeLoadedState();
    });
}

void CLoadingManager::ShowRefusedDuringCalculation(const QString& argument)
{
    // The calculation runs in this thread and takes its events from here: a
    // box waiting in a loop of its own would hold it until answered. So the
    // notice only shows, above the progress window, which would hide it
    // otherwise.
    if (!m_refusalNotice)
        m_refusedStarts.clear();
    if (!argument.isEmpty())
        m_refusedStarts.append(QDir::toNativeSeparators(argument));
    QWidget* progress = HDRProgressWindow::Of(HDRProgressThread::Current());
    if (!m_refusalNotice)
        m_refusalNotice = new CRefusalNotice(progress ? progress : &m_window);
    // Later starts join the one notice instead of stacking boxes; a long run
    // of them shows its latest names.
    constexpr qsizetype kListedStarts = 20;
    QStringList listed = m_refusedStarts.mid(std::max<qsizetype>(0, m_refusedStarts.size() - kListedStarts));
    if (m_refusedStarts.size() > kListedStarts)
        listed.prepend(QStringLiteral("… (+%1)").arg(m_refusedStarts.size() - kListedStarts));
    m_refusalNotice->ShowStarts(listed, progress);
}

void CLoadingManager::LoadArgument(QString argument, bool atStartUp)
{
    const bool rawOnImport = IsRawDevelopmentOnImport();
    HDRRAWDevelopmentWindow* raw = m_window.m_pRAWDevelopmentWindow;
    const auto restoreGroups = [&] {
        if (!rawOnImport && raw)
            raw->RestoreGroupStates();
    };
    if (!rawOnImport && raw)
        raw->SaveGroupStates();

    const bool rawRequested = takeArgumentRawSwitch(argument);
    // One name is taken whole, whatever it holds; only several are pictures
    // of one series.
    QStringList names = StartArguments(argument);
    if (names.size() == 1)
        argument = names.first();
    if (rawRequested) {
        MP_UI_SetRawDevelopmentMode(1);
    } else if (rawOnImport) {
        MP_UI_SetRawDevelopmentMode(1);
    } else {
        MP_UI_SetRawDevelopmentMode(0);
        if (raw)
            raw->ClearGroupStates();
    }
    logLoad(latin1(argument));

    if (argument.endsWith(kLoadingProjectExtension)) {
        MP_UI_SetSaveQuery(1);
        logLoad("OpenProject: " + argument);
        BringToFront();
        m_window.m_bWelcomeShown = true;
        m_window.openProject(argument);
        argument.clear();
    }

    logLoad("Command Line Load:" + argument);
    logLoad("Command Line Lower:" + argument.toLower());

    if (argument.endsWith(kInterchangeExtension)) {
        restoreGroups();
        ImportInterchangeFile(argument, atStartUp);
    } else if (!argument.isEmpty()) {
        // Each name is opened as it was given: a backslash is a letter of a
        // name here, never a separator.
        const QStringList paths = ImagePaths(names);
        if (paths.size() == 1 && paths.first() == argument && !QFileInfo::exists(argument)) {
            ShowUnreadableArgument(argument);
        } else if (paths.size() == 1 && paths.first() == argument) {
            BringToFront();
            m_window.m_bWelcomeShown = true;
            loadImage(argument, true);
            if (m_window.m_pHDRStatistic && (argument.endsWith(".ppm", Qt::CaseInsensitive) ||
                                             argument.endsWith(".pfm", Qt::CaseInsensitive)))
                m_window.m_pHDRStatistic->Add("m_iImagesFromPlugin", 1);
        } else if (paths.size() > 1) {
            restoreGroups();
            BringToFront();
            m_window.m_bWelcomeShown = true;
            loadExposureLatitude(paths, true);
        } else if (HasVideoExtension(argument) && QFileInfo::exists(argument)) {
            BringToFront();
            m_window.m_bWelcomeShown = true;
            // It says itself when the file gives no video, or is a folder,
            // a device or a pipe, as the menu's road does.
            m_window.loadVideo(argument, true);
        } else {
            ShowUnreadableArgument(argument);
        }
    }

    if (!rawRequested)
        restoreGroups();
}

void CLoadingManager::ShowUnreadableArgument(const QString& path, const QString& reason)
{
    logLoad("Cannot open: " + latin1(path));
    // A name that leads nowhere is said to be missing, not to be unreadable.
    const QString text = !reason.isEmpty() ? reason
        : QFileInfo::exists(path)
        ? tr("Die Datei kann nicht gelesen werden:") + " " + path
        : QCoreApplication::translate("CMovieHandling", "Die Quelldatei wurde nicht gefunden:\n%1").arg(path);
    ShowWarningLater(text);
}

void CLoadingManager::ShowWarningLater(const QString& text)
{
    // The word waits for the event loop, so that it never holds up the load
    // that failed or the start whose file it was. Nor does it open inside a
    // calculation's event processing: its loop would hold the calculation,
    // whose window, modal and on top, would then cover the box for good. It
    // waits for the calculation's end instead.
    m_heldWarnings.append(text);
    if (m_bHeldWarningsDue)
        return;
    m_bHeldWarningsDue = true;
    QTimer::singleShot(0, &m_window, [this] { ShowHeldWarnings(); });
}

void CLoadingManager::ShowHeldWarnings()
{
    while (!m_heldWarnings.isEmpty()) {
        if (HDRProgressThread* session = HDRProgressThread::Current()) {
            QObject::connect(session, &QObject::destroyed, &m_window, [this] { ShowHeldWarnings(); },
                             Qt::QueuedConnection);
            return;
        }
        BringToFront();
        ShowDropWarning(m_heldWarnings.first());
        m_heldWarnings.removeFirst();
    }
    m_bHeldWarningsDue = false;
}

void CLoadingManager::ImportInterchangeFile(const QString& path, bool atStartUp)
{
    const QString rule(63, '-');
    logLoad(rule);
    logLoad("Open .lif File: " + path);
    QString text;
    if (!ReadInterchangeText(path, &text)) {
        logLoad("Refused .lif File: " + path);
        QMessageBox::warning(&m_window, tr("Warnung"), tr("Die Datei kann nicht gelesen werden:") + " " + path);
        return;
    }
    const SInterchangeFile lif = ParseInterchangeText(text);

    logLoad("SourceApplication: " + lif.sourceApplication);
    logLoad(QString("ImageCount: %1").arg(lif.imageCount));
    logLoad("ImportPath: " + lif.importPath);
    logLoad("ExportPath: " + lif.exportPath);
    logLoad("SourcePath: " + lif.sourcePath);
    logLoad("PluginType: " + lif.pluginType);
    logLoad("ExportFile: " + lif.exportImage);
    for (qsizetype i = 0; i < lif.images.size(); ++i)
        logLoad(QString("Path of Image %1: ").arg(i) + lif.images[i]);
    logLoad(rule);

    BringToFront();
    // A filter plug-in hands its image to a program it started itself; a
    // running program keeps its own work.
    if (lif.pluginType == "FILTER" && !atStartUp) {
        m_window.ShowFilterPluginModeInfo(&m_window, eFPI_PLUGIN_DATA_STANDALONE);
        return;
    }

    m_window.m_bWelcomeShown = true;
    if (m_window.m_pHDRStatistic) {
        m_window.m_pHDRStatistic->Add("m_iLIFImports", 1);
        m_window.m_pHDRStatistic->Add("m_iLIFImagesLoaded", int(lif.images.size()));
    }
    m_window.m_strPluginType = lif.pluginType;
    loadExposureLatitude(lif.images, true);
    m_window.m_strSourcePath = lif.sourcePath;
    m_window.m_strExportImage = lif.exportImage;
    m_window.m_strImportPath = lif.importPath;
    m_window.m_strExportPath = lif.exportPath;
    SetImportApplication(lif.sourceApplication, lif.pluginType);
    m_window.UpdateWindowTitle();
}

void CLoadingManager::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CLoadingManager::dropEvent(QDropEvent* event)
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    BringToFront();

    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() > 1) {
        ShowDropWarning(tr("Bitte nur eine Video-Datei einladen."));
        return;
    }
    if (urls.isEmpty())
        return;

    const QString path = urls.first().toLocalFile();
    MainWindowLog("HDRMainWindow::dropEvent() -> " + path);
    if (path.endsWith(kLoadingProjectExtension)) {
        if (m_window.m_pHDRStatistic)
            m_window.m_pHDRStatistic->Add("m_iDragDropLoadProject", 1);
        m_window.openProject(path);
    } else if (path.endsWith(kInterchangeExtension)) {
        LoadFromArgument(path, false);
    } else if (HasVideoExtension(path)) {
        if (m_window.m_pHDRStatistic)
            m_window.m_pHDRStatistic->Add("m_iDragDropLoadVideo", 1);
        m_window.loadVideo(path, true);
    } else {
        if (m_window.m_pHDRStatistic)
            m_window.m_pHDRStatistic->Add(
                QFileInfo(path).isDir() ? "m_iDragDropLoadFolder" : "m_iDragDropLoadImage", 1);
        ShowDropWarning(tr("Bitte laden Sie nur Videodateien ein."));
    }
}

void CLoadingManager::ShowDropWarning(const QString& text)
{
    MainWindowLog("HDRMainWindow::ShowDropWarning() -> " + QString(text).replace('\n', ' '));
    HDRMessageBox box(&m_window, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
    MainWindowLog("HDRMainWindow::ShowDropWarning() -> answered");
}

void CLoadingManager::alignScrollClicked() {}
void CLoadingManager::alignRotateClicked() {}
void CLoadingManager::alignZoomClicked() {}
void CLoadingManager::alignDetailClicked() {}
void CLoadingManager::alignMikroClicked() {}
