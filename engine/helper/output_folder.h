#pragma once

// Folders a run makes for its output inside a folder the user chose, which
// others may write too (a shared folder, /tmp): the run makes the folder
// itself, exclusively, and uses it only through the descriptor it opened, so
// nothing someone planted or swapped in at its name is ever written into.

#include <QString>

#include <memory>

namespace Helper {

class OutputFolder
{
public:
    // Makes parent + "/" + name, or, when that name is taken by anything (a
    // folder, a file, a link), the first free name + numbered.arg(n) for
    // n = 2, 3, ... (numbered empty: the name alone). The folder gets the
    // rights any folder made there gets: the parent's default ACL, else the
    // umask's. Null when none can be made; `reason` then says why.
    static std::unique_ptr<OutputFolder> Create(const QString& parent, const QString& name, const QString& numbered,
                                                QString* reason = nullptr);

    // Closes the folder; what it holds stays.
    ~OutputFolder();

    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // A folder of exactly this name inside this one, made the same way.
    std::unique_ptr<OutputFolder> CreateFolder(const QString& name, QString* reason = nullptr) const;

    // name inside the folder, reached through the descriptor
    // ("/proc/<this process>/fd/N/name"), for writers that want a file name.
    QString Path(const QString& name) const;
    // Where the folder was made: for texts and for opening it afterwards.
    const QString& MadeAt() const { return m_madeAt; }
    int Descriptor() const { return m_fd; }

    // The folder still stands at the name it was made under (no one moved it
    // away and put something else there).
    bool StillAtItsName() const;

    // Takes the run's output back: everything inside, never following a
    // link, and the folder's own entry while its name still holds it.
    void Remove();

private:
    OutputFolder(int parentFd, int fd, const QString& name, const QString& madeAt);

    int m_parentFd = -1;
    int m_fd = -1;
    QString m_name;
    QString m_madeAt;
};

// A path for texts: one that reaches a folder through a descriptor of this
// process ("/proc/<pid>/fd/N/...") is shown below where that folder is now;
// any other path as it is.
QString ShownPath(const QString& path);

}  // namespace Helper
