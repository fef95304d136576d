// The presets dock's project state: the highlighted tile, the scroll
// positions, the category filter, and the modified presets as files of the
// project's data folder. A user preset file finds its tile by time stamp
// (its number may differ on another machine), a system or add-on preset by
// file name.

#include "engine/helper/helper_files.h"
#include "engine/progress/progress_functions.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/docks/presets/preset_folders.h"
#include "gui/docks/presets/presets_dock.h"
#include "postprocessing/post_processing.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <cstdio>

namespace {

// The project save's progress category.
constexpr int kProjectSaveCategory = 9;

// A path without a slash is returned whole: lastIndexOf gives -1, so mid starts at 0.
QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Gives 0 when the file has no TimeStamp entry or the entry is not a number. The file is opened
// again on each call.
uint32_t timeStampOf(const QString& path) { return QSettings(path, QSettings::IniFormat).value("TimeStamp").toUInt(); }

}  // namespace

void HDRPresetsDockWidget::SaveProject(QSettings* settings, QString dataFolder)
{
    // The last highlighted tile is saved, or -1 for none. On loading, -1 equals no index, whereas
    // a project without the entry falls back to tile 0.
    int selected = -1;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        if (m_PresetGroupBoxes[i]->m_pLabel->m_bHighlighted)
            selected = i;
    }
    settings->setValue("PresetsDock/Selected", selected);
    settings->setValue("PresetsDock/ScrollVerPos", m_pPresetScrollArea->verticalScrollBar()->value());
    settings->setValue("PresetsDock/ScrollHorPos", m_pPresetScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        settings->setValue(QString("Filter/Button%1").arg(i), m_FilterButtons[i]->isChecked());

    // Clears the files of an earlier save first. Otherwise a preset that has been reset since then
    // would come back as modified at the next load.
    for (const QString& name : PresetFileNames(dataFolder, "quorvelpp_*.ini"))
        QFile::remove(dataFolder + "/" + name);
    for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
        // An enabled reset button is the mark of a modified preset; unmodified ones are not
        // written to the project.
        if (!box->m_pResetButton->isEnabled())
            continue;
        // The file keeps the name of the preset's own file, because LoadProject finds system
        // presets by that name.
        const QString target = dataFolder + "/" + fileNameOf(box->m_pPostProcessing->GetFilePath());
        if (box->m_pPostProcessing->SavePresetAs(target, false))
            continue;
        // A failed preset is reported on the console and in the progress messages, but the loop
        // goes on so that the remaining ones are still saved.
        const QString text = tr("Die geänderte Voreinstellung \"%1\" konnte nicht im Projekt gespeichert werden.")
                                 .arg(box->m_pPostProcessing->GetDisplayName());
        std::printf("HDRPresetsDockWidget::SaveProject() -> %s\n", qPrintable(text));
        std::fflush(stdout);
        ProgressSendMessage(kProjectSaveCategory, text, 1);
    }
}

bool HDRPresetsDockWidget::IsViewKey(const QString& key) const
{
    // PresetsDock/Selected is deliberately absent from these keys: the choice of tile is not a
    // mere view setting.
    return key == QLatin1String("PresetsDock/ScrollVerPos") || key == QLatin1String("PresetsDock/ScrollHorPos") ||
        key.startsWith(QLatin1String("Filter/"));
}

void HDRPresetsDockWidget::LoadProject(QSettings* settings, QString dataFolder)
{
    const int selected = settings->value("PresetsDock/Selected", 0).toInt();
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        // Only the saved tile counts as calculated, and no tile is highlighted after this loop.
        m_PresetGroupBoxes[i]->m_bCalculated = i == selected;
        m_PresetGroupBoxes[i]->setHighlighted(false);
    }
    m_iPendingScrollVerPos = settings->value("PresetsDock/ScrollVerPos", 0).toInt();
    m_iPendingScrollHorPos = settings->value("PresetsDock/ScrollHorPos", 0).toInt();

    QStringList names = QDir(dataFolder).entryList({SystemPresetPattern(), kUserPresetPattern, "*_va_*.ini"},
                                                   QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    // Gives a fixed order whatever the file system returns: if two files match the same tile, the
    // one with the later name is loaded last.
    std::sort(names.begin(), names.end());
    names.removeDuplicates();
    for (const QString& name : names) {
        const QString path = dataFolder + "/" + name;
        // The project's folder is outside input: a FIFO behind a link or a
        // file past the INI bound would hold or end the load.
        if (!Helper::IsRegularFileWithin(path, Helper::kMaxSettingsFileBytes))
            continue;
        HDRPresetGroupBox* match = nullptr;
        for (HDRPresetGroupBox* box : std::as_const(m_PresetGroupBoxes)) {
            const CPostProcessing* chain = box->m_pPostProcessing;
            // A name with _vu_ matches only user tiles by time stamp, one with _va_ matches any
            // tile by time stamp, and all others match non-user tiles by file name. For example, a
            // _vu_ file with TimeStamp 5000 goes to the user tile whose chain has 5000, even if
            // that tile's file has another number. The first match ends the search.
            if (name.contains(QLatin1String("_vu_")))
                match = box->m_bUserPreset && chain->m_uiTimeStamp == timeStampOf(path) ? box : nullptr;
            else if (name.contains(QLatin1String("_va_")))
                match = chain->m_uiTimeStamp == timeStampOf(path) ? box : nullptr;
            else
                match = !box->m_bUserPreset && fileNameOf(chain->GetFilePath()) == name ? box : nullptr;
            if (match)
                break;
        }
        if (!match)
            continue;
        CPostProcessing* chain = match->m_pPostProcessing;
        const QString ownPath = chain->GetFilePath();
        // LoadPreset reads from the chain's current path, so the path is pointed at the project's
        // copy for the load only. Without putting it back, the chain would go on treating the
        // project's data folder as the home of its preset.
        chain->SetFilePath(path);
        chain->LoadPreset();
        chain->SetFilePath(ownPath);
        // Marks the preset as modified, so that the next SaveProject writes it again.
        match->setResetEnabled(true);
        // Not every tile has a save button.
        if (match->m_pSaveButton)
            match->m_pSaveButton->setEnabled(true);
    }

    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        m_FilterButtons[i]->setChecked(settings->value(QString("Filter/Button%1").arg(i), false).toBool());
    }
    // Must follow the loading of the presets and precede the test below, which relies on the
    // enabled state set here.
    enableFilterButtons();
    // The project was saved with the user category chosen, but no loadable tile here belongs to
    // it. Switching to all tiles avoids an empty dock.
    if (m_FilterButtons.size() > 1 && !m_FilterButtons[1]->isEnabled() && m_FilterButtons[1]->isChecked()) {
        m_FilterButtons[0]->setChecked(true);
        m_FilterButtons[1]->setChecked(false);
    }
    // Runs the filter once over the complete restored state; as a direct call it activates no
    // tile.
    filterButtonClicked();
}
