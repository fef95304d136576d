// Handing the result image to another program: an external editor of the
// options, a sibling program, or the photo host that started this program.
// Every road ends in saveResultImageAndSendTo, which saves the result for
// the receiver and starts it detached with the file as its one argument; in
// filter plug-in mode it writes the host's file and closes the window.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/message_box.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "video/movie_handling.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <algorithm>

namespace {

// Blocks in exec() until the user closes the box, so a caller can return straight after it. Free
// functions have no tr(), hence the spelled-out HDRMainWindow context here.
void showSendToBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, icon, title, text, QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

// An empty path, a missing file and a folder all fail isFile(); a link passes when it leads to an
// executable file.
bool isStartableProgram(const QString& program)
{
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

// Serves both failures: a receiver found unusable before the save, and a detached start that did
// not succeed after it.
void showProgramNotStarted(QWidget* parent, const QString& program)
{
    MainWindowLog("HDRMainWindow::saveResultImageAndSendTo() -> Program not startable: " + program);
    showSendToBox(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"),
                  QCoreApplication::translate("HDRMainWindow", "Das Programm \"%1\" kann nicht gestartet werden.")
                      .arg(QDir::toNativeSeparators(program)));
}

// The path the writer writes for a target: a final ".tif32" is written as ".tif".
QString sendToWrittenPath(const QString& target)
{
    // An extension without a known format leaves the path as it is.
    const SResultFormat* format = FindResultFormat(target);
    return format ? ResultWrittenPath(target, *format) : target;
}

QString sendToTimeStamp()
{
    // The clock is read once, so date and time belong to the same moment even at midnight. 5 March
    // 2024, 14:07:09 gives "_20240305_140709".
    const QDateTime now = QDateTime::currentDateTime();
    return QString::asprintf("_%04d%02d%02d_%02d%02d%02d", now.date().year(), now.date().month(), now.date().day(),
                             now.time().hour(), now.time().minute(), now.time().second());
}

}  // namespace

// True means refused and the user already told; the caller only has to return.
bool CExportManager::RefuseExampleProjectExport()
{
    if (!m_window.m_bExampleProject)
        return false;
    showSendToBox(&m_window, QMessageBox::Information, tr("Export nicht möglich"),
                  tr("Beispielprojekte können nicht exportiert werden."));
    return true;
}

// Takes the editor from the options and passes it on. It does not refuse plug-in mode itself,
// because SendToPluginHost comes through here; user actions have to be checked by their own entry
// method.
void CExportManager::sendResultImageTo()
{
    if (RefuseExampleProjectExport() || !m_window.m_pOptionsWindow)
        return;
    QString program = m_window.m_pOptionsWindow->GetExternalEditor();
    // In plug-in mode an empty program may pass: saveResultImageAndSendTo then writes the host's
    // file and starts nothing.
    if (program.isEmpty() && !m_window.IsFilterPluginMode()) {
        // With no editor set, the options' own selection runs and is applied, then the editor is
        // read again. Still empty means nothing was chosen, and the send ends without a message.
        m_window.m_pOptionsWindow->selectExternalClicked();
        m_window.m_pOptionsWindow->applyClicked();
        program = m_window.m_pOptionsWindow->GetExternalEditor();
        if (program.isEmpty())
            return;
    }
    SendResultToProgram(program);
}

void CExportManager::sendResultImageToAction()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_SEND_ONLY_TO_PLUGIN))
        return;
    sendResultImageTo();
}

// Adds the options' format and folder choice to a given program. The sibling programs enter here
// too, past the editor lookup.
void CExportManager::SendResultToProgram(const QString& program)
{
    if (!m_window.m_pOptionsWindow)
        return;
    // The order has to match the entries of the format combo box, since its index picks the
    // extension. No selection (-1) or an index past the table falls back to ".tiff".
    static const char* const kFormats[] = {".tif", ".jpg", ".tiff"};
    const int index = m_window.m_pOptionsWindow->m_pExportFormatComboBox->currentIndex();
    const QString format = index >= 0 && index < 3 ? kFormats[index] : ".tiff";
    saveResultImageAndSendTo(program, m_window.m_pOptionsWindow->m_pUseOriginalPathCheckBox->isChecked(), format);
}

// The slot is selected first because sendResultImageTo asks the options for the current editor.
// Pass fromAction as false only when the program itself sends, as SendToPluginHost does; that
// skips the plug-in refusal.
void CExportManager::SendToEditorSlot(unsigned n, bool fromAction)
{
    if (fromAction && m_window.RefuseInFilterPluginMode(eFPI_SEND_ONLY_TO_PLUGIN))
        return;
    if (m_window.m_pOptionsWindow)
        m_window.m_pOptionsWindow->SelectExternalEditor(n);
    sendResultImageTo();
}

// Returns the folder with a trailing slash, ready for a file name, or an empty string after
// telling the user. Pictures of earlier sends are cleared out on the way.
QString CExportManager::PrepareSendToExportFolder()
{
    // Inside the private temp folder, so no other user can plant the folder
    // or read the exports; a link there is refused, since emptying it would
    // delete pictures wherever it points.
    const QString base = CMovieHandling::TempPath();
    // An empty base has to stay empty; otherwise the path would become a folder directly under the
    // root.
    const QString folder = base.isEmpty() ? QString() : base + "/QUORVELKaltrinExport";
    // The link test stands apart from exists(), which follows links: a dangling link counts as not
    // existing and would slip through to mkdir.
    const QFileInfo info(folder);
    if (folder.isEmpty() || info.isSymLink() || (info.exists() && !info.isDir())) {
        MainWindowLog("HDRMainWindow::saveResultImageAndSendTo() -> Export folder refused: " + folder);
        showSendToBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                      tr("Der Exportordner ist kein eigener Ordner dieses Benutzers. Es wurde nichts exportiert.") +
                          "\n" + QDir::toNativeSeparators(folder));
        return QString();
    }
    if (info.exists()) {
        // The patterns cover .tif, .tiff, .tif32, .jpg and .jpeg. Subfolders and files of other
        // kinds stay.
        QStringList names = QDir(folder).entryList({"*.ti*", "*.jp*"}, QDir::Files);
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            const QString path = folder + "/" + name;
            QFile::remove(path);
            MainWindowLog("Remove File: " + path);
        }
    } else {
        QDir().mkdir(folder);
    }
    return folder + "/";
}

// Settles folder and name first, lets plug-in mode replace both, checks the receiver, and only
// then saves and starts it.
void CExportManager::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    const bool filterMode = m_window.IsFilterPluginMode();
    QString name = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->GetDefaultFileName(30, false) : QString();
    if (name.isEmpty())
        name = tr("MyImage");

    QString folder;
    if (useOriginalPath) {
        QString master = m_window.m_strSourcePath;
        if (master.isEmpty() && m_window.m_pExposureSeries && m_window.m_pExposureSeries->GetMaster())
            master = m_window.m_pExposureSeries->GetMaster()->GetFilePath();
        master.replace('\\', '/');
        // "/home/a/b.tif" gives "/home/a/". Without a slash lastIndexOf is -1, the folder becomes
        // empty and the export folder steps in below.
        folder = master.left(master.lastIndexOf('/') + 1);
        MainWindowLog("MasterPath: " + folder);
        const QString prefix = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetExportPrefix() : QString();
        const QString suffix = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetExportSuffix() : QString();
        if (!prefix.isEmpty())
            name = prefix + "_" + name;
        if (!suffix.isEmpty())
            name = name + "_" + suffix;
        MainWindowLog("MasterName: " + name);
    }
    // Without a source folder (nothing loaded from a file) the export
    // folder takes the file, never the current directory.
    if ((!useOriginalPath || folder.isEmpty()) && !filterMode) {
        folder = PrepareSendToExportFolder();
        if (folder.isEmpty())
            return;
    }

    if (filterMode) {
        // The host's file: its folder, its name and its extension.
        const qsizetype dot = m_window.m_strExportImage.lastIndexOf('.');
        // Split at the last dot: "photo.v2.tif" becomes "photo.v2" and ".tif". Without a dot the
        // format stays empty.
        const QString hostName = dot < 0 ? m_window.m_strExportImage : m_window.m_strExportImage.left(dot);
        const QString hostFormat = dot < 0 ? QString() : m_window.m_strExportImage.mid(dot);
        QString hostFolder = m_window.m_strExportPath;
        hostFolder.replace('\\', '/');
        // Closing without the file would lose the work: say why and stay.
        if (m_window.m_strExportPath.isEmpty() || !FindResultFormat(hostName + hostFormat)) {
            MainWindowLog("HDRMainWindow::saveResultImageAndSendTo() -> No export file from the plug-in: " +
                          m_window.m_strExportPath + " " + m_window.m_strExportImage);
            showSendToBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                          tr("Das Filter-Plugin hat keinen gültigen Exportpfad genannt. Das Ergebnisbild wurde nicht "
                             "gespeichert, das Programm bleibt geöffnet."));
            return;
        }
        folder = hostFolder + "/";
        name = hostName;
        format = hostFormat;
    }

    // A receiver that went away since it was chosen gets no export.
    if (!filterMode && !isStartableProgram(ExternalEditor)) {
        // Checked before saving, so no picture is written for a program that cannot take it.
        showProgramNotStarted(&m_window, ExternalEditor);
        return;
    }

    QString target = folder + name + format;
    // The test uses the written path, because a ".tif32" target lands on disk as ".tif". A taken
    // name gets the time stamp, as in "a_20240305_140709.tif"; the host's file keeps its name, as
    // the host expects it there.
    if (!filterMode && QFileInfo::exists(sendToWrittenPath(target)))
        target = folder + name + sendToTimeStamp() + format;
    saveResultImage(target, true);
    // Worked out again after the save, since the time stamp may have changed the target.
    const QString written = sendToWrittenPath(target);
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iImagesExported", 1);

    if (filterMode) {
        // The file on disk is the proof of success; without it the window stays open and the
        // result is kept.
        if (!QFileInfo::exists(written)) {
            MainWindowLog("HDRMainWindow::saveResultImageAndSendTo() -> Nothing written for the plug-in: " + written);
            return;
        }
        MP_UI_SetSaveQuery(0);
        m_window.exit();
        return;
    }
    // The receiver is started only if the file exists.
    if (QFileInfo::exists(QDir::toNativeSeparators(written)) &&
        !StartExternalProgram(QDir::toNativeSeparators(ExternalEditor), {QDir::toNativeSeparators(written)}))
        showProgramNotStarted(&m_window, ExternalEditor);
}

// Sends with preview mode switched off, then brings back mode and view. Other hosts are left
// alone.
void CExportManager::SendToPluginHost()
{
    const QString host = m_window.m_strImportApplication;
    if (host != "Lightroom" && host != "Photoshop" && host != "Photoshop Elements")
        return;
    const bool previewBefore = CApplicationState::Instance()->m_bPreviewMode;
    if (m_window.m_pImagePreview)
        m_window.m_pImagePreview->SaveViewState();
    QPushButton* previewButton = m_window.m_pImagePreview ? m_window.m_pImagePreview->GetPreviewModeButton() : nullptr;
    if (previewBefore && previewButton)
        previewButton->toggle();
    // Whole names are compared, so "Photoshop Elements" does not match here and just one of the
    // three slots is used.
    if (host == "Photoshop")
        SendToEditorSlot(1, false);
    if (host == "Lightroom")
        SendToEditorSlot(2, false);
    if (host == "Photoshop Elements")
        SendToEditorSlot(3, false);
    // Compares with the mode now in force, so the button is toggled back only if the mode really
    // differs.
    if (CApplicationState::Instance()->m_bPreviewMode != previewBefore && previewButton)
        previewButton->toggle();
    if (m_window.m_pImagePreview)
        m_window.m_pImagePreview->RestoreViewState();
}

bool CExportManager::StartExternalProgram(const QString& program, const QStringList& arguments)
{
    // Arguments go as a list without a shell, so paths with spaces need no quotes. True says the
    // program was started, not how it ended.
    const bool started = QProcess::startDetached(program, arguments);
    if (!started)
        MainWindowLog("HDRMainWindow::StartExternalProgram() -> Could not start " + program);
    return started;
}
