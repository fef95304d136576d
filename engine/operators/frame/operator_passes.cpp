/*
 * Cuts an operator's work into bands, hands them to the task runner and reports how far the
 * operator has come. The table, kernel and main passes fill in one task template afresh for each
 * band just before runTask. Both main passes share submitMainPass, which works out the bands and
 * calls back after each wave: one waits and reports in that callback, the other only notes the
 * wave's ends there and reports through waitForRounds.
 */
#include "engine/operators/frame/operator_passes.h"

#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

int MP_OperatorBands()
{
    const int bands = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    return bands > 0 ? bands : 1;
}

TaskFuncParams MP_OperatorTask(MP_OperatorJob* job, MP_Params* params)
{
    TaskFuncParams task{};
    task.colEnd = job ? job->width : 0;
    task.params = params;
    task.job = job;
    return task;
}

void MP_RunRowPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows)
{
    const TaskFuncParams task = MP_OperatorTask(job, params);
    MP_RunBands(worker, &task, rows, MP_OperatorBands());
}

int MP_TablePassBands()
{
    return std::min(16, std::max(1, MP_UI_GetIdealThreadCount()));
}

void MP_RunTablePass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int bands)
{
    if (bands < 1)
        bands = 1;
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = bands;
    int begin = 0;
    for (int j = 1; j <= bands; ++j) {
        // Ends are truncated and each band begins at the previous end, so no index is lost or done
        // twice: 3 bands end at 21845, 43690 and 65536.
        const int end = std::min(MP_TABLE_PASS_SIZE, (int)((float)j * 65536.0 / (float)bands));
        task.rowBegin = begin;
        task.rowEnd = end;
        task.taskIndex = j - 1;
        runTask(worker, &task);
        begin = end;
    }
    waitForTasks();
}

void MP_RunKernelTablePass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int radius, int bands)
{
    if (bands < 1)
        bands = 1;
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = bands;
    if (radius < 1) {
        // A single row: the band rule would never advance past it.
        task.rowBegin = 0;
        task.rowEnd = 0;
        runTask(worker, &task);
        waitForTasks();
        return;
    }
    int begin = -radius;
    for (int j = 1; j <= bands; ++j) {
        // Radius 1 in 4 bands gives the ends -1, 0, 1 and 1 (capped from 2): only -1 .. 0 and 0 ..
        // 1 start, as task numbers 1 and 2, so the numbers in use can have gaps.
        const int end = std::min(radius, -radius + (int)((float)j * (float)(2 * radius + 1) / (float)bands));
        if (end > begin) {
            task.rowBegin = begin;
            task.rowEnd = end;
            task.taskIndex = j - 1;
            runTask(worker, &task);
            begin = end;
        }
    }
    waitForTasks();
}

int MP_MainPassWaves(int rows, float rowsPerWave)
{
    const int waves = (int)((float)rows / rowsPerWave);
    return waves < 1 ? 1 : waves;
}

namespace {

// The bands of a main pass, wave by wave: afterWave(r, end, submitted)
// follows the submission of wave r, whose last band ends at row `end`, with
// the count of bands submitted so far.
template <class AfterWave>
void submitMainPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows, int waves, int bands,
                    AfterWave afterWave)
{
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = bands;
    const float height = (float)rows;
    // Both counts must be at least 1, since span is a divisor; the callers clamp them.
    const float span = (float)bands * (float)waves;
    int begin = 0;
    int submitted = 0;
    for (int r = 0; r < waves; ++r) {
        const float base = (float)r / (float)waves * height;
        int end = 0;
        for (int l = 1; l <= bands; ++l) {
            // For 100 rows in 2 waves of 4 bands, wave 0 ends its bands at 12, 25, 37 and 50, and
            // wave 1, from base 50, at 62, 75, 87 and 100.
            end = std::min(rows, (int)((float)l * height / span + base));
            // The sums of the last wave can fall short of the last row in
            // single precision; that row belongs to the last band.
            if (r == waves - 1 && l == bands)
                end = rows;
            if (end > begin) {
                task.rowBegin = begin;
                task.rowEnd = end;
                task.taskIndex = l - 1;
                // Counts only the bands runTask accepted, so after a cancel the total leaves out
                // bands that never started.
                submitted += runTask(worker, &task) ? 1 : 0;
                begin = end;
            }
        }
        afterWave(r, end, submitted);
    }
}

bool reportsAfter(int wave, int cadence)
{
    // Testing cadence first keeps MP_PROGRESS_NEVER (0) out of the modulo.
    return cadence > 0 && wave % cadence == 0;
}

}  // namespace

void MP_RunMainPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows, int waves, int bands,
                    int cadence)
{
    waves = std::max(waves, 1);
    bands = std::max(bands, 1);
    submitMainPass(worker, job, params, rows, waves, bands, [&](int r, int end, int) {
        waitForTasks();
        if (reportsAfter(r, cadence) && rows > 0)
            MP_ReportOperatorProgress((float)end / (float)rows);
    });
}

void MP_RunMainPassUnpaused(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows, int waves,
                            int bands, int cadence)
{
    waves = std::max(waves, 1);
    bands = std::max(bands, 1);
    // Carries the wave ends to the progress callback below, which captures nothing and reaches
    // them through its context pointer.
    struct Rounds {
        std::vector<int> bandEnds, rowEnds;
        int rows, cadence;
    } rounds{{}, {}, rows, cadence};
    submitMainPass(worker, job, params, rows, waves, bands, [&](int, int end, int submitted) {
        rounds.bandEnds.push_back(submitted);
        rounds.rowEnds.push_back(end);
    });
    // Both vectors hold one entry per wave by now and no longer grow, so data() stays valid.
    // bandEnds is a running total: 2 waves of 4 started bands give 4 and 8.
    waitForRounds(rounds.bandEnds.data(), waves, [](int r, void* context) {
        const Rounds& done = *static_cast<const Rounds*>(context);
        if (reportsAfter(r, done.cadence) && done.rows > 0)
            MP_ReportOperatorProgress((float)done.rowEnds[(size_t)r] / (float)done.rows);
    }, &rounds);
}

bool MP_SettingsFinite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

int MP_KeepInput(int width, int height, const uint16_t* source, uint16_t* destination)
{
    // memmove allows the two buffers to overlap; an empty image writes nothing and still returns
    // MP_SUCCESS.
    if (source != destination && width > 0 && height > 0)
        std::memmove(destination, source, (size_t)width * (size_t)height * 3 * sizeof(uint16_t));
    return MP_SUCCESS;
}

void MP_ReportOperatorProgress(float done)
{
    // With scale 40 and offset 10, a half-done operator reports 30.
    ProgressSetEngineValue(g_iProgressStageId, done * g_fProgressScale + g_fProgressOffset);
}
