#pragma once

// Open files (descriptors) of this process against its limit (ulimit -n),
// for a save that starts several tools: each start takes a handful at once
// (its pipes, the report of its start, the watch on its end, the null
// device for its unused streams) and each running tool keeps two. A tool
// inherits the limit and opens its inputs and output under it.

#include <sys/resource.h>

// What starting one tool takes in this process, at the moment of its start
// (measured: eight).
inline constexpr int kToolStartDescriptors = 8;
// What a running tool keeps in this process: its pipe and the watch on its end.
inline constexpr int kToolRunDescriptors = 2;
// What a save holds beside its tools: its own folder, the folder's lock and
// the check of its source.
inline constexpr int kSaveOwnDescriptors = 3;
// What ffmpeg opens beside its inputs and output: its three standard
// streams and a little room (measured: four in all).
inline constexpr int kToolOwnDescriptors = 8;

// The soft limit on open files; RLIM_INFINITY when there is none.
rlim_t DescriptorLimit();
// How many descriptors this process holds now.
int OpenDescriptors();
// How many more it may open now (a large number when there is no limit).
int FreeDescriptors();
