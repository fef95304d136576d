/*
 * Checks when a series computes its picture again and which of its two buffers, full size and
 * preview, that touches. The fixture loads one small PNG from the temporary folder; most tests
 * then fill both buffers with a marker value, call CalcHDR and look whether the marker is still
 * there. Preview mode and video processing are global, so SetUp puts both back before each test.
 * The remaining tests cover a refused allocation, reported in a box on the GUI thread, as well as
 * global weights, synthetic exposures and reloading.
 */
#include "model/exposure_series.h"

#include "app/critical_box.h"
#include "engine/settings.h"
#include "model/user_messages.h"
#include "tests/support/model_test_support.h"
#include "tests/support/test_support.h"

#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using namespace modeltest;

namespace {

constexpr uint16_t kMarker = 0x1234;

QString writeSeriesPicture(const QString& name, int width, int height)
{
    const QString path = testsupport::tempDir() + "/" + name;
    Bitmap picture = makeBitmap(FIT_BITMAP, width, height, 24, [&](BYTE* p, int x, int y) {
        // The byte wraps at x = 64, where 256 becomes 0, so the red ramp starts again in a picture
        // 96 wide. Green ends at 63 * 4 = 252 and does not wrap.
        p[FI_RGBA_RED] = BYTE(x * 4);
        p[FI_RGBA_GREEN] = BYTE(y * 4);
        p[FI_RGBA_BLUE] = BYTE(200);
    });
    FreeImage_Save(FIF_PNG, picture.get(), QFile::encodeName(path).constData(), 0);
    return path;
}

bool allMarked(const uint16_t* data, int width, int height)
{
    // True only while every value is the marker. A false result therefore means that something was
    // written, not that the whole buffer was.
    return std::all_of(data, data + size_t(width) * size_t(height) * 3, [](uint16_t v) { return v == kMarker; });
}

void mark(uint16_t* data, int width, int height) { std::fill(data, data + size_t(width) * size_t(height) * 3, kMarker); }

// A loaded one-image series: 96 x 64, its preview smaller.
class Calculation : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        CDocumentState::Instance().m_bPreviewMode = false;
        MP_UI_SetVideoProcessing(0);
        // The preview only differs from the full size below the preview megapixels.
        path = writeSeriesPicture("series.png", 96, 64);
        // The entry carries a path and no bitmap, so the picture comes from the file, which the
        // reload test later replaces and removes.
        VecSExp entries{SExp{path, nullptr, -1.0f}};
        series.LoadImages(entries);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use exposure
        // without checking it.
        ASSERT_EQ(series.GetExposureCount(), 1);
        exposure = series.GetExposure(0);
    }
    void TearDown() override { MP_UI_SetVideoProcessing(0); }

    void markBoth()
    {
        mark(series.m_pRGB, series.m_iWidth, series.m_iHeight);
        mark(series.m_pPreviewRGB, series.m_iPreviewWidth, series.m_iPreviewHeight);
    }
    bool fullMarked() const { return allMarked(series.m_pRGB, series.m_iWidth, series.m_iHeight); }
    bool previewMarked() const
    {
        return allMarked(series.m_pPreviewRGB, series.m_iPreviewWidth, series.m_iPreviewHeight);
    }

    QString path;
    CExposureSeries series;
    CExposure* exposure = nullptr;
};

TEST_F(Calculation, AnUnchangedStateSkipsOnceThenComputes)
{
    // The stored state allows one skip. The first CalcHDR finds nothing changed, returns false and
    // leaves the buffers alone; the second, with the same arguments and still no change, computes.
    series.StoreCalcState();
    markBoth();
    EXPECT_FALSE(series.CalcHDR(false, false));
    EXPECT_TRUE(fullMarked());
    EXPECT_TRUE(series.CalcHDR(false, false));
    EXPECT_FALSE(fullMarked());
}

TEST_F(Calculation, AnyChangeInTheStateComputes)
{
    struct Change {
        const char* what;
        std::function<void(CExposureSeries&, CExposure&)> apply;
    };
    const Change changes[] = {
        {"global weight", [](CExposureSeries&, CExposure& e) { e.m_fGlobalWeight += 0.25f; }},
        {"active flag", [](CExposureSeries&, CExposure& e) { e.m_bActive = !e.m_bActive; }},
        {"one parameter", [](CExposureSeries& s, CExposure&) { s.m_fParameters[10][255] = 1.0f; }},
        {"NaN parameter, unchanged", [](CExposureSeries&, CExposure&) {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The text of the case decides here: only one beginning with "NaN" gets a NaN, the others
        // get 0. NaN is not equal to itself, so the stored state differs from the current one
        // although nothing was changed in between.
        series.m_fParameters[3][7] = std::string(change.what).find("NaN") == 0
                                         ? std::numeric_limits<float>::quiet_NaN()
                                         : 0.0f;
        series.StoreCalcState();
        change.apply(series, *exposure);
        EXPECT_TRUE(series.IsCalcStateChanged(false));
        EXPECT_TRUE(series.CalcHDR(false, false));
        // Undoes the active flag case, so that the next round starts with an active exposure. The
        // other changes may stay, because each round stores its state anew.
        exposure->m_bActive = true;
    }
}

TEST_F(Calculation, PreviewModeRewritesOnlyThePreview)
{
    CDocumentState::Instance().m_bPreviewMode = true;
    markBoth();
    EXPECT_TRUE(series.CalcHDR(true, false));
    EXPECT_FALSE(previewMarked());
    EXPECT_TRUE(fullMarked());
    EXPECT_TRUE(CDocumentState::Instance().m_bPreviewMode);
}

TEST_F(Calculation, OutsidePreviewModeBothAreRewrittenAndTheFlagEndsOff)
{
    markBoth();
    EXPECT_TRUE(series.CalcHDR(true, false));
    EXPECT_FALSE(previewMarked());
    EXPECT_FALSE(fullMarked());
    EXPECT_FALSE(CDocumentState::Instance().m_bPreviewMode);
    // With a single exposure there is nothing to blend, so the result must equal that exposure's
    // pixels value for value.
    EXPECT_EQ(std::vector<uint16_t>(series.m_pRGB, series.m_pRGB + series.m_iWidth * series.m_iHeight * 3),
              std::vector<uint16_t>(exposure->m_pRGB, exposure->m_pRGB + series.m_iWidth * series.m_iHeight * 3));
}

TEST_F(Calculation, AVideoFrameWithFullSizeOnlyRewritesTheFullBufferSilently)
{
    RecordedMessages messages;
    MP_UI_SetVideoProcessing(1);
    markBoth();
    EXPECT_TRUE(series.CalcHDR(true, true));
    EXPECT_TRUE(previewMarked());
    EXPECT_FALSE(fullMarked());
    EXPECT_EQ(messages.countInCategory(3), 0);
}

TEST_F(Calculation, WithoutAnActiveExposureNothingIsCopied)
{
    exposure->m_bActive = false;
    markBoth();
    // The call still returns true: the result tells that the calculation was not skipped or
    // refused, not that pixels were written.
    EXPECT_TRUE(series.CalcHDR(true, false));
    EXPECT_TRUE(fullMarked());
    EXPECT_TRUE(previewMarked());
}

// A series whose working image can never be had.
class RefusingCalculationSeries : public CExposureSeries
{
public:
    bool AllocateMemory() override { return false; }
};

// Stands in for the message box the application installs: what it was asked
// to show and in which thread.
struct ShownBox {
    QString title;
    QString text;
    QThread* thread = nullptr;
};
// Global because the presenter is a plain function pointer and cannot carry an object of the test.
// It is emptied before each call, so an earlier box cannot pass for a new one.
ShownBox g_shownBox;

void recordCriticalBox(const QString& title, const QString& text)
{
    g_shownBox = {title, text, QThread::currentThread()};
}

TEST_F(Calculation, ARefusedWorkingImageShowsTheBoxInTheGuiThreadAndEndsNothing)
{
    RefusingCalculationSeries refusing;
    Bitmap bitmap = makeBitmap(FIT_BITMAP, 64, 48, 24, [](BYTE* p, int, int) { p[0] = p[1] = p[2] = 90; });
    SExp entry{path, FreeImage_Clone(bitmap.get()), -1.0f};
    ASSERT_TRUE(refusing.AddImage(entry));
    refusing.UpdateMaster();

    SetCriticalBoxPresenter(&recordCriticalBox);
    g_shownBox = {};
    EXPECT_FALSE(refusing.CalcHDR(true, false));
    EXPECT_EQ(g_shownBox.title, "Kritischer Fehler");
    EXPECT_EQ(g_shownBox.text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(g_shownBox.thread, QThread::currentThread());
    EXPECT_EQ(refusing.m_pRGB, nullptr);

    // From a worker, as the batch thread calls it: the box still opens here.
    g_shownBox = {};
    // Starts as true, so the check below passes only if the worker really stored a false.
    bool result = true;
    QEventLoop loop;
    // The box belongs to the GUI thread, so this thread has to handle events while the worker
    // calculates; loop.exec() does that. The quit is queued: it runs in this thread and is not
    // lost if the worker finishes before the loop has started.
    std::thread worker([&] {
        result = refusing.CalcHDR(true, false);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Join before reading result and g_shownBox, so that the worker can no longer be writing.
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(g_shownBox.text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(g_shownBox.thread, QThread::currentThread());
    SetCriticalBoxPresenter(nullptr);
}

TEST_F(Calculation, GlobalWeightsOfAOneImageSeries)
{
    // Preset 1 comes first because it leaves 0.5; the 1.0 after preset 3 must then have been
    // written by that call.
    series.CalcGlobalHDRWeights(1);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.5f);
    series.CalcGlobalHDRWeights(3);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 1.0f);
    series.CalcGlobalHDRWeights(0);
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 1.0f);
}

TEST_F(Calculation, ASyntheticExposureWithoutAValueTakesHalf)
{
    CExposure synthetic;
    ASSERT_TRUE(synthetic.UpdateSynthetic(exposure, -1.0f));
    EXPECT_TRUE(synthetic.m_bSynthetic);
    EXPECT_FLOAT_EQ(synthetic.m_fExposureValue, 0.5f);
    EXPECT_EQ(synthetic.m_bSyntheticPreviewMode, CDocumentState::Instance().m_bPreviewMode);
}

TEST_F(Calculation, ReloadReadsTheFileAgainOrSaysWhyNot)
{
    RecordedMessages messages;
    // Moves the value away from the 0.5 that loading gives, so the check shows that the reload set
    // it again.
    exposure->m_fExposureValue = 0.8f;
    EXPECT_TRUE(exposure->Reload());
    EXPECT_FLOAT_EQ(exposure->m_fExposureValue, 0.5f);

    // Overwrites the same path with a picture 80 wide instead of 96. The reload must refuse it,
    // since the series' buffers are laid out for the old size.
    writeSeriesPicture("series.png", 80, 64);
    EXPECT_FALSE(exposure->Reload());
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text,
              "series.png: Die neu geladene Bilddatei hat nicht die passene Auflösung");
    EXPECT_EQ(messages.messages.back().level, 2);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(exposure->Reload());
    EXPECT_EQ(messages.messages.back().text, "series.png: Die Bilddatei konnte nicht neu geladen werden");
    EXPECT_EQ(messages.messages.back().level, 2);
    // After the failed reload the exposure no longer counts its Exif data as read.
    EXPECT_FALSE(exposure->m_bExifRead);
}

}  // namespace
