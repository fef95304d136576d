#include "gui/mainwindow/addons/addon_package_files.h"

#include "engine/helper/helper_files.h"
#include "gui/mainwindow/addons/caseless_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

// A name that stays in the folder it is joined to.
bool isPlainAddonFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

// The package folder joined with a key's folder name; empty when the result
// leaves the package folder.
QString addonPackageSubFolder(const QString& packageFolder, const QString& key)
{
    const QString folder = QDir::cleanPath(packageFolder + "/" + key);
    if (folder == packageFolder || IsInsideAddonFolder(folder, packageFolder))
        return folder;
    return QString();
}

QStringList addonPackageFiles(const QString& folder, const QString& pattern)
{
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    std::sort(names.begin(), names.end());
    return names;
}

// Copies never overwrite, hence the removal first; a source that already is
// the destination is kept as it is.
void installAddonFile(const QString& source, const QString& destination)
{
    const QString from = QFileInfo(source).canonicalFilePath();
    if (!from.isEmpty() && from == QFileInfo(destination).canonicalFilePath())
        return;
    QFile::remove(destination);
    if (Helper::IsRegularFile(source))
        QFile::copy(source, destination);
}

}  // namespace

bool IsInsideAddonFolder(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(folder);
    const QString clean = QDir::cleanPath(path);
    return !base.isEmpty() && QDir::isAbsolutePath(clean) && clean.startsWith(base + "/") && clean.size() > base.size() + 1;
}

int32_t AddonFileSize(const QString& path)
{
    if (path.isEmpty() || !Helper::IsRegularFile(path))
        return 0;
    return int32_t(uint32_t(uint64_t(QFileInfo(path).size())));
}

QStringList InstalledAddonPackages(const QString& addonFolder)
{
    QStringList names;
    for (const QString& name : QDir(addonFolder).entryList(QDir::Files))
        if (name.endsWith(".praddon"))
            names << name;
    std::sort(names.begin(), names.end());
    return names;
}

SAddonImport ImportAddonPackage(const QString& chosenPath, const QString& userFolder)
{
    SAddonImport import;
    QString path = chosenPath;
    path.replace('\\', '/');
    path = QFileInfo(path).absoluteFilePath();
    ReadAddonIni(path, import.record);
    const SAddonRecord& record = import.record;
    if (record.family != kAddonFamily || record.hash != kAddonMark) {
        import.result = EAddonImport::eIncompatible;
        return import;
    }
    if (AddonVersionNumber(record) > ProgramVersionNumber()) {
        import.result = EAddonImport::eTooOld;
        return import;
    }

    const qsizetype slash = path.lastIndexOf('/');
    const QString packageFolder = QDir::cleanPath(path.left(slash + 1));
    import.fileName = path.mid(slash + 1);
    const QString addons = userFolder + "Addons/";
    const QString xml = addons + "xml/";
    const QString settings = addons + "settings/";
    const QString textures = addons + "textures/";

    // Every name is checked before the first file is touched.
    const QString catalogueFolder = addonPackageSubFolder(packageFolder, record.xml);
    const QString settingsFolder = addonPackageSubFolder(packageFolder, record.settings);
    const QString texturesFolder = addonPackageSubFolder(packageFolder, record.textures);
    const bool catalogueNameOk = record.ppxml.isEmpty() || isPlainAddonFileName(record.ppxml);
    if (!isPlainAddonFileName(import.fileName) || !catalogueNameOk || catalogueFolder.isEmpty() ||
        settingsFolder.isEmpty() || texturesFolder.isEmpty()) {
        import.result = EAddonImport::eUnsafePaths;
        return import;
    }
    const QStringList presetNames = addonPackageFiles(settingsFolder, "*.ini");
    const QStringList textureNames = addonPackageFiles(texturesFolder, "*.dat");

    QStringList installed;
    QDir().mkdir(addons);
    QDir().mkdir(xml);
    installAddonFile(path, addons + import.fileName);
    installed << addons + import.fileName;
    // Without a catalogue there is nothing to copy; the entry stays so that
    // the entries keep their places.
    if (!record.ppxml.isEmpty())
        installAddonFile(catalogueFolder + "/" + record.ppxml, xml + record.ppxml);
    installed << xml + record.ppxml;
    QDir().mkdir(settings);
    for (const QString& name : presetNames) {
        installAddonFile(settingsFolder + "/" + name, settings + name);
        installed << settings + name;
    }
    const int presetsEnd = int(installed.size());
    QDir().mkdir(textures);
    for (const QString& name : textureNames) {
        installAddonFile(texturesFolder + "/" + name, textures + name);
        installed << textures + name;
    }

    QSettings registry(addons + AddonRegistryFileName(import.fileName), QSettings::IniFormat);
    registry.setValue("Amount", int(installed.size()));
    for (int k = 0; k < int(installed.size()); ++k) {
        registry.setValue(QString("name%1").arg(k), installed[k]);
        registry.setValue(QString("size%1").arg(k), AddonFileSize(installed[k]));
        registry.setValue(QString("remove%1").arg(k), k < 2);
        registry.setValue(QString("checksize%1").arg(k), k < 2 || k >= presetsEnd);
    }
    registry.sync();
    import.result = EAddonImport::eImported;
    return import;
}

bool RemoveAddonPackage(const QString& userFolder, const QString& fileName)
{
    const QString addons = userFolder + "Addons/";
    const QString registryPath = addons + AddonRegistryFileName(fileName);
    const CCaselessIni registry(registryPath);
    const int amount = registry.Int("Amount", 0);
    if (!registry.Contains("Amount") || amount <= 0)
        return false;
    for (int j : registry.Indices("remove", amount)) {
        if (!registry.Bool(QString("remove%1").arg(j), false))
            continue;
        const QString path = registry.Text(QString("name%1").arg(j));
        // The registry is a file anyone may edit: only files of the add-on
        // folder go, never a folder and never anything outside.
        const QFileInfo info(path);
        if (!path.isEmpty() && IsInsideAddonFolder(path, addons) && (info.isSymLink() || info.isFile()))
            QFile::remove(path);
    }
    QFile::remove(registryPath);
    return true;
}
