#pragma once

// Folders no other user can reach, for what the program writes where others
// may write too (an output folder shared with others, /tmp).
//
// A name in a shared folder can be swapped for a link at any moment: a folder
// made there is used only through the descriptor it was opened with, never by
// its name again. `Path` gives a name that reaches the folder through that
// descriptor ("/proc/<this process>/fd/N/name"), so writers that want a file
// name (FreeImage, QSettings, QFile, and the tools this process starts) still
// never follow what someone put at the folder's name.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Helper {

// This user's own folder for files only this program reads back (probe
// results, frames of a load, the single instance lock and socket): the
// runtime folder ($XDG_RUNTIME_DIR) when it is the user's own and private,
// and the user's cache folder ($XDG_CACHE_HOME or ~/.cache), each +
// "/quorvel" and the given sub-folder, made 0700 where missing. Small files
// take the runtime folder first; large ones the cache folder, as the runtime
// folder is usually a small one in memory. What every start of the user must
// find in the same place, however the user logged in (a desktop session, ssh,
// su or cron, with or without those variables), lives in ~/.cache/quorvel
// only. A folder that is not a folder of this user's (a link, a file, another
// owner's) is never used; one of the user's own that others may enter (as a
// restore from a backup or a umask leaves it) is made private (0700) through
// its descriptor first, when it holds nothing but the program's sub-folders
// (kPrivateSubFolders) and, at any depth, nothing of another owner's: one
// holding more is another folder of the user's that came to stand at the
// name, or holds what others put there, and is left as it is. Empty when none can be
// had; `reason` then names the folder and what is wrong with it.
enum class EPrivateFiles { eSmall, eLarge, eEveryLogin };
// The sub-folders the program makes in its private folder, and the prefix of
// the folders a run without kept settings makes there (a PrivateFolder each):
// the only names it puts there.
inline constexpr const char* kPrivateSubFolders[] = {"instance", "video", "KaltrinStacking", "folders", "kept"};
inline constexpr char kPrivateSettingsRunPrefix[] = "quorvel-settings-";
QString PrivateUserFolder(const QString& subFolder, QString* reason = nullptr,
                          EPrivateFiles files = EPrivateFiles::eSmall);

// Why no private folder could be had: the folder and what is wrong with it,
// put into words when asked, in the language of that moment (a start finds
// out before its translations are loaded).
struct SPrivateFolderFailure {
    QString folder;
    // A text of the "PrivateFolder" context, untranslated; null: `error`
    // says what is wrong.
    const char* what = nullptr;
    int error = 0;

    bool IsEmpty() const { return folder.isEmpty(); }
    QString Text() const;
};

// The same folder opened (the descriptor the caller closes, -1 when none),
// for a caller that works through it; `path` gets its name.
int OpenPrivateUserFolder(const QString& subFolder, QString* path, SPrivateFolderFailure* failure = nullptr,
                          EPrivateFiles files = EPrivateFiles::eSmall);

class PrivateFolder
{
public:
    // Makes parent + "/" + prefix + six random letters exclusively, 0700,
    // opens it without following a link, holds it locked while it lives and
    // marks it as the program's own (see RemoveAbandoned). A name someone
    // else swapped before it was opened is left to them and a new one is
    // made, a few times. Null when none can be made; `reason` then says why.
    // An empty parent names no folder: none is made (never in the current
    // folder). A folder made but then not opened (no descriptor left) goes
    // again, or stays noted while it stands.
    static std::unique_ptr<PrivateFolder> Create(const QString& parent, const QString& prefix,
                                                 QString* reason = nullptr);
    // The same inside the folder open at parentFd (the object keeps a copy of
    // the descriptor); `parent` names that folder in texts.
    static std::unique_ptr<PrivateFolder> Create(int parentFd, const QString& parent, const QString& prefix,
                                                 QString* reason = nullptr);

    // Removes everything in it, through its descriptor, and then its own
    // entry, under the name it has now (someone else may have renamed it in
    // a folder others may write in) while that name still holds it.
    ~PrivateFolder();

    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // name (no "/") inside the folder, reached through the descriptor, for
    // this process and the programs it starts while the folder lives.
    QString Path(const QString& name) const;
    // Where the folder was made, for log lines only: never open it by this.
    const QString& MadeAt() const { return m_madeAt; }
    int Descriptor() const { return m_fd; }
    // Whether it is kept (Keep), as made, taken or found.
    bool IsKept() const { return m_keep; }

    // Moves name out of the folder to targetName (no "/") in the folder it
    // was made in, as that folder was opened then, wherever it is now: one
    // rename, which replaces a link at targetName and never follows it.
    // False when it failed (errno set).
    bool MoveOut(const QString& name, const QString& targetName) const;
    // Moves fromName (no "/") of the folder it was made in into it as name.
    bool MoveIn(const QString& fromName, const QString& name) const;

    // Removes one entry (a folder with all below it), never following a link.
    bool Remove(const QString& name) const;

    // Leaves the folder and its content where it is when it goes, and marks
    // it as kept: it holds what must not be lost (the user's own files moved
    // in), which no clean-up may take for something abandoned; a later run
    // finds it again with TakeKept. Keep(false) takes that back. The mark
    // changes in one step: a run killed meanwhile leaves the one or the
    // other. False (and nothing changed) when the mark could not be written.
    bool Keep(bool keep = true);

    // Removes the folders parent + "/" + prefix + "*" + six letters that a
    // PrivateFolder of this user made on this machine (noted in the user's
    // private folder when made, and its mark inside says so) and that no
    // living one holds (a run killed, crashed or cut by a power loss),
    // everything in them, never following a link. The parent is never
    // listed: the cost does not grow with what else it holds. A folder
    // without the mark stays, whatever its name. Returns how many went.
    // A folder made and noted but killed before its mark was whole, or while
    // it was being removed, holds nothing (or the start of its mark) and
    // goes too. The notes of folders no longer standing there are dropped.
    static int RemoveAbandoned(const QString& parent, const QString& prefix);
    static int RemoveAbandoned(int parentFd, const QString& prefix);

    // The folders parent + "/" + prefix + six letters that a PrivateFolder of
    // this user made on this machine and kept (Keep), which no living one
    // holds (a run killed while they held the user's files): each locked and
    // still kept, for the caller to finish what it held and then Keep(false)
    // it, or leave it for a later run. The parent is never listed.
    static std::vector<std::unique_ptr<PrivateFolder>> TakeKept(int parentFd, const QString& parent,
                                                                const QString& prefix);

    // The folder `name` in the folder at parentFd, found by its name rather
    // than by a note: a private folder of this user's whose mark a
    // PrivateFolder of this machine wrote, though maybe for another folder
    // (a copy of a whole folder carries its hidden ones along, marks and
    // all), and that no living run holds. Kept when its mark says so (the
    // caller finishes it, as with TakeKept); a plain one holds what a run
    // killed before it kept anything left, and goes when let go. Null
    // otherwise.
    static std::unique_ptr<PrivateFolder> TakeFound(int parentFd, const QString& parent, const QByteArray& name);

private:
    PrivateFolder(int fd, int parentFd, const QByteArray& name, const QString& madeAt, unsigned long long device,
                  unsigned long long inode);

    int m_fd = -1;
    int m_parentFd = -1;
    // The name it was made under, in its parent; its mark bears it too.
    QByteArray m_name;
    QString m_madeAt;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    bool m_keep = false;
};

// Removes everything inside the folder open at fd: files, links (not what
// they point to) and folders, depth first. False when something stayed.
bool RemoveFolderContent(int fd);

// Removes the empty folder `name` inside the folder at parentFd only while
// that name still holds the folder of this device and inode: in a shared
// folder the name may hold something else by now. False when it stayed.
bool RemoveFolderEntryIfSame(int parentFd, const char* name, unsigned long long device, unsigned long long inode);

// The names in the folder open at fd ("." and ".." left out), at most `most`
// of them when it is not negative.
QList<QByteArray> FolderEntryNames(int fd, int most = -1);

// Opens the folder `name` inside the folder at `at` (AT_FDCWD: the current
// one) without following a link at its last name; -1 with errno set.
int OpenFolderNoFollow(int at, const char* name);

// Opens a folder the user or a caller chose (empty: the current one). A link
// there, or a folder reached through a descriptor ("/proc/<pid>/fd/N"), is
// followed: the choice was the user's, not something found in a shared place.
int OpenChosenFolder(const QString& path);

// name inside the folder open at fd, reached through the descriptor
// ("/proc/<this process>/fd/N/name"), for writers that want a file name.
QString DescriptorPath(int fd, const QString& name);

// Called right after the program made an entry in a folder that may be
// shared, with its path. Tests set it to act as another user would at that
// moment; nothing else sets it.
using CreatedEntryHook = std::function<void(const QString& path)>;
void SetCreatedEntryHook(CreatedEntryHook hook);
void NoteCreatedEntry(const QString& path);

// Called between making a private folder and opening it, with its path: the
// one moment a swap of its name could hand the program a folder not its own.
// Tests set it; nothing else does.
void SetUnopenedFolderHook(CreatedEntryHook hook);

// Called at each step of a save where a kill leaves something behind, with
// the step's name ("made", "lock", "mark", "removal" of a private folder; the
// project save's own steps). Tests set it to stop a run at that step;
// nothing else does.
using SaveStepHook = std::function<void(const char* step)>;
void SetSaveStepHook(SaveStepHook hook);
void NoteSaveStep(const char* step);

}  // namespace Helper
