/*
 * Checks the machinery that operators share: splitting rows and table indices over threads,
 * progress and cancel, whole-buffer copies, float conversion, neighbour addressing, the masked or
 * plain choice and refused allocations. For the passes, a counting worker adds one to an atomic
 * counter per index it is handed, and the tests compare the counts with the coverage each pass
 * owes. Engine state is global, so the fixture tests call MP_Init themselves and the teardown puts
 * cancel, reporter and allocation hook back before releasing.
 */
#include "engine/engine_init.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Counts how often each row (or table index) is handed to a worker.
struct CountingJob : MP_OperatorJob {
    // Borrowed from the code that launches the pass and must outlive it. The counters are atomic
    // because bands on different threads may hit the same index.
    std::atomic<int>* hits = nullptr;
    int offset = 0;  // added to the index before counting (signed kernel rows)
    // When set, rowEnd itself belongs to the band, as the kernel table pass hands it out;
    // otherwise rowEnd is one past the last row.
    bool inclusive = false;
};

// Gets its job back from the task and counts the band's indices. With rowBegin -2, rowEnd 0,
// offset 2 and inclusive set, it hits counters 0, 1 and 2.
void countingWorker(TaskFuncParams task)
{
    const CountingJob& job = MP_JobOf<CountingJob>(task);
    const int end = job.inclusive ? task.rowEnd + 1 : task.rowEnd;
    for (int i = task.rowBegin; i < end; ++i)
        job.hits[i + job.offset].fetch_add(1);
}

// Filled by recordReport and cleared before each pass whose reports are counted.
std::vector<float> g_reports;

void recordReport(int, float fraction)
{
    g_reports.push_back(fraction);
}

class OperatorFrame : public ::testing::Test {
protected:
    // Also runs when an ASSERT ends a test early, so a cancel, reporter or hook left set cannot
    // reach the next test. Tests that release inside their loops get a second MP_Release here.
    void TearDown() override
    {
        MP_UI_SetCancelRequest(0);
        MP_SetProgressEngineReporter(nullptr);
        MP_SetAllocationHook(nullptr);
        MP_Release();
    }

    // Runs a pass with a counting worker and returns the hit count of every index.
    template <class Launch>
    std::vector<int> hitsOf(int count, int offset, bool inclusive, Launch launch)
    {
        // The trailing parentheses set the counters to zero; the counts would otherwise start from
        // indeterminate values under older language standards.
        std::unique_ptr<std::atomic<int>[]> hits(new std::atomic<int>[count]());
        CountingJob job;
        job.hits = hits.get();
        job.offset = offset;
        job.inclusive = inclusive;
        launch(&job);
        // Atomics cannot be copied, so the counts move into plain ints before the array is freed.
        std::vector<int> out(count);
        for (int i = 0; i < count; ++i)
            out[i] = hits[i].load();
        return out;
    }
};

TEST_F(OperatorFrame, RowAndMainPassesProcessEveryRowOnce)
{
    // Fewer rows than bands, one wave, several waves, and heights at which the
    // single-precision wave sums fall short of the last row.
    struct Case {
        int threads;
        int rows;
    } cases[] = {{8, 5}, {8, 1}, {3, 7}, {1, 385}, {1, 1000}, {8, 8 * 64 * 3}, {8, 4095}, {3, 3 * 64 * 5 + 1}};
    for (const Case& c : cases) {
        MP_Init("", c.threads, 1920, 1080);
        const auto rowPass = hitsOf(c.rows, 0, false, [&](CountingJob* job) {
            MP_RunRowPass(countingWorker, job, nullptr, c.rows);
        });
        // A wave holds 64 rows per thread: with 8 threads that is 512 rows, so 1536 rows make
        // three full waves, while 4095 is one row short of eight.
        const int waves = MP_MainPassWaves(c.rows, (float)(c.threads * 64));
        const auto mainPass = hitsOf(c.rows, 0, false, [&](CountingJob* job) {
            MP_RunMainPass(countingWorker, job, nullptr, c.rows, waves, MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
        });
        for (int y = 0; y < c.rows; ++y) {
            // A count of 0 is a gap between bands or waves, a count of 2 an overlap; both would
            // show as wrong rows in an operator.
            ASSERT_EQ(rowPass[y], 1) << "row pass, threads " << c.threads << ", rows " << c.rows << ", row " << y;
            ASSERT_EQ(mainPass[y], 1) << "main pass, threads " << c.threads << ", rows " << c.rows << ", row " << y;
        }
        MP_Release();
    }
}

TEST_F(OperatorFrame, MainPassWavesAndProgress)
{
    MP_Init("", 8, 1920, 1080);
    // One row less than a full wave and a mere 5 rows both still give one wave; a result of 0
    // would leave such images unprocessed.
    EXPECT_EQ(MP_MainPassWaves(8 * 64 - 1, 8 * 64), 1);
    EXPECT_EQ(MP_MainPassWaves(8 * 64 * 3, 8 * 64), 3);
    EXPECT_EQ(MP_MainPassWaves(5, 8 * 64), 1);

    MP_SetProgressEngineReporter(recordReport);
    // A report is the offset plus the scale times the finished share of waves: after the first of
    // three, 0.5 + 0.25 / 3, about 0.583, and after the last, 0.75.
    g_iProgressStageId = 3;
    g_fProgressOffset = 0.5f;
    g_fProgressScale = 0.25f;
    CountingJob job;
    // Sized for the longest pass below, 4096 rows. The counts pile up over the three passes and
    // are not looked at; only the reports matter here.
    std::unique_ptr<std::atomic<int>[]> hits(new std::atomic<int>[4096]());
    job.hits = hits.get();

    // Every wave reports; the last report is the end of the operator's share.
    g_reports.clear();
    MP_RunMainPass(countingWorker, &job, nullptr, 1536, 3, 8, MP_PROGRESS_EVERY_WAVE);
    ASSERT_EQ(g_reports.size(), 3u);
    EXPECT_FLOAT_EQ(g_reports[0], 0.5f + 0.25f / 3.0f);
    EXPECT_FLOAT_EQ(g_reports[2], 0.75f);

    // Every 8th wave: waves 0 and 8 of 10; none at all.
    g_reports.clear();
    MP_RunMainPass(countingWorker, &job, nullptr, 4096, 10, 8, 8);
    EXPECT_EQ(g_reports.size(), 2u);
    g_reports.clear();
    MP_RunMainPass(countingWorker, &job, nullptr, 4096, 10, 8, MP_PROGRESS_NEVER);
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(OperatorFrame, TableAndKernelPassesCoverTheirRanges)
{
    for (int threads : {1, 3, 8, 16, 20}) {
        MP_Init("", threads, 1920, 1080);
        // The table pass uses at most 16 bands, so 20 threads still give 16.
        EXPECT_EQ(MP_TablePassBands(), threads < 16 ? threads : 16);
        const auto table = hitsOf(MP_TABLE_PASS_SIZE, 0, false, [&](CountingJob* job) {
            MP_RunTablePass(countingWorker, job, nullptr, MP_TablePassBands());
        });
        for (int i = 0; i < MP_TABLE_PASS_SIZE; ++i)
            ASSERT_EQ(table[i], 1) << "threads " << threads << ", index " << i;

        // Inclusive kernel bands: every row at least once, only band boundaries twice.
        for (int radius : {0, 1, 2, 7, 500}) {
            // Kernel rows run from -radius to radius, hence 2 * radius + 1 counters and an offset
            // of radius: for radius 2, rows -2 to 2 land on counters 0 to 4.
            const auto rows = hitsOf(2 * radius + 1, radius, true, [&](CountingJob* job) {
                MP_RunKernelTablePass(countingWorker, job, nullptr, radius, threads);
            });
            int twice = 0;
            for (int h : rows) {
                ASSERT_GE(h, 1) << "radius " << radius;
                ASSERT_LE(h, 2) << "radius " << radius;
                twice += h == 2;
            }
            // Neighbouring bands share one boundary row, so n bands can count at most n - 1 rows
            // twice; a single thread may count none twice.
            EXPECT_LT(twice, threads) << "radius " << radius;
        }
        MP_Release();
    }
}

TEST_F(OperatorFrame, CancelStartsNothingAndSkipsTheFinalCopy)
{
    MP_Init("", 4, 1920, 1080);
    // Set before either pass starts, so the zero counts below cover both the row pass and the main
    // pass.
    MP_UI_SetCancelRequest(1);
    const auto rows = hitsOf(300, 0, false, [&](CountingJob* job) {
        MP_RunRowPass(countingWorker, job, nullptr, 300);
        MP_RunMainPass(countingWorker, job, nullptr, 300, 2, 4, MP_PROGRESS_EVERY_WAVE);
    });
    for (int h : rows)
        ASSERT_EQ(h, 0);

    // The size argument is in bytes: 30 values of two bytes make 60. The different fillers tell a
    // copied destination from an untouched one.
    std::vector<uint16_t> scratch(30, 7), destination(30, 9);
    EXPECT_FALSE(MP_CopyScratchToDestination(scratch.data(), destination.data(), 60));
    EXPECT_EQ(destination, std::vector<uint16_t>(30, 9));
    MP_UI_SetCancelRequest(0);
    EXPECT_TRUE(MP_CopyScratchToDestination(scratch.data(), destination.data(), 60));
    EXPECT_EQ(destination, scratch);
}

// A frame-sized copy runs in blocks on the threads; a size that is no whole
// number of blocks, at 1 and 3 threads, and a cancel set meanwhile (runTask
// refuses every band then) must all give every byte.
TEST_F(OperatorFrame, FrameCopyGivesEveryByte)
{
    std::vector<uint8_t> from((size_t)5 * 1024 * 1024 + 77);
    for (size_t i = 0; i < from.size(); ++i)
        from[i] = (uint8_t)(i * 2654435761u >> 13);
    for (int threads : {1, 3})
        for (bool cancel : {false, true}) {
            MP_Init("", threads, 1920, 1080);
            MP_UI_SetCancelRequest(cancel ? 1 : 0);
            std::vector<uint8_t> to(from.size(), 0);
            MP_CopyFrame(from.data(), to.data(), from.size());
            EXPECT_EQ(to, from) << threads << " threads" << (cancel ? ", cancel set" : "");
            // The cancel is cleared and the engine released before the next round starts it with
            // another thread count.
            MP_UI_SetCancelRequest(0);
            MP_Release();
        }
}

// The streamed final copy: a destination on 16 bytes and one past it (an
// unaligned head in every block), a streamed size that is no whole number of
// blocks, at 1 and 3 threads, and a small copy; a cancel set before it
// copies nothing.
TEST_F(OperatorFrame, StreamedScratchCopyGivesEveryByte)
{
    std::vector<uint8_t> from((size_t)25 * 1024 * 1024 + 77);
    for (size_t i = 0; i < from.size(); ++i)
        from[i] = (uint8_t)(i * 2654435761u >> 13);
    for (int threads : {1, 3})
        for (size_t skew : {0, 5})
            for (size_t bytes : {from.size(), (size_t)1000}) {
                MP_Init("", threads, 1920, 1080);
                std::vector<uint8_t> memory(bytes + 32, 0);
                // Moves up to the next 16-byte boundary, then adds the skew: an address with
                // remainder 8 moves by 8, one with remainder 0 stays. At most 15 + 5 bytes are
                // used up, which the 32 spare bytes cover.
                uint8_t* to = memory.data() + ((16 - reinterpret_cast<uintptr_t>(memory.data()) % 16) % 16) + skew;
                EXPECT_TRUE(MP_StreamScratchToDestination(from.data(), to, bytes));
                EXPECT_EQ(std::memcmp(to, from.data(), bytes), 0) << threads << " threads, skew " << skew;
                MP_UI_SetCancelRequest(1);
                std::fill(memory.begin(), memory.end(), 0);
                EXPECT_FALSE(MP_StreamScratchToDestination(from.data(), to, bytes));
                // Counts over the whole allocation, so a stray write beside the destination would
                // show as well as one inside it.
                EXPECT_EQ(std::count(memory.begin(), memory.end(), 0), (std::ptrdiff_t)memory.size());
                MP_UI_SetCancelRequest(0);
                MP_Release();
            }
}

TEST(FloatConvention, StoreClampsAndTruncates)
{
    // The store cuts off the fraction and does not round: 0.5 * 65535 is 32767.5 and becomes
    // 32767. NaN goes to 0 and infinity to the top value.
    EXPECT_EQ(MP_FloatToChannel(1.2f), 65535);
    EXPECT_EQ(MP_FloatToChannel(-0.1f), 0);
    EXPECT_EQ(MP_FloatToChannel(0.5f), 32767);
    EXPECT_EQ(MP_FloatToChannel(std::nanf("")), 0);
    EXPECT_EQ(MP_FloatToChannel(INFINITY), 65535);

    // The round trip through the float unit lowers 512 values by one, 257 first.
    int lowered = 0;
    int first = -1;
    for (int v = 0; v < 65536; ++v) {
        const int back = MP_FloatToChannel(MP_ChannelToFloat((uint16_t)v));
        // Truncation may cost one step but must not gain one or lose two.
        ASSERT_TRUE(back == v || back == v - 1) << v;
        if (back != v) {
            ++lowered;
            if (first < 0)
                first = v;
        }
    }
    EXPECT_EQ(lowered, 512);
    EXPECT_EQ(first, 257);
}

TEST(NeighbourAddressing, WrapInPanoramaClampOtherwise)
{
    // The wide reaches need more than one wrap: -250 in a width of 200 is still outside at -50 and
    // lands at 150 only after a second width is added.
    struct Case {
        int x, width, panorama, expected;
    } cases[] = {
        {-1, 10, 0, 0}, {10, 10, 0, 9}, {-1, 10, 1, 9}, {10, 10, 1, 0}, {12, 10, 1, 2}, {-3, 10, 1, 7},
        // A reach wider than a narrow panorama still lands inside it.
        {-250, 200, 1, 150}, {450, 200, 1, 50}, {-7, 3, 1, 2}, {5, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_NeighbourColumn(c.x, c.width, c.panorama), c.expected) << c.x << " of " << c.width;
    // Rows take no panorama flag and clamp at both ends: -2 becomes 0, and 7 of 5 rows becomes 4.
    EXPECT_EQ(MP_NeighbourRow(-2, 5), 0);
    EXPECT_EQ(MP_NeighbourRow(7, 5), 4);
}

TEST_F(OperatorFrame, MaskedOrPlain)
{
    MP_Init("", 2, 1920, 1080);
    auto params = std::make_unique<MP_Params>();
    // Masked is expected as soon as one of three things holds: the mode truncates to something
    // other than 0, the opacity is below 100, or a geometry set is present.
    struct Case {
        float mode, opacity;
        bool geometry, masked;
    } cases[] = {
        {0.0f, 100.0f, false, false},
        {0.9f, 100.0f, false, false},  // the mode truncates to 0
        {1.0f, 100.0f, false, true},
        {0.0f, 99.0f, false, true},
        {0.0f, 100.0f, true, true},
    };
    for (const Case& c : cases) {
        *params = MP_Params{};
        params->p[3][0] = c.mode;
        params->p[3][1] = c.opacity;
        if (c.geometry) {
            params->p[4][0] = 1.0f;  // one additive set
            params->p[4][1] = params->p[4][2] = 0.3f;
            params->p[4][5] = 1.0f;
            params->p[4][6] = params->p[4][7] = 0.5f;
        }
        MP_OperatorJob job;
        job.width = 40;
        job.height = 30;
        // The 3 names the row with mode and opacity; the geometry set was written to the row after
        // it. The job's size is filled in before the call.
        ASSERT_EQ(MP_PrepareOperatorTail(&job, params.get(), 3), MP_SUCCESS);
        EXPECT_EQ(job.masked, c.masked) << c.mode << " " << c.opacity << " " << c.geometry;
    }
}

// Returning false makes the engine treat the request as failed, whatever its size.
bool refuseAll(uint64_t)
{
    return false;
}

TEST_F(OperatorFrame, AllocationHookFailsBuffersAndPlanes)
{
    MP_Init("", 2, 1920, 1080);
    MP_ClearBufferForced();
    MP_SetAllocationHook(refuseAll);
    EXPECT_EQ(MP_GetBuffer(1024), nullptr);
    // A refused plane does not throw; it tests false, so code that makes one has to check it
    // before use.
    MP_OperatorPlane plane(1024);
    EXPECT_FALSE(plane);
    MP_SetAllocationHook(nullptr);
    // The refusal ends with the hook: the same sizes succeed once it is removed.
    EXPECT_NE(MP_GetBuffer(1024), nullptr);
    MP_OperatorPlane second(1024);
    EXPECT_TRUE(second);
    // A plane of size zero holds a null pointer even when allocation works.
    EXPECT_EQ(MP_OperatorPlane(0).as<void>(), nullptr);
}

}  // namespace
