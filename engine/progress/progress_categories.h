#pragma once

// Progress categories: each long operation reports on its own category id;
// the ids weigh differently in a session's overall fraction.

#include <cstdint>

enum ProgressCategory : uint32_t {
    CATEGORY_VIDEOCONVERT = 39,        // converting the source video
    CATEGORY_VIDEOPROCESS = 40,        // processing the video frames
    CATEGORY_VIDEOAUDIO = 41,          // extracting and muxing the audio
    CATEGORY_VIDEOCOUNT = 42,          // counting the frames
    CATEGORY_VIDEOFINALISATION = 43,   // copying the video metadata
};

// Weight of a category in the overall fraction: a fixed table over 0..46,
// 1.0 for every other id.
float ProgressCategoryWeight(uint32_t id);

// While a video is processed only the video categories report.
inline bool IsVideoProgressCategory(uint32_t id)
{
    return id >= CATEGORY_VIDEOCONVERT && id <= CATEGORY_VIDEOFINALISATION;
}
