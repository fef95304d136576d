/*
 * Tests chosen preset files, copies those that pass and builds one message that accounts for each
 * of them; the opposite command writes a highlighted tile's chain to a file. For an import,
 * CheckImportPresetFile looks at the header keys first and loads the whole chain last, and a code
 * other than eIMPORT_OK sends the file straight to the report. A file that passes is copied to the
 * path from createNewPresetFilePath, and from then on only the copy is used. The report is shown
 * once, after the loop.
 */
#include "gui/docks/presets/preset_import_export.h"

#include "engine/helper/helper_files.h"
#include "gui/docks/presets/preset_folders.h"
#include "postprocessing/post_processing.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace {

// The header keys of a preset file, found regardless of letter case.
class PresetHeader
{
public:
    explicit PresetHeader(const QString& path) : m_settings(path, QSettings::IniFormat)
    {
        // childKeys lists only the keys outside named groups, which for an INI file are those of
        // its General section, so a key of the same name in another section is not found. Where
        // two keys differ only in letter case, the one inserted last wins.
        for (const QString& key : m_settings.childKeys())
            m_keys.insert(key.toLower(), key);
    }
    bool contains(const char* key) const { return m_keys.contains(QString::fromLatin1(key).toLower()); }
    // m_keys leads from the lower-case name to the spelling the file uses, and m_settings is asked
    // by that spelling. An absent key reads as empty text, just like a key with an empty value;
    // contains() tells the two apart.
    QString text(const char* key) const
    {
        const QString stored = m_keys.value(QString::fromLatin1(key).toLower());
        return stored.isNull() ? QString("") : m_settings.value(stored).toString();
    }
    // Text that isn't a whole number gives 0, as an absent key does.
    int64_t number(const char* key) const { return text(key).trimmed().toLongLong(); }

private:
    QSettings m_settings;
    QHash<QString, QString> m_keys;
};

// Only a header with all four version keys can be incompatible; if one is absent the file passes
// this test. Another family is refused whether higher or lower. Within the family the limit is
// this program's own number: 1, 16, 3734 gives 11603734 and passes, while build 3735 gives
// 11603735 and is refused.
bool isIncompatible(const PresetHeader& header)
{
    for (const char* key : {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"}) {
        if (!header.contains(key))
            return false;
    }
    if (header.number("VersionFamily") != kPresetVersionFamily)
        return true;
    return PresetVersionNumber(header.number("VersionMajor"), header.number("VersionMinor"),
                               header.number("VersionBuild")) > kPresetVersionNumber;
}

// True when a preset of the folder has the same time stamp, display name and
// category as the candidate.
bool existsIn(const QString& folder, const QString& pattern, const PresetHeader& candidate)
{
    const QDir dir(folder);
    for (const QString& name : PresetFileNames(folder, pattern)) {
        // A preset the INI reader would have to take whole past the bound
        // holds nothing to compare.
        if (!Helper::IsRegularFileWithin(dir.filePath(name), Helper::kMaxSettingsFileBytes))
            continue;
        const PresetHeader other(dir.filePath(name));
        // The candidate has all three keys by the time this runs, but the other file may lack
        // some: an absent key there counts as empty text and so matches only an empty value.
        if (other.text("TimeStamp") == candidate.text("TimeStamp") &&
            other.text("DisplayName") == candidate.text("DisplayName") &&
            other.text("Category") == candidate.text("Category"))
            return true;
    }
    return false;
}

// Gives the import report the presets dock's translation context.
class PresetFileText
{
    Q_DECLARE_TR_FUNCTIONS(HDRPresetsDockWidget)
};

}  // namespace

int64_t PresetVersionNumber(int64_t major, int64_t minor, int64_t build)
{
    // Values past what a file can mean are clamped so that the sum never
    // leaves 64 bits.
    const auto clampPart = [](int64_t v) { return std::clamp<int64_t>(v, -1'000'000'000, 1'000'000'000); };
    // At the clamp limits the sum is about 1.01 x 10^16, well inside 64 bits. The order of
    // versions holds while minor stays below 100 and build below 100,000: minor 100 adds
    // 10,000,000, as much as one major step.
    return clampPart(major) * 10'000'000 + clampPart(minor) * 100'000 + clampPart(build);
}

EImportPresetCode CheckImportPresetFile(const QString& path, const QString& systemFolder, const QString& userFolder)
{
    // A FIFO or device would block or never end the header's reader, a file
    // of gigabytes exhaust the memory; it is refused as a missing file is.
    if (!Helper::IsRegularFileWithin(path, Helper::kMaxSettingsFileBytes))
        return eIMPORT_NO_CATEGORY;
    const PresetHeader header(path);
    // Later tests overwrite the code of earlier ones, so a file with several gaps gets the last
    // code that applies. Without TimeStamp and Category it is eIMPORT_NO_CATEGORY; with a newer
    // version as well it is eIMPORT_INCOMPATIBLE. A file without keys ends at eIMPORT_NO_CATEGORY,
    // since isIncompatible is false without version keys.
    EImportPresetCode code = eIMPORT_OK;
    if (!header.contains("TimeStamp"))
        code = eIMPORT_NO_TIMESTAMP;
    if (!header.contains("DisplayName"))
        code = eIMPORT_NO_DISPLAYNAME;
    if (!header.contains("Category"))
        code = eIMPORT_NO_CATEGORY;
    if (isIncompatible(header))
        code = eIMPORT_INCOMPATIBLE;
    if (code != eIMPORT_OK)
        return code;
    // Comes after the header tests, so an add-on preset that lacks a key or is too new is reported
    // under that code instead.
    if (path.contains("pp_va_", Qt::CaseSensitive))
        return eIMPORT_ADDON;
    if (existsIn(systemFolder, "quorvelpp_v2_*.ini", header) || existsIn(userFolder, "quorvelpp_vu_*.ini", header))
        return eIMPORT_EXISTS;
    // What the preset reader refuses (more effects than a preset holds, an
    // effect the catalogue doesn't know) would only become a failed tile.
    CPostProcessing candidate;
    // A throwaway chain: only the result of LoadPreset counts, and the object ends with this
    // function.
    candidate.SetFilePath(path);
    if (!candidate.LoadPreset())
        return eIMPORT_UNREADABLE;
    return eIMPORT_OK;
}

// Each title opens a font tag that stays open while file names are appended and is closed in
// Text(). The index is both the order of display and the group number that Add and AddCopyFailed
// use, so the three must change together.
CPresetImportReport::CPresetImportReport()
{
    const QString green = "<font color=\"#5fbf5f\">";
    const QString red = "<font color=\"#bf5f5f\">";
    m_groups[0].text = green + PresetFileText::tr("Importierte Presets:");
    m_groups[1].text = red + PresetFileText::tr("Bereits vorhandene Presets:");
    m_groups[2].text = red + PresetFileText::tr("Inkompatible Presets:");
    m_groups[3].text = red + PresetFileText::tr("Fehlerhafte Presets:");
    m_groups[4].text = red + PresetFileText::tr("Zu Addons gehörende Presets:");
}

// Text and count change together here because Text() picks groups by their count; the text alone
// can't tell, as it holds the title from the start.
void CPresetImportReport::append(int group, const QString& item)
{
    m_groups[group].text += item;
    ++m_groups[group].count;
}

void CPresetImportReport::Add(EImportPresetCode code, const QString& fileName)
{
    // The codes for a missing key and eIMPORT_UNREADABLE have no case of their own and keep this
    // group, as would a new code until it is given one.
    int group = 3;  // faulty
    switch (code) {
    case eIMPORT_OK:
        group = 0;
        break;
    case eIMPORT_EXISTS:
        group = 1;
        break;
    case eIMPORT_INCOMPATIBLE:
        group = 2;
        break;
    case eIMPORT_ADDON:
        group = 4;
        break;
    default:
        break;
    }
    // The incompatible group's items carry two blanks.
    append(group, (group == 2 ? "<br/> -  " : "<br/> - ") + fileName.toHtmlEscaped());
}

void CPresetImportReport::AddCopyFailed(const QString& fileName) { append(3, "<br/> - " + fileName.toHtmlEscaped()); }

// With one imported and two faulty files, groups 0 and 3 are joined and the others leave no trace,
// title included. Without entries the result is empty.
QString CPresetImportReport::Text() const
{
    QStringList parts;
    for (const SGroup& group : m_groups) {
        if (group.count > 0)
            parts << group.text + "</font>";
    }
    return parts.join("<br/><br/>");
}

// ---------------------------------------------------------------------------
// The dock's commands

#include "app/usage_count.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/options/options_window.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"

// Without a host or an options window the last dialog path stands.
QString HDRPresetsDockWidget::presetDialogStartFolder() const
{
    QString folder = LastDialogPath("lastDialogPath");
    const HDROptionsWindow* options = m_pHost ? m_pHost->GetOptionsWindow() : nullptr;
    if (options && !options->GetPathResults().isEmpty())
        folder = options->GetPathPresets();
    return folder;
}

int HDRPresetsDockWidget::checkImportPreset(const QString& path)
{
    return CheckImportPresetFile(path, SystemPresetFolder(), UserPresetFolder());
}

void HDRPresetsDockWidget::importButtonClicked()
{
    const QStringList paths =
        PresetOpenFiles(this, tr("Presets importieren"), presetDialogStartFolder(), "ini (*.ini)");
    if (paths.isEmpty())
        return;

    CPresetImportReport report;
    // Every pass leaves exactly one entry in the report, whichever way it ends. Files are tested
    // one at a time between the copies, so a preset copied earlier in the loop is already on disk
    // when the next one is tested.
    for (const QString& path : paths) {
        const QString fileName = QFileInfo(path).fileName();
        const auto code = EImportPresetCode(checkImportPreset(path));
        if (code != eIMPORT_OK) {
            report.Add(code, fileName);
            continue;
        }
        const QString target = createNewPresetFilePath();
        // QFile::copy doesn't overwrite: an existing target makes it return false, and the file is
        // then listed as faulty.
        if (!QFile::copy(path, target)) {
            printf("HDRPresetsDockWidget::importButtonClicked() -> %s could not be copied to %s\n", qPrintable(path),
                   qPrintable(target));
            report.AddCopyFailed(fileName);
            continue;
        }
        // A read-only source must not make the user's own preset unsavable.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        CountUsage("m_iPresetsImported");
        // The tile is made from the copy, not from the chosen path, which isn't needed after this.
        createNewPresetFromFilePath(target);
        report.Add(eIMPORT_OK, fileName);
    }

    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), report.Text(), QString(),
                      tr("Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    PresetRunModal(box);
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* tile = nullptr;
    // There is no break, so with several highlighted tiles the last one is exported, whereas
    // highlightedPresetGroupBox returns the first.
    for (HDRPresetGroupBox* candidate : std::as_const(m_PresetGroupBoxes)) {
        if (candidate->m_pLabel->m_bHighlighted)
            tile = candidate;
    }
    if (!tile)
        return;
    CPostProcessing* chain = tile->m_pPostProcessing;
    QString name = chain->GetTitle();
    if (name.isEmpty())
        name = tr("MyPreset");

    const QString filter = "ini (*.ini)";
    // The dialog settles the name and asks about an existing file; a
    // stand-in's answer is settled here.
    const QString path = GUI::SaveFileNameForFilter(
        PresetSaveFile(this, tr("Preset exportieren"), presetDialogStartFolder() + "/" + name, filter), filter,
        filter);
    if (path.isEmpty())
        return;
    // Tested before SavePresetAs, so the refusal comes before anything is written.
    if (GUI::IsSameFile(path, chain->GetFilePath())) {
        HDRMessageBox error(this, QMessageBox::Critical, tr("Preset exportieren"),
                            tr("Ein Preset kann nicht in seine eigene Datei exportiert werden."), QString(), tr("Ok"));
        error.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        PresetRunModal(error);
        return;
    }
    CountUsage("m_iPresetsExported");
    if (!chain->SavePresetAs(path, true)) {
        HDRMessageBox error(this, QMessageBox::Critical, tr("Preset exportieren"),
                            tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(path), QString(), tr("Ok"));
        // The path is free text; as plain text its characters can't be taken for markup.
        error.setTextFormat(Qt::PlainText);
        error.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        PresetRunModal(error);
    }
}
