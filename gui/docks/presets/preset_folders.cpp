#include "gui/docks/presets/preset_folders.h"

#include "engine/helper/helper_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString SystemPresetFolder() { return QDir::currentPath() + "/settings/"; }

QString AddonPresetFolder() { return Helper::UserFolder() + "Addons/" + "settings/"; }

QString UserPresetFolder() { return Helper::UserFolder(); }

QString SystemPresetPattern() { return QString("quorvelpp_v%1_*.ini").arg(2); }

QStringList PresetFileNames(const QString& folder, const QString& pattern)
{
    // The listing keeps links whatever they point to: a link to a FIFO or a
    // device is dropped here like the FIFO itself, before any reader waits on it.
    QStringList names;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::NoSort)) {
        if (entry.isFile())
            names << entry.fileName();
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList AddonPresetFileNames(const QString& prefix)
{
    if (prefix.contains(QLatin1Char('/')) || prefix.contains(QLatin1String("..")))
        return {};
    return PresetFileNames(AddonPresetFolder(), prefix + "*.ini");
}
