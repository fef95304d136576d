#include "app/start_room.h"

#include <algorithm>

#include <malloc.h>
#include <unistd.h>

bool EnsureStartRoom(int resource, rlim_t needed, rlim_t* limit)
{
    rlimit current {};
    if (::getrlimit(resource, &current) != 0 || current.rlim_cur == RLIM_INFINITY || current.rlim_cur >= needed)
        return true;
    if (current.rlim_max == RLIM_INFINITY || current.rlim_max >= needed) {
        current.rlim_cur = needed;
        if (::setrlimit(resource, &current) == 0)
            return true;
    }
    *limit = current.rlim_cur;
    return false;
}

void RaiseStartRoom(int resource, rlim_t wanted)
{
    rlimit current {};
    if (::getrlimit(resource, &current) != 0 || current.rlim_cur == RLIM_INFINITY || current.rlim_cur >= wanted)
        return;
    current.rlim_cur = current.rlim_max == RLIM_INFINITY ? wanted : std::min(current.rlim_max, wanted);
    ::setrlimit(resource, &current);
}

void HoldAllocatorArenas()
{
    // Threads beyond them share the arenas, as they would once no further
    // reservation fits under the cap anyway.
    constexpr int kCappedArenas = 4;
    rlimit addressSpace {};
    if (::getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        ::mallopt(M_ARENA_MAX, kCappedArenas);
}

rlim_t AddressSpaceNeeded()
{
    constexpr rlim_t kMiB = rlim_t(1) << 20;
    // Libraries, heap and buffers, and the margin.
    constexpr rlim_t kAddressSpaceBase = 1024 * kMiB;
    // A thread's stack is as large as the process's (8 MiB as usual); glibc
    // gives 32 MiB where that is unlimited.
    rlimit stack {};
    const rlim_t threadStack = ::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
                                   ? stack.rlim_cur
                                   : 32 * kMiB;
    const long processors = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
    return kAddressSpaceBase + rlim_t(processors) * 3 * threadStack;
}
