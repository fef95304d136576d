/*
 * Maps category ids to fixed weights; ids without a case, CATEGORY_VIDEOPROCESS among them, get
 * 1.0. The ratio matters: 34 at 4.0 counts sixteen times 35 at 0.25.
 */
#include "engine/progress/progress_categories.h"

float ProgressCategoryWeight(uint32_t id)
{
    switch (id) {
    case 3: return 0.5f;     // working image of the exposure series
    case 12: return 0.5f;
    case 32: return 0.5f;
    case 33: return 1.5f;
    case 34: return 4.0f;
    case 35: return 0.25f;
    case 36: return 0.25f;
    case CATEGORY_VIDEOCONVERT: return 0.1f;
    case CATEGORY_VIDEOAUDIO: return 0.1f;
    case CATEGORY_VIDEOCOUNT: return 0.001f;
    case CATEGORY_VIDEOFINALISATION: return 0.01f;
    case 46: return 2.0f;
    default: return 1.0f;
    }
}
