// Still images into the document through the main window's loading slots:
// which files are taken, what the user is told, and that pictures with an
// EXIF orientation end upright. Files are real: PNGs written by FreeImage,
// JPEGs written by ffmpeg with an orientation tag put in by hand.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/raw/raw_development_window.h"
#include "model/bitmap_conversion.h"
#include "model/exposure_series.h"
#include "model/user_messages.h"
#include "tests/video/video_test_support.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

class MessageLog : public IUserMessages
{
public:
    MessageLog() : m_previous(SetUserMessages(this)) {}
    ~MessageLog() override { SetUserMessages(m_previous); }
    void SendMessage(uint32_t, const QString& text, int) override { texts.append(text); }
    QStringList texts;

private:
    IUserMessages* m_previous;
};

void writePng(const QString& path, std::array<BYTE, 4> colour)
{
    FIBITMAP* bitmap = FreeImage_Allocate(80, 60, 24);
    FreeImage_FillBackground(bitmap, colour.data());
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An EXIF block with nothing but the orientation, big-endian.
QByteArray orientationSegment(int orientation)
{
    const char tiff[] = {'M', 'M', 0, 42, 0, 0, 0, 8,                               // header, IFD at 8
                         0, 1,                                                      // one entry
                         0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, char(orientation), 0, 0,  // Orientation, SHORT
                         0, 0, 0, 0};                                               // no next IFD
    const QByteArray body = QByteArray("Exif\0\0", 6) + QByteArray(tiff, sizeof tiff);
    const int length = int(body.size()) + 2;
    return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body;
}

// The JPEG with the block put in after its JFIF segment.
void writeWithOrientation(const QString& plain, const QString& path, int orientation)
{
    QByteArray data = readAll(plain);
    ASSERT_TRUE(data.startsWith("\xFF\xD8\xFF\xE0"));
    const int app0End = 4 + ((uchar(data[4]) << 8) | uchar(data[5]));
    data.insert(app0End, orientationSegment(orientation));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

bool samePixels(FIBITMAP* a, FIBITMAP* b)
{
    if (FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b) ||
        FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
        return false;
    const unsigned bytes = FreeImage_GetWidth(a) * FreeImage_GetBPP(a) / 8;
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y) {
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), bytes) != 0)
            return false;
    }
    return true;
}

}  // namespace

class ImageLoading : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        m_folder = testsupport::tempDir() + "/images-" + QString::number(quintptr(this));
        QDir().mkpath(m_folder);
        Window()->m_openFilesDialog = [this](const QString&, const QString&, const QString&, QString*, bool) {
            ++m_dialogs;
            return QStringList();
        };
    }
    void TearDown() override
    {
        QDir(m_folder).removeRecursively();
        MainWindowTest::TearDown();
    }

    QString File(const QString& name) const { return m_folder + "/" + name; }
    CExposureSeries* Series() const { return Window()->m_pExposureSeries; }

    QString m_folder;
    int m_dialogs = 0;
};

TEST_F(ImageLoading, FilesWithTextExtensionsAreDroppedWithoutADialog)
{
    writePng(File("a.TXT"), {10, 20, 30, 0});
    writePng(File("b.Log"), {10, 20, 30, 0});
    Window()->loadExposureLatitude({File("a.TXT"), File("b.Log")});
    EXPECT_EQ(Series(), nullptr);
    EXPECT_EQ(m_dialogs, 0);
}

TEST_F(ImageLoading, TwoImagesKeepTheFirstAndWarnAboutTheSecond)
{
    writePng(File("first.png"), {200, 10, 10, 0});
    writePng(File("second.png"), {10, 10, 200, 0});
    MessageLog messages;
    Window()->loadExposureLatitude({File("first.png"), File("second.png")});
    ASSERT_NE(Series(), nullptr);
    EXPECT_EQ(Series()->GetExposureCount(), 1);
    EXPECT_EQ(Series()->GetMaster()->GetFilePath(), File("first.png"));
    EXPECT_TRUE(messages.texts.contains("Die maximale Anzahl ladbarer Bilddateien ist erreicht."))
        << messages.texts.join('\n').toStdString();
}

TEST_F(ImageLoading, NameOutsideAsciiLoads)
{
    writePng(File("é ü.png"), {40, 90, 160, 0});
    Window()->loadExposureLatitude({File("é ü.png")});
    ASSERT_NE(Series(), nullptr);
    EXPECT_EQ(Series()->m_iWidth, 80);
}

// A name FreeImage knows lets the file through the check (formats without a
// signature are found by name alone); the load itself then refuses it.
TEST_F(ImageLoading, TextIsReportedByNameAndNothingLoads)
{
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& test : {Case{"notes", "notes: Datei ist kein Bild"},
                             Case{"notes.jpg", "notes.jpg: Datei konnte nicht geladen werden."}}) {
        SCOPED_TRACE(test.name);
        QFile text(File(test.name));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("just words, no picture\n");
        text.close();
        MessageLog messages;
        Window()->loadExposureLatitude({File(test.name)});
        EXPECT_EQ(Series(), nullptr);
        EXPECT_TRUE(messages.texts.contains(test.message)) << messages.texts.join('\n').toStdString();
    }
}

TEST_F(ImageLoading, ExifOrientationEndsUpright)
{
    const QString plain = File("plain.jpg");
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=96x64", "-frames:v", "1", plain}));
    FIBITMAP* unturned = FreeImage_Load(FIF_JPEG, QFile::encodeName(plain).constData(), JPEG_ACCURATE);
    ASSERT_NE(unturned, nullptr);
    // "automatische Drehung" on, so that a bitmap FreeImage left as it was is turned too.
    Window()->m_pRAWDevelopmentWindow->m_pOrientationCheckBox->setChecked(true);

    struct Case {
        int orientation;
        double counterClockwise;
    };
    for (const Case& test : {Case{3, 180.0}, Case{6, -90.0}, Case{8, 90.0}}) {
        SCOPED_TRACE(test.orientation);
        FIBITMAP* reference = FreeImage_Rotate(unturned, test.counterClockwise);
        const QString tagged = File(QString("tagged%1.jpg").arg(test.orientation));
        writeWithOrientation(plain, tagged, test.orientation);

        // Through the document, as the user loads it. Loading applies the
        // highlighted preset, so a second new project asks before discarding.
        testsupport::AnswerNextModalBox("Ja");
        ASSERT_TRUE(Window()->newProject());
        testsupport::CancelModalBoxAnswers();
        Window()->loadExposureLatitude({tagged});
        ASSERT_NE(Series(), nullptr);
        const CExposure* master = Series()->GetMaster();
        ASSERT_EQ(master->m_iWidth, int(FreeImage_GetWidth(reference)));
        ASSERT_EQ(master->m_iHeight, int(FreeImage_GetHeight(reference)));
        std::vector<uint16_t> expected(size_t(master->m_iWidth) * master->m_iHeight * 3);
        ConvertFiBitmapToRGB48(reference, expected.data(), false);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), master->m_pRGB));

        // A bitmap loaded without FreeImage's own turn, carrying the tag.
        FIBITMAP* loaded = HDRMainWindow::FiLoad(FIF_JPEG, tagged, JPEG_ACCURATE);
        FIBITMAP* turned = HDRMainWindow::RotateByExifOrientation(loaded);
        EXPECT_TRUE(samePixels(turned, reference));
        FreeImage_Unload(turned);

        FreeImage_Unload(reference);
    }
    FreeImage_Unload(unturned);
}

// The RAW development dialog decides about new series and names the image
// type that the usage counter counts.
TEST_F(ImageLoading, RawDevelopmentDialogGatesNewSeriesAndCountsTheImageType)
{
    HDRRAWDevelopmentWindow* raw = Window()->m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    writePng(File("raw-gate.png"), {90, 120, 30, 0});
    MP_UI_SetRawDevelopmentMode(1);
    raw->m_pShowAgainCheckBox->setChecked(true);
    raw->show();
    QTest::keyClick(raw, Qt::Key_Escape);
    ASSERT_FALSE(raw->m_bConfirmed);
    Window()->loadExposureLatitude({File("raw-gate.png")});
    EXPECT_EQ(Series(), nullptr);

    raw->show();
    raw->m_pConfirmButton->click();
    ASSERT_TRUE(raw->m_bConfirmed);
    raw->m_pTypeButtons[2]->click();
    const int before = Window()->m_pHDRStatistic->Value("m_iRawDevMotiv3");
    const int untyped = Window()->m_pHDRStatistic->Value("m_iRawDevMotiv0");
    Window()->loadExposureLatitude({File("raw-gate.png")});
    ASSERT_NE(Series(), nullptr);
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iRawDevMotiv3"), before + 1);
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iRawDevMotiv0"), untyped);
    MP_UI_SetRawDevelopmentMode(0);
    raw->m_pShowAgainCheckBox->setChecked(false);
}
