// The central preview offscreen on pixmaps the test makes: zoom steps, the
// wheel, fit and double click, the view kept or centred by a new picture,
// the navigator while dragging, the progress texts and the status row.

#include "app/application_state.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_progress_texts.h"
#include "gui/preview/preview_scroll_area.h"
#include "gui/widgets/hdr_slider.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QPixmap solidPixmap(int width, int height, Qt::GlobalColor colour = Qt::darkCyan)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Delivers the event directly, so the handler has finished when this returns and no event loop is
// needed. "button" is the one that changed and "held" those still down: a move has no changed
// button, a release no held one.
void sendMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(position), QPointF(target->mapToGlobal(position)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class ImagePreviewTest : public testing::Test
{
protected:
    // The engine is set up before the preview is built. The 400 x 300 size is what later decides
    // whether a test picture fits or has to scroll.
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        preview = std::make_unique<HDRImagePreview>(nullptr, nullptr, false);
        preview->resize(400, 300);
        preview->show();
    }

    // The slider counts 100000 units per percent, so 10000000 is the actual size. Its range runs
    // from 100000, or 1 %, to 300000000, or 3000 %.
    int zoom() const { return preview->GetZoomSlider()->value(); }
    void setZoom(int value) const { preview->GetZoomSlider()->setValueSilent(value); }
    QScrollBar* horizontalBar() const { return preview->GetScrollArea()->horizontalScrollBar(); }
    QWidget* viewport() const { return preview->GetScrollArea()->viewport(); }
    // Rendering the label forces a paint now, so the answer reflects the mouse events sent so far
    // and not an older paint.
    bool navigatorAfterPaint() const
    {
        preview->GetImageLabel()->grab();
        return preview->GetImageLabel()->IsNavigatorShown();
    }

    std::unique_ptr<HDRImagePreview> preview;
};

TEST_F(ImagePreviewTest, ZoomStepsAndWheelTurnsStayInRange)
{
    // The table below captures this pointer by reference, so it may be null while the table is
    // built but must be set before the first step runs.
    HDRImagePreview* p = nullptr;
    const struct {
        const char* what;
        int start;
        std::function<void()> step;
        int expected;
    } cases[] = {
        {"in below the maximum", 299000000, [&] { p->zoomInClicked(); }, 300000000},
        {"in from 100 %", 10000000, [&] { p->zoomInClicked(); }, 12500000},
        {"out from a step", 2500000, [&] { p->zoomOutClicked(); }, 100000},
        {"out between steps", 2600000, [&] { p->zoomOutClicked(); }, 2500000},
        {"actual size", 2600000, [&] { p->actualSizeClicked(); }, 10000000},
        {"wheel up at the top", 300000000, [&] { p->wheelZoom(120, {}); }, 300000000},
        {"wheel down at the bottom", 100000, [&] { p->wheelZoom(-120, {}); }, 100000},
        {"wheel up", 10000000, [&] { p->wheelZoom(120, {}); }, 11010000},
        {"wheel down", 10000000, [&] { p->wheelZoom(-240, {}); }, 9090909},
        {"small values still move", 100001, [&] { p->wheelZoom(120, {}); }, 110101},
    };
    p = preview.get();
    preview->SetPixmap(solidPixmap(200, 100));
    // The buttons go to the next fixed step: 26 % drops to 25 %, and 25 % to 1 %. A wheel turn of
    // 120 multiplies by 1.101, so 10000000 becomes 11010000, and the turn of -240 divides once by
    // 1.1, which gives 9090909. Results beyond the range stop at its ends.
    for (const auto& c : cases) {
        setZoom(c.start);
        // Fitting is switched on before each step to show that the step ends it, even where the
        // zoom cannot move. setChecked() sends no clicked signal, and the start value set above
        // stays.
        preview->GetFitToScreenButton()->setChecked(true);
        c.step();
        EXPECT_EQ(zoom(), c.expected) << c.what;
        EXPECT_FALSE(preview->IsFitToScreen()) << c.what;
    }

    // Ten turns up multiply: 1.101 to the power of ten is about 2.617, so 100 % grows to about
    // 261.7 %, within the tolerance below.
    setZoom(10000000);
    for (int i = 0; i < 10; ++i)
        preview->wheelZoom(120, {});
    EXPECT_NEAR(zoom() / 100000.0, 262.0, 0.5);
}

TEST_F(ImagePreviewTest, AWheelEventWithoutDeltaKeepsTheZoomButEndsFitting)
{
    preview->SetPixmap(solidPixmap(1000, 800));
    preview->GetFitToScreenButton()->click();
    ASSERT_TRUE(preview->IsFitToScreen());
    const int fitted = zoom();
    // Both deltas are zero, as a touch pad may send at the start or end of a gesture. Such an
    // event is neither a turn up nor a turn down, so the zoom must stay.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview->GetImageLabel(), &wheel);
    EXPECT_EQ(zoom(), fitted);
    EXPECT_FALSE(preview->IsFitToScreen());
}

TEST_F(ImagePreviewTest, FitUsesNinetyNinePercentAndDoubleClickTogglesWithActualSize)
{
    preview->SetPixmap(solidPixmap(1000, 800));
    const int areaHeight = preview->GetScrollArea()->height();
    sendMouse(viewport(), QEvent::MouseButtonDblClick, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(preview->IsFitToScreen());
    // The picture is 1000 x 800 in an area at most 400 x 300, so the height is the tighter side.
    // With an area 240 high, 240 / 800 x 99 gives 29.7 %, or about 2970000 units. The missing
    // percent keeps the picture just inside the area.
    EXPECT_EQ(zoom(), static_cast<int>(static_cast<float>(areaHeight) / 800.0f * 99.0f * 100000.0f));
    EXPECT_LE(preview->GetImageLabel()->height(), areaHeight);

    // The second double click leaves fitting for the actual size, where the label is as large as
    // the pixmap.
    sendMouse(viewport(), QEvent::MouseButtonDblClick, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(preview->IsFitToScreen());
    EXPECT_EQ(zoom(), 10000000);
    EXPECT_EQ(preview->GetImageLabel()->size(), QSize(1000, 800));
}

TEST_F(ImagePreviewTest, ANewPictureOfTheSameSizeKeepsTheViewAnotherIsCentred)
{
    preview->SetPixmap(solidPixmap(1000, 800));
    // The bar needs room beyond 100, otherwise setValue() would be cut off and the comparison
    // below would prove nothing.
    ASSERT_GT(horizontalBar()->maximum(), 100);
    horizontalBar()->setValue(100);
    // Only the colour differs, so the position has to survive. This lets a recalculated picture
    // appear without a jump.
    preview->SetPixmap(solidPixmap(1000, 800, Qt::red));
    EXPECT_EQ(horizontalBar()->value(), 100);

    // A different width makes the old position meaningless, so the view goes to the middle of the
    // new scroll range.
    preview->SetPixmap(solidPixmap(1200, 800));
    EXPECT_EQ(horizontalBar()->value(), horizontalBar()->maximum() / 2);
}

TEST_F(ImagePreviewTest, ViewCentreRoundTripsAndIsHalfOnAFittingImage)
{
    preview->SetPixmap(solidPixmap(100, 80));
    float x = 0.0f;
    float y = 0.0f;
    // A picture that fits has no scroll range to derive a position from, so the centre is reported
    // as one half in both directions.
    preview->GetViewCenter(&x, &y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);

    preview->SetPixmap(solidPixmap(2000, 1600));
    preview->SetViewCenter(0.25f, 0.75f);
    preview->GetViewCenter(&x, &y);
    // Scroll bars hold whole pixels, so the centre cannot come back exactly. One pixel is 0.0005
    // of the width of 2000 and 0.000625 of the height of 1600, both within the tolerance.
    EXPECT_NEAR(x, 0.25f, 0.001f);
    EXPECT_NEAR(y, 0.75f, 0.001f);
    // Both outputs may be null; the call only has to return.
    preview->GetViewCenter(nullptr, nullptr);
}

TEST_F(ImagePreviewTest, DraggingPansPixelForPixel)
{
    preview->SetPixmap(solidPixmap(2000, 1600));
    horizontalBar()->setValue(300);
    sendMouse(viewport(), QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    // The pointer goes 30 pixels to the left, so the bar moves from 300 to 330 and the picture
    // stays under the pointer.
    sendMouse(viewport(), QEvent::MouseMove, {170, 150}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(horizontalBar()->value(), 330);
    sendMouse(viewport(), QEvent::MouseButtonRelease, {170, 150}, Qt::LeftButton, Qt::NoButton);
}

TEST_F(ImagePreviewTest, NavigatorShowsOnlyWhileDraggingALargerPicture)
{
    preview->SetPixmap(solidPixmap(200, 100));
    sendMouse(viewport(), QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(navigatorAfterPaint()) << "the picture fits";
    sendMouse(viewport(), QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);

    // From here on the picture is larger than the 400 x 300 preview, so there is a hidden part for
    // the navigator to show.
    preview->SetPixmap(solidPixmap(1000, 800));
    sendMouse(viewport(), QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(navigatorAfterPaint()) << "left button: at once";
    sendMouse(viewport(), QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(navigatorAfterPaint()) << "gone after the release";

    sendMouse(viewport(), QEvent::MouseButtonPress, {50, 50}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(navigatorAfterPaint()) << "right button: not before moving";
    // The distance is measured in a straight line from the press: 3 and 3 pixels give about 4.2,
    // just short of what is needed.
    sendMouse(viewport(), QEvent::MouseMove, {53, 53}, Qt::NoButton, Qt::RightButton);
    EXPECT_FALSE(navigatorAfterPaint()) << "4.2 pixels";
    // Now 3 and 4 pixels away, which is exactly 5 and enough.
    sendMouse(viewport(), QEvent::MouseMove, {53, 54}, Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(navigatorAfterPaint()) << "5 pixels";
    // Back at the starting point the distance is 0, but the navigator, once shown, is hidden only
    // by the release.
    sendMouse(viewport(), QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(navigatorAfterPaint()) << "stays for the rest of the drag";
    sendMouse(viewport(), QEvent::MouseButtonRelease, {50, 50}, Qt::RightButton, Qt::NoButton);
}

// The rest is estimated from the time used so far, with a tenth added: at 50 % after 200 s another
// 200 s are due, 220 with the addition, and the text ends one second higher, at 3 minutes 41.
// Without progress or elapsed time there is no estimate, and the line stays empty.
TEST(PreviewProgressTexts, StatesProgressAndRemainingTime)
{
    // The dots on each side of the hint grow with the progress, one for each full tenth: 0.35
    // gives three, 0.9 gives nine, 0 gives none. The percentage is padded to three places, so the
    // title does not shift as it grows.
    const struct {
        int state;
        float progress;
        float elapsedMs;
        SPreviewCreationTexts expected;
    } cases[] = {
        {1, 0.5f, 200000.0f,
         {"Vorschaubilder werden erzeugt ...  50%", ". . . . . Bitte einen Moment Geduld . . . . .",
          "verbleibende Berechnungszeit: 3 Minuten 41 Sekunden"}},
        {2, 0.35f, 0.0f, {"Galerie wird erstellt ...  35%", ". . . ESC zum abbrechen . . .", ""}},
        // 1.1 x 60 s of rest: 67 s, one minute.
        {1, 0.5f, 60000.0f,
         {"Vorschaubilder werden erzeugt ...  50%", ". . . . . Bitte einen Moment Geduld . . . . .",
          "verbleibende Berechnungszeit: 1 Minute 7 Sekunden"}},
        {1, 0.9f, 90000.0f,
         {"Vorschaubilder werden erzeugt ...  90%",
          ". . . . . . . . . Bitte einen Moment Geduld . . . . . . . . .",
          "verbleibende Berechnungszeit: 12 Sekunden"}},
        {1, 0.0f, 5000.0f, {"Vorschaubilder werden erzeugt ...   0%", "Bitte einen Moment Geduld", ""}},
    };
    for (const auto& c : cases) {
        const SPreviewCreationTexts texts = BuildPreviewCreationTexts(c.state, c.progress, c.elapsedMs);
        EXPECT_EQ(texts.strTitle, c.expected.strTitle);
        EXPECT_EQ(texts.strHint, c.expected.strHint);
        EXPECT_EQ(texts.strRemaining, c.expected.strRemaining);
    }
}

TEST_F(ImagePreviewTest, ProgressMessagesPaintOverThePicture)
{
    // The picture is drawn once without messages, as the image to compare with.
    preview->SetPixmap(solidPixmap(380, 280, Qt::black));
    const QImage plain = preview->GetImageLabel()->grab().toImage();
    MP_UI_SetPreviewCreation(1);
    MP_UI_SetPreviewCreationProgress(0.5f);
    MP_UI_SetPreviewCreationTime(200000.0f);
    const QImage withTexts = preview->GetImageLabel()->grab().toImage();
    // This state lives in the engine and not in the preview, so it is reset before the check and
    // later tests paint without messages.
    MP_UI_SetPreviewCreation(0);
    // Shows only that something was painted over the picture; the wording is covered by the test
    // of BuildPreviewCreationTexts().
    EXPECT_NE(plain, withTexts);
}

class PreviewStatusRowTest : public ImagePreviewTest
{
protected:
    void SetUp() override
    {
        ImagePreviewTest::SetUp();
        // The series is never handed to the preview. It only has to exist for the status row to
        // find it, which is why deleting it later counts as closing the document.
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = 1000;
        series->m_iHeight = 800;
        // The preview is half as large as the full picture in both directions, so positions have
        // to be doubled on the way to the status row.
        series->m_iPreviewWidth = 500;
        series->m_iPreviewHeight = 400;
        CApplicationState::Instance()->m_bPreviewMode = true;
    }

    // The first exposure added becomes the master. An ISO value of -1 with an empty model stands
    // for an image without camera data.
    CExposure* addExposure(const QString& path, int iso, const QString& model = QString())
    {
        auto* exposure = new CExposure;
        exposure->m_strFilePath = path;
        exposure->m_iISO = iso;
        exposure->m_strModel = model;
        series->m_vecExposures.append(exposure);
        if (!series->m_pMaster)
            series->m_pMaster = exposure;
        return exposure;
    }

    std::unique_ptr<CExposureSeries> series;
};

TEST_F(PreviewStatusRowTest, PositionIsInFullSizePixels)
{
    addExposure("/bilder/a.jpg", 100, "Kamera X");
    preview->updateStatusBar(QPoint(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(preview->GetPositionLabel()->text(), "(1,1) -");
    preview->updateStatusBar(QPoint(499, 399), qRgb(10, 20, 30));
    // Preview pixel 499 is full-size pixel 998, shown as 999 because the display counts from one;
    // 399 gives 799 in the same way.
    EXPECT_EQ(preview->GetPositionLabel()->text(), "(999,799) -");
    // 1000 x 800 is 800000 pixels, hence 0.80 megapixels.
    EXPECT_EQ(preview->GetFileLabel()->text(), "/bilder/a.jpg - 1000x800 Pixel (0.80 Abkürzung Megapixel)");
    EXPECT_EQ(preview->GetCameraLabel()->text(), " - ISO 100 - Kamera X");
    // Filling the labels does not bring up the row itself.
    EXPECT_TRUE(preview->GetStatusRow()->isHidden());

    preview->clearStatusBar();
    EXPECT_TRUE(preview->GetPositionLabel()->text().isEmpty());
}

TEST_F(PreviewStatusRowTest, LongNamesAreShortenedAndFurtherImagesCounted)
{
    // 50 characters is the longest name shown whole, and the second name is one longer. Its a's
    // and b's make the kept beginning and end distinguishable.
    const QString fifty = "/" + QString(45, 'n') + ".jpg";
    const QString fiftyOne = "/" + QString(20, 'a') + QString(26, 'b') + ".jpg";
    ASSERT_EQ(fifty.length(), 50);
    ASSERT_EQ(fiftyOne.length(), 51);
    CExposure* first = addExposure(fifty, 200);
    preview->updateStatusBar(QPoint(0, 0), 0);
    EXPECT_TRUE(preview->GetFileLabel()->text().startsWith(fifty + " - ")) << preview->GetFileLabel()->text().toStdString();

    first->m_strFilePath = fiftyOne;
    addExposure("/b.jpg", 200);
    addExposure("/c.jpg", 200);
    preview->updateStatusBar(QPoint(0, 0), 0);
    // The first and last 24 characters are kept around the dots. "(+2)" counts the two exposures
    // beyond the first, not all three.
    EXPECT_TRUE(preview->GetFileLabel()->text().startsWith(fiftyOne.left(24) + " ... " + fiftyOne.right(24) +
                                                           " (+2) - 1000x800 "))
        << preview->GetFileLabel()->text().toStdString();
}

TEST_F(PreviewStatusRowTest, WithoutCameraDataOnlyTheSizeIsShownAndWithoutDocumentNothing)
{
    addExposure("/bilder/a.jpg", -1);
    preview->updateStatusBar(QPoint(0, 0), 0);
    // Without camera data the file name is left out as well, although the path is known.
    EXPECT_EQ(preview->GetFileLabel()->text(), "1000x800 Pixel (0.80 Abkürzung Megapixel)");
    EXPECT_TRUE(preview->GetCameraLabel()->text().isEmpty());

    series.reset();
    // Without a series the call changes nothing: the label still shows the (1,1) of the earlier
    // call and not a value for (3,3).
    preview->updateStatusBar(QPoint(3, 3), 0);
    EXPECT_EQ(preview->GetPositionLabel()->text(), "(1,1) -");
}

}  // namespace
