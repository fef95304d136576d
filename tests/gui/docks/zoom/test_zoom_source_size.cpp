// The zoom panel's source size on the real main window: it is the document's
// size (the video's frame, the full image), whatever was loaded before and
// whether or not the preview mode works on a smaller copy. Clips are made by
// ffmpeg, photos by FreeImage; boxes are answered by the shared helper.

#include "tests/gui/mainwindow/video_window_fixture.h"

#include "app/application_state.h"
#include "enlargement/sr_calc.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "model/exposure_series.h"
#include "tests/support/modal_box_answerer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <FreeImage.h>

namespace {

// The zoom preset " 2-fache Kantenlänge".
constexpr int kTwiceTheEdgeLength = 2;

class ZoomSourceSize : public VideoWindowTest
{
protected:
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        SetSRAvailableMemoryProbe({});
        VideoWindowTest::TearDown();
    }

    HDRPostProcessingDockWidget* Dock() const { return Window()->m_pPostProcessingDockWidget; }
    QSize SourceShown() const
    {
        return {Dock()->zoomPanel()->m_pSRSourceWidthSpinBox->value(),
                Dock()->zoomPanel()->m_pSRSourceHeightSpinBox->value()};
    }
    void ChooseTwiceTheEdgeLength() const
    {
        GUI::SetCurrentIndex(Dock()->zoomPanel()->m_pSRZoomPresetComboBox, 0, true);
        Dock()->zoomPanel()->m_pSRZoomPresetComboBox->setCurrentIndex(kTwiceTheEdgeLength);
    }
    void SetPreviewMode(bool on) const
    {
        QPushButton* button = Window()->m_pImagePreview->GetPreviewModeButton();
        if (button->isChecked() != on)
            videotest::CaptureLog([&] { button->toggle(); });
        ASSERT_EQ(CApplicationState::Instance()->m_bPreviewMode, on);
    }
};

void writePhoto(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            row[3 * x + FI_RGBA_RED] = BYTE(x * 255 / width);
            row[3 * x + FI_RGBA_GREEN] = BYTE(y * 255 / height);
            row[3 * x + FI_RGBA_BLUE] = BYTE((x ^ y) & 0xff);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

QSize savedSize(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (!bitmap)
        return {};
    const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    FreeImage_Unload(bitmap);
    return size;
}

}  // namespace

TEST_F(ZoomSourceSize, AReloadedVideoKeepsItsFrameSizeAsTheSource)
{
    const QString clip = videotest::MakeClip(Work("hd.mp4"), {}, "25", "0.2", "1920x1080");
    SetPreviewMode(true);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // A document is there from the second load on: the discard question.
        if (load > 0)
            testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja");
        videotest::CaptureLog([&] { Window()->loadVideo(clip, true); });
        testsupport::CancelModalBoxAnswers();
        ASSERT_TRUE(Window()->IsVideoLoaded());
        EXPECT_EQ(SourceShown(), QSize(1920, 1080));
        ChooseTwiceTheEdgeLength();
        const SSRValues values = Dock()->GetSRValues();
        EXPECT_EQ(values.iDestWidth, 3840);
        // The run takes the frame at its own size.
        EXPECT_FLOAT_EQ(StartSRVideoJob(values, 1920).fZoom, 2.0f);
    }
}

TEST_F(ZoomSourceSize, AStillSavedFromPreviewModeIsTheFullImageTimesTheZoom)
{
    // 1.2 megapixels: the preview mode works on a copy of about one.
    const QString photo = Work("photo.png");
    writePhoto(photo, 1280, 960);
    SetSRAvailableMemoryProbe([] { return 1.0e6f; });
    SetPreviewMode(true);
    videotest::CaptureLog([&] { Window()->loadExposureLatitude({photo}, true); });
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    ASSERT_LT(Window()->m_pExposureSeries->m_iPreviewWidth, 1280);
    EXPECT_EQ(SourceShown(), QSize(1280, 960));
    ChooseTwiceTheEdgeLength();

    QString question;
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja", [&question](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            question = message->text();
    });
    videotest::CaptureLog([&] { Window()->saveResultImage(Work("enlarged.tiff")); });
    EXPECT_EQ(question, "Preview-Modus! Neu berechnen?");
    EXPECT_EQ(savedSize(Work("enlarged.tiff")), QSize(2560, 1920));
    EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
}
