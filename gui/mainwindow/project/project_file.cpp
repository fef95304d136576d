// The project file: an INI file with the main window's keys and the groups of
// every project participant, and the data folder beside it.
//
// A save writes everything into a hidden staging folder beside the project
// first (a folder of its own, used through its descriptor) and swaps it in
// only when all of it was written, so a failed save leaves the earlier
// project as it was. Before the swap touches anything outside, the staging
// folder gets a journal and is kept: a save killed at any step of the swap is
// completed by the next save or open of the project, so the earlier project
// or the new one opens, whole. A project file comes from outside:
// what it says about undo levels is bounded by the folders really there.

#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/loading/loading_manager.h"

#include "app/program_identity.h"
#include "engine/engine_init.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/private_folder.h"
#include "engine/helper/settings_file.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/options/options_window.h"
#include "gui/widgets/message_box.h"
#include "model/exposure_series.h"
#include "model/project_participant.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCategorySave = 9;
constexpr int kCategoryLoad = 10;
constexpr int kCategoryUndoRecovery = 16;
constexpr int kVersion = 200;
constexpr qint64 kVersionNumber =
    qint64(kProgramVersionMajor) * 10000000 + kProgramVersionMinor * 100000 + kProgramVersionBuild;
// The writer's limit for undo folders; the reader never looks further.
constexpr int kMaxUndoFolders = 50000;
constexpr qint64 kThumbnailBytes = 115200;

struct SProjectNames {
    QString folder;
    QString baseName;
    QString dataFolder;
    QString fileName;
    QString dataName;
};

SProjectNames projectNames(const QString& path)
{
    SProjectNames names;
    const qsizetype slash = path.lastIndexOf('/');
    names.folder = slash >= 0 ? path.left(slash) : QStringLiteral(".");
    names.fileName = path.mid(slash + 1);
    const qsizetype dot = names.fileName.lastIndexOf('.');
    names.baseName = dot >= 0 ? names.fileName.left(dot) : names.fileName;
    names.dataName = names.baseName + ".quorveldata";
    names.dataFolder = names.folder + "/" + names.dataName;
    return names;
}

// The staging folders of the saves of a project; projects of one base name
// share their data folder, and so this prefix.
QString stagingPrefix(const SProjectNames& names) { return "." + names.baseName + ".quorvelsave-"; }

QString undoFolderName(int index) { return QString::asprintf("temp%d", index); }

// The options' "alle Prozessorkerne nutzen" of the project compression.
bool parallelProjectWrite(const HDROptionsWindow* options)
{
    return options && options->m_pMultithreadCompressionCheckBox->isChecked();
}

// A real folder or file: a link does not count, its target is not ours, and
// a pipe or device would block the reader.
bool isRealFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}
// A real folder of this user's: what an earlier save of the user's left in a
// data folder. Someone else's folder, or a link, was never written by it.
bool isOwnRealFolder(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid();
}
// The same for the entry `name` of the folder open at fd.
bool isOwnRealFolderAt(int folder, const QString& name)
{
    struct stat status {};
    return ::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}
bool isRealFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}
// QSettings reads the whole file: past the bound it is refused.
bool isRealSettingsFile(const QString& path)
{
    return isRealFile(path) && Helper::IsRegularFileWithin(path, Helper::kMaxSettingsFileBytes);
}

QString fileError(const QString& path)
{
    return QCoreApplication::translate("HDRMainWindow", "Dateifehler:") + " " + path + " " +
           QCoreApplication::translate("HDRMainWindow", "konnte nicht erstellt werden");
}

// Moves the named subfolders from one folder to another; on a failure the
// ones already moved go back and the result is false.
bool moveSubfolders(const QString& from, const QString& to, const QStringList& names)
{
    QStringList moved;
    for (const QString& name : names) {
        if (!QDir().rename(from + "/" + name, to + "/" + name)) {
            for (const QString& back : moved)
                QDir().rename(to + "/" + back, from + "/" + back);
            return false;
        }
        moved.append(name);
    }
    return true;
}

// The undo folders "temp<n>" that a save with undo levels replaces or drops:
// those up to the level and the unbroken run after it.
bool isReplacedUndoFolder(const QString& name, const QString& dataFolder, int undoLevel)
{
    static const QRegularExpression undoName("^temp(\\d+)$");
    const QRegularExpressionMatch match = undoName.match(name);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const int index = match.captured(1).toInt(&ok);
    if (!ok)
        return false;
    if (index <= undoLevel)
        return true;
    for (int i = undoLevel + 1; i <= index; ++i) {
        if (!isRealFolder(dataFolder + "/" + undoFolderName(i)))
            return false;
    }
    return true;
}

// An entry's identity in the folder at `folder`, read without following a
// link at its name.
struct SProjectEntryId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const SProjectEntryId& other) const { return device == other.device && inode == other.inode; }
};

SProjectEntryId projectEntryId(int folder, const QString& name)
{
    struct stat status {};
    if (::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return {status.st_dev, status.st_ino};
}

// The project's folder, opened once for the whole save.
struct SProjectFolder {
    explicit SProjectFolder(const QString& path) : fd(Helper::OpenChosenFolder(path)) {}
    ~SProjectFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SProjectFolder(const SProjectFolder&) = delete;
    SProjectFolder& operator=(const SProjectFolder&) = delete;
    int fd;
};

// What a save's swap must know to be completed by a later run: the project
// file it replaces, whether a data folder stood there when it began, and the
// undo levels it wrote. Written into the staging folder, whole, before the
// swap begins.
struct SProjectJournal {
    QString fileName;
    bool dataExisted = false;
    bool withUndo = false;
    int undoLevel = -1;
};

const char kProjectJournalName[] = "journal";
const QByteArray kProjectJournalHead = "quorvel project save 1";

bool writeProjectJournal(const Helper::PrivateFolder& staging, const SProjectJournal& journal)
{
    const QByteArray text = kProjectJournalHead + "\nfile " + journal.fileName.toUtf8().toPercentEncoding() +
                            "\ndata " + QByteArray::number(int(journal.dataExisted)) + "\nundo " +
                            QByteArray::number(int(journal.withUndo)) + ' ' + QByteArray::number(journal.undoLevel) +
                            '\n';
    const int fd = ::openat(staging.Descriptor(), kProjectJournalName,
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return whole && ::fsync(staging.Descriptor()) == 0;
}

bool readProjectJournal(const Helper::PrivateFolder& staging, const QString& baseName, SProjectJournal* journal)
{
    QByteArray text;
    if (Helper::ReadRegularFile(staging.Path(kProjectJournalName), 4096, &text) != Helper::EReadResult::eRead)
        return false;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4 || lines[0] != kProjectJournalHead || !lines[1].startsWith("file ") ||
        !lines[2].startsWith("data ") || !lines[3].startsWith("undo "))
        return false;
    journal->fileName = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[1].mid(5)));
    journal->dataExisted = lines[2].mid(5) == "1";
    const QList<QByteArray> undo = lines[3].mid(5).split(' ');
    bool ok = undo.size() == 2;
    journal->withUndo = ok && undo[0] == "1";
    journal->undoLevel = ok ? undo[1].toInt(&ok) : -1;
    // A file of this project's base name in its folder, nothing else.
    return ok && !journal->fileName.contains('/') && journal->fileName != "." && journal->fileName != ".." &&
           projectNames(journal->fileName).baseName == baseName;
}

// What the swap did outside the staging folder, for putting it back.
struct SProjectSwap {
    QStringList kept;
    SProjectEntryId newData;
    bool dataOut = false;
};

// The swap of a save whose staging folder holds all it wrote: the earlier
// data folder moves in as "replaced", what the new one carries over of it
// moves across, the new data folder moves out in its place, and the project
// file is replaced by the staged one. Each step looks at what is there: a
// swap killed at any step is completed by running it again. False with the
// path to name when a step failed.
bool finishProjectSwap(int folder, const SProjectNames& names, const Helper::PrivateFolder& staging,
                       const SProjectJournal& journal, SProjectSwap* swap, QString* failed,
                       bool replaceForeign = false)
{
    const QString stagedData = staging.Path("data");
    const QString replacedData = staging.Path("replaced");
    // In a folder that cannot be written (its modes, a read-only place) the
    // swap is not begun: the staging folder stays as the save left it, for
    // an open to read.
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        *failed = names.folder;
        return false;
    }
    if (isRealFolder(stagedData)) {
        // The earlier data folder moves into the staging folder first: its
        // subfolders (undo levels) are sorted there, where no one else can act.
        if (journal.dataExisted && !isRealFolder(replacedData) &&
            !(projectEntryId(folder, names.dataName) == SProjectEntryId{})) {
            const bool moved = staging.MoveIn(names.dataName, "replaced");
            // What stood at the name when it was moved is what the save
            // replaces: something else put there since goes back.
            if (!moved || !isRealFolder(replacedData)) {
                if (moved)
                    staging.MoveOut("replaced", names.dataName);
                *failed = names.folder;
                return false;
            }
        }
        Helper::NoteSaveStep("replaced");
        if (isRealFolder(replacedData)) {
            // Only what an earlier save of the user's wrote is carried over: a
            // data folder someone else made there, and anything of his or any
            // link inside the user's, stays behind with the replaced folder.
            const QStringList earlier =
                isOwnRealFolder(replacedData)
                    ? QDir(replacedData).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                    : QStringList();
            QStringList kept;
            for (const QString& name : earlier) {
                if (!isOwnRealFolder(replacedData + "/" + name))
                    continue;
                if (journal.withUndo && isReplacedUndoFolder(name, replacedData, journal.undoLevel)) {
                    printf("removeDir: %s\n", qPrintable(names.dataFolder + "/" + name));
                    continue;
                }
                // A participant wrote this folder anew (the RAW module's
                // "RawModule"), or an earlier run of this swap moved it.
                if (QFileInfo::exists(stagedData + "/" + name))
                    continue;
                kept.append(name);
            }
            if (!moveSubfolders(replacedData, stagedData, kept)) {
                *failed = names.folder;
                return false;
            }
            swap->kept = kept;
            // A private project stays private: the new data folder and its
            // files take the modes of the ones they replace.
            Helper::KeepOlderModes(stagedData, replacedData);
        }
        Helper::NoteSaveStep("sorted");
        swap->newData = projectEntryId(staging.Descriptor(), "data");
        // The name was free when the earlier data moved in. What someone put
        // there since (another user's folder, a link) is never the user's
        // data: a save replaces it as it replaces any data folder not the
        // user's, and it goes with the staging folder; an open leaves it.
        bool foreignIn = false;
        if (!(projectEntryId(folder, names.dataName) == SProjectEntryId{}) &&
            !isOwnRealFolderAt(folder, names.dataName)) {
            if (!replaceForeign) {
                *failed = names.folder;
                return false;
            }
            staging.Remove("foreign");
            foreignIn = staging.MoveIn(names.dataName, "foreign");
        }
        if (!staging.MoveOut("data", names.dataName)) {
            if (foreignIn)
                staging.MoveOut("foreign", names.dataName);
            *failed = names.folder;
            return false;
        }
        swap->dataOut = true;
    }
    Helper::NoteSaveStep("data");
    // The staged file is copied into the shared replacer's temporary, which
    // replaces the earlier file in one step and gives it the earlier mode;
    // the staged one stays until then, for a run that completes this one.
    const QString stagedFile = staging.Path("project.ini");
    if (isRealFile(stagedFile)) {
        const auto replaced = Helper::ReplaceFileThroughTemporary(
            folder, names.folder, journal.fileName, [&stagedFile](const QByteArray& temporaryName) {
                QByteArray bytes;
                if (Helper::ReadRegularFile(stagedFile, Helper::kMaxSettingsFileBytes, &bytes) !=
                    Helper::EReadResult::eRead)
                    return false;
                QFile file(QFile::decodeName(temporaryName));
                return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
                       file.flush();
            });
        if (replaced != Helper::EReplaceResult::eWritten) {
            *failed = names.folder + "/" + journal.fileName;
            return false;
        }
        Helper::NoteSaveStep("file");
        staging.Remove("project.ini");
    }
    return true;
}

// Puts back what a swap that failed did: the earlier data folder returns to
// its name and the staging folder is let go. What cannot be put back stays
// kept, for the next save or open to complete.
void restoreProjectSwap(int folder, const SProjectNames& names, Helper::PrivateFolder& staging,
                        SProjectSwap* swap)
{
    // Only the folder this save put there goes back, never what someone else
    // may have put at its name since.
    if (swap->dataOut && projectEntryId(folder, names.dataName) == swap->newData &&
        staging.MoveIn(names.dataName, "data"))
        swap->dataOut = false;
    if (swap->dataOut)
        return;
    const QString replacedData = staging.Path("replaced");
    if (isRealFolder(replacedData)) {
        moveSubfolders(staging.Path("data"), replacedData, swap->kept);
        if (!staging.MoveOut("replaced", names.dataName))
            return;
    }
    staging.Keep(false);
}

// The staging folders of killed saves of this project: the kept ones noted
// here, and when opening those found by their names (a copy of the whole
// folder carries them along, where no note names them; a save lists no
// folder). A found one that a save killed before its swap left goes when let
// go.
std::vector<std::unique_ptr<Helper::PrivateFolder>> keptProjectSaves(int folder, const SProjectNames& names,
                                                                     bool opening)
{
    std::vector<std::unique_ptr<Helper::PrivateFolder>> kept =
        Helper::PrivateFolder::TakeKept(folder, names.folder, stagingPrefix(names));
    if (!opening)
        return kept;
    // One the notes gave is held locked already and is not found again.
    const QByteArray prefix = QFile::encodeName(stagingPrefix(names));
    for (const QByteArray& name : Helper::FolderEntryNames(folder)) {
        if (!name.startsWith(prefix))
            continue;
        std::unique_ptr<Helper::PrivateFolder> found = Helper::PrivateFolder::TakeFound(folder, names.folder, name);
        if (found && found->IsKept())
            kept.push_back(std::move(found));
    }
    return kept;
}

// Completes the saves of this project (and of any sharing its data folder)
// that were killed during their swap: the next save or open finds the new
// project whole, and the earlier data they replaced goes with their folders.
// One that cannot be completed now (a folder that cannot be written, another
// user's entry at the data folder's name when opening) is returned, kept,
// for a later run. Only a save replaces another's entry at that name.
std::vector<std::unique_ptr<Helper::PrivateFolder>> finishKilledProjectSaves(int folder, const SProjectNames& names,
                                                                             bool saving)
{
    const bool replaceForeign = saving;
    std::vector<std::unique_ptr<Helper::PrivateFolder>> left;
    for (std::unique_ptr<Helper::PrivateFolder>& staging : keptProjectSaves(folder, names, !saving)) {
        SProjectJournal journal;
        SProjectSwap swap;
        QString failed;
        if (readProjectJournal(*staging, names.baseName, &journal) &&
            finishProjectSwap(folder, names, *staging, journal, &swap, &failed, replaceForeign) &&
            staging->Keep(false))
            continue;
        printf("Projekt: unterbrochenes Speichern in %s nicht abgeschlossen\n", qPrintable(staging->MadeAt()));
        left.push_back(std::move(staging));
    }
    return left;
}

// A data folder to read as the project's: a real folder (no link) of the
// project file's owner, the folder an earlier save of the project left.
bool isProjectsDataFolder(const QString& file, const QString& data)
{
    struct stat fileStatus {};
    struct stat dataStatus {};
    return ::stat(QFile::encodeName(file).constData(), &fileStatus) == 0 &&
           ::lstat(QFile::encodeName(data).constData(), &dataStatus) == 0 && S_ISDIR(dataStatus.st_mode) &&
           dataStatus.st_uid == fileStatus.st_uid;
}

// What an open reads where a killed save of the project could not be
// completed (a folder that cannot be written, another user's entry at the
// data folder's name): the project as the save's journal leaves it, from the
// user's kept staging folder, without writing anything.
struct SProjectSource {
    QString file;
    QString data;
};

SProjectSource projectSource(const SProjectNames& names, const QString& path,
                             const std::vector<std::unique_ptr<Helper::PrivateFolder>>& left)
{
    SProjectSource source{path, names.dataFolder};
    for (const std::unique_ptr<Helper::PrivateFolder>& staging : left) {
        SProjectJournal journal;
        if (!readProjectJournal(*staging, names.baseName, &journal) || journal.fileName != names.fileName)
            continue;
        const QString stagedFile = staging->Path("project.ini");
        if (!isRealSettingsFile(stagedFile))
            continue;
        if (isRealFolder(staging->Path("data"))) {
            // The new data has not moved out: the earlier project stands
            // whole at its names, or else the new one is read where it is.
            if (!isProjectsDataFolder(path, names.dataFolder)) {
                source = {stagedFile, staging->Path("data")};
                return source;
            }
        } else {
            // The new data is in place, the file not yet replaced.
            source.file = stagedFile;
            return source;
        }
    }
    return source;
}

// The staging folders of this project's saves that stand in its folder,
// the user's own, which an open could neither complete nor read (another
// machine's, one a living run holds): where the user's data may be, for the
// message that the project could not be opened.
QStringList standingProjectSaves(const SProjectNames& names)
{
    QStringList standing;
    const SProjectFolder folder(names.folder);
    if (folder.fd < 0)
        return standing;
    const QByteArray prefix = QFile::encodeName(stagingPrefix(names));
    for (const QByteArray& name : Helper::FolderEntryNames(folder.fd)) {
        struct stat status {};
        if (name.startsWith(prefix) && ::fstatat(folder.fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(status.st_mode) && status.st_uid == ::geteuid())
            standing << names.folder + "/" + QFile::decodeName(name);
    }
    return standing;
}

void showIncompatible(QWidget* parent, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"), text,
                      QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

}  // namespace

bool CProjectManager::SaveProjectFiles()
{
    m_iSaveMode = 8;
    const QString path = m_window.m_strProjectPath;
    const SProjectNames names = projectNames(path);

    HDRProgressThread session(1, 0);
    ProgressAddCategory(kCategorySave, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    ProgressSetValue(kCategorySave, 0.001f);
    const auto fail = [](const QString& failedPath) { ProgressSendMessage(kCategorySave, fileError(failedPath), 2); };

    const QFileInfo fileInfo(path);
    if (!QDir().mkpath(names.folder) || (fileInfo.exists() && !fileInfo.isFile())) {
        fail(path);
        return false;
    }
    // Everything below happens in the folder as it is opened now: someone
    // who swaps its name for a link meanwhile redirects nothing. The staging
    // folder may sit in a folder others can write: it is used only through
    // the descriptor it was made with, so a link put at its name redirects
    // nothing, and only what it holds is removed with it. An earlier save
    // killed during its swap is completed first.
    const SProjectFolder folder(names.folder);
    if (folder.fd >= 0) {
        finishKilledProjectSaves(folder.fd, names, true);
        Helper::PrivateFolder::RemoveAbandoned(folder.fd, ".");
    }
    const QFileInfo dataInfo(names.dataFolder);
    const bool dataExists = dataInfo.exists() || dataInfo.isSymLink();
    // A data folder that is a file or a link is nothing this save may replace.
    if (dataExists && !isRealFolder(names.dataFolder)) {
        fail(names.folder);
        return false;
    }
    const std::unique_ptr<Helper::PrivateFolder> staging =
        folder.fd < 0 ? nullptr : Helper::PrivateFolder::Create(folder.fd, names.folder, stagingPrefix(names));
    if (!staging || !QDir().mkdir(staging->Path("data"))) {
        fail(path);
        return false;
    }
    const QString stagedFile = staging->Path("project.ini");
    const QString stagedData = staging->Path("data");

    {
        QSettings settings(stagedFile, QSettings::IniFormat);
        settings.clear();
        settings.setValue("Version", kVersion);
        settings.setValue("VersionMajor", kProgramVersionMajor);
        settings.setValue("VersionMinor", kProgramVersionMinor);
        settings.setValue("VersionBuild", kProgramVersionBuild);
        settings.setValue("PostProcessing", !(m_window.m_pExposureDock && m_window.m_pExposureDock->isVisible()));
        settings.setValue("SaveMode", m_iSaveMode);
        settings.setValue("IsActualProjectUndo", m_bIsActualProjectUndo);
        settings.setValue("VideoIsLoaded", m_window.m_bVideoIsLoaded);
        settings.setValue("VideoFilePath", m_window.m_strVideoFilePath);
        settings.setValue("VideoFrameNr", MP_UI_GetVideoFrameNumber());
        settings.setValue("VideoDuration", MP_UI_GetVideoDuration());
        if (m_window.m_pExposureSeries)
            m_window.m_pExposureSeries->SetProjectOptions(m_iSaveMode, parallelProjectWrite(m_window.m_pOptionsWindow));
        SaveAllProjectParticipants(&settings, stagedData);
        // The series has said which file failed; the earlier project stays.
        if (m_window.m_pExposureSeries && m_window.m_pExposureSeries->IsProjectSaveFailed())
            return false;
        settings.sync();
        if (settings.status() != QSettings::NoError || !Helper::SettingsFileHolds(settings)) {
            fail(path);
            return false;
        }
    }

    const bool withUndo = MP_UI_GetUndoCopyFlag() != 0;
    if (withUndo) {
        for (int i = 0; i <= m_window.m_iUndoLevel; ++i) {
            const QString from = HDRTimelineDockWidget::UndoFolder(i);
            const QString to = stagedData + "/" + undoFolderName(i);
            printf("copyDir: %s -> %s\n", qPrintable(from), qPrintable(names.dataFolder + "/" + undoFolderName(i)));
            if (!HDRMainWindow::copyDir(from, to, true)) {
                fail(names.dataFolder + "/" + undoFolderName(i));
                return false;
            }
            ProgressSetValue(kCategorySave, 0.75f + 0.25f * float(i + 1) / float(m_window.m_iUndoLevel + 1));
        }
        QSettings timeline(stagedData + "/timeline.ini", QSettings::IniFormat);
        timeline.setValue("undolevel", m_window.m_iUndoLevel);
        timeline.sync();
        if (timeline.status() != QSettings::NoError || !Helper::SettingsFileHolds(timeline)) {
            fail(names.dataFolder + "/timeline.ini");
            return false;
        }
    }

    // From here on the staging folder may hold the user's earlier data: it is
    // kept, never a clean-up's, and its journal lets the next save or open
    // complete a swap killed at any step.
    const SProjectJournal journal{names.fileName, dataExists, withUndo, m_window.m_iUndoLevel};
    if (!writeProjectJournal(*staging, journal) || !staging->Keep()) {
        fail(path);
        return false;
    }
    Helper::NoteSaveStep("kept");
    SProjectSwap swap;
    QString failed;
    if (!finishProjectSwap(folder.fd, names, *staging, journal, &swap, &failed)) {
        restoreProjectSwap(folder.fd, names, *staging, &swap);
        fail(failed);
        return false;
    }
    // What is left of the earlier data folder is what this save replaced.
    staging->Keep(false);

    ProgressSetValue(kCategorySave, 1.0f);
    m_window.saveProjectAct->setEnabled(false);
    m_window.UpdateWindowTitle();
    return true;
}

void CProjectManager::LoadProjectFiles()
{
    const SProjectNames names = projectNames(m_window.m_strProjectPath);
    const auto reject = [this] {
        m_window.m_strProjectPath.clear();
        m_window.UpdateWindowTitle();
    };
    // A save of this project killed during its swap is completed first: the
    // project opens as that save left it, whole. What a save of it killed
    // before its swap left goes. One that cannot be completed here is read
    // where it is, held until the project is loaded.
    std::vector<std::unique_ptr<Helper::PrivateFolder>> left;
    {
        const SProjectFolder folder(names.folder);
        if (folder.fd >= 0) {
            left = finishKilledProjectSaves(folder.fd, names, false);
            Helper::PrivateFolder::RemoveAbandoned(folder.fd, "." + names.baseName + ".");
        }
    }
    const SProjectSource source = projectSource(names, m_window.m_strProjectPath, left);
    // A file the INI reader refuses is as good as a missing one. A data
    // folder that is a link, or not the project's owner's, is none of the
    // project's.
    if (!QFileInfo(source.file).isFile() || !isProjectsDataFolder(source.file, source.data)) {
        QString text = tr("Projektdateien unvollständig.");
        const QStringList standing = standingProjectSaves(names);
        if (!standing.isEmpty())
            text += "\n" + tr("Daten eines unterbrochenen Speicherns liegen in: %1").arg(standing.join(", "));
        QMessageBox::warning(&m_window, tr("Warnung"), text);
        reject();
        return;
    }
    if (!Helper::IsRegularFileWithin(source.file, Helper::kMaxSettingsFileBytes)) {
        showIncompatible(&m_window, tr("Projektdateien sind nicht kompatibel."));
        reject();
        return;
    }
    QSettings settings(source.file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        QMessageBox::warning(&m_window, tr("Warnung"), tr("Projektdateien unvollständig."));
        reject();
        return;
    }

    m_iSaveMode = 3;
    if (settings.contains("SaveMode"))
        m_iSaveMode = settings.value("SaveMode").toInt();
    printf("Loading with Mode: %d\n", m_iSaveMode);

    if (settings.value("Version", 0).toInt() > kVersion) {
        showIncompatible(&m_window, tr("Projektdateien sind nicht kompatibel."));
        reject();
        return;
    }
    const qint64 version = qint64(settings.value("VersionMajor", 0).toInt()) * 10000000 +
                           qint64(settings.value("VersionMinor", 0).toInt()) * 100000 +
                           settings.value("VersionBuild", 0).toInt();
    if (version > kVersionNumber) {
        showIncompatible(&m_window, tr("Projektversion ist nicht kompatibel."));
        reject();
        return;
    }

    m_window.m_bVideoIsLoaded = settings.value("VideoIsLoaded", false).toBool();
    m_window.m_strVideoFilePath = settings.value("VideoFilePath", QString()).toString();
    MP_SetFrameNumber(settings.value("VideoFrameNr", 0).toInt());
    MP_UI_SetVideoDuration(Helper::FiniteOr(settings.value("VideoDuration", 1.0f).toFloat(), 1.0f));

    m_window.m_pExposureSeries = new CExposureSeries();
    m_window.m_pExposureSeries->SetProjectOptions(m_iSaveMode, parallelProjectWrite(m_window.m_pOptionsWindow));
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(kCategoryLoad, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        ProgressSetValue(kCategoryLoad, 0.001f);
        LoadAllProjectParticipants(&settings, source.data);
    }
    if (m_window.m_pHDROperatorDock) {
        m_window.m_pExposureSeries->m_strOperator = m_window.m_pHDROperatorDock->GetCurrentOperatorKernel();
        m_window.m_pHDROperatorDock->GetOperatorParameters(m_window.m_pExposureSeries->m_fParameters);
    }
    if (m_window.m_pExposureSeries->GetExposureCount() == 0) {
        newProject();
        return;
    }
    {
        HDRProgressThread session(1, 0);
        m_window.m_pExposureSeries->IsCalcStateChanged(true);
        m_window.m_pExposureSeries->CalcHDR(true, false);
    }
    m_window.ShowLoadedSeries(true, settings.value("PostProcessing", false).toBool());
    m_window.saveProjectAct->setEnabled(false);

    if (isRealSettingsFile(source.data + "/timeline.ini"))
        m_window.RunWithPresetPreviewWait([&] { RestoreUndoLevels(source.data); });

    if (m_window.m_pVideoDock) {
        m_window.m_pVideoDock->setVisible(m_window.m_bVideoIsLoaded);
        if (m_window.m_bVideoIsLoaded)
            m_window.m_pVideoDock->raise();
    }
    m_window.UpdateWindowTitle();
    m_window.m_pLoading->NoteDocumentLoaded();
}

void CProjectManager::RestoreUndoLevels(const QString& dataFolder)
{
    const QSettings timeline(Helper::SettingsFileToRead(dataFolder + "/timeline.ini"), QSettings::IniFormat);
    int present = 0;
    while (present < kMaxUndoFolders && isRealFolder(dataFolder + "/" + undoFolderName(present)))
        ++present;
    // What the file states is bounded by the folders there before anything
    // is counted with it; only the message shows the stated figure.
    const qint64 stated = std::clamp<qint64>(timeline.value("undolevel", 0).toLongLong(), -1, INT_MAX);
    int level = int(std::clamp<qint64>(stated, -1, present - 1));

    HDRProgressThread session(1, 0);
    ProgressAddCategory(kCategoryUndoRecovery, 0);
    ProgressSetTitle(tr("Undo recovery"));
    ProgressSetValue(kCategoryUndoRecovery, 0.0f);
    if (stated > level)
        ProgressSendMessage(kCategoryUndoRecovery,
                            tr("Undo-Stufen übersprungen: %1 angegeben, %2 vorhanden").arg(stated + 1).arg(level + 1),
                            1);

    for (int i = 0; i <= level; ++i) {
        const QString from = dataFolder + "/" + undoFolderName(i);
        const QString to = HDRTimelineDockWidget::UndoFolder(i);
        printf("copyDir: %s -> %s\n", qPrintable(from), qPrintable(to));
        HDRMainWindow::removeDir(to);
        if (!HDRMainWindow::copyDir(from, to, true)) {
            // A level that did not come back gets no entry, nor do the later ones.
            HDRMainWindow::removeDir(to);
            ProgressSendMessage(kCategoryUndoRecovery, tr("Undo-Stufe übersprungen: %1").arg(from), 1);
            level = i - 1;
            break;
        }
        ProgressSetValue(kCategoryUndoRecovery, 0.8f * float(i + 1) / float(level + 1));
    }
    SetUndoLevel(level);

    if (m_window.m_pTimelineDock)
        m_window.m_pTimelineDock->RemoveAllEntries();
    QByteArray thumbnail(kThumbnailBytes, '\0');
    for (int i = 0; i <= level; ++i) {
        const QString folder = dataFolder + "/" + undoFolderName(i);
        QFile picture(folder + "/undo.dat");
        if (isRealFile(picture.fileName()) && picture.open(QIODevice::ReadOnly)) {
            const QByteArray read = picture.read(kThumbnailBytes);
            thumbnail.replace(0, read.size(), read);
        }
        QString dateTime;
        if (isRealSettingsFile(folder + "/datetime.ini"))
            dateTime = QSettings(folder + "/datetime.ini", QSettings::IniFormat).value("datetime").toString();
        if (m_window.m_pTimelineDock)
            m_window.m_pTimelineDock->AddEntry(reinterpret_cast<const uint16_t*>(thumbnail.constData()), i, dateTime,
                                               i == level);
        ProgressSetValue(kCategoryUndoRecovery, 0.8f + 0.2f * float(i + 1) / float(level + 1));
    }
    ProgressSetValue(kCategoryUndoRecovery, 1.0f);
    CheckUndoSpace(false);
}
