#include "engine/helper/folder_openness.h"

#include <QByteArray>

#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace Helper {

namespace {

bool folderOpennessTrustedOwner(uid_t owner) { return owner == 0 || owner == ::geteuid(); }

bool folderOpennessPrivateGroup(gid_t group)
{
    std::vector<char> buffer(16384);
    struct passwd user {};
    struct passwd* foundUser = nullptr;
    struct group entry {};
    struct group* foundGroup = nullptr;
    if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size() / 2, &foundUser) != 0 || !foundUser ||
        ::getgrgid_r(group, &entry, buffer.data() + buffer.size() / 2, buffer.size() / 2, &foundGroup) != 0 ||
        !foundGroup || qstrcmp(entry.gr_name, user.pw_name) != 0)
        return false;
    for (char** member = entry.gr_mem; member && *member; ++member)
        if (qstrcmp(*member, user.pw_name) != 0)
            return false;
    return true;
}

}  // namespace

bool OthersMayReplaceIn(const struct stat& folder, uid_t entryOwner)
{
    if (!folderOpennessTrustedOwner(folder.st_uid))
        return true;
    return OthersMayWriteIn(folder) && ((folder.st_mode & S_ISVTX) == 0 || !folderOpennessTrustedOwner(entryOwner));
}

bool OthersMayWriteIn(const struct stat& folder)
{
    return !folderOpennessTrustedOwner(folder.st_uid) || (folder.st_mode & S_IWOTH) != 0 ||
           ((folder.st_mode & S_IWGRP) != 0 && !folderOpennessPrivateGroup(folder.st_gid));
}

bool OnlyOwnerMayEnter(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid() && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace Helper
