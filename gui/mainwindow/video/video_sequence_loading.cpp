// A video into a folder of numbered stills beside it (ffmpeg writes every
// frame), of which every first, second, fifth or tenth is loaded as an image
// sequence. The video is never probed and the result is an ordinary image
// document, not a loaded video.

#include "gui/mainwindow/video/video_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "gui/mainwindow/loading/last_file_filter.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/mainwindow/video/video_sequence.h"
#include "gui/options/options_window.h"
#include "video/tool_bin.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// The add call and the value calls below must use the same number, or the values would go to a
// category this run did not add.
constexpr int kVideoSequenceProgressCategory = 1;

// The boxes' texts belong to the series' translation context.
class VideoSequenceText
{
    // The macro gives the class a static tr() bound to this context name. Under another name the
    // lookups would miss and the German source texts would appear.
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};

}  // namespace

// Asks its questions one after another and returns at the first cancel. Up to the format question
// nothing has been written, so a cancel there leaves the disk as it was. The flag bForceNewProject
// plays no part until the final load.
void CVideoManager::loadVideoExposureLatitudeFromAction(bool bForceNewProject)
{
    if (m_bVideoSequenceWarningPending) {
        CThemedQuestionBox warning(QMessageBox::Warning, VideoSequenceText::tr("Video in Bildsequenz umwandeln"),
                                   VideoSequenceText::tr("Video als Sequenz einladen Warnungen"),
                                   {VideoSequenceText::tr("Akzeptieren"), VideoSequenceText::tr("Abbrechen")}, 220, 0, 1, 1);
        const int answer = warning.Ask();
        if (answer == 1)
            return;
        // Only accepting ends the warning. After a cancel, or an answer below zero, the flag stays
        // set and the next call asks again.
        if (answer == 0)
            m_bVideoSequenceWarningPending = false;
    }

    const QString optionsFolder = m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathSingle() : QString();
    // An empty list becomes an empty string through value(0), which the check below takes as a
    // cancel.
    const QString videoPath = m_window.AskForFiles(tr("Video in Bildsequenz umwandeln"), optionsFolder,
                                                   m_window.m_strVideoFileFilter, kLastVideoFileFilterFile, false,
                                                   QStandardPaths::MoviesLocation)
                                  .value(0);
    if (videoPath.isEmpty())
        return;

    CThemedQuestionBox preparation(
        QMessageBox::Question, VideoSequenceText::tr("Bildvorbereitung anzeigen"), VideoSequenceText::tr("Wollen Sie die Bildvorbeitung öffnen?"),
        {VideoSequenceText::tr("ohne Bildvorbereitung"), VideoSequenceText::tr("mit Bildvorbereitung"), VideoSequenceText::tr("Abbrechen")}, 220, 0, 2, 2);
    if (preparation.Ask() == 2)
        return;

    CThemedQuestionBox format(QMessageBox::Question, VideoSequenceText::tr("Bildformat wählen"),
                              VideoSequenceText::tr("In welchem Bildformat möchten Sie die Bildsequenz erzeugen?"),
                              {VideoSequenceText::tr("JPG"), VideoSequenceText::tr("BMP"), VideoSequenceText::tr("PNG"), VideoSequenceText::tr("Abbrechen")}, 220, 0, 3, 3);
    const int formatAnswer = format.Ask();
    if (formatAnswer == 3)
        return;
    // In the order of the format box's buttons, because the answer is used as the index.
    static const char* const kExtensions[] = {".jpg", ".bmp", ".png"};
    const QString extension = kExtensions[formatAnswer < 0 ? 0 : formatAnswer];
    // The replacement works on a copy, so ffmpeg still gets the path as chosen. With BMP,
    // "C:\clips\a.mp4" gives "C:/clips/a_mp4_bmp/"; mid(1) drops the extension's dot.
    const QString folder = VideoSequenceFolder(QString(videoPath).replace('\\', '/'), "_" + extension.mid(1));

    QStringList names;
    bool converted = false;
    {
        // The session lives only in this block and is gone before the next box opens; names and
        // converted are declared outside because they are needed afterwards.
        HDRProgressThread session(1, 0);
        ProgressAddCategory(kVideoSequenceProgressCategory, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video in Bildsequenz umwandeln"));
        ProgressSetValue(kVideoSequenceProgressCategory, 0.0f);
        if (!QDir(folder).exists())
            QDir().mkdir(folder);
        ProgressSetValue(kVideoSequenceProgressCategory, 0.02f);
        CFFmpegBin ffmpeg(nullptr);
        // FinishedOk() is asked only if Start() returned true. The value 2 for "-q:v" is near the
        // best end of ffmpeg's JPEG scale, where lower means better.
        converted = ffmpeg.Start({"-i", videoPath, "-q:v", "2", VideoSequencePattern(folder, extension)}, true, false) &&
                    ffmpeg.FinishedOk();
        ProgressSetValue(kVideoSequenceProgressCategory, 0.9f);
        // Sorted by name, because the step later counts positions in this list; the zero-padded
        // numbers make name order the frame order.
        if (converted)
            names = QDir(folder).entryList({"*" + extension}, QDir::Files, QDir::Name);
        ProgressSetValue(kVideoSequenceProgressCategory, 1.0f);
    }
    // A failed run must not pass off the stills of an earlier run of the same
    // video as its own: it loads nothing and says so.
    if (!converted) {
        CThemedQuestionBox failure(QMessageBox::Critical, VideoSequenceText::tr("Video in Bildsequenz umwandeln"),
                                   VideoSequenceText::tr("Das Video konnte nicht in eine Bildsequenz umgewandelt werden."),
                                   {VideoSequenceText::tr("OK")}, 220, 0, -1, 0);
        failure.Ask();
        return;
    }

    CThemedQuestionBox stepBox(QMessageBox::Question, VideoSequenceText::tr("Bildsequenz aus Video direkt einladen?"),
                               VideoSequenceText::tr("Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?"),
                               {VideoSequenceText::tr("Jedes Bild"), VideoSequenceText::tr("Jedes 2-te Bild"), VideoSequenceText::tr("Jedes 5-te Bild"),
                                VideoSequenceText::tr("Jedes 10-te Bild"), VideoSequenceText::tr("Abbrechen")},
                               180, 0, 4, 4);
    const int stepAnswer = stepBox.Ask();
    // Cancelling here skips only the loading; the stills already written stay in the folder.
    if (stepAnswer == 4)
        return;
    // Matches the button order of the step box. Answer 2 gives step 5: of 12 stills, positions 0,
    // 5 and 10 are taken and loaded as frame_00011, frame_00006, frame_00001.
    static const int kSteps[] = {1, 2, 5, 10};
    const QStringList frames = VideoSequenceFramesToLoad(folder, names, kSteps[stepAnswer < 0 ? 0 : stepAnswer]);
    if (!frames.isEmpty())
        m_window.loadExposureLatitude(frames, bForceNewProject);
}
