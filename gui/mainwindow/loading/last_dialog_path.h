#pragma once

// The folder file dialogs start in, kept across runs under a key of
// "lastsaveformat.ini" in the user folder.

#include <QStandardPaths>
#include <QString>

// cut keeps the part before the last "/".
void StoreLastDialogPath(const QString& path, const QString& key, bool cut);
// Empty when the file or the key does not exist.
QString LastDialogPath(const QString& key);
// The folder a dialog starts in: the given folder when it exists, else the
// system's folder of that kind, else the home folder; never empty, so that
// no dialog opens at the file-system root.
QString DialogStartFolder(const QString& folder, QStandardPaths::StandardLocation fallback);
