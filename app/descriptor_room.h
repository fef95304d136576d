#pragma once

// The open files (descriptors) the program needs for its work. Below them a
// start may still show its window, but the next load (a video's tool pipes,
// the threads' wake-up pipes) runs short, and the toolkit then ends the
// program at once, without a word.

#include <sys/resource.h>

// The least the program is known to work with: a video load beside the
// instance channel's connections.
inline constexpr rlim_t kDescriptorsNeeded = 64;

// Raises the soft limit of open files to kDescriptorsNeeded where it is lower
// and the hard limit allows. False when it stays lower; `limit` then gets it.
bool EnsureDescriptorRoom(rlim_t* limit);
