#pragma once

// Path and file utilities. Paths use "/". Failures show only in the results.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

namespace Helper {

// The per-user folder every INI file and log of the program lives in: the
// home folder + "/Quorvel 1/" (ends in "/"), or this run's own folder when
// that one cannot keep them (settings_folder.h).
QString UserFolder();

// Non-empty, its last "/" is not the first character, and the name after
// that "/" contains a ".".
bool IsFilePath(const QString& path);

// The text before the last "/" of a file path (IsFilePath), else empty.
QString DirOfPath(const QString& path);

// The text after the last "/" of a file path (IsFilePath), else empty.
QString FileNameOfPath(const QString& path);

// The text after the last "." when that "." is not the first character,
// else empty.
QString SuffixOfPath(const QString& path);

// The text before the last "." under the same condition, else empty.
QString StripSuffix(const QString& path);

// base + "." + suffix; empty when either part is empty.
QString JoinBaseAndSuffix(const QString& base, const QString& suffix);

// The process's current directory.
QString CurrentPath();

// Non-empty and the file exists.
bool FileExists(const QString& path);

// Non-empty, the file exists and it is not empty.
bool FileHasContent(const QString& path);

// False for an empty path or a missing file, else whether removing it worked.
bool RemoveFileIfExists(const QString& path);

// Removes each named file of the folder that exists and returns how many went;
// logs the count when it is above 0. 0 for a missing folder or an empty list.
int RemoveFileList(const QDir& dir, const QStringList& names);

// Removes the folder's entries that match any wildcard filter ("*", "?").
// 0 for a missing folder or an empty filter list.
int RemoveFilesInDir(const QDir& dir, const QStringList& nameFilters);

// A file from the user's side is read only when it is a regular file (after
// following links), checked on the open descriptor: a FIFO, a device such as
// /dev/zero or a folder is refused without blocking, and a file larger than
// maxBytes is refused before anything is allocated for it.
enum class EReadResult {
    eRead,
    eMissing,      // no such file, or it cannot be opened
    eNotRegular,   // a FIFO, device, socket or folder
    eTooLarge,     // more than maxBytes
    eReadFailed,
};
EReadResult ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes);

// True when the path opens as a regular file, checked as ReadRegularFile does.
// For readers that open the file themselves (decoders, QSettings).
bool IsRegularFile(const QString& path);

// The size in bytes of the regular file at path, checked as ReadRegularFile
// does; -1 for anything else.
qint64 RegularFileSize(const QString& path);

// An INI file handed in from outside (a project, a profile, an add-on's
// description) is read whole by QSettings: a larger one is refused.
inline constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;

// A regular file of at most maxBytes bytes.
inline bool IsRegularFileWithin(const QString& path, qint64 maxBytes)
{
    const qint64 size = RegularFileSize(path);
    return size >= 0 && size <= maxBytes;
}

// Writes a file in a private folder made beside the target and renames it
// over the target only after `write` succeeded, so a failed save leaves no
// partial file and keeps an older one. `write` gets the temporary's name in
// the file system's encoding: it bears the target's file name and reaches the
// private folder through its descriptor, so someone who can write the
// target's folder cannot redirect it (a tool started by `write` may use it
// too). The target's folder is opened once, at the start: the file ends in
// that folder even when its name is swapped for a link meanwhile. A link at
// the path is replaced by the file, never written through. The finished file
// keeps the mode of the user's own regular file it replaces; a new one, and
// one replacing someone else's file, gets the mode the umask gives (0666 less
// the umask). The staging folders earlier writes left there when they were
// killed go first (PrivateFolder::RemoveAbandoned).
enum class EReplaceResult {
    eWritten,
    eNoTemporary,   // the folder is missing or cannot be written
    eWriteFailed,   // `write` returned false
    eRenameFailed,
};
EReplaceResult ReplaceFileThroughTemporary(const QString& path,
                                           const std::function<bool(const QByteArray& temporaryName)>& write);
// The same for fileName (no "/") in the folder open at `folder`, which
// `folderName` names in texts.
EReplaceResult ReplaceFileThroughTemporary(int folder, const QString& folderName, const QString& fileName,
                                           const std::function<bool(const QByteArray& temporaryName)>& write);

// For a folder written anew beside an older one it replaces (a project's
// data folder): the folder and every file and folder below it take the mode
// of the user's own entry of the same kind and name below `older`, so what
// its owner kept private stays private; entries the older one lacks, or has
// from someone else, keep the mode the umask gave them. Links are neither
// followed nor changed.
void KeepOlderModes(const QString& written, const QString& older);

// The general form for a file of known bytes (a page, a list): written
// through ReplaceFileThroughTemporary and read back whole before the rename,
// so a short write, a full disk or a size limit leaves the older file and no
// cut one.
EReplaceResult WriteFileReplacing(const QString& path, const QByteArray& bytes);

}  // namespace Helper
