#pragma once

// The add-on table: 128 records of the installed add-ons, filled once a run
// while the main window is built (AddonLoadAllInformation) and read-only
// afterwards. The post-processing dock, the presets dock and the texture
// library pass over every record that is not accepted.
//
// Also what the checks of a package rest on: its description file
// (".praddon", an INI file with every key in the group "Addon"), the name of
// its registry file, the version number and the add-on mark.

#include <QString>

#include <cstdint>

struct SAddonRecord {
    bool accepted = false;
    QString name;
    // The texture families the add-on switches on; textures_3d selects none.
    bool textures_2d = false;
    bool textures_3d = false;
    bool textures_an = false;
    bool textures_li = false;
    bool textures_nat = false;
    bool textures_cd0 = false;
    bool textures_cd2 = false;
    QString ppxml;     // file name of its effect catalogue
    QString settings;  // package sub-folder of its preset files
    QString textures;  // package sub-folder of its texture files
    QString xml;       // package sub-folder of its effect catalogue
    QString presets;   // file-name prefix of its preset files
    int32_t addonversion = -1;
    int32_t family = -1;
    int32_t majorversion = -1;
    int32_t minorversion = -1;
    int32_t buildversion = -1;
    int32_t hash = 0;
    int32_t state = 0;  // EAddonState
};

// The result of the checks at start.
enum EAddonState {
    eADDON_STATE_NONE = 0,          // accepted, or not checked (no registry entries)
    eADDON_STATE_INCOMPATIBLE = 1,  // wrong family, or it needs a newer program
    eADDON_STATE_CHANGED = 2,       // a checked file has another size than recorded
};

inline constexpr int kAddonRecordCount = 128;
// The product family a package must be made for.
inline constexpr int32_t kAddonFamily = 16;
// Every package made for this program carries this value in "Addon/hash";
// the import refuses any other.
inline constexpr int32_t kAddonMark = 0x51A7C0DE;

// Record i, or null outside 0..127.
SAddonRecord* AddonRecord(int i);
// Every record back to its reset state.
void ClearAddonTable();

// Reads the description file at path into the record, after resetting it; a
// key the file lacks (letter case does not matter) keeps the reset value. A
// missing file leaves the reset record (family -1, so incompatible).
void ReadAddonIni(const QString& path, SAddonRecord& record);

// major x 10,000,000 + minor x 100,000 + build, in 64 bits so that no
// version part wraps; a record without version keys is older than any program.
int64_t AddonVersionNumber(const SAddonRecord& record);
// This program's version number, 11,603,734.
int64_t ProgramVersionNumber();
// Made for this family and for no newer program.
bool IsAddonCompatible(const SAddonRecord& record);

// The registry file of a package file name: its last extension replaced by
// ".ini" (My.Addon.praddon gives My.Addon.ini).
QString AddonRegistryFileName(const QString& packageFileName);
