#include "gui/mainwindow/addons/addon_package_files.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/mainwindow/addons/caseless_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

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

void addonImportLog(const QString& line)
{
    std::cout << "ImportAddonPackage() -> " << line.toLatin1().constData() << std::endl;
}

// True when path, links resolved, lies below the folder, links resolved.
bool resolvesInside(const QString& path, const QString& folder)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString base = QFileInfo(folder).canonicalFilePath();
    return !real.isEmpty() && !base.isEmpty() && real.startsWith(base + "/");
}

// A folder of "Addons/" that really is that folder, not a link to another.
bool makeAddonFolder(const QString& folder, const QString& userFolder)
{
    QDir().mkdir(folder);
    const QString expected = QFileInfo(userFolder).canonicalFilePath() + "/" +
                             QDir(userFolder).relativeFilePath(folder);
    return QFileInfo(folder).isDir() && QDir::cleanPath(QFileInfo(folder).canonicalFilePath()) == QDir::cleanPath(expected);
}

bool writeWholeFile(const QByteArray& temporaryName, const QByteArray& bytes)
{
    QFile file(QFile::decodeName(temporaryName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// One file of the package and where it goes.
struct SAddonCopy {
    QString source;
    QString destination;
    qint64 maxBytes = 0;
};

// The source checked as it is before anything is written; eFileError for a
// file that is not there.
EAddonImport checkAddonSource(const SAddonCopy& copy, const QString& packageFolder)
{
    const QFileInfo info(copy.source);
    if (!info.exists() && !info.isSymLink())
        return EAddonImport::eFileError;
    if (!resolvesInside(copy.source, packageFolder)) {
        addonImportLog(copy.source + " lies outside the package");
        return EAddonImport::eUnsafePaths;
    }
    const qint64 size = Helper::RegularFileSize(copy.source);
    if (size < 0 || size > copy.maxBytes) {
        addonImportLog(copy.source + (size < 0 ? QString(" is not a regular file")
                                              : QString(" is larger than %1 bytes").arg(copy.maxBytes)));
        return EAddonImport::eIncompatible;
    }
    return EAddonImport::eImported;
}

// Copies never overwrite an older file before the new one is whole; a source
// that already is the destination is kept as it is.
bool installAddonFile(const SAddonCopy& copy)
{
    const QString from = QFileInfo(copy.source).canonicalFilePath();
    if (!from.isEmpty() && from == QFileInfo(copy.destination).canonicalFilePath())
        return true;
    QByteArray bytes;
    if (Helper::ReadRegularFile(copy.source, copy.maxBytes, &bytes) != Helper::EReadResult::eRead)
        return false;
    return Helper::ReplaceFileThroughTemporary(copy.destination, [&bytes](const QByteArray& temporaryName) {
               return writeWholeFile(temporaryName, bytes);
           }) == Helper::EReplaceResult::eWritten;
}

}  // namespace

bool IsInsideAddonFolder(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(folder);
    const QString clean = QDir::cleanPath(path);
    return !base.isEmpty() && QDir::isAbsolutePath(clean) && clean.startsWith(base + "/") && clean.size() > base.size() + 1;
}

bool IsRemovableAddonFile(const QString& path, const QString& userFolder)
{
    // "Addons" itself is not resolved: when it is a link, nothing it leads
    // to is ours.
    const QString user = QFileInfo(userFolder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return !user.isEmpty() && !real.isEmpty() && real.startsWith(user + "/Addons/");
}

int64_t AddonFileSize(const QString& path)
{
    if (path.isEmpty())
        return 0;
    return std::max<qint64>(Helper::RegularFileSize(path), 0);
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

    // The registry's entries in their order: the description, the catalogue
    // (the folder itself when there is none, so that the entries keep their
    // places), the preset files, the texture files.
    std::vector<SAddonCopy> copies;
    copies.push_back({path, addons + import.fileName, kCaselessIniMaxBytes});
    copies.push_back({record.ppxml.isEmpty() ? QString() : catalogueFolder + "/" + record.ppxml, xml + record.ppxml,
                      kCatalogueMaxBytes});
    for (const QString& name : addonPackageFiles(settingsFolder, "*.ini"))
        copies.push_back({settingsFolder + "/" + name, settings + name, Helper::kMaxSettingsFileBytes});
    const size_t presetsEnd = copies.size();
    for (const QString& name : addonPackageFiles(texturesFolder, "*.dat"))
        copies.push_back({texturesFolder + "/" + name, textures + name, kAddonTextureMaxBytes});

    const auto fail = [&import](const QString& failedPath) {
        addonImportLog(failedPath + " could not be created");
        import.result = EAddonImport::eFileError;
        import.failedPath = failedPath;
        return import;
    };
    // The description is the file the user chose; its folder, links
    // resolved, is the package every other file must lie in.
    for (size_t k = 1; k < copies.size(); ++k) {
        if (copies[k].source.isEmpty())
            continue;
        const EAddonImport check = checkAddonSource(copies[k], packageFolder);
        if (check == EAddonImport::eFileError)
            return fail(copies[k].destination);
        if (check != EAddonImport::eImported) {
            import.result = check;
            return import;
        }
    }
    if (!record.ppxml.isEmpty()) {
        bool opened = false;
        const SCatalogueDocument catalogue = ReadCatalogueFile(copies[1].source, copies[1].source, &opened);
        if (!opened || catalogue.bTooLarge) {
            import.result = EAddonImport::eIncompatible;
            return import;
        }
    }

    for (const QString& folder : {addons, xml, settings, textures})
        if (!makeAddonFolder(folder, userFolder))
            return fail(folder);
    // The description goes last, so that a failed import leaves no add-on
    // that looks installed.
    const QString registryPath = addons + AddonRegistryFileName(import.fileName);
    const bool freshInstall = !QFileInfo::exists(registryPath);
    for (size_t k = copies.size(); k-- > 0;) {
        if (copies[k].source.isEmpty())
            continue;
        if (!installAddonFile(copies[k]))
            return fail(copies[k].destination);
    }

    // An earlier registry is updated key by key; one that is no registry
    // (a FIFO, a huge file) is replaced.
    const bool written = Helper::WriteSettingsFile(registryPath, [&copies, presetsEnd](QSettings& registry) {
        registry.setValue("Amount", int(copies.size()));
        for (size_t k = 0; k < copies.size(); ++k) {
            const QString& installed = copies[k].destination;
            registry.setValue(QString("name%1").arg(k), installed);
            registry.setValue(QString("size%1").arg(k), qint64(AddonFileSize(installed)));
            registry.setValue(QString("remove%1").arg(k), k < 2);
            registry.setValue(QString("checksize%1").arg(k), k < 2 || k >= presetsEnd);
        }
    }, !Helper::IsRegularFileWithin(registryPath, kCaselessIniMaxBytes));
    if (!written) {
        if (freshInstall)
            QFile::remove(copies[0].destination);
        return fail(registryPath);
    }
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
        // folder go, never a folder, never anything a link leads out to.
        const QFileInfo info(path);
        if (!path.isEmpty() && IsInsideAddonFolder(path, addons) && IsRemovableAddonFile(path, userFolder) &&
            (info.isSymLink() || info.isFile()))
            QFile::remove(path);
    }
    if (IsRemovableAddonFile(registryPath, userFolder))
        QFile::remove(registryPath);
    return true;
}
