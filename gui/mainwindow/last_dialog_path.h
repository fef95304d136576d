#pragma once

// The folder file dialogs start in, kept across runs under a key of
// "lastsaveformat.ini" in the user folder.

#include <QString>

// cut keeps the part before the last "/".
void StoreLastDialogPath(const QString& path, const QString& key, bool cut);
// Empty when the file or the key does not exist.
QString LastDialogPath(const QString& key);
