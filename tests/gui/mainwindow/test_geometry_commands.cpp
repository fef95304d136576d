// The main window's geometry commands on a real document: quarter turns,
// mirror, the source crop through the crop window, the crop rectangle's
// minimum size, filter plug-in mode, and the RAW module's development.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/crop/crop_data.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/widgets/message_box.h"
#include "model/exposure_series.h"
#include "model/raw_module_data.h"

#include <FreeImage.h>
#include <QTest>

namespace {

// The comparison in the filter test is on the full text, so a change of wording in the window has
// to be repeated here.
const QString kSizeChange = "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.";

// A picture whose left half is dark and right half bright.
void writeSplitPng(const QString& path, int width, int height)
{
    // FreeImage stores rows bottom-up and 24-bit pixels in a platform-dependent channel order.
    // Neither matters here, because the rows are identical and the three channels are equal.
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = x < width / 2 ? 20 : 220;
    }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

// The edges are fractions of the image's width and height, in the order left, top, right, bottom.
// The tables of expected pixels below use left, right, top, bottom instead.
SCropData cropOf(float left, float top, float right, float bottom)
{
    SCropData data;
    data.fAspectRatio = 0.0f;
    data.rectRelative.SetValues(left, top, right, bottom);
    return data;
}

}  // namespace

class GeometryCommands : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
    }
    // Reads the window's pointer afresh on each call, so it follows a load or a swap made since
    // the last one.
    CExposureSeries* Series() const { return Window()->m_pExposureSeries; }
    int Counter(const char* key) const { return Window()->m_pHDRStatistic->Value(key); }

    void LoadDocument(int width, int height)
    {
        const QString path = UserFolder() + "split.png";
        writeSplitPng(path, width, height);
        Window()->loadExposureLatitude({path});
        ASSERT_NE(Series(), nullptr);
        ASSERT_EQ(Series()->GetExposureCount(), 1);
    }

    // Swaps in a series of that size without images; the window keeps its own.
    struct SizedSeries {
        // The old pointer is saved before the body redirects the window, and by then m_series is
        // fully constructed.
        SizedSeries(HDRMainWindow* window, int width, int height) : m_window(window), m_saved(window->m_pExposureSeries)
        {
            window->m_pExposureSeries = &m_series;
            m_series.m_iWidth = width;
            m_series.m_iHeight = height;
        }
        // A destructor's body runs before its members are destroyed, so the window has its own
        // pointer back before m_series goes away.
        ~SizedSeries() { m_window->m_pExposureSeries = m_saved; }
        HDRMainWindow* m_window;
        CExposureSeries* m_saved;
        CExposureSeries m_series;
    };
};

TEST_F(GeometryCommands, CropRectanglesAreWidenedToTheMinimumInsideTheImage)
{
    // The half pixel in each fraction keeps float error away from a whole-pixel border: 10.5 /
    // 1000 of 1000 pixels is expected as 10. The first case spans 10 to 30, which is 20 wide and
    // 12 short of the minimum of 32, so each side moves by 6 to give 4 and 36. At the left border
    // there is no room for that, and all 12 go to the right: 0 to 32. An image only 20 wide can't
    // reach the minimum, so the crop ends at its borders.
    const struct {
        const char* name;
        int width, height;
        SCropData data;
        int expected[4];  // left, right, top, bottom
        // 0 means the rectangle was taken as it was, -9 that it was below the minimum, even where
        // the image is too small to widen it fully.
        int result;
    } cases[] = {
        {"20 x 100 at 10", 1000, 200, cropOf(10.5f / 1000, 0.0f, 30.5f / 1000, 100.5f / 200), {4, 36, 0, 100}, -9},
        {"20 x 100 at 0", 1000, 200, cropOf(0.0f, 0.0f, 20.5f / 1000, 100.5f / 200), {0, 32, 0, 100}, -9},
        {"32 x 32", 1000, 200, cropOf(100.5f / 1000, 50.5f / 200, 132.5f / 1000, 82.5f / 200), {100, 132, 50, 82}, 0},
        {"narrow image", 20, 100, cropOf(0.0f, 0.0f, 1.0f, 1.0f), {0, 20, 0, 100}, -9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SizedSeries sized(Window(), c.width, c.height);
        // The table is const, so both calls below work on a copy of the entry.
        SCropData data = c.data;
        int rect[4] = {};
        EXPECT_EQ(Window()->CalcCropRectCoordsFromCropData(&data, &rect[0], &rect[1], &rect[2], &rect[3]), c.result);
        // Vectors compare element by element and print their contents on failure, where plain
        // arrays would compare as pointers.
        EXPECT_EQ(std::vector<int>(rect, rect + 4), std::vector<int>(c.expected, c.expected + 4));

        // The crop itself: a warning box exactly when the rectangle was widened.
        QStringList boxes;
        // Has to be set up before the crop, since a modal box holds up the call until it is
        // answered.
        testsupport::AnswerNextModalBox("Ok", [&boxes](QWidget* widget) {
            if (auto* box = dynamic_cast<HDRMessageBox*>(widget))
                boxes.append(box->text());
        });
        testing::internal::CaptureStdout();
        Window()->CropExposureSeriesFromCropData(&data);
        testing::internal::GetCapturedStdout();
        // Drops the answer if no box came up, as in the 32 x 32 case, so that it can't reach into
        // the next round.
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(boxes.size(), c.result == -9 ? 1 : 0);
        if (!boxes.isEmpty()) {
            EXPECT_EQ(boxes.first(), "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        }
        // The series holds no images here, so its size fields alone show the effect of the crop:
        // 36 - 4 = 32 in the first case.
        EXPECT_EQ(sized.m_series.m_iWidth, c.expected[1] - c.expected[0]);
        EXPECT_EQ(sized.m_series.m_iHeight, c.expected[3] - c.expected[2]);
    }
    // Starting from -1 shows that the outputs are written even without crop data: they become a 32
    // x 32 square at the origin.
    int rect[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Window()->CalcCropRectCoordsFromCropData(nullptr, &rect[0], &rect[1], &rect[2], &rect[3]), -2);
    EXPECT_EQ(std::vector<int>(rect, rect + 4), (std::vector<int>{0, 32, 0, 32}));
}

TEST_F(GeometryCommands, RotationTurnsTheDocumentAndRecomputes)
{
    LoadDocument(1920, 1080);
    const int previewWidth = Series()->m_iPreviewWidth, previewHeight = Series()->m_iPreviewHeight;
    // The counter is compared with its earlier value, so the test doesn't depend on it starting at
    // zero.
    const int before = Counter("m_iRotateLeftClicked");
    testing::internal::CaptureStdout();
    Window()->RotateLeft();
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(output.contains("ms RotateLeft")) << output.toStdString();
    EXPECT_EQ(Series()->m_iWidth, 1080);
    EXPECT_EQ(Series()->m_iHeight, 1920);
    EXPECT_EQ(Series()->m_iPreviewWidth, previewHeight);
    EXPECT_EQ(Series()->m_iPreviewHeight, previewWidth);
    EXPECT_EQ(Counter("m_iRotateLeftClicked"), before + 1);
    // Recomputed: the shown picture stands upright, its bright half on top.
    int width = 0, height = 0;
    const uint16_t* shown = GetCurrentImage(&width, &height);
    ASSERT_NE(shown, nullptr);
    EXPECT_LT(width, height);
    // Compares the first sample of the top row with the first sample of the bottom row, at three
    // samples per pixel. A quarter turn to the left carries the right edge to the top, hence
    // brighter above.
    EXPECT_GT(shown[0], shown[(size_t(height - 1) * width) * 3]);
}

TEST_F(GeometryCommands, FilterPluginModeRefusesSizeChangesButMirrors)
{
    LoadDocument(64, 48);
    Window()->SetPluginType("FILTER");
    // Each command gets its own list of texts, so the check demands exactly one box per command,
    // with the document's size untouched.
    const std::function<void()> refused[] = {[this] { Window()->RotateLeft(); }, [this] { Window()->RotateRight(); },
                                             [this] { Window()->OnImageCrop(); }};
    for (const auto& command : refused) {
        QStringList texts;
        testsupport::AnswerNextModalBox("Ok", [&texts](QWidget* widget) {
            if (auto* box = dynamic_cast<HDRMessageBox*>(widget))
                texts.append(box->text());
        });
        command();
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(texts, QStringList{kSizeChange});
        EXPECT_EQ(Series()->m_iWidth, 64);
        EXPECT_EQ(Series()->m_iHeight, 48);
    }
    // The first sample lies in the dark half. Mirroring brings the bright half to the left in
    // every row, so the value must change whichever row is stored first.
    const uint16_t left = Series()->GetExposure(0)->m_pRGB[0];
    testing::internal::CaptureStdout();
    Window()->Mirror();
    testing::internal::GetCapturedStdout();
    EXPECT_NE(Series()->GetExposure(0)->m_pRGB[0], left);
    EXPECT_EQ(Series()->m_iWidth, 64);
}

TEST_F(GeometryCommands, ZoomPanelCropButtonRunsTheCropWindowAndTheCropCutsTheDocument)
{
    LoadDocument(400, 300);
    ASSERT_NE(Window()->m_pPostProcessingDockWidget, nullptr);
    HDRZoomPanel* zoom = Window()->m_pPostProcessingDockWidget->zoomPanel();

    bool opened = false;
    // Cancelling must leave the document alone, which the width of 400 confirms. The flag shows
    // that the crop window really came up, as the width alone would also fit a button that does
    // nothing.
    testsupport::AnswerNextModalWindowOf("CCropWindow", "Abbrechen", [&opened](QWidget*) { opened = true; });
    zoom->SRCropButtonClicked();
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(opened);
    EXPECT_EQ(Series()->m_iWidth, 400);

    // What an accepted window hands on: the crop of the document.
    SCropData data = cropOf(100.5f / 400, 0.0f, 1.0f, 1.0f);
    testing::internal::CaptureStdout();
    Window()->CropExposureSeriesFromCropData(&data);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(output.contains("Crop to (")) << output.toStdString();
    EXPECT_EQ(Series()->m_iWidth, 300);
    EXPECT_EQ(Series()->m_iHeight, 300);
    // The exposure carries a width of its own, which has to follow the series: 400 - 100 = 300.
    EXPECT_EQ(Series()->GetExposure(0)->m_iWidth, Series()->m_iWidth);
}

TEST_F(GeometryCommands, RawModuleRecordDevelopsTheDocumentOnce)
{
    SRawModuleData record;
    // Starting from neutral values leaves slot 23 as the only one this test changes.
    record.SetNeutral();
    Window()->ApplyRawModuleSettings(record);  // no document: nothing
    LoadDocument(64, 48);
    // A copy of all 64 * 48 * 3 = 9216 samples, because the development changes what the
    // exposure's pointer leads to.
    const std::vector<uint16_t> before(Series()->GetExposure(0)->m_pRGB, Series()->GetExposure(0)->m_pRGB + 64 * 48 * 3);
    record.SetValue(23, 0.8f);  // EV up
    testing::internal::CaptureStdout();
    Window()->ApplyRawModuleSettings(record);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(output.count("RAW-Adjust 1/1"), 1) << output.toStdString();
    const std::vector<uint16_t> after(Series()->GetExposure(0)->m_pRGB, Series()->GetExposure(0)->m_pRGB + 64 * 48 * 3);
    EXPECT_NE(after, before);
}
