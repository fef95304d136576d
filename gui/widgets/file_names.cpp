#include "gui/widgets/file_names.h"

#include "engine/helper/helper_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GUI {

namespace {

SaveFileDialog& saveFileDialog()
{
    static SaveFileDialog dialog;
    return dialog;
}

QString runSaveFileDialog(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                          QFileDialog::Options options)
{
    if (saveFileDialog())
        return saveFileDialog()(parent, caption, startPath, filter, options);
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter, nullptr, options);
}

// The name the caller will write: the chosen file name with the caller's
// suffix in place of whatever extension it has, or added when it has none.
QString withSuffix(const QString& path, const QString& suffix)
{
    if (suffix.isEmpty())
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name or a leading dot of a hidden file is no extension.
    const bool hasExtension = dot > slash + 1;
    return (hasExtension ? path.left(dot) : path) + "." + suffix;
}

bool isSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    // Another spelling of the same file (a link, "..") is the source too.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

}  // namespace

void SetSaveFileDialog(SaveFileDialog dialog) { saveFileDialog() = std::move(dialog); }

QString BuildNumberedFileName(const QString& folder, const QString& baseName, const QString& suffix, unsigned n)
{
    return folder + "/" + baseName + " " + QString::number(n) + "." + suffix;
}

QString NumberedFileName(const QString& path, bool findFree)
{
    const QString folder = Helper::DirOfPath(path);
    const QString baseName = Helper::StripSuffix(Helper::FileNameOfPath(path));
    const QString suffix = Helper::SuffixOfPath(path);
    if (path.isEmpty() || folder.isEmpty() || baseName.isEmpty() || suffix.isEmpty())
        return QString();
    if (!findFree)
        return BuildNumberedFileName(folder, baseName, suffix, 2);
    for (unsigned n = 2;; ++n) {
        const QString candidate = BuildNumberedFileName(folder, baseName, suffix, n);
        if (!QFile::exists(candidate))
            return candidate;
    }
}

QString GetSaveFileNameNotSource(QWidget* parent, const QString& caption, const QString& proposal,
                                 const QString& filter, const QString& suffix, const QString& sourcePath,
                                 QFileDialog::Options options)
{
    const QString candidate = proposal + "." + suffix;
    const QString startPath = isSameFile(candidate, sourcePath) ? NumberedFileName(candidate, false) : proposal;
    if (startPath.isEmpty())
        return QString();
    const QString chosen = runSaveFileDialog(parent, caption, startPath, filter, options);
    if (chosen.isEmpty())
        return QString();
    const QString written = withSuffix(QDir::cleanPath(chosen), suffix);
    if (isSameFile(written, sourcePath))
        return NumberedFileName(written, true);
    return written;
}

}  // namespace GUI
