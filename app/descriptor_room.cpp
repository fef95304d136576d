/*
 * Checks the soft limit of open files and raises it no further than needed: soft 32 with hard 4096
 * becomes 64.
 */
#include "app/descriptor_room.h"

bool EnsureDescriptorRoom(rlim_t* limit)
{
    rlimit descriptors {};
    // A limit that cannot be read counts as sufficient.
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY ||
        descriptors.rlim_cur >= kDescriptorsNeeded)
        return true;
    if (descriptors.rlim_max == RLIM_INFINITY || descriptors.rlim_max >= kDescriptorsNeeded) {
        descriptors.rlim_cur = kDescriptorsNeeded;
        if (::setrlimit(RLIMIT_NOFILE, &descriptors) == 0)
            return true;
    }
    *limit = descriptors.rlim_cur;
    return false;
}
