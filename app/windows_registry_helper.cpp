/*
 * Stores registry-style values as entries of one INI file. Each key is put below the classes
 * prefix and joined with its value name, and writing and reading build that name the same way, so
 * they find each other's entries. Registering a file type writes the program's own entries first
 * and then looks up who holds the extension before claiming it.
 */
#include "app/windows_registry_helper.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kClassesRoot = "Software\\Classes\\";
// The INI name of a key's default value.
const QString kDefaultValueName = "@";

// The key "Software\Classes\.abc" with an empty value name gives "Software\Classes\.abc/@"; with
// "NullFile" it ends in "/NullFile".
QString settingsKey(const QString& fullKey, const QString& valueName)
{
    // One INI section per registry key; its backslashes stay inside the name.
    return fullKey + "/" + (valueName.isEmpty() ? kDefaultValueName : valueName);
}

}  // namespace

QString WindowsRegistryHelper::IconValue(const QString& executablePath, int iconIndex)
{
    // One pass: a "%" in the path is never taken for a placeholder.
    return QString("\"%1\",%2").arg(executablePath, QString::number(iconIndex));
}

QString WindowsRegistryHelper::OpenCommandValue(const QString& executablePath)
{
    // The inserted "%1" stays literal, since both arguments are filled in one pass: /opt/app gives
    // "/opt/app" "%1".
    return QString("\"%1\" \"%2\"").arg(executablePath, "%1");
}

QString WindowsRegistryHelper::StorePath()
{
    return Helper::UserFolder() + "registry.ini";
}

bool WindowsRegistryHelper::SetRegistryValue(QString key, const QString& value, const QString& valueName)
{
    key.prepend(kClassesRoot);
    const QString name = settingsKey(key, valueName);
    return Helper::WriteSettingsFile(StorePath(), [&](QSettings& store) { store.setValue(name, value); });
}

bool WindowsRegistryHelper::ReadDefaultValue(const QString& key, QString& value) const
{
    const QSettings store(Helper::SettingsFileToRead(StorePath()), QSettings::IniFormat);
    const QString name = settingsKey(kClassesRoot + key, QString());
    if (store.status() != QSettings::NoError || !store.contains(name))
        return false;
    value = store.value(name).toString();
    return true;
}

bool WindowsRegistryHelper::RegisterFileType(const QString& progId, const QString& description,
                                             const QString& extension, int iconIndex)
{
    const QString path = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString icon = IconValue(path, iconIndex);
    const QString command = OpenCommandValue(path);

    const std::pair<QString, QString> entries[] = {
        {progId, description},
        {progId + "\\DefaultIcon", icon},
        {progId + "\\shell\\Open\\command", command},
        {"Applications\\" + executable + "\\DefaultIcon", icon},
        {"Applications\\" + executable + "\\shell\\Open\\command", command},
    };
    // Each entry is a write of its own, so those before a failed one stay in the store.
    for (const auto& [key, value] : entries) {
        if (!SetRegistryValue(key, value, QString()))
            return false;
    }

    // An association made by the user or another program stays.
    QString current;
    // A missing or empty value, or this identifier already, goes on to the writes below; a foreign
    // one counts as success and also skips the ShellNew entry.
    if (ReadDefaultValue(extension, current) && !current.isEmpty() && current != progId)
        return true;
    return SetRegistryValue(extension, progId, QString()) &&
           SetRegistryValue(extension + "\\ShellNew", QString(), "NullFile");
}
