#pragma once

// A RAW profile: a named value record kept in a ".prf" file of its own. The
// record's header binds it to its file name (the profile hash), so a file
// renamed by hand is refused. Camera profiles (type 0) and user profiles
// (type 1) live in two folders below the home folder; the project profile
// lives in the project's "RawModule" folder. GUI thread only.

#include "model/raw_module_data.h"

#include <QMetaType>
#include <QString>
#include <QVector>

class CRawModuleProfile
{
public:
    // The key of a profile: its file name with blanks as "_" and its type.
    struct SDesc {
        QString strFile;
        qint32 iType = 0;
        bool operator==(const SDesc& other) const = default;
    };

    CRawModuleProfile();

    QString strFileName;  // base name of the file: no folder, no ".prf"; may hold blanks
    SRawModuleData Data;  // strName is the display name, iType the kind, strHash the file check

    // A new profile record from base (the default or the current record)
    // under displayName, bound to fileName (with ".prf"); not yet saved.
    static CRawModuleProfile Create(const SRawModuleData& base, const QString& displayName,
                                    const QString& fileName, int type);

    SDesc GetDesc() const;
    // Every " " becomes "_", nothing else changes.
    static QString ToKeyName(const QString& name);
    // strFileName + ".prf".
    QString GetFileName() const;
    // Takes a file name without its ending: the four characters from the last
    // "." are dropped when that dot is not the first character.
    void SetFileName(const QString& fileName);
    QString GetDisplayName() const { return Data.strName; }
    // The user-profile folder for type 1, else the camera-profile folder.
    QString GetFolder() const;
    // The family folder, without a trailing "/"; empty where it may not be
    // used (FamilyFolder), and then so are the two below.
    static QString GetProfileDataFolder();
    static QString GetCameraProfileFolder();
    static QString GetUserProfileFolder();
    // "UserProfile<number>.prf".
    static QString UserProfileFileName(int number);
    // The lowest free user-profile file name, numbers 0..249; empty when all
    // are taken. A name is taken by a user profile of profiles and also by a
    // file of that name in the user folder, accepted or not, so that a new
    // profile never overwrites a file the list refused.
    static QString FreeUserProfileFileName(const QVector<CRawModuleProfile>& profiles);

    // Writes the record into GetFolder() + "/" + GetFileName(); nothing when
    // strFileName is empty. Write errors are not reported.
    void Save() const;
    // The same into folder; nothing when folder or strFileName is empty.
    void SaveTo(const QString& folder) const;

    // The accepted profiles of the ".prf" files in folder: each loaded
    // against defaults and kept when its header is valid for its own file
    // name and expectedType. Refused files are left untouched; with
    // bLogRefused each is logged as "Profile isn't valid: <name>".
    static QVector<CRawModuleProfile> ReadFolder(const QString& folder, int expectedType,
                                                 const SRawModuleData& defaults, bool bLogRefused);
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
