// The RAW window's share of a project: the folder "RawModule" in the
// project's data folder with "RawModule.ini" (data version, open areas) and
// the project profile.

#include "app/startup_log.h"
#include "engine/helper/helper_files.h"
#include "gui/raw/raw_profile_controls.h"
#include "gui/raw/raw_side_areas.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/message_box.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <exception>

namespace {

// LoadProject accepts only this exact major number, so raising it makes existing projects load as
// cleared; the minor number is merely logged.
constexpr int kRawProjectVersionMajor = 1;
constexpr int kRawProjectVersionMinor = 0;
// The order is options, histogram, information and must match the area arrays in SaveProject and
// LoadProject. The names are keys in saved files, so a changed spelling would no longer find the
// stored states.
const char* const kRawProjectAreaGroups[3] = {"OptionesAera", "HistogrammAera", "InformationAera"};
const char* const kRawProjectOpenedKey = "HDRCollapsible::IsOpened()";

}  // namespace

QString CRawModule::GetDataFolder(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("RawModule"));
}

// For a data folder "data" this gives "data/RawModule/RawModule.ini".
QString CRawModule::GetIniPath(const QString& dataFolder)
{
    return QDir(GetDataFolder(dataFolder)).filePath(QStringLiteral("RawModule.ini"));
}

// The steps depend on their order: the folder is made, then emptied, and only then are the ini
// file and the profile written, as the emptying would delete them too. If the folder cannot be
// made, nothing is saved and no message appears.
void CRawModule::SaveProject(QSettings* settings, QString dataFolder)
{
    Q_UNUSED(settings);
    try {
        LogLine(QStringLiteral("CRawModule::SaveProject() -> ") + dataFolder);
        const QString folder = GetDataFolder(dataFolder);
        if (!QDir().mkpath(folder))
            return;
        // Everything in the folder is the module's: older files go.
        QDir dir(folder);
        // The names are listed once before the loop, so removing files does not disturb it.
        // Subfolders and hidden files are not listed and stay.
        for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted))
            dir.remove(name);
        {
            // The inner block destroys this object before the profile is saved, and QSettings
            // writes pending values out on destruction.
            QSettings ini(GetIniPath(dataFolder), QSettings::IniFormat);
            ini.setValue(QStringLiteral("VersionMajor"), kRawProjectVersionMajor);
            ini.setValue(QStringLiteral("VersionMinor"), kRawProjectVersionMinor);
            LogLine(QStringLiteral("CRawModule::SaveProject() -> Saving data version  V%1.%2")
                        .arg(kRawProjectVersionMajor)
                        .arg(kRawProjectVersionMinor));
            const HDRCollapsible* areas[3] = {m_pOptionsAera, m_pHistogrammAera, m_pInformationAera};
            for (int i = 0; i < 3; ++i) {
                ini.beginGroup(QLatin1String(kRawProjectAreaGroups[i]));
                ini.setValue(QLatin1String(kRawProjectOpenedKey), areas[i]->isExpanded());
                ini.endGroup();
            }
        }
        m_pProfileControls->GetProjectProfile().SaveTo(folder);
    } catch (const std::exception& e) {
        GUI::SystemError(e);
    }
}

namespace {

// Fixes which values count for KeptState: all of fValues, then the auto fit and the panorama mode.
// Other fields of the record have no influence on it.
void rawProjectKeptValues(QDataStream& out, const SRawModuleData& data)
{
    for (const float value : data.fValues)
        out << value;
    out << data.iAutoFit << data.iPanoramaMode;
}

}  // namespace

// Puts the project profile's values and then the current ones into one byte array. Equal values
// give equal bytes, so two results can be compared to detect a change in either set. The folder
// argument is not used.
QByteArray CRawModule::KeptState(const QString&)
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    rawProjectKeptValues(out, m_pProfileControls->GetProjectProfile().Data);
    rawProjectKeptValues(out, m_CurrentData);
    return state;
}

void CRawModule::LoadProject(QSettings* settings, QString dataFolder)
{
    Q_UNUSED(settings);
    try {
        LogLine(QStringLiteral("CRawModule::LoadProject() -> ") + dataFolder);
        // Clearing comes first, so each early return below leaves the cleared state and not the
        // previous project's values.
        Clear();
        const QString folder = GetDataFolder(dataFolder);
        const QString iniPath = GetIniPath(dataFolder);
        if (!QFileInfo(folder).isDir() || !QFileInfo::exists(iniPath))
            return;
        // A FIFO would hang the reader, a huge file exhaust memory.
        if (!Helper::IsRegularFileWithin(iniPath, Helper::kMaxSettingsFileBytes)) {
            LogLine(QStringLiteral("CRawModule::LoadProject() -> refused: ") + iniPath);
            return;
        }
        const QSettings ini(iniPath, QSettings::IniFormat);
        // A missing version reads as -1 and text that is no number as 0; neither equals the major
        // version 1, so both end the load.
        const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
        LogLine(QStringLiteral("CRawModule::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
        if (major != kRawProjectVersionMajor)
            return;
        HDRCollapsible* areas[3] = {m_pOptionsAera, m_pHistogrammAera, m_pInformationAera};
        // Used for a key the file lacks: the options area opens, the other two stay closed.
        const bool defaults[3] = {true, false, false};
        for (int i = 0; i < 3; ++i) {
            // Joins group and key with a slash, as in "OptionesAera/HDRCollapsible::IsOpened()",
            // which addresses the entry SaveProject wrote inside beginGroup.
            const QString key = QLatin1String(kRawProjectAreaGroups[i]) + QLatin1Char('/') +
                                QLatin1String(kRawProjectOpenedKey);
            areas[i]->setExpanded(ini.value(key, defaults[i]).toBool());
        }
        // A project without a valid profile keeps the defaults of the clear
        // above: an empty record would put every value at its minimum.
        if (m_pProfileControls->LoadProjectProfile(folder))
            m_CurrentData.CopyValues(m_pProfileControls->GetProfile().Data);
    } catch (const std::exception& e) {
        // The exception may come after some areas or values were already set, so the load is
        // undone by clearing again.
        Clear();
        GUI::SystemError(e);
    }
}
