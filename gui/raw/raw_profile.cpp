/*
 * Keeps RAW profiles as one settings file each and works out their names, folders and keys. Create
 * builds a record in memory and ties it to its file name through the hash; Save and SaveTo put it
 * on disk, and ReadFolder accepts a file when that hash and the expected type still match. The
 * file name is held without its ending, so the paths for saving are formed from GetFileName, not
 * from strFileName. Neither save makes the folder: a caller that may meet a missing one creates it
 * first.
 */
#include "gui/raw/raw_profile.h"

#include "app/family_registration.h"
#include "app/startup_log.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "gui/raw/raw_profile_controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int kRawUserProfileNames = 250;

void writeRawProfile(const SRawModuleData& data, const QString& path)
{
    // The profile is written in place, so its log names the profile file; a
    // file past the settings bound is replaced, never read in.
    if (Helper::SettingsFileToRead(path).isEmpty())
        QFile::remove(path);
    // QSettings starts from what the file already holds, so keys that Store doesn't set survive;
    // the values reach the disk at the latest when ini goes out of scope.
    QSettings ini(path, QSettings::IniFormat);
    data.Store(ini);
}

}  // namespace

CRawModuleProfile::CRawModuleProfile()
{
    // The static runs the registration once, at the first construction, however many profiles
    // follow.
    static const int registered = qRegisterMetaType<SDesc>("CRawModuleProfile::SDesc");
    Q_UNUSED(registered);
}

CRawModuleProfile CRawModuleProfile::Create(const SRawModuleData& base, const QString& displayName,
                                            const QString& fileName, int type)
{
    CRawModuleProfile profile;
    profile.Data = base;
    profile.Data.strName = displayName;
    profile.SetFileName(fileName);
    // Has to follow SetFileName: the hash covers the normalised name with ".prf", the same text
    // ReadFolder hashes from the directory entry.
    profile.Data.strHash = CRawModuleProfileControls::GetHash(profile.GetFileName());
    profile.Data.iType = type;
    return profile;
}

CRawModuleProfile::SDesc CRawModuleProfile::GetDesc() const { return {ToKeyName(strFileName), Data.iType}; }

QString CRawModuleProfile::ToKeyName(const QString& name)
{
    QString key = name;
    return key.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString CRawModuleProfile::GetFileName() const { return strFileName + QStringLiteral(".prf"); }

void CRawModuleProfile::SetFileName(const QString& fileName)
{
    strFileName = fileName;
    // "UserProfile3.prf" has its last dot at 12 and becomes "UserProfile3"; a name without a dot
    // gives -1 and stays whole.
    const qsizetype dot = strFileName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        strFileName.remove(dot, 4);
}

QString CRawModuleProfile::GetFolder() const
{
    return Data.iType == 1 ? GetUserProfileFolder() : GetCameraProfileFolder();
}

QString CRawModuleProfile::GetProfileDataFolder()
{
    // The family folder, only where another user can put nothing into it.
    const Helper::SHomeFolder family = FamilyFolder();
    if (!family.Usable())
        return QString();
    QString folder = family.folder;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString CRawModuleProfile::GetCameraProfileFolder()
{
    const QString data = GetProfileDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/Camera Profiles");
}

QString CRawModuleProfile::GetUserProfileFolder()
{
    const QString data = GetProfileDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/User Camera Profiles");
}

QString CRawModuleProfile::UserProfileFileName(int number)
{
    return QStringLiteral("UserProfile%1.prf").arg(number);
}

QString CRawModuleProfile::FreeUserProfileFileName(const QVector<CRawModuleProfile>& profiles)
{
    const QString folder = GetUserProfileFolder();
    // The first gap wins: with 0 and 2 taken the result is "UserProfile1.prf".
    for (int number = 0; number < kRawUserProfileNames; ++number) {
        const QString name = UserProfileFileName(number);
        const bool listed = std::any_of(profiles.begin(), profiles.end(), [&name](const CRawModuleProfile& p) {
            return p.Data.iType == 1 && p.GetFileName() == name;
        });
        if (!listed && !QFileInfo::exists(folder + QLatin1Char('/') + name))
            return name;
    }
    return QString();
}

void CRawModuleProfile::Save() const
{
    // An empty folder would otherwise turn the path into "/<name>.prf", at the root.
    if (strFileName.isEmpty() || GetFolder().isEmpty())
        return;
    writeRawProfile(Data, GetFolder() + QLatin1Char('/') + GetFileName());
}

void CRawModuleProfile::SaveTo(const QString& folder) const
{
    if (folder.isEmpty() || strFileName.isEmpty())
        return;
    writeRawProfile(Data, folder + QLatin1Char('/') + GetFileName());
}

QVector<CRawModuleProfile> CRawModuleProfile::ReadFolder(const QString& folder, int expectedType,
                                                         const SRawModuleData& defaults, bool bLogRefused)
{
    QVector<CRawModuleProfile> profiles;
    if (folder.isEmpty())
        return profiles;
    const QDir dir(folder);
    // Unsorted leaves the order to the file system; FillProfileBox sorts what the user sees.
    const QStringList names = dir.entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        CRawModuleProfile profile;
        if (!Helper::IsRegularFileWithin(dir.filePath(name), Helper::kMaxSettingsFileBytes)) {
            if (bLogRefused)
                LogLine(QStringLiteral("Profile isn't valid: ") + name);
            continue;
        }
        {
            const QSettings ini(dir.filePath(name), QSettings::IniFormat);
            profile.Data.Load(ini, defaults);
        }
        // The hash is made from the name found on disk, so a file copied under another name fails
        // here, as does a user profile put into the camera folder.
        if (!profile.Data.IsValid(CRawModuleProfileControls::GetHash(name), expectedType)) {
            if (bLogRefused)
                LogLine(QStringLiteral("Profile isn't valid: ") + name);
            continue;
        }
        profile.SetFileName(name);
        profiles.append(profile);
    }
    return profiles;
}
