// The alignment job thread and its list: batches, the job table's codes,
// the combined searches, stamps, merge rows, task groups and the file jobs.

#include "model/alignment_thread.h"

#include "engine/alignment/align_settings.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/alignment/merge_record.h"
#include "engine/alignment/rigid_search.h"
#include "engine/filters/curve_tables_64k.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "model/project_data_files.h"
#include "tests/engine/alignment/alignment_test_images.h"
#include "tests/support/model_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace modeltest;

namespace {

// The three settings are global to the engine, so they are put to the same values before and after
// each test; a test may change them and fail halfway without affecting the next one.
class AlignmentThreadTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        MP_UI_SetMultiThreading(1);
        MP_UI_SetDeGhostPanorama(0);
        MP_UI_SetDebugOutput(0);
    }
    void TearDown() override
    {
        MP_UI_SetMultiThreading(1);
        MP_UI_SetDeGhostPanorama(0);
        MP_UI_SetDebugOutput(0);
    }
};

// When each thread of a list started and ended, on one counter.
struct ThreadEvents {
    // Atomic because the handlers run in the worker threads at the same time. Each increment hands
    // out a different number, so comparing two numbers tells which event came first.
    std::atomic<int> clock{0};
    // Sized once in the constructor and never grown, and each thread writes its own element, so
    // the vectors need no lock. An entry of -1 means that the event has not happened.
    std::vector<int> started, finished;

    explicit ThreadEvents(const CAlignmentThreadList& list)
        : started(size_t(list.Threads().size()), -1), finished(size_t(list.Threads().size()), -1)
    {
        for (qsizetype i = 0; i < list.Threads().size(); ++i) {
            CAlignmentThread* thread = list.Threads()[i];
            // The direct connection runs the handler in the thread that emits the signal, at that
            // moment. A queued one would wait for the event loop of the thread that owns the
            // object, and the order would be lost. The handlers keep a pointer to this record, so
            // it must outlive the run.
            QObject::connect(thread, &QThread::started, thread, [this, i] { started[size_t(i)] = clock++; },
                             Qt::DirectConnection);
            QObject::connect(thread, &QThread::finished, thread, [this, i] { finished[size_t(i)] = clock++; },
                             Qt::DirectConnection);
        }
    }
};

size_t countOf(const std::string& text, const std::string& word)
{
    size_t n = 0;
    // Searching on from at + 1 also counts overlapping hits: "aa" is found twice in "aaa".
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST_F(AlignmentThreadTest, ListsRunInBatchesOfSixtyFourInListOrder)
{
    // An empty list must come back from RunAll at once.
    CAlignmentThreadList empty;
    empty.RunAll();

    CAlignmentThreadList list;
    // One thread more than a batch of 64 holds. Job 8 does no work, so the events show the
    // scheduling alone.
    for (int i = 0; i < 65; ++i)
        list.AddThread(8);
    ThreadEvents events(list);
    list.RunAll();
    // Finds the latest end among the first 64. Threads within a batch may end in any order, so the
    // last one in the list is not necessarily the latest.
    int lastOfBatch = -1;
    for (int i = 0; i < 64; ++i) {
        ASSERT_GE(events.finished[size_t(i)], 0) << i;
        lastOfBatch = std::max(lastOfBatch, events.finished[size_t(i)]);
    }
    EXPECT_GT(events.started[64], lastOfBatch) << "the 65th waits for the whole first batch";
    for (CAlignmentThread* thread : list.Threads())
        EXPECT_TRUE(thread->isFinished());
    // 65 starts and 65 ends have been counted by now. A second run that restarted a thread would
    // move the clock on.
    const int clockAfterFirstRun = events.clock;
    list.RunAll();
    EXPECT_EQ(events.clock, clockAfterFirstRun) << "a thread runs once";

    // Without multithreading the list runs strictly one after the other: each start has to come
    // after the end of the thread before it.
    MP_UI_SetMultiThreading(0);
    CAlignmentThreadList single;
    for (int i = 0; i < 6; ++i)
        single.AddThread(8);
    ThreadEvents order(single);
    single.RunAll();
    for (int i = 1; i < 6; ++i)
        EXPECT_GT(order.started[size_t(i)], order.finished[size_t(i - 1)]) << i;
    single.DeleteThreads();
    EXPECT_TRUE(single.Threads().isEmpty());
}

TEST_F(AlignmentThreadTest, CodesWithoutWorkLeaveTheResultZero)
{
    CAlignmentThreadList list;
    // Codes with no work behind them, beyond the table or negative, must end quietly with 0
    // instead of an error code.
    for (int job : {0, 8, 35, 99, -3})
        list.AddThread(job);
    list.RunAll();
    for (CAlignmentThread* thread : list.Threads())
        EXPECT_EQ(thread->m_iResult, 0) << thread->m_iJob;
}

TEST_F(AlignmentThreadTest, TaskGroupsOutsideTheRangeFollowTheListPosition)
{
    CAlignmentThreadList list;
    // The groups run from 0 to 70, so both sides of the limit at 64 are covered. The threads are
    // never started; TaskGroup answers from the fields and the list position.
    for (int i = 0; i < 71; ++i)
        list.AddThread(8)->m_iTaskGroup = i;
    // Group 70 is out of range, so the position counts, wrapped at 64: 70 - 64 = 6.
    EXPECT_EQ(list.Threads()[70]->TaskGroup(), 6);
    EXPECT_EQ(list.Threads()[63]->TaskGroup(), 63);
    EXPECT_EQ(list.Threads()[5]->TaskGroup(), 5);
    list.Threads()[7]->m_iTaskGroup = -1;
    EXPECT_EQ(list.Threads()[7]->TaskGroup(), -1) << "the job's own thread";
    // The result shows that the position is used and not the group itself: 200 modulo 64 would be
    // 8, but position 9 gives 9.
    list.Threads()[9]->m_iTaskGroup = 200;
    EXPECT_EQ(list.Threads()[9]->TaskGroup(), 9);
}

TEST_F(AlignmentThreadTest, CombinedSearchSkipsTheSecondRotationAfterNoImprovement)
{
    using namespace alignment_test;
    const int w = 160, h = 120;
    const std::vector<uint16_t> master = exposure(w, h);
    const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
    MP_SetAlignQuality(2);
    // With debug output on, the searches print their names. Counting these in the captured output
    // is how the test sees which searches ran.
    MP_UI_SetDebugOutput(1);
    struct Case {
        const char* name;
        // Gives for a pixel (x, y) of the new image the point (sx, sy) of the scene it shows.
        std::function<void(float, float, float&, float&)> where;
        size_t rotations;
    };
    const Case cases[] = {
        // Only a patch changed: no rotation improves it (-5), so one runs.
        {"patched",
         [](float x, float y, float& sx, float& sy) {
             // Inside the patch the content comes from 200 pixels further right, everything else
             // stays in place.
             sx = x > 40 && x < 90 && y > 30 && y < 80 ? x + 200 : x;
             sy = y;
         },
         1},
        // A turned scene: the first rotation helps, the second runs too.
        {"turned",
         [](float x, float y, float& sx, float& sy) {
             // 1.5 degrees in radians, about 0.026, turned around (80, 60), the centre of the 160
             // x 120 image.
             const float a = 1.5f * 3.14159265f / 180.0f, cx = 80, cy = 60;
             sx = cx + (x - cx) * std::cos(a) - (y - cy) * std::sin(a);
             sy = cy + (x - cx) * std::sin(a) + (y - cy) * std::cos(a);
         },
         2},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> image = exposure(w, h, c.where);
        CAlignmentThreadList list;
        // Job 30 is the combined search: rotation, scroll, a second rotation if the first one
        // helped, then zoom.
        CAlignmentThread* job = list.AddThread(30);
        job->m_pMasterData = const_cast<uint16_t*>(master.data());
        job->m_pImageData = image.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pReferenceMTB = reference.data();
        job->m_fRadius = 0.05f;
        job->m_iPass = 1;
        job->m_iInterpolation = 1;
        // The capture encloses the run alone, so the zoom repeated below does not add to the
        // counts.
        testing::internal::CaptureStdout();
        list.RunAll();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(countOf(log, "AlignRotate"), c.rotations) << c.name << "\n" << log;
        EXPECT_EQ(countOf(log, "AlignScroll"), 1u) << c.name;
        ASSERT_EQ(countOf(log, "AlignZoom"), 1u) << c.name;
        // The zoom ran last: its code is the job's.
        std::vector<uint16_t> again = image;
        // Repeats the zoom on a copy of the image as the job left it, with the borders starting at
        // the full image. The codes are compared only if the job's is not 0.
        float before = 0, after = 0;
        int l = 0, t = 0, r = w, b = h;
        const int zoomAgain = AlignZoom(1, -1, nullptr, master.data(), again.data(), w, h, 1, &before, &after, &l, &t,
                                        &r, &b, reference.data());
        if (job->m_iResult != 0)
            EXPECT_EQ(job->m_iResult, zoomAgain) << c.name;
        EXPECT_GT(job->m_fMatchAfter, 0.5f) << c.name;
    }
}

TEST_F(AlignmentThreadTest, StampJobsContinueAcrossThePanoramaBorder)
{
    const int w = 60, h = 30;
    // Both stamp jobs are run with the panorama setting off and on, each time on a fresh map.
    for (int job : {13, 14}) {
        for (int panorama : {0, 1}) {
            MP_UI_SetDeGhostPanorama(panorama);
            std::vector<int16_t> map(size_t(w) * h, 0);
            // Job 13 starts from a step, 8000 in the left half and -8000 in the right half; job 14
            // starts from a map of zeros.
            if (job == 13)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        map[size_t(y) * w + x] = int16_t(x < 30 ? 8000 : -8000);
            // The job changes the map in place, so the state before it has to be copied.
            const std::vector<int16_t> before = map;
            CAlignmentThreadList list;
            CAlignmentThread* thread = list.AddThread(job);
            thread->m_iWidth = w;
            thread->m_iHeight = h;
            thread->m_pMap = map.data();
            thread->m_fStampX = -3.0f;  // three pixels left of the left border
            thread->m_fStampY = 15.0f;
            thread->m_fStampRadius = 8.0f;
            thread->m_fStampStrength = -1.0f;
            list.RunAll();
            // The stamp's centre at -3 is 3 pixels from column 0, well within the radius of 8.
            // Carried across the border it lies at 60 - 3 = 57, 2 pixels from column 59. Without
            // panorama that column is 62 pixels away and must stay untouched.
            const size_t rightEnd = size_t(15) * w + (w - 1);
            const size_t leftEnd = size_t(15) * w;
            EXPECT_NE(map[leftEnd], before[leftEnd]) << job << " panorama " << panorama;
            if (panorama)
                EXPECT_NE(map[rightEnd], before[rightEnd]) << job;
            else
                EXPECT_EQ(map[rightEnd], before[rightEnd]) << job;
        }
    }
}

TEST_F(AlignmentThreadTest, MergeBandsGiveTheSameResultForAnyThreadCount)
{
    const int w = 37, h = 29;
    std::vector<uint16_t> image(size_t(w) * h * 3), weights(size_t(w) * h);
    std::vector<int16_t> ghosts(size_t(w) * h);
    // The multipliers spread the values over the 16-bit range without random numbers, so every run
    // sees the same input. The ghost values are shifted by 32768 to cover both signs.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(i * 7919 % 65536);
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = uint16_t(i * 131 % 65536);
        ghosts[i] = int16_t(int(i * 977 % 65536) - 32768);
    }
    // Merges with the given number of engine threads on a new record and a result filled with 5,
    // so the calls share nothing but the input.
    auto merged = [&](int threads, bool withResult) {
        MP_Init("", threads, 1920, 1080);
        MP_MT_CalcSignedContrastLUT(0.4f);
        auto record = std::make_unique<SHDRMergeData>();
        // Zeroed so that the pointers and switches not set below do not hold leftovers from the
        // allocation.
        std::memset(record.get(), 0, sizeof(SHDRMergeData));
        std::vector<uint16_t> result(image.size(), 5);
        record->iWidth = w;
        record->iHeight = h;
        record->pExposureImage = image.data();
        record->pExposureWeightMap = weights.data();
        record->pExposureGhostMap = ghosts.data();
        record->pResultImage = withResult ? result.data() : nullptr;
        CAlignmentThreadList list;
        // The 64 bands share one record and differ in their rows. With 29 rows many are empty:
        // band 0 is 0 to 0, band 2 is the first with a row, 0 to 1, and band 63 ends at 29. Each
        // end is the next begin, so no row is missed or merged twice.
        for (int k = 0; k < 64; ++k) {
            CAlignmentThread* band = list.AddThread(7);
            band->m_pMergeRecord = record.get();
            band->m_iRowBegin = std::min(h, k * h / 64);
            band->m_iRowEnd = std::min(h, (k + 1) * h / 64);
        }
        list.RunAll();
        return result;
    };
    EXPECT_EQ(merged(2, false), std::vector<uint16_t>(image.size(), 5)) << "no result image: nothing";
    const std::vector<uint16_t> one = merged(1, true);
    // Without this check, the comparisons below would also pass if no band had written anything.
    EXPECT_NE(one, std::vector<uint16_t>(image.size(), 5));
    EXPECT_EQ(merged(3, true), one);
    EXPECT_EQ(merged(8, true), one);
}

TEST_F(AlignmentThreadTest, FileJobsLoadWriteAndReportBrokenData)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath("note.txt");
    {
        // The inner block closes the file, so its text is on disk before the load job opens it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture\n");
    }
    const int w = 24, h = 16;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(i * 521 % 65536);
    // 24 * 16 * 6 = 2304 bytes, the same size as the 16-bit image, which is copied in byte for
    // byte. The third buffer has half of that.
    std::vector<uint8_t> data(size_t(w) * h * 6), readBack(data.size(), 0), tooSmall(data.size() / 2, 1);
    std::memcpy(data.data(), image.data(), data.size());

    CAlignmentThreadList list;
    CAlignmentThread* load = list.AddThread(29);
    load->m_strFile = text;
    // Any pointer that is not null will do here: the job has to replace it with null when the file
    // cannot be loaded. It does not point to a bitmap.
    load->m_pBitmap = reinterpret_cast<FIBITMAP*>(&list);
    CAlignmentThread* jpeg = list.AddThread(34);
    jpeg->m_pMasterData = image.data();
    jpeg->m_iWidth = w;
    jpeg->m_iHeight = h;
    // The capital letters show that the check of the file extension ignores case.
    jpeg->m_strDataFile = dir.filePath("frame.JPG");
    CAlignmentThread* ignored = list.AddThread(34);
    ignored->m_pMasterData = image.data();
    ignored->m_iWidth = w;
    ignored->m_iHeight = h;
    ignored->m_strDataFile = dir.filePath("frame.png");
    CAlignmentThread* write = list.AddThread(32);
    write->m_pBuffer = data.data();
    write->m_iBytesPerPixel = 6;
    write->m_iWidth = w;
    write->m_iHeight = h;
    write->m_strFile = dir.filePath("whole.dat");
    list.RunAll();
    EXPECT_EQ(load->m_pBitmap, nullptr);
    EXPECT_EQ(load->m_fRawPreviewLuminance, -1.0f);
    EXPECT_EQ(write->m_iResult, 0);

    Bitmap written(FreeImage_Load(FIF_JPEG, QFile::encodeName(dir.filePath("frame.JPG")).constData(), 0));
    ASSERT_TRUE(written);
    EXPECT_EQ(int(FreeImage_GetWidth(written.get())), w);
    EXPECT_EQ(int(FreeImage_GetHeight(written.get())), h);
    EXPECT_FALSE(QFile::exists(dir.filePath("frame.png"))) << "only .jpg names are written";

    // A second list, because the reads need the finished file. The first RunAll has returned, so
    // whole.dat is complete.
    CAlignmentThreadList reads;
    // The buffer must hold 24 * height * 6 bytes, and it has to stay alive until the list has run.
    auto readJob = [&](uint8_t* buffer, int height, const QString& file) {
        CAlignmentThread* job = reads.AddThread(33);
        job->m_pBuffer = buffer;
        job->m_iBytesPerPixel = 6;
        job->m_iWidth = w;
        job->m_iHeight = height;
        job->m_strFile = file;
        return job;
    };
    CAlignmentThread* whole = readJob(readBack.data(), h, dir.filePath("whole.dat"));
    // The same file read as a larger image is short.
    std::vector<uint8_t> larger(data.size() * 2, 1);
    // Asks for 24 * 32 * 6 = 4608 bytes, twice what was handed to the write job. The buffer is
    // large enough, so the file's length is the cause of the error.
    CAlignmentThread* shortRead = readJob(larger.data(), h * 2, dir.filePath("whole.dat"));
    // Half the height needs 1152 bytes, exactly the size of this buffer; the missing file is the
    // only thing wrong with the job.
    CAlignmentThread* missing = readJob(tooSmall.data(), h / 2, dir.filePath("absent.dat"));
    reads.RunAll();
    EXPECT_EQ(whole->m_iResult, 0);
    EXPECT_EQ(readBack, data);
    EXPECT_NE(shortRead->m_iResult, 0);
    EXPECT_NE(missing->m_iResult, 0);
}

TEST_F(AlignmentThreadTest, PlaneBlurAndSignedPlaneJobsHandOnTheirFields)
{
    const int w = 19, h = 11;
    std::vector<uint16_t> plane(size_t(w) * h), blurred(plane.size(), 0), direct(plane.size(), 0);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint16_t(i * 4099 % 65536);
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 4.0f;
    params.p[1][0] = 2.0f;
    // The direct call gives the reference: the job, handed the same plane and parameters, must
    // produce identical pixels.
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, plane.data(), direct.data(), 2, 2, &params), 0);

    auto record = std::make_unique<SHDRMergeData>();
    std::memset(record.get(), 0, sizeof(SHDRMergeData));
    std::vector<int16_t> signedPlane(size_t(w) * h, 5);
    record->iWidth = w;
    record->iHeight = h;
    record->pSignedPlane = signedPlane.data();

    CAlignmentThreadList list;
    CAlignmentThread* blur = list.AddThread(6);
    blur->m_pMasterData = plane.data();
    blur->m_pImageData = blurred.data();
    blur->m_iWidth = w;
    blur->m_iHeight = h;
    blur->m_pParams = &params;
    // Has a size but no image pointers, and must report this with its code instead of blurring.
    CAlignmentThread* unset = list.AddThread(6);
    unset->m_iWidth = w;
    unset->m_iHeight = h;
    CAlignmentThread* fill = list.AddThread(27);
    fill->m_pMergeRecord = record.get();
    fill->m_iRowBegin = 2;
    fill->m_iRowEnd = 4;
    fill->m_iRecordFlag = 1;
    list.RunAll();
    EXPECT_EQ(blur->m_iResult, 0);
    EXPECT_EQ(blurred, direct);
    EXPECT_EQ(unset->m_iResult, MP_ZEROPOINTER);
    // The end row is exclusive: rows 2 and 3 become -1, while row 4 and the rest keep the 5 they
    // were filled with. The first pixel stands for its row.
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(signedPlane[size_t(y) * w], y >= 2 && y < 4 ? -1 : 5) << y;
}
