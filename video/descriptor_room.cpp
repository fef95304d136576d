/*
 * Subtracts the number of entries in /proc/self/fd from the soft limit to tell how many more files
 * this process may open.
 */
#include "video/descriptor_room.h"

#include <climits>

#include <dirent.h>

rlim_t DescriptorLimit()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return RLIM_INFINITY;
    return limit.rlim_cur;
}

int OpenDescriptors()
{
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    ::closedir(folder);
    // The listing's own descriptor is gone again.
    return count - 1;
}

int FreeDescriptors()
{
    const rlim_t limit = DescriptorLimit();
    const int open = OpenDescriptors();
    // An unknown count or a limit too large for the int arithmetic counts as plenty of room.
    if (limit == RLIM_INFINITY || limit > rlim_t(INT_MAX / 2) || open < 0)
        return INT_MAX / 2;
    return int(limit) - open;
}
