/*
 * Checks how CExposureSeries takes in, sorts, scores and drops exposures, and which of them
 * becomes the master. The tests use real images through AddImage, bare exposures with only a
 * luminance, or batch exposures living on their thumbnail, and then read the series' fields and
 * the messages recorded by the fixture. RefusingSeries makes allocations fail, to show what a
 * series looks like after running out of memory. Ownership runs through these tests: what a series
 * accepts is no longer freed by the test, while what it refuses stays with the caller.
 */
#include "model/exposure_series.h"

#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "model/user_messages.h"
#include "tests/support/model_test_support.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace modeltest;

namespace {

// The recorder is a member, so a test starts with an empty message list and can check exact
// counts.
class Series : public ModelTest
{
protected:
    RecordedMessages recorded;
};

// A gradient with a diagonal edge, so that its bitmap has structure.
Bitmap makeScene(int width, int height)
{
    // The largest value is 199 + 50 = 249, so the edge never wraps into a dark stripe.
    return makeBitmap(FIT_BITMAP, width, height, 24, [&](BYTE* p, int x, int y) {
        const BYTE value = BYTE((x * 200 / width + (x > y ? 50 : 0)) & 0xff);
        p[FI_RGBA_RED] = p[FI_RGBA_GREEN] = p[FI_RGBA_BLUE] = value;
    });
}

SExp entryOf(const QString& path, FIBITMAP* bitmap) { return SExp{path, bitmap, -1.0f}; }

// An exposure with nothing but a luminance, for the master choice.
CExposure* exposureWithLuminance(float luminance, bool synthetic = false)
{
    // Has no buffers, so it suits only code that reads luminance and flags. Once appended to a
    // series it is not deleted by the test.
    auto* exposure = new CExposure;
    exposure->m_fAvgLuminance = luminance;
    exposure->m_bSynthetic = synthetic;
    return exposure;
}

// A batch exposure of the scene with its thumbnail preview.
CExposureBatch* batchExposure(const QString& path, int width, int height)
{
    // The bitmap is freed when this function returns. That works because a batch exposure leaves
    // it with the caller and keeps only its thumbnail.
    Bitmap bitmap = makeScene(width, height);
    auto* exposure = new CExposureBatch;
    EXPECT_TRUE(exposure->Load(path, bitmap.get()));
    EXPECT_TRUE(exposure->Prepare(bitmap.get(), -1.0f));
    return exposure;
}

// An exposure whose buffers cannot be had, as on a machine out of memory.
class RefusingExposure : public CExposure
{
public:
    bool AllocateMemory() override { return false; }
};

// Fails at two separate points: exposures it creates get no buffers, and the reserve block is
// never granted. AddImage and SyntheticExposure can so be tested without using up real memory.
class RefusingSeries : public CExposureSeries
{
protected:
    CExposure* CreateExposure() override { return new RefusingExposure; }
    void* AllocateReserve(int64_t) override { return nullptr; }
};

}  // namespace

// Refused its reserve, a load says so where the user sees it: in its
// progress window, not in a category it has not opened yet.
TEST_F(Series, ALoadRefusedItsReserveSaysSoInItsProgressWindow)
{
    // Takes the fixture's recorder out, so that the message has to travel through the progress
    // thread's signal to be seen.
    IUserMessages* recorder = SetUserMessages(nullptr);
    std::vector<SMessage> shown;
    {
        // The session must exist and be connected before the load starts, or its message would be
        // missed.
        HDRProgressThread session(1, 0);
        QObject::connect(&session, &HDRProgressThread::sendMessage,
                         [&shown](SMessage message, f32) { shown.push_back(message); });
        RefusingSeries series;
        // No such picture is needed: the load stops at the reserve, which the single message below
        // confirms.
        VecSExp entries{entryOf("/photos/a.png", nullptr)};
        series.LoadImages(entries);
        EXPECT_EQ(series.GetExposureCount(), 0);
    }
    // Put back before the assertions, because a failing ASSERT leaves the function at once.
    SetUserMessages(recorder);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(shown[0].level, 2);
}

TEST_F(Series, FreshSeriesIsEmptyAndCurrentUntilAnySeriesIsDestroyed)
{
    auto first = std::make_unique<CExposureSeries>();
    // The constructor makes the new series the current one, without a separate call.
    EXPECT_EQ(g_pExposureSeries, first.get());
    // A size of -1 means "not set yet"; the first image fills it in.
    EXPECT_EQ(first->m_iWidth, -1);
    EXPECT_EQ(first->m_iHeight, -1);
    EXPECT_EQ(first->GetExposureCount(), 0);
    EXPECT_EQ(first->GetMaster(), nullptr);
    EXPECT_EQ(first->m_fDynamicRange, 1.0f);
    EXPECT_EQ(first->m_iDepthMapWidth, 0);
    EXPECT_EQ(first->m_iDepthMapHeight, 0);
    // On an empty series the getters return null or an empty string instead of indexing.
    EXPECT_EQ(first->GetExposureData(0), nullptr);
    EXPECT_EQ(first->GetExposureFileName(3), QString());

    auto batchSeries = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, batchSeries.get());
    first.reset();  // destroying any series, not only the current one
    // The second series is still alive here, so a null pointer does not mean that no series
    // exists.
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(Series, AddImageTakesOneImageAndWarnsAtTheSecond)
{
    CExposureSeries series;
    Bitmap first = makeScene(1920, 1080);
    // release() hands the bitmap over, since the series takes the first image and unloads its
    // bitmap itself.
    SExp entry = entryOf("/photos/first.png", first.release());
    EXPECT_TRUE(series.AddImage(entry));
    EXPECT_EQ(entry.m_pBitmap, nullptr);  // the exposure unloaded it
    ASSERT_EQ(series.GetExposureCount(), 1);
    CExposure* image = series.GetExposure(0);
    EXPECT_EQ(series.m_iWidth, 1920);
    EXPECT_EQ(series.m_iHeight, 1080);
    EXPECT_EQ(series.m_iPreviewWidth, image->m_iPreviewWidth);
    EXPECT_EQ(series.m_iPreviewHeight, image->m_iPreviewHeight);
    EXPECT_TRUE(recorded.messages.empty());
    series.UpdateMaster();
    EXPECT_EQ(series.GetMaster(), image);
    EXPECT_TRUE(image->m_bMaster);

    Bitmap second = makeScene(640, 480);
    SExp secondEntry = entryOf("/photos/second.png", second.get());
    // The result is true although nothing was added: the limit counts as a warning (level 1), not
    // as a failure. Callers that need to know must compare the exposure count.
    EXPECT_TRUE(series.AddImage(secondEntry));
    EXPECT_EQ(secondEntry.m_pBitmap, second.get());  // stays with the caller
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_EQ(recorded.messages[0].text, "Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
    EXPECT_EQ(recorded.messages[0].category, 0u);
    EXPECT_EQ(recorded.messages[0].level, 1);
    EXPECT_EQ(series.GetExposureCount(), 1);
    EXPECT_EQ(series.GetExposure(0), image);
    EXPECT_EQ(series.m_iWidth, 1920);
}

TEST_F(Series, AddImageRefusesATooSmallFirstImage)
{
    CExposureSeries series;
    // One short side is enough for a refusal, however long the other is.
    Bitmap narrow = makeScene(31, 500);
    SExp entry = entryOf("/photos/narrow.tif", narrow.get());
    EXPECT_FALSE(series.AddImage(entry));
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_EQ(recorded.messages[0].text, "narrow.tif: Die geladene Bilddatei hat eine zu geringe Auflösung.");
    EXPECT_EQ(recorded.messages[0].category, 1u);
    EXPECT_EQ(recorded.messages[0].level, 2);
    EXPECT_EQ(series.GetExposureCount(), 0);
    // The size stays unset, so a later image can still define it.
    EXPECT_EQ(series.m_iWidth, -1);
    EXPECT_EQ(series.m_iHeight, -1);
    EXPECT_EQ(entry.m_pBitmap, narrow.get());
}

TEST_F(Series, AFirstImageWithoutMemoryLeavesTheSeriesEmptyButSized)
{
    RefusingSeries series;
    SExp entry = entryOf("/photos/big.png", makeScene(64, 48).release());
    EXPECT_FALSE(series.AddImage(entry));
    EXPECT_EQ(series.GetExposureCount(), 0);
    // Unlike the refusal for size, a failed allocation comes after the series has taken over the
    // image's dimensions.
    EXPECT_EQ(series.m_iWidth, 64);
    EXPECT_EQ(series.m_iHeight, 48);
    ASSERT_FALSE(recorded.messages.empty());
    // Only the last message is checked, so others may come before it.
    const Message& last = recorded.messages.back();
    EXPECT_EQ(last.text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(last.category, 2u);
    EXPECT_EQ(last.level, 2);
}

TEST_F(Series, MasterIsTheNonSyntheticExposureNearestToTheBaseLuminance)
{
    // In the first case 0.3 is 0.06 away from the base 0.36 and 0.5 is 0.14 away, so index 1 wins.
    // In the second, 0.01 is 0.24 away from 0.25 and 0.95 is 0.70 away. In the last, the synthetic
    // exposure would match better but is passed over. An empty synthetic list means that none is.
    const struct {
        const char* what;
        std::vector<float> luminances;
        std::vector<bool> synthetic;
        int master;  // index in the order given
    } cases[] = {
        {"in-range min 0.3, max 0.5, base 0.36", {0.05f, 0.3f, 0.5f, 0.95f}, {}, 1},
        {"none in range: base 0.25", {0.01f, 0.95f}, {}, 0},
        {"equal luminances: the earlier", {0.4f, 0.4f}, {}, 0},
        {"a synthetic exposure is never master", {0.36f, 0.6f}, {true, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CExposureSeries series;
        for (size_t i = 0; i < c.luminances.size(); ++i)
            series.m_vecExposures.append(
                exposureWithLuminance(c.luminances[i], i < c.synthetic.size() && c.synthetic[i]));
        // A copy taken before UpdateMaster, so that the expected index still refers to the order
        // given, even if the series reorders its own list.
        const QVector<CExposure*> given = series.m_vecExposures;
        series.UpdateMaster();
        EXPECT_EQ(series.GetMaster(), given[c.master]);
        // Exactly one exposure may carry the flag, so the others are checked too.
        for (int i = 0; i < given.size(); ++i)
            EXPECT_EQ(given[i]->m_bMaster, i == c.master) << i;
    }
}

TEST_F(Series, IndexGettersClampAndFollowThePreviewMode)
{
    CExposureSeries series;
    CExposure* first = exposureWithLuminance(0.2f);
    CExposure* last = exposureWithLuminance(0.6f);
    first->m_iWidth = last->m_iWidth = 40;
    first->m_iHeight = last->m_iHeight = 40;
    first->m_iPreviewWidth = last->m_iPreviewWidth = 20;
    first->m_iPreviewHeight = last->m_iPreviewHeight = 20;
    // The sizes above have to be set first, because the buffers are allocated from them.
    ASSERT_TRUE(first->AllocateMemory());
    ASSERT_TRUE(last->AllocateMemory());
    first->m_strFileName = "a.png";
    last->m_strFileName = "b.png";
    series.m_vecExposures = {first, last};

    // Indices are clamped, not refused: -5 gives the first exposure and 7 the last. The fixture
    // starts in preview mode, so these are the preview planes.
    EXPECT_EQ(series.GetExposureData(-5), first->m_pPreviewRGB);
    EXPECT_EQ(series.GetExposureData(7), last->m_pPreviewRGB);
    EXPECT_EQ(series.GetExposureWeightMap(7), last->m_pWeightMapPreview);
    EXPECT_EQ(series.GetExposurePaintedWeightMap(-1), first->m_pPaintedWeightMapPreview);
    EXPECT_EQ(series.GetExposureFileName(9), "b.png");
    // From here the same getters return the full-size planes, so a pointer fetched before a mode
    // switch belongs to the other plane.
    CDocumentState::Instance().m_bPreviewMode = false;
    EXPECT_EQ(series.GetExposureData(-5), first->m_pRGB);
    EXPECT_EQ(series.GetExposurePaintedWeightMap(1), last->m_pPaintedWeightMap);
    EXPECT_EQ(series.CountActiveExposures(), 2);
}

TEST_F(Series, RemovingTheMasterNeedsForce)
{
    CExposureSeries series;
    CExposure* only = exposureWithLuminance(0.4f);
    series.m_vecExposures.append(only);
    series.UpdateMaster();
    ASSERT_EQ(series.GetMaster(), only);

    // The last argument is the force. Without it the call changes nothing and reports nothing.
    series.RemoveExposure(only, true, false);
    EXPECT_EQ(series.GetExposureCount(), 1);
    EXPECT_EQ(series.GetMaster(), only);

    series.RemoveExposure(only, true, true);
    EXPECT_EQ(series.GetExposureCount(), 0);
    EXPECT_EQ(series.GetMaster(), nullptr);

    // Lives on the stack, so a series that deleted an exposure it does not hold would crash here.
    CExposure stranger;
    series.RemoveExposureNoCalc(&stranger, false, true);  // not in the series
    EXPECT_EQ(series.GetExposureCount(), 0);
}

TEST_F(Series, BatchSeriesHoldsThreeSortedExposures)
{
    CExposureSeries series;
    // Given out of order on purpose: the series has to sort them to 0.2, 0.5, 0.7.
    const float luminances[] = {0.7f, 0.2f, 0.5f};
    for (float luminance : luminances) {
        auto* batch = new CExposureBatch;
        batch->m_iWidth = 300;
        batch->m_iHeight = 200;
        batch->m_iPreviewWidth = 30;
        batch->m_iPreviewHeight = 20;
        batch->m_fAvgLuminance = luminance;
        series.AddBatchExposure(batch);
    }
    EXPECT_EQ(series.m_iWidth, 300);
    EXPECT_EQ(series.m_iPreviewHeight, 20);
    ASSERT_EQ(series.GetExposureCount(), 3);
    EXPECT_EQ(series.GetExposure(0)->m_fAvgLuminance, 0.2f);
    EXPECT_EQ(series.GetExposure(2)->m_fAvgLuminance, 0.7f);

    // Also on the stack: a refused exposure must not be taken over or deleted by the series.
    CExposureBatch fourth;
    series.AddBatchExposure(&fourth);
    EXPECT_EQ(series.GetExposureCount(), 3);
    EXPECT_FALSE(series.GetExposures().contains(&fourth));
}

TEST_F(Series, MatchScoreComparesBitmapsOfCandidatesOfTheSameKind)
{
    CExposureSeries series;
    series.AddBatchExposure(batchExposure("/shots/a.jpg", 400, 300));
    ASSERT_EQ(series.GetExposureCount(), 1);

    // Scoring only reads the candidate, so the test keeps it in a unique_ptr, while the exposures
    // added to the series are handed over.
    std::unique_ptr<CExposureBatch> same(batchExposure("/shots/b.jpg", 400, 300));
    EXPECT_FLOAT_EQ(series.GetMatchScore(same.get()), 1.0f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);

    std::unique_ptr<CExposureBatch> otherSize(batchExposure("/shots/c.jpg", 300, 400));
    EXPECT_EQ(series.GetMatchScore(otherSize.get()), 0.0f);
    // The extension is compared with its case, so ".JPG" does not match ".jpg".
    std::unique_ptr<CExposureBatch> otherExtension(batchExposure("/shots/b.JPG", 400, 300));
    EXPECT_EQ(series.GetMatchScore(otherExtension.get()), 0.0f);

    // One or two exposures: the capture time plays no part.
    same->m_iCaptureTime = 100000;
    series.GetExposure(0)->m_iCaptureTime = 1000;
    EXPECT_FLOAT_EQ(series.GetMatchScore(same.get()), 1.0f);

    // Three exposures taken at 1000 s and a candidate ten minutes later:
    // a time factor of 0.5, which whole-second arithmetic would lose.
    series.AddBatchExposure(batchExposure("/shots/d.jpg", 400, 300));
    series.AddBatchExposure(batchExposure("/shots/e.jpg", 400, 300));
    // With equal times it makes no difference which exposure, or which average, the candidate is
    // compared with.
    for (CExposure* exposure : series.GetExposures())
        exposure->m_iCaptureTime = 1000;
    same->m_iCaptureTime = 1600;
    // The bitmaps match fully (1.0) and 600 seconds give 0.5, so the score is the square root of
    // their product, about 0.707.
    EXPECT_NEAR(series.GetMatchScore(same.get()), std::sqrt(0.5f), 1e-6f);
    // 4000 seconds are too far apart: the time factor falls to 0 and takes the whole score with
    // it, however alike the bitmaps are.
    same->m_iCaptureTime = 5000;
    EXPECT_EQ(series.GetMatchScore(same.get()), 0.0f);

    // Every exposure removed: the series keeps its size, and nothing is read.
    while (series.GetExposureCount() > 0)
        series.RemoveExposureNoCalc(series.GetExposure(0), true, true);
    // The kept size still equals the candidate's, so the size check alone would not stop the score
    // from reading exposures that are gone.
    EXPECT_EQ(series.m_iWidth, 400);
    same->m_iCaptureTime = -1;
    EXPECT_EQ(series.GetMatchScore(same.get()), 0.0f);
}

TEST_F(Series, ThumbnailSizeShrinksIntoTheBoxKeepingTheAspect)
{
    // Only the height of 120 limits the result: 1920 x 1080 is divided by 9, giving 213.33 and
    // 120, cut to 213 x 120. A picture 1000 wide but 100 high stays as it is, and small ones are
    // not enlarged.
    const struct {
        unsigned width, height;
        int outWidth, outHeight;
    } cases[] = {{4000, 3000, 160, 120}, {1920, 1080, 213, 120}, {1000, 100, 1000, 100}, {100, 80, 100, 80}};
    for (const auto& c : cases) {
        int width = -1;
        int height = -1;
        const float result = CExposureSeries::GetThumbnailSize(c.width, c.height, &width, &height);
        EXPECT_EQ(width, c.outWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.outHeight) << c.width << " x " << c.height;
        // The return value is the height before it is cut to an integer.
        EXPECT_EQ(int(result), c.outHeight);
    }
    // Both outputs may be null when only the height is wanted.
    EXPECT_NEAR(CExposureSeries::GetThumbnailSize(4000, 3000, nullptr, nullptr), 120.04f, 0.05f);
}

TEST_F(Series, SyntheticExposuresAreRefusedInAOneImageSeries)
{
    CExposureSeries series;
    SExp entry = entryOf("/photos/only.png", makeScene(64, 48).release());
    ASSERT_TRUE(series.AddImage(entry));
    series.UpdateMaster();
    // Refused without a message and with the result true, so the result does not tell whether an
    // exposure was added.
    EXPECT_TRUE(series.SyntheticExposure(nullptr, -1.0f, true, true));
    EXPECT_TRUE(series.SyntheticExposure(series.GetMaster(), -1.0f, true, true));
    EXPECT_EQ(series.GetExposureCount(), 1);
    EXPECT_FALSE(series.GetExposure(0)->m_bSynthetic);
    EXPECT_TRUE(recorded.messages.empty());
}

TEST_F(Series, ReserveBlockLivesWhileItHasUsers)
{
    CExposureSeries series;
    // If this call counted down to -1, the user count at the end would not be 0.
    series.ReleaseReserve();  // no user: nothing happens
    ASSERT_TRUE(series.TakeReserve());
    void* block = series.m_pReserve;
    ASSERT_NE(block, nullptr);
    // A second user shares the block instead of allocating another. The count goes 1, 2, 1, 0, and
    // the block is freed only at 0.
    ASSERT_TRUE(series.TakeReserve());
    EXPECT_EQ(series.m_pReserve, block);
    series.ReleaseReserve();
    EXPECT_EQ(series.m_pReserve, block);
    series.ReleaseReserve();
    EXPECT_EQ(series.m_pReserve, nullptr);
    EXPECT_EQ(series.m_iReserveUsers, 0);

    // Without the reserve, a new synthetic exposure is refused with the message.
    RefusingSeries refusing;
    EXPECT_FALSE(refusing.SyntheticExposure(nullptr, 0.3f, true, false));
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_EQ(recorded.messages[0].text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(recorded.messages[0].category, 2u);
    // A take that failed must not count as a user, or a later release would be out of step.
    EXPECT_EQ(refusing.m_iReserveUsers, 0);
}
