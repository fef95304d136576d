#include "gui/widgets/file_names.h"

#include "engine/helper/helper_files.h"
#include "gui/widgets/message_box.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>

#include <climits>

#include <unistd.h>

namespace GUI {

namespace {

// The extensions a list of filters names: "A (*.a);;B (*.b *.c)" -> a, b, c.
// Patterns with wildcards after the dot ("*.*") name none.
QStringList filterExtensions(const QString& filters)
{
    QStringList extensions;
    for (const QString& filter : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
        const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
        for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!pattern.startsWith(QLatin1String("*.")))
                continue;
            const QString extension = pattern.mid(2);
            if (!extension.isEmpty() && !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?')))
                extensions << extension;
        }
    }
    return extensions;
}

// "TIFF 32-Bit (*.tif32 *.tif)" -> "tif32"; "" when the filter names none.
QString firstExtensionOfFilter(const QString& filter) { return filterExtensions(filter).value(0); }

// The rule of a dialog over these filters: the chosen filter's extension
// unless the caller names one, and the filters' extensions kept as typed.
SSaveNameRule dialogRule(SSaveNameRule rule, const QString& filters, const QString& chosenFilter)
{
    if (rule.suffix.isEmpty())
        rule.suffix = firstExtensionOfFilter(chosenFilter.isEmpty() ? filters : chosenFilter);
    rule.keptSuffixes << filterExtensions(filters);
    if (!rule.suffix.isEmpty())
        rule.keptSuffixes << rule.suffix;
    return rule;
}

// The name's length in the bytes the file system stores, against what the
// folder's file system takes.
qsizetype nameBytes(const QString& path) { return QFile::encodeName(QFileInfo(path).fileName()).size(); }

long nameMax(const QString& path)
{
    // The nearest folder that exists answers for a folder still to be made.
    QString folder = QFileInfo(path).absolutePath();
    while (!folder.isEmpty() && !QFileInfo(folder).isDir() && folder != QLatin1String("/"))
        folder = QFileInfo(folder).absolutePath();
    const long max = folder.isEmpty() ? -1 : ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : NAME_MAX;
}

// Asks before the settled name replaces what stands there; true to go on.
bool confirmReplacing(QWidget* parent, const QString& title, const QStringList& files)
{
    QStringList existing;
    for (const QString& file : files) {
        // A folder at the name is opened by the dialog, not replaced.
        const QFileInfo info(file);
        if ((info.exists() && !info.isDir()) || info.isSymLink())
            existing << info.fileName();
    }
    if (existing.isEmpty())
        return true;
    const QString text =
        existing.size() == 1
            ? QCoreApplication::translate("GUI::SaveDialog",
                                          "Die Datei \"%1\" existiert bereits. Soll sie ersetzt werden?")
                  .arg(existing.first())
            : QCoreApplication::translate("GUI::SaveDialog",
                                          "Diese Dateien existieren bereits. Sollen sie ersetzt werden?\n%1")
                  .arg(existing.join(QLatin1Char('\n')));
    HDRMessageBox question(parent, QMessageBox::Question, title, text,
                           QCoreApplication::translate("GUI::SaveDialog", "Ja"),
                           QCoreApplication::translate("GUI::SaveDialog", "Nein"));
    question.setTextFormat(Qt::PlainText);
    question.setStyleSheet(BoxButtonStyleSheet(EBoxKind::eTWO_BUTTONS));
    question.exec();
    return question.isYes();
}

// The checks between the typed name and the save: its length, then the
// question about a file it replaces. True when the save may go on.
bool confirmSaveName(QWidget* parent, const QString& title, const QString& settled, const SSaveNameRule& rule,
                     bool askReplacing)
{
    if (!SaveNameFits(parent, title, settled, rule))
        return false;
    return !askReplacing || confirmReplacing(parent, title, SaveWrittenFiles(settled, rule));
}

// The toolkit's own save dialog takes `"a" "b"` for two names and keeps only
// what stands between the quotes; no escape gives a quote back. A name with
// one is told about before anything is written, and the dialog stays. The
// name the save writes is settled before the dialog closes and is what its
// question is about.
class CSaveFileDialog : public QFileDialog
{
public:
    CSaveFileDialog(QWidget* parent, const QString& caption, const QString& startPath, const QString& filters,
                    SSaveNameRule rule, bool askReplacing)
        : QFileDialog(parent, caption, startPath, filters), m_filters(filters), m_rule(std::move(rule)),
          m_bAskReplacing(askReplacing)
    {
    }

    // The settled name when this dialog's own field was accepted, else "".
    QString Settled() const { return m_settled; }

    void accept() override
    {
        m_settled.clear();
        // The platform's dialog has no field of the toolkit's: it takes the
        // name as typed, and the caller settles it afterwards.
        QLineEdit* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!typed || !typed->isVisible()) {
            QFileDialog::accept();
            return;
        }
        if (typed->text().contains(QLatin1Char('"'))) {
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
        const QStringList chosen = selectedFiles();
        // A folder is opened, as the dialog does.
        if (chosen.isEmpty() || QFileInfo(chosen.first()).isDir()) {
            QFileDialog::accept();
            return;
        }
        const SSaveNameRule rule = dialogRule(m_rule, m_filters, selectedNameFilter());
        const QString settled = SaveFileName(chosen.first(), rule);
        if (settled.isEmpty() || !confirmSaveName(this, windowTitle(), settled, rule, m_bAskReplacing))
            return;
        // The field shows the name written; the dialog's own checks see it
        // and no entry chosen in the list stands in for it.
        if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel())
            list->selectionModel()->clearSelection();
        typed->setText(QFileInfo(settled).absolutePath() == QDir(directory().absolutePath()).absolutePath()
                           ? QFileInfo(settled).fileName()
                           : settled);
        m_settled = settled;
        QFileDialog::accept();
        if (!isHidden())
            m_settled.clear();
    }

private:
    QString m_filters;
    SSaveNameRule m_rule;
    bool m_bAskReplacing;
    QString m_settled;
};

SaveFileDialog& saveFileDialog()
{
    static SaveFileDialog dialog;
    return dialog;
}

SaveFileFilterDialog& saveFileFilterDialog()
{
    static SaveFileFilterDialog dialog;
    return dialog;
}

const char* const kKnownFileExtensions[] = {
    // Pictures the program reads or writes, camera RAW among them.
    "jpg", "jpeg", "jpe", "jif", "jfif", "jp2", "j2k", "jxr", "hdp", "wdp", "tif", "tiff", "tif32", "png", "pn8",
    "bmp", "gif", "webp", "psd", "pcx", "tga", "exr", "hdr", "pfm", "ppm", "pgm", "pbm", "pnm", "ico", "heic",
    "avif", "dng", "cr2", "cr3", "crw", "raf", "fff", "3fr", "rwl", "kdc", "dcr", "iiq", "mrw", "nef", "nrw",
    "nrf", "orf", "rw2", "raw", "pef", "x3f", "srw", "sr2", "srf", "arw", "pcd", "koa", "iff", "lbm", "pict",
    "pct", "pic", "sgi",
    // Videos and sound.
    "mp4", "m4v", "mov", "mkv", "avi", "webm", "wmv", "asf", "flv", "divx", "mxf", "mpg", "mpeg", "mp2", "mpe",
    "vp8", "vp9", "ts", "m2ts", "mts", "3gp", "ogv", "mp3", "aac", "ac3", "dts", "wav", "flac", "ogg", "m4a",
    "opus",
    // The program's own files and what it writes beside them.
    "quorvelProject", "ini", "cml", "stm", "sec", "tdb", "lif", "praddon", "html", "pdf", "txt",
};

}  // namespace

bool IsKnownFileExtension(const QString& suffix, Qt::CaseSensitivity letterCase)
{
    for (const char* known : kKnownFileExtensions)
        if (suffix.compare(QLatin1String(known), letterCase) == 0)
            return true;
    return false;
}

QString SaveFileName(const QString& path, const SSaveNameRule& rule)
{
    if (path.isEmpty())
        return QString();
    QString written = QDir::cleanPath(path);
    const qsizetype slash = written.lastIndexOf(QLatin1Char('/'));
    const QString name = written.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // A leading dot (a hidden file) is no extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    const bool kept = !extension.isEmpty() && (extension.compare(rule.suffix, rule.suffixCase) == 0 ||
                                               rule.keptSuffixes.contains(extension, rule.suffixCase));
    if (!kept && !rule.suffix.isEmpty()) {
        if (dot > 0 && (extension.isEmpty() || IsKnownFileExtension(extension, rule.suffixCase)))
            written = written.left(slash + 1 + dot);
        written += QLatin1Char('.') + rule.suffix;
    }
    for (const QString& source : rule.sourcePaths)
        for (const QString& file : SaveWrittenFiles(written, rule))
            if (IsSameFile(file, source))
                return NumberedFileName(written, true);
    return written;
}

QString SaveFileNameForFilter(const QString& path, const QString& filters, const QString& chosenFilter,
                              SSaveNameRule rule)
{
    return SaveFileName(path, dialogRule(std::move(rule), filters, chosenFilter));
}

QStringList SaveWrittenFiles(const QString& settled, const SSaveNameRule& rule)
{
    if (settled.isEmpty())
        return {};
    return rule.writtenFiles ? rule.writtenFiles(settled) : QStringList{settled};
}

QString TooLongSaveNameText(const QStringList& files)
{
    for (const QString& file : files) {
        const qsizetype bytes = nameBytes(file);
        const long max = nameMax(file);
        if (bytes > max)
            return QCoreApplication::translate("GUI::SaveDialog",
                                               "Der Dateiname ist %1 Bytes lang, das Dateisystem nimmt höchstens %2 "
                                               "Bytes je Name. Es wurde nichts gespeichert; bitte einen kürzeren "
                                               "Namen wählen:\n%3")
                .arg(bytes)
                .arg(max)
                .arg(QDir::toNativeSeparators(file));
    }
    return QString();
}

bool SaveNameFits(QWidget* parent, const QString& title, const QString& path, const SSaveNameRule& rule)
{
    const QString refusal = TooLongSaveNameText(SaveWrittenFiles(path, rule));
    if (refusal.isEmpty())
        return true;
    CriticalMessage(parent, title, refusal, QCoreApplication::translate("GUI::SaveDialog", "Ok"), true);
    return false;
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                        QString* selectedFilter, QFileDialog::Options options, const SSaveNameRule& rule)
{
    // The question about an existing file is the dialog's own only once the
    // name it is about is settled.
    const bool askReplacing = !options.testFlag(QFileDialog::DontConfirmOverwrite);
    // As QFileDialog::getSaveFileName sets its dialog up.
    CSaveFileDialog dialog(parent, caption, startPath, filter, rule, askReplacing);
    dialog.setOptions(options | QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        if (selectedFilter)
            *selectedFilter = dialog.selectedNameFilter();
        if (!dialog.Settled().isEmpty())
            return dialog.Settled();
        // The platform's dialog took the name as typed: settled and asked
        // about now, and opened again on a "Nein".
        const QUrl chosen = dialog.selectedUrls().value(0);
        const QString path = chosen.isLocalFile() || chosen.isEmpty() ? chosen.toLocalFile() : chosen.toString();
        const SSaveNameRule settledRule = dialogRule(rule, filter, dialog.selectedNameFilter());
        const QString settled = SaveFileName(path, settledRule);
        if (settled.isEmpty())
            return QString();
        if (confirmSaveName(parent, caption, settled, settledRule, askReplacing))
            return settled;
        dialog.selectFile(settled);
    }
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
    SSaveNameRule rule;
    rule.suffix = suffix;
    if (!sourcePath.isEmpty())
        rule.sourcePaths << sourcePath;
    if (!saveFileDialog())
        return GetSaveFileName(parent, caption, startPath, filter, nullptr, options, rule);
    // A stand-in's answer is settled as the dialog's is.
    const QString settled = SaveFileName(saveFileDialog()(parent, caption, startPath, filter, options), rule);
    return settled.isEmpty() || !SaveNameFits(parent, caption, settled, rule) ? QString() : settled;
}

QString SaveFileNameNotSource(const QString& path, const QString& suffix, const QString& sourcePath)
{
    SSaveNameRule rule;
    rule.suffix = suffix;
    if (!sourcePath.isEmpty())
        rule.sourcePaths << sourcePath;
    return SaveFileName(path, rule);
}

QString GetSaveFileNameForFilters(QWidget* parent, const QString& caption, const QString& startPath,
                                  const QString& filters, QString* selectedFilter, const QStringList& knownSuffixes,
                                  const QStringList& sourcePaths, QFileDialog::Options options)
{
    SSaveNameRule rule;
    rule.keptSuffixes = knownSuffixes;
    rule.sourcePaths = sourcePaths;
    return GetSaveFileNameForFilters(parent, caption, startPath, filters, selectedFilter, rule, options);
}

QString GetSaveFileNameForFilters(QWidget* parent, const QString& caption, const QString& startPath,
                                  const QString& filters, QString* selectedFilter, const SSaveNameRule& rule,
                                  QFileDialog::Options options)
{
    QString chosenFilter = selectedFilter ? *selectedFilter : QString();
    QString settled;
    if (saveFileFilterDialog()) {
        // A stand-in's answer is settled as the dialog's is.
        const QString chosen = saveFileFilterDialog()(parent, caption, startPath, filters, &chosenFilter, options);
        const SSaveNameRule settledRule = dialogRule(rule, filters, chosenFilter);
        settled = SaveFileName(chosen, settledRule);
        if (!settled.isEmpty() && !SaveNameFits(parent, caption, settled, settledRule))
            settled.clear();
    } else {
        settled = GetSaveFileName(parent, caption, startPath, filters, &chosenFilter, options, rule);
    }
    if (selectedFilter)
        *selectedFilter = chosenFilter;
    return settled;
}

}  // namespace GUI
