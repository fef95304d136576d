// Undo levels: a level is the whole document written as a project into
// "temp<n>" of the user folder, with its picture ("undo.png"), thumbnail
// ("undo.dat") and time ("datetime.ini"). Levels are numbered 0 (oldest) to
// the newest index without gaps; the timeline dock shows one entry each.

#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/helper/settings_file.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/spin_boxes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTime>

#include <cmath>
#include <new>
#include <vector>

namespace {

// These sizes also fix the layout of "undo.dat", which holds bare samples with no header: 160 *
// 120 * 3 = 57600 values of 16 bits, or 115200 bytes. Another size would no longer match the files
// of levels already stored.
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
constexpr uint32_t kCleanUpCategory = 17;

// The level counts from 0 but the icon names count from 1 with two digits: level 0 gives
// "UndoLaden01", level 9 gives "UndoLaden10", and from level 10 on they share "UndoLaden10p". With
// no level (-1) the plain icon is used.
QString undoIconName(int level)
{
    if (level < 0)
        return "UndoLaden";
    if (level >= 10)
        return "UndoLaden10p";
    return QString("UndoLaden%1").arg(level + 1, 2, 10, QChar('0'));
}

QString undoTimeText()
{
    return QDate::currentDate().toString() + " - " + QTime::currentTime().toString();
}

// The current picture fitted and centred on a canvas of the view background.
std::vector<uint16_t> undoCanvas(int canvasWidth, int canvasHeight)
{
    std::vector<uint16_t> canvas(static_cast<size_t>(canvasWidth) * canvasHeight * 3);
    // The background is packed with 8 bits per channel, and the factor 256 lifts each channel to
    // the 16-bit range: 0x67 is 103 and becomes 26368.
    const int background = MP_UI_GetBackgroundColor();
    const uint16_t colour[3] = {static_cast<uint16_t>(((background >> 16) & 0xFF) * 256),
                                static_cast<uint16_t>(((background >> 8) & 0xFF) * 256),
                                static_cast<uint16_t>((background & 0xFF) * 256)};
    for (size_t i = 0; i < canvas.size(); ++i)
        canvas[i] = colour[i % 3];

    int sourceWidth = 0;
    int sourceHeight = 0;
    const uint16_t* source = GetCurrentImage(&sourceWidth, &sourceHeight);
    // Without a current picture the plain background is returned, so the level still gets a
    // picture and a thumbnail.
    if (!source)
        return canvas;
    float w = static_cast<float>(sourceWidth);
    float h = static_cast<float>(sourceHeight);
    // Both sides shrink by the same small factor until they fit, which keeps the aspect ratio. A
    // picture that already fits is never enlarged. For example, 3000 x 2000 on a 1500 x 1500
    // canvas ends at about 1500 x 1000.
    while (w > static_cast<float>(canvasWidth) || h > static_cast<float>(canvasHeight)) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    const int fittedWidth = static_cast<int>(std::floor(w + 0.5f));
    const int fittedHeight = static_cast<int>(std::floor(h + 0.5f));
    // Half of the unused space goes on each side. In the 1500 x 1000 example, left is 0 and top is
    // 250.
    const int left = (canvasWidth - fittedWidth) / 2;
    const int top = (canvasHeight - fittedHeight) / 2;
    // The offset counts samples, three per pixel. The canvas width goes into the resampling next
    // to the fitted size, because a row of the target is as wide as the canvas and not as the
    // fitted picture.
    uint16_t* corner = canvas.data() + (static_cast<size_t>(top) * canvasWidth + left) * 3;
    MP_MT_ResampleImage(static_cast<float>(fittedWidth), static_cast<float>(fittedHeight),
                        static_cast<float>(canvasWidth), static_cast<float>(sourceWidth),
                        static_cast<float>(sourceHeight), 0.0f, 0.0f, static_cast<float>(sourceWidth),
                        static_cast<float>(sourceHeight), source, corner);
    return canvas;
}

}  // namespace

void CProjectManager::SetUndoLevel(int level)
{
    // Any negative level is stored as -1, the one value for "no level". The next level saved then
    // gets index 0.
    m_window.m_iUndoLevel = level < 0 ? -1 : level;
    if (m_window.getUndoAct) {
        m_window.getUndoAct->setEnabled(m_window.m_iUndoLevel >= 0);
        m_window.getUndoAct->setIcon(QIcon::fromTheme(undoIconName(m_window.m_iUndoLevel)));
    }
}

void CProjectManager::SaveUndoLevel()
{
    // SaveProjectFiles writes to the window's project path, so the path is pointed at the level's
    // folder for the write and put back afterwards. The state of the save action is kept the same
    // way, since storing a level doesn't save the user's own project.
    const QString projectPath = m_window.m_strProjectPath;
    const bool saveEnabled = m_window.saveProjectAct->isEnabled();
    // A level's project never carries copies of other levels.
    CEngineFlagScope noUndoCopies(MP_UI_GetUndoCopyFlag, MP_UI_SetUndoCopyFlag, 0);

    const int level = m_window.m_iUndoLevel + 1;
    const QString folder = HDRTimelineDockWidget::UndoFolder(level) + "/";
    m_bIsActualProjectUndo = true;
    m_window.m_strProjectPath = folder + "undo" + ".quorvelProject";
    bool written = false;
    {
        CEngineFlagScope compressed(MP_UI_GetProjectCompression, MP_UI_SetProjectCompression, 1);
        CEngineFlagScope threaded(MP_UI_GetMultiThreading, MP_UI_SetMultiThreading, 1);
        written = SaveProjectFiles();
    }
    // Flag, path and save action are put back before the result is checked, so a failed write
    // leaves them as they were too.
    m_bIsActualProjectUndo = false;
    m_window.m_strProjectPath = projectPath;
    m_window.saveProjectAct->setEnabled(saveEnabled);
    if (!written) {
        // The writer has shown its message; a level that cannot be brought
        // back is not listed.
        MainWindowLog("HDRMainWindow::SaveUndoLevel() -> Cannot store undo level " + folder);
        m_window.UpdateWindowTitle();
        return;
    }
    // The index moves only once the project has been written. After a failed write it stays, and
    // the next attempt uses the same number and folder again.
    SetUndoLevel(level);
    // Starting at 2 makes the very next calculation count as the third: NoteSeriesCalculated
    // raises it to 3, which is above its limit of 2, and clears the timeline's highlights.
    m_window.m_iChangesSinceUndo = 2;

    int canvasWidth = 0;
    int canvasHeight = 0;
    HDRMainWindow::GetThirdScreenSize(canvasWidth, canvasHeight);
    // The project is already stored and its index set, so running out of memory for the picture is
    // logged and doesn't undo the level.
    try {
        const std::vector<uint16_t> canvas = undoCanvas(canvasWidth, canvasHeight);
        // The ".pn8" ending asks the writer for an 8-bit PNG; it is stored
        // as "undo.png".
        m_window.SaveImage(folder + "undo.pn8", canvas.data(), 98, false, nullptr, canvasWidth, canvasHeight, nullptr);

        std::vector<uint16_t> thumbnail(kThumbnailWidth * kThumbnailHeight * 3);
        MP_MT_ResampleImage(kThumbnailWidth, kThumbnailHeight, kThumbnailWidth, static_cast<float>(canvasWidth),
                            static_cast<float>(canvasHeight), 0.0f, 0.0f, static_cast<float>(canvasWidth),
                            static_cast<float>(canvasHeight), canvas.data(), thumbnail.data());
        QFile data(folder + "undo.dat");
        if (data.open(QIODevice::WriteOnly | QIODevice::Truncate))
            data.write(reinterpret_cast<const char*>(thumbnail.data()),
                       static_cast<qint64>(thumbnail.size() * sizeof(uint16_t)));
        if (m_window.m_pTimelineDock)
            m_window.m_pTimelineDock->AddEntry(thumbnail.data(), level, undoTimeText(), true);
        const QString timeText = undoTimeText();
        Helper::WriteSettingsFile(folder + "datetime.ini",
                                  [&timeText](QSettings& times) { times.setValue("datetime", timeText); });
    } catch (const std::bad_alloc&) {
        MainWindowLog("HDRMainWindow::SaveUndoLevel() -> Out of memory for the undo picture.");
    }
    // Reached only when the project was written, even if the picture ran out of memory.
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iUndoSaved", 1);
    m_window.UpdateWindowTitle();
}

void CProjectManager::LoadUndoLevel(int level)
{
    const bool saveEnabled = m_window.saveProjectAct->isEnabled();
    const QString projectPath = m_window.m_strProjectPath;
    const QString levelProject = HDRTimelineDockWidget::UndoFolder(level) + "/undo" + ".quorvelProject";
    {
        // The reset below asks nothing: the level replaces the document.
        CEngineFlagScope noQuestion(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 0);
        CEngineFlagScope compressed(MP_UI_GetProjectCompression, MP_UI_SetProjectCompression, 1);
        // Resetting and opening a project can change the undo index and the timeline's newest
        // index, so both are read before and put back after. The plugin type is set again between
        // the two steps, so that the level is opened with it.
        const int newest = m_window.m_iUndoLevel;
        const int timelineNewest = m_window.m_pTimelineDock ? m_window.m_pTimelineDock->GetNewestIndex() : -1;
        const QString pluginType = m_window.m_strPluginType;

        resetProjectWithCompareLocked();
        m_window.m_strPluginType = pluginType;
        openProject(levelProject);

        if (m_window.m_pTimelineDock) {
            // Ends the keeping of entries that getUndo switches on before it calls this method.
            m_window.m_pTimelineDock->SetKeepEntries(false);
            m_window.m_pTimelineDock->SetNewestIndex(timelineNewest);
        }
        SetUndoLevel(newest);
    }
    m_window.getUndoAct->setEnabled(true);
    // Bringing back a level leaves the save action as it was before, whatever the reset and the
    // opening did to it.
    m_window.saveProjectAct->setEnabled(saveEnabled);
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iUndoLoaded", 1);
    // The restored document keeps the project path of the one it replaced.
    m_window.m_strProjectPath = projectPath;
    m_window.UpdateWindowTitle();
    if (m_window.m_pTimelineDock)
        m_window.m_pTimelineDock->UpdateTitle();
}

void CProjectManager::setUndo()
{
    // Saving comes first, so that the check already counts the new level and the disk space it
    // takes.
    SaveUndoLevel();
    CheckUndoSpace(true);
}

void CProjectManager::getUndo()
{
    if (m_window.m_iUndoLevel < 0)
        return;
    // Must be set before the load, whose reset would otherwise run without the request to keep the
    // timeline's entries.
    if (m_window.m_pTimelineDock)
        m_window.m_pTimelineDock->SetKeepEntries(true);
    // The entry is removed only after the load has read the level's project. LoadUndoLevel puts
    // the index back to its old value, so both calls mean the same level.
    LoadUndoLevel(m_window.m_iUndoLevel);
    if (m_window.m_pTimelineDock)
        m_window.m_pTimelineDock->RemoveEntry(m_window.m_iUndoLevel);
}

void CProjectManager::CheckUndoSpace(bool ask)
{
    if (!m_window.m_pTimelineDock || !m_window.m_pOptionsWindow)
        return;
    const double reserveGB = m_window.m_pOptionsWindow->m_pUndoSafetyMemSpinBox->value();
    const int maximum = m_window.m_pOptionsWindow->GetMaxUndoLevels();
    const int count = m_window.m_pTimelineDock->CountEntriesToRemove(maximum, reserveGB);
    if (count <= 0)
        return;

    // The question needs both ask and the ticked option. If either is missing, the removal below
    // goes ahead without it.
    if (ask && m_window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) {
        HDRMessageBox box(&m_window, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                             "Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:80px; min-height: 20px}"
                                                        : "QPushButton{min-width:110px; min-height: 30px}");
        box.setYesDefault();
        box.exec();
        // Any answer but yes keeps all levels, even though the limit is still exceeded.
        if (!box.isYes())
            return;
    }

    // The progress session is a local object that lives to the end of the method, so it spans the
    // whole removal.
    HDRProgressThread session(1, 0);
    ProgressAddCategory(kCleanUpCategory, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_window.m_pTimelineDock->RemoveOldestEntries(maximum, reserveGB, count);
}
