// The exposure dock's series tools: the analysis classes and report, the
// deactivation that keeps one image, the significance threshold, the
// sharpness measure, and on a real window the analysis box and the
// significance test's cancel.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "gui/mainwindow/toolwindows/series_analysis.h"
#include "model/exposure_series.h"

#include <QMessageBox>
#include <QPixmap>

#include <cstdlib>
#include <vector>

namespace {

// Checks how an exposure series is judged and thinned out. The rule tests feed hand-made records
// to the classification, which writes a class into each record and counts the flagged ones; the
// report and the deactivation read those classes, so classification has to come first. Further
// rule tests check the threshold and the pixel measures on small synthetic planes. The window
// tests put a dark, a middle and a bright image into a real window and follow the same path
// through its message boxes, reading the active flags of the series afterwards.
SExposureAnalysis record(int index, double luminance, double sharpness = 0.0, bool active = true)
{
    SExposureAnalysis r;
    r.iIndex = index;
    r.dLuminance = luminance;
    r.dSharpness = sharpness;
    r.bActive = active;
    r.strFileName = QString("img%1.tif").arg(index + 1);
    return r;
}

int countOf(const QString& text, const QString& part) { return int(text.count(part)); }

// Builds an image with its preview at the same size. Despite the name the pixels are striped:
// columns 0 to 3 get seven eighths of the value, columns 4 to 7 the full value, and so on. For 600
// that is 525 and 600.
CExposureBatch* flatExposure(int width, int height, uint16_t value, const QString& name)
{
    auto* e = new CExposureBatch;
    e->m_iWidth = width;
    e->m_iHeight = height;
    e->m_iPreviewWidth = width;
    e->m_iPreviewHeight = height;
    const size_t pixels = size_t(width) * height;
    // Six bytes per pixel are three 16-bit channels, so 48 x 32 pixels take 9216 bytes. The loop
    // below fills both colour buffers completely; the weight maps rely on calloc for their zeros.
    e->m_pRGB = static_cast<uint16_t*>(std::malloc(pixels * 6));
    e->m_pPreviewRGB = static_cast<uint16_t*>(std::malloc(pixels * 6));
    e->m_pWeightMap = static_cast<uint16_t*>(std::calloc(pixels, 2));
    e->m_pWeightMapPreview = static_cast<uint16_t*>(std::calloc(pixels, 2));
    e->m_pPaintedWeightMap = static_cast<int16_t*>(std::calloc(pixels, 2));
    e->m_pPaintedWeightMapPreview = static_cast<int16_t*>(std::calloc(pixels, 2));
    // Stripes give the sharpness measure something to see.
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            e->m_pRGB[i * 3 + c] = e->m_pPreviewRGB[i * 3 + c] = uint16_t((i % width) / 4 % 2 ? value : value - value / 8);
    e->m_strFileName = name;
    e->m_strFilePath = "/tmp/" + name;
    return e;
}

}  // namespace

TEST(SeriesAnalysisRules, LuminanceClassesFollowTheShadowAndLightLimits)
{
    // One value for each class, on both sides of the limits. The last would be far in the shadows
    // if it were active.
    std::vector<SExposureAnalysis> records{record(0, 0.005), record(1, 0.015), record(2, 0.5), record(3, 0.93),
                                           record(4, 0.96), record(5, 0.001, 0.0, false)};
    // Starting at -1 shows that a count of 0 was really written.
    int luminance = -1, sharpness = -1;
    ClassifyExposureRecords(records, SAnalysisThresholds(), &luminance, &sharpness);
    EXPECT_EQ(records[0].iLuminanceClass, -2);
    EXPECT_EQ(records[1].iLuminanceClass, -1);
    EXPECT_EQ(records[2].iLuminanceClass, 0);
    EXPECT_EQ(records[3].iLuminanceClass, 1);
    EXPECT_EQ(records[4].iLuminanceClass, 2);
    EXPECT_EQ(records[5].iLuminanceClass, 0) << "inactive images are not classified";
    // Records 0, 1, 3 and 4 are flagged; the middle one and the inactive one do not count.
    EXPECT_EQ(luminance, 4);
    EXPECT_EQ(sharpness, 0);
}

TEST(SeriesAnalysisRules, SharpnessComparesWithTheNeighboursStrictly)
{
    struct Case {
        std::vector<double> sharpness;
        int middleClass;
    };
    // The numbers are left neighbour, middle image, right neighbour. In the first case 1.25 is not
    // above 1.25, so the strict comparison keeps the image out of class 2. In the last case the
    // left neighbour drops out and 1.3 on the right decides alone.
    const Case cases[] = {
        {{1.25, 1.0, 1.25}, 1},      // exactly 1.25 times: slightly unsharp only
        {{1.26, 1.0, 1.19}, 2},      // above 1.25 and 1.1875: unsharp
        {{1.1, 1.0, 1.1}, 0},        // below 1.125: sharp
        {{0.0005, 1.0, 1.3}, 2},     // a neighbour at 0.001 or less does not count
    };
    for (const Case& c : cases) {
        std::vector<SExposureAnalysis> records{record(0, 0.5, c.sharpness[0]), record(1, 0.5, c.sharpness[1]),
                                               record(2, 0.5, c.sharpness[2])};
        // Callers that need just the classes may pass null for both counts.
        ClassifyExposureRecords(records, SAnalysisThresholds(), nullptr, nullptr);
        EXPECT_EQ(records[1].iSharpnessClass, c.middleClass) << c.sharpness[0] << " " << c.sharpness[2];
    }
    std::vector<SExposureAnalysis> one{record(0, 0.5, 0.2)};
    int sharpness = -1;
    ClassifyExposureRecords(one, SAnalysisThresholds(), nullptr, &sharpness);
    EXPECT_EQ(sharpness, 0) << "one image has no neighbour";
}

TEST(SeriesAnalysisRules, TheReportListsTheFirstAndLastFiveFlaggedImages)
{
    std::vector<SExposureAnalysis> records;
    // Twelve flagged images exceed the ten that are shown by two, so images 6 and 7 must be left
    // out.
    for (int i = 0; i < 12; ++i)
        records.push_back(record(i, 0.005));
    int luminance = 0, sharpness = 0;
    ClassifyExposureRecords(records, SAnalysisThresholds(), &luminance, &sharpness);
    const QString report = BuildExposureAnalysisReport(records, luminance, sharpness);
    // arg() replaces both places of %1, and the leading ": " keeps number 1 from matching inside
    // 11.
    for (int shown : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12})
        EXPECT_TRUE(report.contains(QString(": %1 - img%1.tif").arg(shown))) << shown;
    EXPECT_FALSE(report.contains("img6.tif"));
    EXPECT_FALSE(report.contains("img7.tif"));
    // The gap between images 5 and 8 is marked once, not once per omitted image.
    EXPECT_EQ(countOf(report, "<br/>.<br/>.<br/>"), 1);
    EXPECT_TRUE(report.contains("Belichtungsreihenanalyse: mind. 1 Bild aktiv"));

    // The second image is inactive, which leaves one active image and selects the other heading.
    std::vector<SExposureAnalysis> single{record(0, 0.005), record(1, 0.005, 0.0, false)};
    ClassifyExposureRecords(single, SAnalysisThresholds(), &luminance, &sharpness);
    EXPECT_TRUE(BuildExposureAnalysisReport(single, luminance, sharpness)
                    .contains("Belichtungsreihenanalyse: Nur 1 Bild aktiv"));
}

TEST(SeriesAnalysisRules, DeactivatingEveryFlaggedImageKeepsTheOneNearestTheMaster)
{
    // Created at full size, because the pointers collected below would dangle if the vector grew.
    std::vector<CExposure> store(5);
    std::vector<CExposure*> exposures;
    std::vector<SExposureAnalysis> records;
    for (int i = 0; i < 5; ++i) {
        exposures.push_back(&store[size_t(i)]);
        records.push_back(record(i, 0.99));
    }
    ClassifyExposureRecords(records, SAnalysisThresholds(), nullptr, nullptr);
    // The arguments are the mode and the master's index. The result counts the five flagged
    // images, although image 3, the master itself, stays active and just four are switched off.
    EXPECT_EQ(DeactivateFlaggedExposures(records, exposures, 3, 3), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store[size_t(i)].m_bActive, i == 3) << i;
    // Mode 2 deactivates only unsharp images: none here.
    for (CExposure& e : store)
        e.m_bActive = true;
    // These records are flagged for luminance and have no sharpness class, so this mode finds no
    // image to switch off.
    EXPECT_EQ(DeactivateFlaggedExposures(records, exposures, 2, 3), 0);
}

TEST(SeriesAnalysisRules, SignificanceThresholdAndPlaneMean)
{
    // 655.35 is one percent of 65535. Four images halve it to 327.675, and a count of zero gives
    // the full value instead of a division by zero.
    EXPECT_FLOAT_EQ(SignificanceThreshold(4), 655.35f / 2.0f);
    EXPECT_FLOAT_EQ(SignificanceThreshold(0), 655.35f);
    const std::vector<uint16_t> plane(20 * 10, 300);
    const double mean = HDRMainWindow::AverageOfPlane(plane.data(), 20, 10);
    EXPECT_DOUBLE_EQ(mean, 300.0);
    // 300 lies below 327.675.
    EXPECT_LT(mean, SignificanceThreshold(4)) << "a mean weight of 300 is unused among four";
}

TEST(SeriesAnalysisRules, SharpnessSeesEdgesWeightedByDetail)
{
    MP_Init("", 2, 1920, 1080);
    const int w = 24, h = 16;
    std::vector<uint16_t> flat(size_t(w) * h * 3, 10000), stripes(flat);
    // Columns alternate between 6000 and 12000 in each channel, so every horizontal neighbour
    // differs while the rows are alike.
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            stripes[size_t(i) * 3 + c] = (i % w) % 2 ? 12000 : 6000;
    const std::vector<uint16_t> detail(size_t(w) * h, 65535);
    EXPECT_DOUBLE_EQ(HDRMainWindow::CalcSharpness(flat.data(), detail.data(), w, h, 0, w, 0, h), 0.0);
    EXPECT_GT(HDRMainWindow::CalcSharpness(stripes.data(), detail.data(), w, h, 0, w, 0, h), 0.1);
    const std::vector<uint16_t> noDetail(size_t(w) * h, 0);
    // The same stripes as above, but with zero weight everywhere: the result must be exactly 0,
    // not the NaN that dividing by a zero weight sum would give.
    EXPECT_DOUBLE_EQ(HDRMainWindow::CalcSharpness(stripes.data(), noDetail.data(), w, h, 0, w, 0, h), 0.0);
}

class SeriesToolsWindow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        auto* series = new CExposureSeries();
        // The order matters: the tests expect dark at index 0, middle at 1 and bright at 2.
        series->AddBatchExposure(flatExposure(48, 32, 600, "dark.tif"));
        series->AddBatchExposure(flatExposure(48, 32, 30000, "middle.tif"));
        series->AddBatchExposure(flatExposure(48, 32, 64000, "bright.tif"));
        series->m_iWidth = series->m_iPreviewWidth = 48;
        series->m_iHeight = series->m_iPreviewHeight = 32;
        // The master is held twice, as a flag on the image and as a pointer in the series, and
        // both must name the same image.
        series->GetExposure(1)->m_bMaster = true;
        series->m_pMaster = series->GetExposure(1);
        Window()->m_pExposureSeries = series;
    }
};

TEST_F(SeriesToolsWindow, TheAnalysisBoxOffersToDeactivateTheBadlyExposedImages)
{
    QStringList buttons;
    QString report;
    // Armed before the analysis starts, because the modal box blocks until this answer presses the
    // named button.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren",
                                         [&](QWidget* widget) {
                                             auto* box = qobject_cast<QMessageBox*>(widget);
                                             // A failed ASSERT leaves just this lambda, not the
                                             // test, so the checks after the box still run.
                                             ASSERT_NE(box, nullptr);
                                             for (QAbstractButton* b : box->buttons())
                                                 buttons << b->text();
                                             report = box->informativeText();
                                             // When the environment variable names a file, a
                                             // picture of the box is saved there for viewing;
                                             // otherwise this has no effect.
                                             const QString shot = qEnvironmentVariable("QUORVEL_ANALYSIS_SHOT");
                                             if (!shot.isEmpty())
                                                 box->grab().save(shot);
                                         });
    testing::internal::CaptureStdout();
    Window()->AnalyseExposureSeries();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(buttons.contains("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"));
    EXPECT_TRUE(buttons.contains("Belichtungsreihenanalyse: Schließen"));
    EXPECT_TRUE(report.contains("dark.tif"));
    EXPECT_TRUE(report.contains("bright.tif"));
    EXPECT_NE(log.find("Most detailed rectangle: "), std::string::npos);
    CExposureSeries* series = Window()->m_pExposureSeries;
    // The answer switched off the two badly exposed images, and the middle one stays active.
    EXPECT_FALSE(series->GetExposure(0)->m_bActive);
    EXPECT_TRUE(series->GetExposure(1)->m_bActive);
    EXPECT_FALSE(series->GetExposure(2)->m_bActive);

    // Makes each image active again, which the check of SkipImages below builds on.
    Window()->ResetAnalyseExposureSeries();
    for (const CExposure* e : series->GetExposures())
        EXPECT_TRUE(e->m_bActive);
    // With a step of 2 the images at 0 and 2 stay active and the one at 1 is switched off.
    Window()->SkipImages(2);
    EXPECT_TRUE(series->GetExposure(0)->m_bActive);
    EXPECT_FALSE(series->GetExposure(1)->m_bActive);
    EXPECT_TRUE(series->GetExposure(2)->m_bActive);
    Window()->InvertOrder();
    // The bright image moved from index 2 to index 0.
    EXPECT_EQ(series->GetExposure(0)->GetFileName(), "bright.tif");
}

TEST_F(SeriesToolsWindow, CancellingTheSignificanceTestChangesNothing)
{
    bool asked = false;
    // The flag proves that the question appeared; without it the test would also pass if
    // RemoveUnused returned early.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Abbrechen", [&](QWidget*) { asked = true; });
    testing::internal::CaptureStdout();
    Window()->RemoveUnused();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Window()->m_pExposureSeries->GetExposureCount(), 3);
    // No "Nr: " line was printed, so cancelling also ended the test before it reported on an
    // image.
    EXPECT_EQ(log.find("Nr: "), std::string::npos);
}
