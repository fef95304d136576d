#pragma once

// The running operator's share of progress. The CPU dispatcher writes all three
// before every driver call; a driver reports g_fProgressOffset +
// g_fProgressScale x (its own done fraction) on g_iProgressStageId through
// ProgressSetEngineValue. A composite driver narrows offset and scale for each
// operator it runs and leaves the stage id alone. Plain variables: only one
// operator runs at a time.
extern int g_iProgressStageId;    // progress category, -1 for none
extern float g_fProgressOffset;   // where the operator's share begins
extern float g_fProgressScale;    // width of the share

// Hands the fraction to the engine's monotonic progress value
// (MP_UpdateProgressMax) in every case; then, for id >= 0, reports it on that
// category of the current progress session, when the progress sessions are
// linked into the program.
void ProgressSetEngineValue(int id, float fraction);

// Installed by the progress sessions: receives the id >= 0 reports of
// ProgressSetEngineValue. Null (the default) drops them.
using ProgressEngineReporter = void (*)(int id, float fraction);
void MP_SetProgressEngineReporter(ProgressEngineReporter reporter);
