// Saving the enlarged result: one super-resolution run on the current image
// with the zoom panel's values, the compare window, the file dialog with the
// remembered format, and the writer. Print and clipboard live in
// export/print_clipboard.cpp.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/helper/settings_file.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/mainwindow/export/sr_compare_title.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "gui/windows/sr_compare/sr_compare_window.h"
#include "model/exposure_series.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>

namespace {

// lastSavedFormat: the filter a dialog preselects and the ending that stores
// the index after a save.
struct SSavedFormat {
    const char* filter;
    const char* ending;
};
const SSavedFormat kSavedFormats[] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {"Jpeg 16-Bit (*.jp2)", ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
};
constexpr int kSavedFormatCount = int(sizeof(kSavedFormats) / sizeof(kSavedFormats[0]));

QString lastSaveFormatPath() { return HDRMainWindow::GetUserFolder() + "lastsaveformat.ini"; }

// The index stored for a path, -1 for an ending of none of them.
int savedFormatIndex(const QString& path)
{
    const QString lower = path.toLower();
    for (int i = 0; i < kSavedFormatCount; ++i)
        if (lower.endsWith(QLatin1String(kSavedFormats[i].ending)))
            return i;
    return -1;
}

// The image the save enlarges.
struct SSaveSource {
    const uint16_t* pImage = nullptr;
    int iWidth = 0;
    int iHeight = 0;
    bool bFromSeries = false;
};

// The enlargement of a save gave no picture: the engine could not get the
// memory it needs, so nothing is written.
void ShowEnlargementFailed(QWidget* parent)
{
    MainWindowLog("HDRMainWindow::saveResultImage() -> The enlargement gave no picture.");
    HDRMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"),
                      QCoreApplication::translate("HDRMainWindow",
                                                  "Die Vergrößerung konnte nicht berechnet werden, weil nicht genug "
                                                  "Arbeitsspeicher frei ist. Es wurde nichts gespeichert. Eine "
                                                  "kleinere Zielgröße braucht weniger Speicher."),
                      QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

}  // namespace

void CExportManager::saveResultImage(QString FilePath, bool bSendTo)
{
    // A name handed over is refused before the enlargement when its file
    // system cannot hold it.
    if (!FilePath.isEmpty() && !GUI::SaveNameFits(&m_window, tr("Ergebnisbild speichern"), FilePath,
                                                  ResultSaveNameRule()))
        return;
    const bool refreshPresets =
        m_window.postProcessingAct && m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget;
    if (refreshPresets)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    if (!m_window.m_pPostProcessingDockWidget ||
        !ConfirmSRMemory(&m_window, m_window.m_pPostProcessingDockWidget->EstimateSRMemory()))
        return;

    // The series' working image while the exposure dock shows, else the
    // displayed result, at the size the preview mode gives.
    const auto takeSource = [this] {
        SSaveSource source;
        const bool preview = CApplicationState::Instance()->m_bPreviewMode;
        if (m_window.m_pExposureDock && m_window.m_pExposureDock->isVisible() && m_window.m_pExposureSeries) {
            source.pImage = preview ? m_window.m_pExposureSeries->m_pPreviewRGB : m_window.m_pExposureSeries->m_pRGB;
            source.iWidth =
                preview ? m_window.m_pExposureSeries->m_iPreviewWidth : m_window.m_pExposureSeries->m_iWidth;
            source.iHeight =
                preview ? m_window.m_pExposureSeries->m_iPreviewHeight : m_window.m_pExposureSeries->m_iHeight;
            source.bFromSeries = true;
        } else {
            // The shown picture, or the one a test or benchmark registered.
            source.pImage = ::GetCurrentImage(&source.iWidth, &source.iHeight);
        }
        return source;
    };
    // One run with the panel's values; the enlargement stays the engine's.
    const SSRValues values = m_window.m_pPostProcessingDockWidget->GetSRValues();
    // The panel's destination belongs to the full-size document; a source at
    // the preview's size is enlarged by the same zoom.
    const int documentWidth = m_window.m_pPostProcessingDockWidget->zoomPanel()->sourceSize().width();
    const auto destWidthFor = [&values, documentWidth](const SSaveSource& source) {
        if (documentWidth < 1 || source.iWidth == documentWidth)
            return values.iDestWidth;
        return static_cast<int>(static_cast<double>(values.iDestWidth) * source.iWidth / documentWidth + 0.5);
    };
    double seconds = 0.0;
    const auto enlarge = [&values, &seconds, &destWidthFor](const SSaveSource& source) {
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(28, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Super-Resolution berechnen"));
        MP_UI_SetCalcRunning(1);
        MP_UI_SetCancelRequest(0);
        const double stamp = MP_GetTimeStamp();
        SSRValues run = values;
        run.iDestWidth = destWidthFor(source);
        SRCalcStill(run, {source.pImage, source.iWidth, source.iHeight});
        seconds = MP_GetElapsedMs(stamp) / 1000.0;
        MP_UI_SetCalcRunning(0);
    };

    SSaveSource source = takeSource();
    if (!source.pImage || source.iWidth < 1 || source.iHeight < 1) {
        MainWindowLog("HDRMainWindow::saveResultImage() -> No image to save.");
        return;
    }
    enlarge(source);
    int enlargedWidth = 0;
    int enlargedHeight = 0;
    uint16_t* enlarged = MP_SR_getFinalImage(&enlargedWidth, &enlargedHeight);
    // A failed run leaves nothing to compare or write; unless the user
    // stopped it, say why nothing is saved.
    const auto failedRun = [this] {
        if (!MP_UI_GetCancelRequest())
            ShowEnlargementFailed(&m_window);
        MP_UI_SetCancelRequest(1);
    };
    if (!enlarged || enlargedWidth < 1 || enlargedHeight < 1)
        failedRun();

    if (!MP_UI_GetCancelRequest() && FilePath.isEmpty() && m_window.m_pSRCompareWindow) {
        const float zoom = static_cast<float>(destWidthFor(source)) / static_cast<float>(source.iWidth);
        const QString title = BuildSRCompareTitle(m_window.m_pPostProcessingDockWidget->GetSRQualityLevelText(),
                                                  seconds, zoom, enlargedWidth, enlargedHeight);
        SSRCompareData request{};
        request.pTitle = reinterpret_cast<const char16_t*>(title.utf16());
        request.pOriginal = source.pImage;
        request.iOriginalWidth = source.iWidth;
        request.iOriginalHeight = source.iHeight;
        request.pProcessed = enlarged;
        request.iProcessedWidth = enlargedWidth;
        request.iProcessedHeight = enlargedHeight;
        request.fCenterX = request.fCenterY = 0.5f;
        if (m_window.m_pImagePreview)
            m_window.m_pImagePreview->GetViewCenter(&request.fCenterX, &request.fCenterY);
        // Only the user's "accept" goes on to the file: a window the program
        // closed (a later start's load replaced the picture) saves nothing.
        if (m_window.m_pSRCompareWindow->Show(&request) != GUI::CDialog::eACCEPTED)
            MP_UI_SetCancelRequest(1);
    }

    const uint lastFormat = QSettings(Helper::SettingsFileToRead(lastSaveFormatPath()), QSettings::IniFormat)
                                .value("lastSavedFormat", 1)
                                .toUInt();

    QStringList sources;
    if (m_window.m_pExposureSeries)
        for (const CExposure* exposure : m_window.m_pExposureSeries->GetExposures())
            if (exposure)
                sources << exposure->GetFilePath();

    if (!MP_UI_GetCancelRequest() && FilePath.isEmpty()) {
        QString filter = lastFormat < uint(kSavedFormatCount) ? kSavedFormats[lastFormat].filter : "";
        const QString resultsFolder =
            m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathResults() : QString();
        const QString folder = DialogStartFolder(
            resultsFolder.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : resultsFolder,
            QStandardPaths::PicturesLocation);
        QString name =
            m_window.m_pExposureSeries ? m_window.m_pExposureSeries->GetDefaultFileName(30, true) : QString();
        if (!m_window.m_strVideoFilePath.isEmpty())
            name = "Videoframe" + QString::asprintf("_%d", MP_UI_GetVideoFrameNumber());
        if (name.isEmpty())
            name = tr("MyImage");
        FilePath = GUI::GetSaveFileNameForFilters(&m_window, tr("Ergebnisbild speichern"), folder + "/" + name,
                                                  m_window.m_strSaveFileFilter, &filter, ResultSaveNameRule(sources),
                                                  {});
        if (!FilePath.isEmpty() && resultsFolder.isEmpty() && !bSendTo)
            HDRMainWindow::SetLastDialogPath(FilePath, "lastDialogPath", true);
    }

    if (FilePath.isEmpty()) {
        MP_SR_freeImageMemory();
        MP_UI_SetCancelRequest(0);
        if (refreshPresets)
            m_window.m_pPresetsDockWidget->updateAllPreviews(true);
        return;
    }

    if (!bSendTo && savedFormatIndex(FilePath) >= 0) {
        const int index = savedFormatIndex(FilePath);
        if (!Helper::WriteSettingsFile(lastSaveFormatPath(),
                                       [index](QSettings& settings) { settings.setValue("lastSavedFormat", index); }))
            MainWindowLog("HDRMainWindow::saveResultImage() -> " + lastSaveFormatPath() + " could not be written");
    }

    bool previewLeft = false;
    QPushButton* previewButton = m_window.m_pImagePreview ? m_window.m_pImagePreview->GetPreviewModeButton() : nullptr;
    if (CApplicationState::Instance()->m_bPreviewMode && MP_UI_GetScalingFactor() < 1.0f && previewButton) {
        HDRMessageBox box(&m_window, QMessageBox::Question, tr("Warnung"),
                          bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        box.setYesDefault();
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
        box.exec();
        if (box.isYes()) {
            previewButton->toggle();
            previewLeft = true;
            // The user asked for the full size: the file gets its enlargement,
            // not the preview's.
            if (!MP_UI_GetCancelRequest()) {
                MP_SR_freeImageMemory();
                source = takeSource();
                if (source.pImage && source.iWidth > 0 && source.iHeight > 0)
                    enlarge(source);
                enlarged = MP_SR_getFinalImage(&enlargedWidth, &enlargedHeight);
                if (!source.pImage || !enlarged || enlargedWidth < 1 || enlargedHeight < 1)
                    failedRun();
            }
        }
    }
    if (refreshPresets)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iImagesSaved", 1);

    if (!MP_UI_GetCancelRequest()) {
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(4, 0);
        ProgressSendMessage(4, tr("Speichern wird vorbereitet."), 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        // Only the enlargement is still needed: the run's other images go
        // first, and the enlargement itself is freed after the save.
        MP_SR_freeStepMemory();
        SaveEnlargedImage(FilePath, enlarged, source.bFromSeries, enlargedWidth, enlargedHeight);
    }

    MP_UI_SetCancelRequest(0);
    MP_SR_freeImageMemory();
    if (previewLeft)
        previewButton->toggle();
    if (refreshPresets)
        m_window.m_pPresetsDockWidget->updateAllPreviews(true);
}
