// The before/after wipe of the result over the series picture: 14 frames as
// a web page that plays them in a loop, or packed into a QuickTime movie.
// Both are opened on the desktop when done.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/program_identity.h"
#include "app/statistic.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/output_folder.h"
#include "engine/helper/private_folder.h"
#include "engine/helper/settled_path.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/export/animation_movie_file.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/export/web_animation_page.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/options/options_window.h"
#include "gui/tools/crop/crop_data.h"
#include "gui/widgets/file_names.h"
#include "model/exposure_series.h"
#include "video/movie_handling.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <new>

#include <unistd.h>

namespace {

constexpr int kAnimationCategory = 14;
// The work folders in the user's private video folder, the movie's frames
// among them.
const char* const kAnimationWorkFolders = "work-";

// The two pictures of the wipe, of one size.
struct SAnimationPictures {
    const uint16_t* series = nullptr;
    const uint16_t* result = nullptr;
    int width = 0;
    int height = 0;
};

std::unique_ptr<uint16_t[]> animationBuffer(int width, int height)
{
    const uint64_t values = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * 3;
    if (values == 0 || !MP_AllocationAllowed(values * sizeof(uint16_t)))
        return {};
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[values]);
}

// "YYYYMMDD_hhmmss" of now.
QString animationStamp(const QDateTime& now)
{
    return QString::asprintf("%04d%02d%02d_", now.date().year(), now.date().month(), now.date().day()) +
           now.time().toString().remove(':');
}

QString animationProductName() { return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL"); }

// The desktop opens a written file later, by its name: only a path no one
// else can turn to a file of his own meanwhile is handed to it. Else the
// progress window waits with `told` and the file's place for the user to
// read. The path to open, or empty.
QString animationPathToOpen(int folderFd, const QString& name, const QString& told)
{
    const QString settled = Helper::SettledPath(folderFd, name);
    if (settled.isEmpty())
        ProgressSendMessage(kAnimationCategory,
                            told + " " + Helper::ShownPath(Helper::DescriptorPath(folderFd, name)), 2);
    return settled;
}

}  // namespace

// The series picture and the current result; without a document both are
// the picture shown now.
static SAnimationPictures animationPictures(const HDRMainWindow* window)
{
    SAnimationPictures pictures;
    pictures.result = ::GetCurrentImage(&pictures.width, &pictures.height);
    pictures.series = pictures.result;
    if (window->HasDocumentImage()) {
        int width = 0;
        int height = 0;
        const uint16_t* series = window->GetHDRImage(&width, &height);
        if (series && width == pictures.width && height == pictures.height)
            pictures.series = series;
    }
    return pictures;
}

// The folder of the last dialog, or the options' results folder when set.
static QString animationStartFolder(const HDRMainWindow* window)
{
    const QString results = window->m_pOptionsWindow ? window->m_pOptionsWindow->GetPathResults() : QString();
    return DialogStartFolder(results.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : results,
                             QStandardPaths::PicturesLocation);
}

void CExportManager::SaveWebAnimation(int quality, const QString& author, const QString& title)
{
    MP_ClearBuffer();
    const SAnimationPictures pictures = animationPictures(&m_window);
    if (!pictures.series || !pictures.result)
        return;
    const QSize output = WebAnimationFrameSize(pictures.width, pictures.height);
    std::unique_ptr<uint16_t[]> frame = animationBuffer(pictures.width, pictures.height);
    std::unique_ptr<uint16_t[]> scaled = animationBuffer(output.width(), output.height());
    if (!frame || !scaled)
        return;

    const QString caption = tr("Speicherpfad auswählen");
    const QString start = animationStartFolder(&m_window);
    const QString folder = m_window.m_folderDialog ? m_window.m_folderDialog(caption, start)
                                                   : QFileDialog::getExistingDirectory(&m_window, caption, start,
                                                                                       QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iWebAnimCreated", 1);

    HDRProgressThread progress(1, 0);
    ProgressAddCategory(kAnimationCategory, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
    const QDateTime now = QDateTime::currentDateTime();
    // The run makes its folder itself: a name taken (by an earlier run in the
    // same second, or by anyone who can write the chosen folder) gives the
    // next free one, and nothing is ever written into a folder made by others.
    const QString name = animationProductName() + "_html_" + animationStamp(now);
    std::unique_ptr<Helper::OutputFolder> animation = Helper::OutputFolder::Create(folder, name, "_%1");
    std::unique_ptr<Helper::OutputFolder> sequence = animation ? animation->CreateFolder("ImageSequence") : nullptr;
    // A page without its frames, or frames without a page, is of no use:
    // what this run wrote is taken back when any part fails.
    const auto fail = [&](const QString& path) {
        sequence.reset();
        if (animation)
            animation->Remove();
        ProgressSendMessage(kAnimationCategory, ResultFileErrorText(path), 2);
        ProgressSetValue(kAnimationCategory, 1.0f);
    };
    if (!sequence) {
        fail(animation ? animation->MadeAt() : folder + "/" + name);
        return;
    }
    for (int k = 0; k < kWebAnimationFrames; ++k) {
        ComposeWebAnimationFrame(k, pictures.series, pictures.result, pictures.width, pictures.height, frame.get());
        MP_MT_ResampleImage(float(output.width()), float(output.height()), float(output.width()), float(pictures.width),
                            float(pictures.height), 0.0f, 0.0f, float(pictures.width), float(pictures.height),
                            frame.get(), scaled.get());
        const QString frameName = QString::asprintf("%04d.jpg", k);
        if (!SaveImageChecked(sequence->Path(frameName), scaled.get(), quality, false, nullptr, output.width(),
                              output.height(), nullptr)) {
            fail(sequence->MadeAt() + "/" + frameName);
            return;
        }
        ProgressSetValue(kAnimationCategory, float(k + 1) / float(kWebAnimationFrames) * 0.995f);
    }

    SWebAnimationPage page;
    page.pageTitle = QString("%1 %2 - %3")
                         .arg(animationProductName(), QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL"),
                              ProgramVersionLabel());
    page.title = title;
    page.author = author;
    page.dateText = now.date().toString();
    page.timeText = now.time().toString();
    page.createdWith = tr("Erstellt mit");
    page.homepage = m_window.GetHomepageUrl();
    QByteArray html;
    for (const QString& line : WebAnimationPageLines(page))
        html += (line + "\n").toLatin1();
    if (Helper::WriteFileReplacing(animation->Path("Web.html"), html) != Helper::EReplaceResult::eWritten) {
        fail(Helper::ShownPath(animation->Path("Web.html")));
        return;
    }
    const QString settled =
        animationPathToOpen(animation->Descriptor(), "Web.html",
                            tr("Die Web-Animation wurde geschrieben, wird aber nicht geöffnet: andere Benutzer "
                               "können den Ordner, in dem sie liegt, umbenennen oder ersetzen:"));
    ProgressSetValue(kAnimationCategory, 1.0f);
    if (!settled.isEmpty())
        OpenDesktopUrl(QUrl::fromLocalFile(settled));
}

void CExportManager::SaveAnimationMovie(int quality, const QString& author, const QString& title)
{
    MP_ClearBuffer();
    const SAnimationPictures pictures = animationPictures(&m_window);
    if (!pictures.series || !pictures.result)
        return;
    const QSize fitted = AnimationMovieFitSize(pictures.width, pictures.height);
    std::unique_ptr<uint16_t[]> frame = animationBuffer(pictures.width, pictures.height);
    std::unique_ptr<uint16_t[]> scaled = animationBuffer(fitted.width(), fitted.height());
    std::unique_ptr<uint16_t[]> canvas = animationBuffer(kAnimationMovieWidth, kAnimationMovieHeight);
    if (!frame || !scaled || !canvas)
        return;

    const QDateTime now = QDateTime::currentDateTime();
    QString filter = "Quicktime (*.mov)";
    QStringList sources;
    if (m_window.m_pExposureSeries)
        for (const CExposure* exposure : m_window.m_pExposureSeries->GetExposures())
            if (exposure)
                sources << exposure->GetFilePath();
    const QString chosen = GUI::GetSaveFileNameForFilters(
        &m_window, tr("Video speichern"),
        animationStartFolder(&m_window) + "/" + animationProductName() + "_" + animationStamp(now), filter, &filter,
        {"mov"}, sources, {});
    if (chosen.isEmpty())
        return;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iVideoCreated", 1);

    SCropData crop;
    crop.bCropUsed = true;
    crop.strText = WebAnimationCaption(title, author);
    crop.bTextBottom = true;
    crop.bTextBackground = true;
    crop.iTextSize = 0;

    const QString& movie = chosen;
    const QString movieFolder = QFileInfo(movie).absolutePath();
    const QString movieName = QFileInfo(movie).fileName();
    // Opened once: the movie is written into this folder and handed to the
    // player through it, wherever it is by then.
    const int folderFd = Helper::OpenChosenFolder(movieFolder);
    bool written = false;
    QString settled;
    {
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(kAnimationCategory, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
        // The frames live in a work folder of this user only, never beside
        // files of the user's own; those of runs that were killed go first.
        const QString tempRoot = CMovieHandling::TempPath();
        if (!tempRoot.isEmpty())
            Helper::PrivateFolder::RemoveAbandoned(tempRoot, kAnimationWorkFolders);
        const std::unique_ptr<Helper::PrivateFolder> frames =
            tempRoot.isEmpty() ? nullptr
                               : Helper::PrivateFolder::Create(tempRoot, QString(kAnimationWorkFolders) + "movie-");
        QStringList files;
        if (frames) {
            for (int k = 0; k < kWebAnimationFrames; ++k) {
                ComposeWebAnimationFrame(k, pictures.series, pictures.result, pictures.width, pictures.height,
                                         frame.get());
                MP_MT_ResampleImage(float(fitted.width()), float(fitted.height()), float(fitted.width()),
                                    float(pictures.width), float(pictures.height), 0.03f * float(pictures.width),
                                    0.03f * float(pictures.height), 0.97f * float(pictures.width),
                                    0.97f * float(pictures.height), frame.get(), scaled.get());
                PlaceOnAnimationCanvas(scaled.get(), fitted, canvas.get());
                files << frames->Path(QString::asprintf("%04d.jpg", k));
                SaveImage(files.last(), canvas.get(), quality, false, nullptr, kAnimationMovieWidth,
                          kAnimationMovieHeight, &crop);
                ProgressSetValue(kAnimationCategory, float(k + 1) / float(kWebAnimationFrames) * 0.995f);
            }
            written = folderFd >= 0 && WriteAnimationMovie(folderFd, movieFolder, movieName, files);
        }
        for (const QString& name : files) {
            if (!QFile::exists(name))
                continue;
            const bool removed = QFile::remove(name);
            std::printf("Removed: %d - %s\n", removed ? 1 : 0, name.toLocal8Bit().constData());
        }
        std::fflush(stdout);
        if (!written)
            ProgressSendMessage(kAnimationCategory, ResultFileErrorText(movie), 2);
        else
            settled = animationPathToOpen(folderFd, movieName,
                                          tr("Das Video wurde geschrieben, wird aber nicht geöffnet: andere Benutzer "
                                             "können den Ordner, in dem es liegt, umbenennen oder ersetzen:"));
        ProgressSetValue(kAnimationCategory, 1.0f);
    }
    if (folderFd >= 0)
        ::close(folderFd);
    if (!settled.isEmpty())
        OpenDesktopUrl(QUrl::fromLocalFile(settled));
}
