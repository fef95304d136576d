// The result's exports through the real window: printing to a PDF printer,
// the clipboard, a created and an exported exposure series (a stand-in
// editor records its arguments), the web animation and the movie (ffmpeg
// decodes it). Desktop starts are recorded, never made.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/stand_in_program.h"

#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <iostream>
#include <memory>
#include <vector>

namespace {

// Answers the message boxes that come one after another with these buttons,
// keeping each box's text and informative text.
class ExportBoxSequence
{
public:
    explicit ExportBoxSequence(QStringList answers) : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
        m_timer.start();
    }
    QStringList texts;
    QList<QPoint> positions;
    bool Done() const { return m_answers.isEmpty(); }

private:
    void Step()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last || m_answers.isEmpty())
            return;
        m_last = box;
        texts << box->text() + "|" + box->informativeText();
        positions << box->pos();
        const QString answer = m_answers.takeFirst();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << answer.toStdString() << " in " << texts.last().toStdString();
        box->reject();
    }
    QStringList m_answers;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

double exportMeanLuminance(const QString& path)
{
    const QImage image(path);
    if (image.isNull())
        return -1.0;
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

}  // namespace

class ResultExportTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        MP_UI_SetScalingFactor(1.0f);
        MP_UI_SetCancelRequest(0);
        testsupport::ContinueClicker clicker;
        Construct();
        Window()->m_urlOpener = [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
        GUI::SetSaveFileFilterDialog(
            [this](QWidget*, const QString&, const QString&, const QString&, QString* selected, QFileDialog::Options) {
                m_filters << *selected;
                return m_savePath;
            });
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        GUI::SetSaveFileFilterDialog({});
        MP_SetAllocationHook(nullptr);
        SetCurrentImage(nullptr, 0, 0);
        MainWindowTest::TearDown();
    }

    // A picture of w x h: a horizontal ramp in all channels.
    void Picture(int width, int height, uint16_t base = 8000)
    {
        m_picture.assign(size_t(width) * height * 3, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    m_picture[(size_t(y) * width + x) * 3 + c] = uint16_t(base + x * 40000 / width);
        SetCurrentImage(m_picture.data(), width, height);
    }

    // A stand-in editor in the options' first slot.
    QString Editor()
    {
        const QString program = m_dir.filePath("editor");
        QFile file(program);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        Window()->m_pOptionsWindow->m_pExternalEditorLineEdit[0]->setText(program);
        Window()->m_pOptionsWindow->SelectExternalEditor(0);
        return program;
    }

    // What the editor got: its argument count first; empty when it did not
    // start within two seconds.
    QStringList EditorArguments(const QString& program, int waitMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!QFileInfo::exists(program + ".args") && timer.elapsed() < waitMs)
            QThread::msleep(10);
        QThread::msleep(20);
        QFile file(program + ".args");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir{testsupport::tempDir() + "/export-XXXXXX"};
    std::vector<uint16_t> m_picture;
    QString m_savePath;
    QStringList m_filters;
    QList<QUrl> m_opened;
};

TEST_F(ResultExportTest, PrintTurnsThePageAndKeepsThePreviewMode)
{
    const QString pdf = m_dir.filePath("page.pdf");
    QList<QPageLayout::Orientation> orientations;
    QList<bool> previewDuringPrint;
    QPushButton* previewButton = Window()->m_pImagePreview->GetPreviewModeButton();
    Window()->m_printDialog = [&](QPrinter* printer) {
        orientations << printer->pageLayout().orientation();
        previewDuringPrint << previewButton->isChecked();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    for (const QSize size : {QSize(120, 200), QSize(200, 200), QSize(300, 200)}) {
        Picture(size.width(), size.height());
        previewButton->setChecked(size.width() == 300);
        Window()->printResultImage();
        EXPECT_EQ(previewButton->isChecked(), size.width() == 300);
    }
    EXPECT_EQ(orientations,
              (QList<QPageLayout::Orientation>{QPageLayout::Portrait, QPageLayout::Portrait, QPageLayout::Landscape}));
    EXPECT_EQ(previewDuringPrint, (QList<bool>{false, false, false}));

    // The last page (landscape, 300 x 200 ramp) as pixels: centred, white margins.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, m_dir.filePath("page")}), 0);
    const QImage page(m_dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // The picture is the one non-white area: centred, with its aspect.
    QRect picture;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 250)
                picture |= QRect(x, y, 1, 1);
    EXPECT_NEAR(picture.center().x(), page.rect().center().x(), 2);
    EXPECT_NEAR(picture.center().y(), page.rect().center().y(), 2);
    EXPECT_NEAR(double(picture.width()) / picture.height(), 1.5, 0.03);
    EXPECT_LT(picture.width(), page.width() * 0.9);
    EXPECT_EQ(page.pixel(2, 2), qRgb(255, 255, 255));
    if (const char* folder = std::getenv("QUORVEL_SCREENSHOTS"))
        page.save(QString(folder) + "/print_page.png");
}

TEST_F(ResultExportTest, PrintWithoutPictureWarnsAfterTheDialog)
{
    int dialogs = 0;
    Window()->m_printDialog = [&](QPrinter*) { return ++dialogs, true; };
    QString text;
    testsupport::AnswerNextModalBox("Ok", [&text](QWidget* w) { text = static_cast<QMessageBox*>(w)->text(); });
    Window()->printResultImage();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(text, "Nicht genug Arbeitsspeicher vorhanden.");
}

// A PDF that cannot be written whole is reported, the older file stays and
// no cut file is left beside it.
TEST_F(ResultExportTest, UnwritablePdfIsReportedAndKeepsTheOlderFile)
{
    Picture(300, 200);
    const QString folder = m_dir.filePath("pdf");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + "/page.pdf";
    testsupport::WriteTestFile(pdf, "earlier");
    Window()->m_printDialog = [&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "full disk");
        testsupport::ContinueClicker clicker;
        {
            std::unique_ptr<testsupport::ReadOnlyFolder> locked;
            if (readOnly)
                locked = std::make_unique<testsupport::ReadOnlyFolder>(folder);
            std::cout.flush();
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (!readOnly)
                limit = std::make_unique<testsupport::FileSizeLimit>(2048);
            Window()->printResultImage();
        }
        EXPECT_TRUE(clicker.log.contains("Dateifehler: " + pdf + " konnte nicht erstellt werden"))
            << clicker.log.toStdString();
        QFile older(pdf);
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), "earlier");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
    }
}

TEST_F(ResultExportTest, ClipboardGetsThePreviewPixmap)
{
    QImage shown(37, 21, QImage::Format_RGB32);
    shown.fill(qRgb(10, 200, 30));
    shown.setPixel(3, 4, qRgb(250, 1, 2));
    Window()->m_pImagePreview->GetImageLabel()->setPixmap(QPixmap::fromImage(shown));
    QGuiApplication::clipboard()->clear();
    Window()->clipboardResultImage();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied,
              Window()->m_pImagePreview->GetImageLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ResultExportTest, ElevenExposuresAreNumberedAndOpened)
{
    Picture(48, 32);
    const QString editor = Editor();
    m_savePath = m_dir.filePath("Reihe.tif");
    ExportBoxSequence boxes({"Elf", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Ja"});
    Window()->createExposureSeries();
    EXPECT_TRUE(boxes.Done());
    ASSERT_EQ(boxes.texts.size(), 4);
    EXPECT_EQ(boxes.texts[0], "Belichtungsreihe erzeugen|Wie viele Belichtungen soll die Belichtungsreihe beinhalten?");
    EXPECT_EQ(m_filters.value(0), "TIFF 16-Bit (*.tiff)");
    QStringList expected{"11"};
    for (int i = 1; i <= 11; ++i) {
        const QString name = m_dir.filePath(QString::asprintf("Reihe_%02d.tif", i));
        EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
        expected << name;
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("Reihe_12.tif")));
    EXPECT_EQ(EditorArguments(editor), expected);
}

TEST_F(ResultExportTest, ExposureValueSeriesBrightensImageByImage)
{
    Picture(64, 40, 12000);
    Editor();
    m_savePath = m_dir.filePath("ev.jpg");
    ExportBoxSequence boxes({"Fünf", "(-4 .. 0 EV .. +4)", "Belichtung (EV)", "Nein"});
    testing::internal::CaptureStdout();
    Window()->createExposureSeries();
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(boxes.Done());
    for (const char* line : {"Creating EV: -4.000000 -> param: 0.300000", "Creating EV: 0.000000 -> param: 0.500000",
                             "Creating EV: 4.000000 -> param: 0.700000"})
        EXPECT_TRUE(out.contains(line)) << line;
    double previous = -1.0;
    for (int i = 1; i <= 5; ++i) {
        const double mean = exportMeanLuminance(m_dir.filePath(QString::asprintf("ev_%02d.jpg", i)));
        EXPECT_GT(mean, previous) << i;
        previous = mean;
    }
}

TEST_F(ResultExportTest, GammaSeriesRunsFromDarkestToBrightest)
{
    Picture(32, 16);
    m_savePath = m_dir.filePath("g.tiff");
    ExportBoxSequence boxes({"Fünf", "(-6 .. 0 EV .. +6)", "Gamma Korrektur", "Nein"});
    testing::internal::CaptureStdout();
    Window()->createExposureSeries();
    const QStringList gammas =
        QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n').filter("Creating Gamma:");
    ASSERT_EQ(gammas.size(), 5);
    EXPECT_TRUE(gammas.first().startsWith("Creating Gamma: 6.000000"));
    EXPECT_TRUE(gammas.last().startsWith("Creating Gamma: 0.120000"));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("g_05.tiff")));
}

TEST_F(ResultExportTest, RefusedWorkBufferWritesNothing)
{
    Picture(32, 16);
    const QString editor = Editor();
    m_savePath = m_dir.filePath("none.tif");
    MP_SetAllocationHook([](uint64_t) { return false; });
    ExportBoxSequence boxes({"Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", "Ok"});
    Window()->createExposureSeries();
    MP_SetAllocationHook(nullptr);
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(boxes.texts.value(3), "Nicht genug Arbeitsspeicher vorhanden.|");
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"none*"}).isEmpty());
    EXPECT_TRUE(EditorArguments(editor, 300).isEmpty());
}

TEST_F(ResultExportTest, UnwritableFilesStayOutOfTheEditorList)
{
    Picture(32, 16);
    const QString editor = Editor();
    m_savePath = m_dir.filePath("Reihe.tif");
    // Image 2's name is taken by a folder: it cannot be written.
    QDir().mkpath(m_dir.filePath("Reihe_02.tif"));
    testsupport::ContinueClicker clicker;
    ExportBoxSequence boxes({"Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", "Ja"});
    Window()->createExposureSeries();
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(clicker.log.contains("Reihe_02.tif")) << clicker.log.toStdString();
    EXPECT_EQ(EditorArguments(editor),
              (QStringList{"2", m_dir.filePath("Reihe_01.tif"), m_dir.filePath("Reihe_03.tif")}));
}

TEST_F(ResultExportTest, OtherEndingsAreRefusedBeforeWriting)
{
    Picture(32, 16);
    const QString editor = Editor();
    m_savePath = m_dir.filePath("x.png");
    ExportBoxSequence boxes({"Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", "Ok"});
    Window()->createExposureSeries();
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(boxes.texts.value(3).contains("x.png"));

    ExportBoxSequence exportBoxes({"Ok"});
    Window()->exportExposureSeries();
    EXPECT_TRUE(exportBoxes.Done());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).filter("x").isEmpty());
    EXPECT_TRUE(EditorArguments(editor, 300).isEmpty());

    // A typed name without ending takes the chosen filter's.
    m_savePath = m_dir.filePath("plain");
    ExportBoxSequence plainBoxes({"Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", "Nein"});
    Window()->createExposureSeries();
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("plain_03.tiff")));
}

TEST_F(ResultExportTest, CancelledChoiceEndsAtOnce)
{
    Picture(32, 16);
    ExportBoxSequence boxes({"Fünf", "Abbrechen"});
    Window()->createExposureSeries();
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(m_filters.isEmpty());
}

TEST_F(ResultExportTest, WebAnimationFolderFramesAndPage)
{
    Picture(1400, 700);
    QStringList captions;
    Window()->m_folderDialog = [&](const QString& caption, const QString&) {
        captions << caption;
        return m_dir.path();
    };
    HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
    dock->m_pWebAnimTitleEdit->setText("a<b");
    dock->m_pWebAnimAuthorEdit->setText("Größe");
    EXPECT_EQ(dock->WebAnimQuality(), 80);
    dock->webAnimSaveButtonClicked();
    EXPECT_EQ(captions, QStringList{"Speicherpfad auswählen"});
    const QStringList folders = QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    EXPECT_TRUE(folders[0].contains("_html_")) << folders[0].toStdString();
    const QString animation = m_dir.filePath(folders[0]);
    for (int k = 0; k < 14; ++k) {
        const QImage frame(animation + QString::asprintf("/ImageSequence/%04d.jpg", k));
        EXPECT_EQ(frame.size(), QSize(1280, 640)) << k;
    }
    QFile page(animation + "/Web.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = page.readAll().split('\n');
    EXPECT_EQ(lines.size(), 85);  // 84 lines, each ending in a line feed
    EXPECT_TRUE(lines[59].contains("a&lt;b - Gr&#246;&#223;e"));
    EXPECT_TRUE(lines[73].contains("id=\"FP13\""));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(animation + "/Web.html")});
}

// A web animation that cannot be written whole says where it failed, takes
// back what it wrote and opens nothing: a read-only folder stops it at its
// folder, a size limit the frames pass at its page.
TEST_F(ResultExportTest, UnwritableWebAnimationIsReportedAndNotOpened)
{
    Picture(16, 8);
    const QString folder = m_dir.filePath("web");
    ASSERT_TRUE(QDir().mkpath(folder));
    Window()->m_folderDialog = [&](const QString&, const QString&) { return folder; };
    struct Case {
        const char* name;
        bool readOnly;
        const char* failed;  // the end of the path reported
    };
    for (const Case& c : {Case{"read-only folder", true, ""}, Case{"full disk", false, "/Web.html"}}) {
        SCOPED_TRACE(c.name);
        testsupport::ContinueClicker clicker;
        {
            std::unique_ptr<testsupport::ReadOnlyFolder> locked;
            if (c.readOnly)
                locked = std::make_unique<testsupport::ReadOnlyFolder>(folder);
            std::cout.flush();
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (!c.readOnly)
                limit = std::make_unique<testsupport::FileSizeLimit>(4096);
            // A long author makes the page longer than any frame.
            Window()->SaveWebAnimation(80, QString(6000, 'a'), "T");
        }
        const QRegularExpression report("Dateifehler: " + QRegularExpression::escape(folder) +
                                        "/[^/]+_html_[0-9_]+" + QRegularExpression::escape(c.failed) +
                                        " konnte nicht erstellt werden");
        EXPECT_TRUE(clicker.log.contains(report)) << clicker.log.toStdString();
        EXPECT_TRUE(m_opened.isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

TEST_F(ResultExportTest, MovieOfFittedFramesDecodesCleanly)
{
    Picture(1920, 1080);
    WriteUserFile("0005.jpg", "mine");
    m_savePath = m_dir.filePath("Film");
    Window()->SaveAnimationMovie(80, QString(), QString());
    const QString movie = m_dir.filePath("Film.mov");
    ASSERT_TRUE(QFileInfo::exists(movie));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(movie)});
    QFile mine(UserFolder() + "0005.jpg");
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");

    // The first frame, straight out of the media data: 75 black rows on top.
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype stsz = bytes.lastIndexOf("stsz") - 4;
    const auto word = [&bytes](qsizetype at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    const QImage first = QImage::fromData(bytes.mid(36, word(stsz + 20)), "JPG");
    ASSERT_EQ(first.size(), QSize(800, 600));
    EXPECT_LT(qGray(first.pixel(400, 65)), 8);
    EXPECT_GT(qGray(first.pixel(400, 85)), 30);
    EXPECT_LT(qGray(first.pixel(400, 540)), 8);

    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", movie, "-f", "null", "-"});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000));
    EXPECT_EQ(ffmpeg.exitCode(), 0);
    EXPECT_EQ(ffmpeg.readAllStandardError(), QByteArray());
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height,nb_frames", "-of",
                            "default=nw=1", movie});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString streams = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(streams.contains("codec_name=mjpeg")) << streams.toStdString();
    EXPECT_TRUE(streams.contains("width=800"));
    EXPECT_TRUE(streams.contains("nb_frames=14"));
}

TEST_F(ResultExportTest, UnwritableMovieIsReportedAndNotOpened)
{
    Picture(120, 160);
    m_savePath = m_dir.filePath("missing/Film.MOV");
    testsupport::ContinueClicker clicker;
    Window()->SaveAnimationMovie(80, "A", "T");
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(clicker.log.contains("Film.MOV")) << clicker.log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("missing/Film.MOV.mov")));
}

// Shows the count box of a created series for a screenshot (run with
// --gtest_also_run_disabled_tests and QUORVEL_SCREENSHOTS set to a folder).
TEST_F(ResultExportTest, DISABLED_SeriesCountBoxScreenshot)
{
    const char* folder = std::getenv("QUORVEL_SCREENSHOTS");
    if (!folder)
        GTEST_SKIP();
    Picture(32, 16);
    Window()->resize(1400, 900);
    Window()->show();
    testsupport::EscapeNextModalBox(
        [folder](QWidget* box) { box->grab().save(QString(folder) + "/series_count_box.png"); });
    Window()->createExposureSeries();
}
