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
