#pragma once

// The RAW window's profile bar. Least form: it holds the profile hash; the
// bar's buttons, list and save and reset actions come with the window.

#include <QString>
#include <QWidget>

// The profile-hash salt of the whole program. Profiles written with another
// salt are refused, so every build that is to read this build's profiles
// keeps this value.
inline constexpr char kRawModuleProfileSalt[] = "b9182915";

class CRawModuleProfileControls : public QWidget
{
    Q_OBJECT
public:
    // The hash that binds a profile to its file: MD5 over the UTF-8 bytes of
    // fileName (with ".prf", without folder) followed by the salt, as 32
    // lower-case hexadecimal digits. It proves the name, not the contents.
    static QString GetHash(const QString& fileName);
};
