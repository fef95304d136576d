/*
 * Records the running executable's location, display name and version in an ini file in the shared
 * family folder. The folder is judged first, so an unusable one ends the call before anything is
 * written; otherwise the settings helper's result is returned.
 */
#include "app/family_registration.h"

#include "app/program_identity.h"
#include "engine/helper/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

Helper::SHomeFolder FamilyFolder() { return Helper::HomeFolder(QStringLiteral("KaltrinData")); }

bool WriteFamilyRegistration()
{
    const Helper::SHomeFolder family = FamilyFolder();
    if (!family.Usable())
        return false;

    // The executable registers itself: on Linux there is no ".exe" to list
    // the program folder by, and the probe beside it must never be taken.
    const QString application = QCoreApplication::applicationFilePath();
    // "Quorvel.exe" gives "Quorvel"; a name without the ending stays as it is.
    QString displayName = QFileInfo(application).fileName();
    displayName.remove(QStringLiteral(".exe"), Qt::CaseInsensitive);

    // The name is appended without a separator, so the folder text has to end in one.
    return Helper::WriteSettingsFile(family.folder + QStringLiteral("Quorvel 1.ini"), [&](QSettings& settings) {
        settings.setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
        settings.setValue(QStringLiteral("Display_Name"), displayName);
        settings.setValue(QStringLiteral("Application"), application);
        settings.setValue(QStringLiteral("Version_Family"), 16);
        settings.setValue(QStringLiteral("Version_Version"), 2);
        settings.setValue(QStringLiteral("Version_Major"), kProgramVersionMajor);
        settings.setValue(QStringLiteral("Version_Minor"), kProgramVersionMinor);
        settings.setValue(QStringLiteral("Version_Build"), kProgramVersionBuild);
    });
}
