#include "gui/docks/presets/preset_folders.h"

#include "engine/helper/helper_files.h"

#include <QDir>

#include <algorithm>

QString SystemPresetFolder() { return QDir::currentPath() + "/settings/"; }

QString AddonPresetFolder() { return Helper::UserFolder() + "Addons/" + "settings/"; }

QString UserPresetFolder() { return Helper::UserFolder(); }

QString SystemPresetPattern() { return QString("quorvelpp_v%1_*.ini").arg(2); }

QStringList PresetFileNames(const QString& folder, const QString& pattern)
{
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

QStringList AddonPresetFileNames(const QString& prefix)
{
    if (prefix.contains(QLatin1Char('/')) || prefix.contains(QLatin1String("..")))
        return {};
    return PresetFileNames(AddonPresetFolder(), prefix + "*.ini");
}
