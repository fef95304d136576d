#include "engine/progress_values.h"

int g_iProgressStageId = -1;
float g_fProgressOffset = 0.0f;
float g_fProgressScale = 1.0f;
