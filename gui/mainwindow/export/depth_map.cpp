// The series' depth map saved as a grey picture of its green channel.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/options/options_window.h"
#include "gui/widgets/file_names.h"
#include "model/exposure_series.h"

#include <memory>
#include <new>

void CExportManager::SaveDepthMap()
{
    if (!m_window.m_pExposureSeries)
        return;
    const CExposureSeries& series = *m_window.m_pExposureSeries;
    // A results folder from the options wins; otherwise the last dialog folder is used, and only
    // then is the chosen path remembered below.
    const QString resultsFolder = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathResults() : QString();
    const QString folder = resultsFolder.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : resultsFolder;
    QString name = series.GetDefaultFileName(30, false);
    if (name.isEmpty())
        name = tr("MyImage");

    // The exposures' own file paths go to the name rule of the save dialog; null entries are
    // skipped.
    QStringList sources;
    for (const CExposure* exposure : series.GetExposures())
        if (exposure)
            sources << exposure->GetFilePath();
    // Repeats one entry of the list below word for word; keep the two in step.
    QString filter = "TIFF 16-Bit (*.tiff)";
    const QString path = GUI::GetSaveFileNameForFilters(
        &m_window, tr("Tiefenkarte speichern"), folder + "/" + name + "_depthmap",
        QString("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" + ";;PNG 16-Bit (*.png)",
        &filter, ResultSaveNameRule(sources), {});
    if (path.isEmpty())
        return;
    if (resultsFolder.isEmpty())
        HDRMainWindow::SetLastDialogPath(path, "lastDialogPath", true);

    // SaveImage reports on category 4 of its caller's session, so the session and the category
    // must exist before it is called.
    HDRProgressThread progress(1, 0);
    ProgressAddCategory(4, 0);
    ProgressSendMessage(4, tr("Tiefenkarte wird gespeichert"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern"));
    ProgressSetValue(4, 0.0f);

    const int width = series.m_iDepthMapWidth;
    const int height = series.m_iDepthMapHeight;
    if (!series.m_pDepthMap || width < 1 || height < 1) {
        // Nothing to read: no file rather than an empty one.
        ProgressSendMessage(4, tr("Keine Tiefenkarte vorhanden."), 1);
    } else {
        const size_t pixels = static_cast<size_t>(width) * height;
        // Three values per pixel, because SaveImage takes RGB even for a grey picture.
        std::unique_ptr<uint16_t[]> grey(new (std::nothrow) uint16_t[pixels * 3]);
        if (grey) {
            // The middle of three values is spread over all channels: pixel 5 reads index 16 and
            // fills 15, 16 and 17.
            for (size_t i = 0; i < pixels; ++i)
                grey[i * 3] = grey[i * 3 + 1] = grey[i * 3 + 2] = series.m_pDepthMap[i * 3 + 1];
            // Passed as not from the series, since this is a separate picture and not the
            // document's working image; no float buffer and no crop apply.
            SaveImage(path, grey.get(), 100, false, nullptr, width, height, nullptr);
        } else {
            ProgressSendMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
        }
    }
    // Reached on every branch above, so the progress also ends full after a failure.
    ProgressSetValue(4, 1.0f);
}
