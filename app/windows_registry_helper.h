#pragma once

// Registration of the project file type for the current user. The keys the
// system registry would hold below "Software\Classes\" of the current user
// are kept in an INI store in the user folder ("registry.ini"); nothing
// outside the user folder is written. Registry key paths keep their
// backslashes; a value name "" is the key's default value.

#include <QString>

class WindowsRegistryHelper
{
public:
    // The INI file standing in for the registry.
    static QString StorePath();
    // "\"<path>\",<index>" and "\"<path>\" \"%1\"" (the opened file takes "%1").
    static QString IconValue(const QString& executablePath, int iconIndex);
    static QString OpenCommandValue(const QString& executablePath);

    // Writes one text value below "Software\Classes\"; false when the store
    // could not be written (a full or read-only disk), which the caller tells.
    bool SetRegistryValue(QString key, const QString& value, const QString& valueName);
    // The default value of a key below "Software\Classes\"; false when the
    // key or its default value does not exist.
    bool ReadDefaultValue(const QString& key, QString& value) const;

    // Ties the extension to the program identifier, gives the identifier its
    // description, icon and open command and the executable the same icon and
    // command. The first failed write ends the registration and gives false.
    // An extension that already belongs to another identifier is left to it.
    bool RegisterFileType(const QString& progId, const QString& description, const QString& extension,
                          int iconIndex);
};
