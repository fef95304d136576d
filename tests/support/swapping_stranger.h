#pragma once

// The other user watching a folder both users can write: every entry the
// program makes right in it is moved away, the moment it appears, and a link
// is put at its name, to a folder elsewhere for a folder, to the user's own
// private file for a file. The program tells when it made an entry
// (Helper::SetCreatedEntryHook), so the stranger wins the race every time.

#include "engine/helper/output_folder.h"
#include "engine/helper/private_folder.h"
#include "tests/support/other_user.h"

#include <QFileInfo>

#include <atomic>
#include <climits>

namespace testsupport {

class SwappingStranger
{
public:
    // At most `limit` swaps; the entries made after that are left alone.
    SwappingStranger(const QString& shared, const QString& folderTarget, const QString& fileTarget,
                     int limit = INT_MAX)
        : m_shared(shared), m_folderTarget(folderTarget), m_fileTarget(fileTarget), m_limit(limit)
    {
        Helper::SetCreatedEntryHook([this](const QString& path) {
            // A folder reached through a descriptor is named by where it is.
            const QString made = Helper::ShownPath(path);
            if (QFileInfo(made).path() != m_shared || m_swaps.load() >= m_limit)
                return;
            const bool folder = QFileInfo(made).isDir() && !QFileInfo(made).isSymLink();
            if (SwapForLink(made, folder ? m_folderTarget : m_fileTarget))
                ++m_swaps;
        });
    }
    ~SwappingStranger() { Helper::SetCreatedEntryHook({}); }

    SwappingStranger(const SwappingStranger&) = delete;
    SwappingStranger& operator=(const SwappingStranger&) = delete;

    int Swaps() const { return m_swaps.load(); }

private:
    QString m_shared;
    QString m_folderTarget;
    QString m_fileTarget;
    int m_limit;
    std::atomic<int> m_swaps{0};
};

}  // namespace testsupport
