#pragma once

// What a start needs of the system's limits on a process, checked before the
// toolkit starts: short of open files (descriptors) or address space it ends
// the program without a word, or aborts. Below these a start says so and ends.

#include <sys/resource.h>

// Open files: measured, a start that loads a picture runs from 22, one that
// loads a video from 28 (its tools' pipes); the rest is the instance
// channel's two connections and a little room. Short of them the next
// thread's wake-up pipe or tool pipe fails.
inline constexpr rlim_t kDescriptorsNeeded = 32;

// Open files a start takes where the hard limit allows: a video save starts
// a tool for each of its sound tracks while the frames pass, and each keeps
// a few. The usual soft limit of 1024 is plenty; a lower one is raised.
inline constexpr rlim_t kDescriptorsWanted = 1024;

// Address space (ulimit -v): what a start that loads and shows a full-HD
// picture takes, with room for a later load's threads and buffers. Measured
// on eight processors with the allocator's arenas held
// (HoldAllocatorArenas): a first start runs from 832 MiB (at 704 to 768 MiB
// the OpenCL runtime sometimes cannot start its threads and aborts), a start
// in a home used before needs about 1.1 GiB, and below that a load finds no
// room for its threads. Each processor brings three threads with a stack
// each (the engine's, the toolkit's pool and the OpenCL runtime's); the rest
// is the libraries (the OpenCL runtime's compiler alone maps 200 MiB), the
// heap and the engine's buffers. Where a start gets no less, a load that
// does not fit says so.
rlim_t AddressSpaceNeeded();

// Raises the soft limit of `resource` (RLIMIT_NOFILE, RLIMIT_AS) to `needed`
// where it is lower and the hard limit allows. False when it stays lower;
// `limit` then gets it.
bool EnsureStartRoom(int resource, rlim_t needed, rlim_t* limit);

// Raises the soft limit of `resource` towards `wanted`, as far as the hard
// limit allows; never lowers it.
void RaiseStartRoom(int resource, rlim_t wanted);

// Under a capped address space, holds the memory allocator to a few arenas:
// it reserves 64 MiB of address space for each (up to eight a processor,
// one for each thread that allocates while others do), over 1 GiB at a start
// on eight processors, which the cap then lacks for the pictures. Without a
// cap nothing changes: the reservations cost no memory.
void HoldAllocatorArenas();
