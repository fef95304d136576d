#pragma once

// The engine's side of progress reporting. The CPU dispatcher stores the
// running operator's range here before every driver call; a driver reports
// g_fProgressOffset + g_fProgressScale x (its own done fraction) on
// g_iProgressStageId through ProgressSetEngineValue. A composite driver
// narrows offset and scale for each operator it runs.

extern int g_iProgressStageId;    // progress category of the running operator, -1 for none
extern float g_fProgressOffset;   // where the operator's share of the category begins
extern float g_fProgressScale;    // the width of that share

// Hands the fraction to the engine's monotonic progress value
// (MP_UpdateProgressMax) in every case; then, for id >= 0, reports it on that
// category of the current progress session, when the progress sessions are
// linked into the program.
void ProgressSetEngineValue(int id, float fraction);

// Installed by the progress sessions: receives the id >= 0 reports of
// ProgressSetEngineValue. Null (the default) drops them.
using ProgressEngineReporter = void (*)(int id, float fraction);
void MP_SetProgressEngineReporter(ProgressEngineReporter reporter);
