#pragma once

// Writing an INI settings file so that a full disk, a size limit or an
// unwritable folder never leaves it empty or cut: the values go into a
// temporary file beside it, which replaces the file only once the writer
// reported no error and the file read back holds every value written.
// On failure the earlier file stays as it was.

#include <QSettings>
#include <QString>

#include <functional>

namespace Helper {

// The name to read a settings file of the program's own by: the file itself
// while it is missing or a regular file of at most kMaxSettingsFileBytes,
// else an empty name, which QSettings reads as a file without keys and never
// writes. A link at the name is never followed: it may lead to a file of the
// user's that is no settings file of this one. A file of gigabytes would hold
// up or end the start, a FIFO would block it; such a file or link is left
// where it is until WriteSettingsFile replaces it.
QString SettingsFileToRead(const QString& path);

// The same for a file the user chose (a curve or layer file to load): a link
// there is followed, as the choice was the user's.
QString ChosenSettingsFileToRead(const QString& path);

// `fill` sets the values on a QSettings of the temporary file. A settings
// file of the program's own that is updated key by key (options, window
// state) starts with the earlier file's values (read as SettingsFileToRead
// allows). With `fresh` set the file is a whole new document (a curve, a
// layer or a preset saved where the user chose): it holds only what `fill`
// sets, and nothing standing at the path is read or followed.
// True when the file was replaced.
bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, bool fresh = false);

// True when the file `written` was synced to holds its keys and values, NaN
// included (which equals nothing); read through a copy, since a second
// QSettings on the same name would answer from the first one's memory.
bool SettingsFileHolds(const QSettings& written);

}  // namespace Helper
