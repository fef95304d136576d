// The presets dock's gallery: every visible preset computed on the image and
// written as a JPEG beside the unprocessed image, with an HTML page that the
// desktop's browser opens.

#include "gui/docks/presets/presets_dock.h"

#include "app/usage_count.h"
#include "engine/helper/output_folder.h"
#include "engine/helper/settled_path.h"
#include "engine/settings.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/docks/presets/preset_gallery_page.h"
#include "gui/docks/presets/preset_run_view.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/message_box.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QUrl>

namespace {

// The product name, " Gallery " and the time of the run.
QString galleryFolderName(const QDateTime& now)
{
    // Every field has a fixed width, so 9:05:07 becomes "090507" and the folders of one place sort
    // by time. Date and time come from the same argument and cannot fall on two sides of midnight.
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") + " Gallery " +
           now.toString("yyyyMMdd") + "_" + now.toString("HHmmss");
}

QString siteAddress()
{
    // The first text is a template and the second the address put in for its placeholder; a
    // template without the placeholder comes back unchanged.
    QString address = QCoreApplication::translate("HDRMainWindow", "Homepage URL");
    return address.replace("CODE_HOMEPAGEURL", QCoreApplication::translate("HDRMainWindow", "HomepageURL NEUTRAL"));
}

void saveGalleryImage(IDockHost* host, const QString& path, const uint16_t* image, int width, int height)
{
    if (image)
        host->SaveImage(path, image, 100, false, nullptr, width, height, nullptr);
}

}  // namespace

static void showGalleryError(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Critical)
{
    HDRMessageBox error(parent, icon, HDRPresetsDockWidget::tr("Galerie"), text, QString(),
                        HDRPresetsDockWidget::tr("Ok"));
    // The text can hold folder and file names chosen by the user, which must not be read as
    // markup.
    error.setTextFormat(Qt::PlainText);
    error.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    PresetRunModal(error);
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    if (!m_pHost)
        return;
    CountUsage("m_iPresetGalleryCreated");
    // Taken before the question below can switch the mode, because the restore calls on the later
    // ways out go back to what this object recorded.
    const CPresetRunView view(m_pHost->GetImagePreview());
    // The mode is asked for again after the question: the box runs an event loop in which it can
    // change, and a toggle would then switch it the wrong way.
    if (AlwaysShowSecurityQueries() && !view.WasPreviewMode() &&
        askPresetQuestion(tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !CPresetRunView::PreviewMode())
        view.TogglePreviewMode();

    const QString base = PresetExistingDirectory(this, tr("Speicherpfad auswählen"),
                                                 LastDialogPath("lastDialogPath"));
    // An empty path means the user cancelled; nothing has been created yet, so only the mode has
    // to go back.
    if (base.isEmpty()) {
        view.RestorePreviewMode();
        return;
    }
    // The run makes its folders itself: a name taken (by an earlier run in
    // the same second, or by anyone who can write the chosen folder) gives
    // the next free one, and nothing is ever written into a folder made by
    // others or through a link.
    QString reason;
    std::unique_ptr<Helper::OutputFolder> gallery =
        Helper::OutputFolder::Create(base, galleryFolderName(QDateTime::currentDateTime()), " (%1)", &reason);
    SPresetGalleryPage page;
    page.galleryName = checkedCategoryCaption();
    // A caption of no or one character is too short to name the page and falls back to "gallery".
    if (page.galleryName.size() < 2)
        page.galleryName = "gallery";
    // Must come before the name is used for the picture folder, the links and the page: "A/B"
    // becomes "A_B", which gives "images/A_B/" and "A_B.html". With the slash left in, the name
    // would stand for a folder and a file in it.
    page.galleryName = PresetGalleryFileNamePart(page.galleryName);
    page.imageFolder = "images/" + page.galleryName + "/";
    // Each folder is made only if the one around it exists, so the single null test below covers
    // all three steps and the reason is that of the step that failed.
    std::unique_ptr<Helper::OutputFolder> images = gallery ? gallery->CreateFolder("images", &reason) : nullptr;
    std::unique_ptr<Helper::OutputFolder> imageFolder =
        images ? images->CreateFolder(page.galleryName, &reason) : nullptr;
    if (!imageFolder) {
        if (gallery)
            gallery->Remove();
        view.RestorePreviewMode();
        showGalleryError(this, tr("Der Ordner für die Galerie konnte nicht angelegt werden:") + "\n" + reason);
        return;
    }

    waitForPreviewCreation();
    MP_UI_SetPreviewCreation(2);
    // Clears an Escape pressed before the run, which would otherwise bring up the cancel question
    // after the first picture.
    MP_UI_SetEscapePressed(0);
    // The loop puts one preset after the other into the main view; this is the tile to return to
    // afterwards, and it may be null.
    HDRPresetGroupBox* reference = referencePresetGroupBox();
    int total = 0;
    // Counts by the same test that the loop below uses. The division by the total happens only for
    // a visible tile, so a gallery without visible presets does not divide by zero.
    for (HDRPresetGroupBox* tile : std::as_const(m_PresetGroupBoxes))
        total += tile->m_bVisible ? 1 : 0;

    int width = 0;
    int height = 0;
    // Number 0 belongs to the unprocessed picture and the presets start at 1, giving "000_...",
    // "001_..." and so on. The page shows the pictures in the order of this list.
    page.fileNames << PresetGalleryFileName(0, tr("Originalbild"));
    const uint16_t* master = m_pHost->GetMasterImage(&width, &height);
    saveGalleryImage(m_pHost, imageFolder->Path(page.fileNames.last()), master, width, height);

    QElapsedTimer timer;
    timer.start();
    qint64 paused = 0;
    int count = 0;
    MP_UI_SetPreviewCreationTime(0.0f);
    for (HDRPresetGroupBox* tile : std::as_const(m_PresetGroupBoxes)) {
        if (!tile->m_bVisible)
            continue;
        // Set before the count goes up, so it tells what is finished: four visible tiles report 0,
        // 0.25, 0.5 and 0.75.
        MP_UI_SetPreviewCreationProgress(float(count) / float(total));
        ++count;
        // The preset has to be applied before the host is asked for its current image, or the file
        // would show the preset before it under this title.
        applyPresetOfTile(tile);
        page.fileNames << PresetGalleryFileName(count, tile->m_pPostProcessing->GetTitle());
        const uint16_t* image = m_pHost->GetCurrentImage(&width, &height);
        saveGalleryImage(m_pHost, imageFolder->Path(page.fileNames.last()), image, width, height);

        // Lets the window handle its input between two pictures, so that an Escape pressed
        // meanwhile can be seen by the test below.
        QApplication::processEvents();
        // Time spent in the cancel question does not count as computing time: 9000 ms elapsed with
        // 2000 ms of questions shows 7000.
        MP_UI_SetPreviewCreationTime(float(timer.elapsed() - paused));
        if (MP_UI_GetEscapePressed()) {
            QElapsedTimer question;
            question.start();
            MP_UI_SetPreviewCreation(0);
            // Cancelling ends only the computing. The page is still written and opened with the
            // pictures made so far.
            if (askPresetQuestion(tr("Berechnung abbrechen?"),
                                  tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            // Without this the same key press would ask again after the next picture.
            MP_UI_SetEscapePressed(0);
            MP_UI_SetPreviewCreation(2);
            paused += question.elapsed();
        }
    }
    MP_UI_SetPreviewCreation(0);
    if (reference)
        applyPresetOfTile(reference);
    view.RestorePreviewMode();
    view.RestoreViewState();
    updateAllPreviews(true);

    // Without a series or a master exposure the model stays empty and the ISO 0, and the page then
    // leaves out its camera line.
    if (const CExposureSeries* series = m_pHost->GetExposureSeries()) {
        if (const CExposure* exposure = series->GetMaster()) {
            page.cameraModel = exposure->GetModel();
            page.iso = exposure->m_iISO;
        }
    }
    page.siteAddress = siteAddress();
    page.date = QDate::currentDate().toString(Qt::TextDate);
    const QString pageName = page.galleryName + ".html";
    if (!WritePresetGalleryPage(gallery->Path(pageName), page)) {
        const QString pagePath = Helper::ShownPath(gallery->Path(pageName));
        printf("HDRPresetsDockWidget::galleryButtonClicked() -> %s could not be written\n", qPrintable(pagePath));
        showGalleryError(this, tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(pagePath));
        return;
    }
    // The browser opens the page later, by its name: only a path no one else
    // can turn to a page of his own meanwhile is handed to it.
    const QString settled = Helper::SettledPath(gallery->Descriptor(), pageName);
    if (settled.isEmpty()) {
        showGalleryError(this,
                         tr("Die Galerie wurde geschrieben, wird aber nicht geöffnet:") + "\n" +
                             tr("Andere Benutzer können den Ordner, in dem sie liegt, umbenennen oder ersetzen.") +
                             "\n" + Helper::ShownPath(gallery->Path(pageName)),
                         QMessageBox::Information);
        return;
    }
    PresetOpenUrl(QUrl::fromLocalFile(settled));
}
