// One save run as a process of its own, as a second session or a second user
// on a shared folder would run it:
//   test_video_job_runner SOURCE DESTINATION [FRAME_DELAY_MS]
// The frame step copies each frame after waiting FRAME_DELAY_MS and prints
// "stepping" at the first one. At the end it prints "result: N", then every
// text the job showed as "box: TEXT" and a refusal as "refusal: TEXT". All of
// it goes to the standard error: the job's log takes the standard output
// while it runs.
//   test_video_job_runner --load SOURCE COUNT [READ_DELAY_MS]
// Loads the source COUNT times as the window does (a job without a
// destination, its first frame as an image, read READ_DELAY_MS later, as
// the window reads it once it has made room for the video) and prints
// "frame: WxH" for each, "frame: none" when it gave none.

#include "tests/video/video_job_support.h"

#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <iostream>

// The program id comes from the main window, as in the program.
class HDRMainWindow : public QObject
{
    Q_OBJECT
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::cerr << "usage: test_video_job_runner SOURCE DESTINATION [FRAME_DELAY_MS]" << std::endl;
        return 64;
    }
    MP_Init("", 2, 1920, 1080);
    HDRMainWindow window;
    if (arguments.at(1) == "--load" && arguments.size() > 3) {
        CMovieHandling movie(&window, "016 01 0200");
        CMovieHandling::SSrcDesc source;
        source.m_strPath = arguments.at(2);
        for (int i = 0; i < arguments.at(3).toInt(); ++i) {
            const CMovieHandling::SJobDesc job = movie.OpenJob(source, CMovieHandling::SDstDesc());
            const QString frame = movie.ExtractSrcFrame(job, "bmp", 0, 5000, true, QSize(-1, -1));
            movie.CloseJob(job);
            if (arguments.size() > 4)
                QThread::msleep(arguments.at(4).toULong());
            const QSize size = frame.isEmpty() ? QSize() : QImage(frame).size();
            std::cerr << "frame: "
                      << (size.isValid() ? QString("%1x%2").arg(size.width()).arg(size.height()).toStdString() : "none")
                      << std::endl;
        }
        return 0;
    }
    const unsigned long delay = arguments.size() > 3 ? arguments.at(3).toULong() : 0;

    int result = -1;
    QStringList texts;
    QString refusal;
    {
        CMovieHandling movie(&window, "016 01 0200");
        videotest::BoxWatcher boxes("Ja");
        bool first = true;
        result = videotest::RunWholeJob(movie, videotest::MakeJob(arguments.at(1), arguments.at(2)),
                                        [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                            if (first)
                                                std::cerr << "stepping" << std::endl;
                                            first = false;
                                            QThread::msleep(delay);
                                            videotest::IdentityStep(src, dst);
                                        });
        texts = boxes.Texts();
        refusal = movie.LastRefusalMessage();
    }
    std::cerr << "result: " << result << std::endl;
    for (const QString& text : texts)
        std::cerr << "box: " << QString(text).replace('\n', ' ').toStdString() << std::endl;
    if (!refusal.isEmpty())
        std::cerr << "refusal: " << QString(refusal).replace('\n', ' ').toStdString() << std::endl;
    return 0;
}

#include "video_job_runner.moc"
