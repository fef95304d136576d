#pragma once

// How an operator driver cuts its work into bands and waves. Every pass
// starts its bands with runTask and ends with waitForTasks, so a pass never
// overlaps the next one; while the cancel flag is set runTask starts nothing
// and a pass ends at once. Band ends are computed in single precision, as in
// every launcher of the engine.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>
#include <initializer_list>

struct MP_Params;

#define MP_TABLE_PASS_SIZE 65536

// Bands of a pass: thread count x jobs per thread.
int MP_OperatorBands();

// The task template of a pass over the job (rows, indices and task numbers zero).
TaskFuncParams MP_OperatorTask(MP_OperatorJob* job, MP_Params* params);

// Single-wave row pass: rows [0, rows) in MP_OperatorBands() bands, band i
// ending at (int)(i x rows / n); empty bands are not started.
void MP_RunRowPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows);

// Table pass over the indices [0, 65536) in `bands` bands; band j ends at
// (int)(j x 65536 / bands) and every band is started. MP_TablePassBands() is
// the usual count min(16, thread count); some operators use the thread count.
void MP_RunTablePass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int bands);
int MP_TablePassBands();

// Kernel weight table pass over the signed rows -radius .. radius. The worker
// takes rowBegin .. rowEnd inclusive, so a boundary row is written by both of
// its bands, with the same values; bands that would not advance are skipped.
void MP_RunKernelTablePass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int radius, int bands);

// Waves of a main pass: (int)(rows / rowsPerWave), at least 1. The usual
// rowsPerWave is thread count x 64, which gives bands of 64 to 128 rows.
int MP_MainPassWaves(int rows, float rowsPerWave);

// Progress cadence of a main pass: report after the waves r with r mod
// cadence = 0 (so wave 0 always reports), or never.
enum : int {
    MP_PROGRESS_NEVER = 0,
    MP_PROGRESS_EVERY_WAVE = 1,
};

// Main pass over rows [0, rows) in `waves` waves of `bands` bands. Wave r
// starts at r / waves x rows; band l of it ends at l x rows / (bands x waves)
// past that start; the begin carries on from band to band and wave to wave,
// empty bands are not started, and the last band of the last wave ends at
// `rows`, so every row is processed exactly once. After each wave: wait, then
// report end / rows through MP_ReportOperatorProgress on the waves the
// cadence selects.
void MP_RunMainPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows, int waves, int bands,
                    int cadence);

// The same bands and progress without the wait between waves, for passes
// whose bands read nothing another wave writes: the threads go on into the
// next wave as they come free, and wave r's progress is reported once all
// its bands are done. A band not yet begun when the cancel flag is set is
// skipped. Storage a band uses while it runs is kept per thread slot
// (MP_BandStorage), never per task number, which two waves share.
void MP_RunMainPassUnpaused(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int rows, int waves,
                            int bands, int cadence);

// Settings that come from presets may be NaN or infinite; such a setting
// counts as no effect. True when every value is finite.
bool MP_SettingsFinite(std::initializer_list<float> values);
// An operator without effect: the destination receives the source unchanged
// (nothing to do when they are one buffer). Returns MP_SUCCESS.
int MP_KeepInput(int width, int height, const uint16_t* source, uint16_t* destination);

// Reports `done` (0..1) of the running operator: ProgressSetEngineValue on the
// stored stage with done x scale + offset.
void MP_ReportOperatorProgress(float done);
