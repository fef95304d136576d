#include "gui/widgets/file_names.h"

#include "engine/helper/helper_files.h"
#include "gui/widgets/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace GUI {

namespace {

// The toolkit's own save dialog takes `"a" "b"` for two names and keeps only
// what stands between the quotes; no escape gives a quote back. A name with
// one is told about before anything is written, and the dialog stays.
class CSaveFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // The platform's dialog has no field of the toolkit's: it takes the
        // name as typed.
        const QLineEdit* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (typed && typed->isVisible() && typed->text().contains(QLatin1Char('"'))) {
            CriticalMessage(this, windowTitle(),
                            QCoreApplication::translate(
                                "GUI::SaveDialog",
                                "Ein Dateiname mit Anführungszeichen (\") kann hier nicht gespeichert werden: Der "
                                "Dialog liest Text zwischen Anführungszeichen als Liste mehrerer Namen. Bitte einen "
                                "Namen ohne Anführungszeichen eingeben:\n%1")
                                .arg(typed->text()),
                            QCoreApplication::translate("GUI::SaveDialog", "Ok"), true);
            return;
        }
        QFileDialog::accept();
    }
};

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
    return GetSaveFileName(parent, caption, startPath, filter, nullptr, options);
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

SaveFileFilterDialog& saveFileFilterDialog()
{
    static SaveFileFilterDialog dialog;
    return dialog;
}

// "TIFF 32-Bit (*.tif32 *.tif)" -> "tif32"; "" when the filter names none.
QString firstExtensionOfFilter(const QString& filter)
{
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return QString();
    qsizetype end = star + 2;
    while (end < filter.size() && filter.at(end) != QLatin1Char(' ') && filter.at(end) != QLatin1Char(')') &&
           filter.at(end) != QLatin1Char(';'))
        ++end;
    return filter.mid(star + 2, end - star - 2);
}

}  // namespace

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                        QString* selectedFilter, QFileDialog::Options options)
{
    // As QFileDialog::getSaveFileName sets its dialog up.
    CSaveFileDialog dialog(parent, caption, startPath, filter);
    dialog.setOptions(options);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    const QUrl chosen = dialog.selectedUrls().value(0);
    return chosen.isLocalFile() || chosen.isEmpty() ? chosen.toLocalFile() : chosen.toString();
}

bool IsSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    // Another spelling of the same file (a link, "..") is the source too.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

void SetSaveFileDialog(SaveFileDialog dialog) { saveFileDialog() = std::move(dialog); }

void SetSaveFileFilterDialog(SaveFileFilterDialog dialog) { saveFileFilterDialog() = std::move(dialog); }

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
    const QString startPath = IsSameFile(candidate, sourcePath) ? NumberedFileName(candidate, false) : proposal;
    if (startPath.isEmpty())
        return QString();
    const QString chosen = runSaveFileDialog(parent, caption, startPath, filter, options);
    if (chosen.isEmpty())
        return QString();
    return SaveFileNameNotSource(chosen, suffix, sourcePath);
}

QString SaveFileNameNotSource(const QString& path, const QString& suffix, const QString& sourcePath)
{
    const QString written = withSuffix(QDir::cleanPath(path), suffix);
    if (IsSameFile(written, sourcePath))
        return NumberedFileName(written, true);
    return written;
}

QString GetSaveFileNameForFilters(QWidget* parent, const QString& caption, const QString& startPath,
                                  const QString& filters, QString* selectedFilter, const QStringList& knownSuffixes,
                                  const QStringList& sourcePaths, QFileDialog::Options options)
{
    QString chosenFilter = selectedFilter ? *selectedFilter : QString();
    const QString chosen =
        saveFileFilterDialog()
            ? saveFileFilterDialog()(parent, caption, startPath, filters, &chosenFilter, options)
            : GetSaveFileName(parent, caption, startPath, filters, &chosenFilter, options);
    if (selectedFilter)
        *selectedFilter = chosenFilter;
    if (chosen.isEmpty())
        return QString();

    QString written = QDir::cleanPath(chosen);
    const qsizetype slash = written.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = written.lastIndexOf(QLatin1Char('.'));
    const QString typed = dot > slash + 1 ? written.mid(dot + 1) : QString();
    if (!knownSuffixes.contains(typed, Qt::CaseInsensitive)) {
        const QString extension = firstExtensionOfFilter(chosenFilter);
        if (!extension.isEmpty())
            written += "." + extension;
    }
    for (const QString& source : sourcePaths)
        if (IsSameFile(written, source))
            return NumberedFileName(written, true);
    return written;
}

}  // namespace GUI
