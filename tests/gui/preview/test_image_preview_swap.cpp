// The preview inside the real main window: the right button shows the
// unprocessed source while it is held, also while it pans, and the result
// again after the release; the zoom follows into the zoom panel's
// destination size; a stored undo point and the change marks after it.

#include "app/application_state.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "gui/widgets/hdr_slider.h"
#include "model/exposure_series.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSpinBox>

#include <FreeImage.h>

#include <algorithm>
#include <vector>

namespace {

// Delivers the event synchronously, so the preview has already reacted when the call returns. The
// position is in the target's own coordinates. button is the one that caused the event and held
// those still down afterwards, so a move passes Qt::NoButton with the right button held, and a
// release passes it the other way round.
void sendSwapMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(position), QPointF(target->mapToGlobal(position)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class PreviewInWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        preview = Window()->m_pImagePreview;
        Window()->resize(1200, 900);
        Window()->show();
        preview->show();
    }

    void TearDown() override
    {
        // Resets the image before the base class tears down, so that no pointer into pixels stays
        // set once the fixture and its vector are gone.
        SetCurrentImage(nullptr, 0, 0);
        MainWindowTest::TearDown();
    }

    // A grey source of that size as the current image.
    void setSource(int width, int height)
    {
        // The cast comes first so that the whole product is computed in size_t. There are three
        // 16-bit values to a pixel: 1920 x 1080 needs 6,220,800 of them.
        pixels.assign(static_cast<size_t>(width) * height * 3, 0x8000);
        SetCurrentImage(pixels.data(), width, height);
    }

    // A loaded document whose master exposure is grey and whose merged image
    // is red, at preview size.
    void loadDocument(int width, int height)
    {
        // The file only gives the series something to load. Its colours do not matter, because
        // both preview buffers are overwritten below.
        const QString path = testsupport::tempDir() + "/source.png";
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bitmap);
        auto* series = new CExposureSeries();
        VecSExp entries{SExp{path, nullptr, -1.0f}};
        series->LoadImages(entries);
        ASSERT_EQ(series->GetExposureCount(), 1);
        Window()->m_pExposureSeries = series;
        CApplicationState::Instance()->m_bPreviewMode = true;
        // Counts channel values, not pixels, and takes the series' own preview size, which need
        // not be the size of the file.
        const size_t values = size_t(series->m_iPreviewWidth) * series->m_iPreviewHeight * 3;
        std::fill(series->GetMaster()->m_pPreviewRGB, series->GetMaster()->m_pPreviewRGB + values, 0x8000);
        // Every third value, starting at 0, is red. The high byte is what shows up in 8 bits:
        // 0xFF00 becomes 255, and the master's 0x8000 becomes 128.
        for (size_t i = 0; i < values; ++i)
            series->m_pPreviewRGB[i] = i % 3 == 0 ? 0xFF00 : 0;
    }

    // One pixel is enough, because each image built by loadDocument has a single colour
    // throughout.
    QRgb shownColour() const { return preview->GetImageLabel()->pixmap().toImage().pixel(0, 0); }

    HDRImagePreview* preview = nullptr;
    std::vector<uint16_t> pixels;
};

TEST_F(PreviewInWindowTest, RightButtonShowsTheSourceUntilReleasedAlsoWhileMoving)
{
    loadDocument(160, 120);
    // The result has to be on display first; the assertion on red then proves that the grey seen
    // later comes from the button press.
    preview->SetPixmap(Window()->GetResultPixmap());
    ASSERT_EQ(shownColour(), qRgb(255, 0, 0));

    QWidget* viewport = preview->GetScrollArea()->viewport();
    sendSwapMouse(viewport, QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(shownColour(), qRgb(128, 128, 128));
    sendSwapMouse(viewport, QEvent::MouseMove, {60, 80}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(shownColour(), qRgb(128, 128, 128));
    sendSwapMouse(viewport, QEvent::MouseButtonRelease, {60, 80}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(shownColour(), qRgb(255, 0, 0));
}

TEST_F(PreviewInWindowTest, ThePreviewZoomSetsTheZoomPanelsDestination)
{
    setSource(1920, 1080);
    QPixmap picture(1920, 1080);
    picture.fill(Qt::gray);
    preview->SetPixmap(picture);
    // The handler is called by hand after the value is set. This value means a zoom of 2, as the
    // expected sizes show: 1920 x 1080 becomes 3840 x 2160.
    preview->GetZoomSlider()->setValueSilent(20000000);
    preview->sliderValueUpdated();

    HDRPostProcessingDockWidget* panel = Window()->m_pPostProcessingDockWidget;
    EXPECT_EQ(panel->zoomPanel()->m_pSRDestWidthSpinBox->value(), 3840);
    EXPECT_EQ(panel->zoomPanel()->m_pSRDestHeightSpinBox->value(), 2160);
    EXPECT_EQ(preview->GetImageLabel()->size(), QSize(3840, 2160));
}

TEST_F(PreviewInWindowTest, AStoredUndoPointKeepsItsHighlightUntilTheSecondChange)
{
    setSource(640, 480);
    Window()->SaveUndoLevel();
    const QString folder = UserFolder() + "temp0/";
    EXPECT_TRUE(QFile::exists(folder + "undo.png"));
    // The raw data holds a quarter of each side, 640 / 4 = 160 and 480 / 4 = 120, with three
    // channels of two bytes: 115,200 bytes and no header.
    EXPECT_EQ(QFile(folder + "undo.dat").size(), 160 * 120 * 3 * 2);
    EXPECT_TRUE(QFile::exists(folder + "datetime.ini"));
    EXPECT_EQ(Window()->m_iUndoLevel, 0);
    EXPECT_TRUE(Window()->getUndoAct->isEnabled());
    HDRTimelineDockWidget* timeline = Window()->m_pTimelineDock;
    ASSERT_EQ(timeline->GetEntryCount(), 1);
    EXPECT_TRUE(timeline->GetLabel(0)->m_bHighlighted);

    // Disabled by hand, so that finding it enabled afterwards can only be the work of
    // MarkProjectModified.
    Window()->saveProjectAct->setEnabled(false);
    preview->MarkProjectModified(true);
    EXPECT_EQ(Window()->m_iChangesSinceUndo, 3);
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
    EXPECT_FALSE(timeline->GetLabel(0)->m_bHighlighted);

    // The highlight is put back so that the call with false has something to lose. That call must
    // leave both the counter and the highlight alone.
    timeline->HighlightEntry(0);
    preview->MarkProjectModified(false);
    EXPECT_EQ(Window()->m_iChangesSinceUndo, 3);
    EXPECT_TRUE(timeline->GetLabel(0)->m_bHighlighted);
}

}  // namespace
