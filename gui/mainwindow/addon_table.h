#pragma once

// The add-on table: 128 records of installed add-ons, read at start-up.
// Least form: nothing reads the add-on packages yet, so no record is accepted
// until the add-on handling fills the table (tests fill it directly).

#include <QString>

struct SAddonRecord {
    bool bAccepted = false;
    QString strName;
    QString strPresets;  // file-name prefix of the add-on's preset files
    QString strPPXml;    // file name of its effect catalogue
    // The texture families the add-on switches on; textures_3d selects none.
    bool textures_2d = false;
    bool textures_3d = false;
    bool textures_an = false;
    bool textures_li = false;
    bool textures_nat = false;
    bool textures_cd0 = false;
    bool textures_cd2 = false;
};

inline constexpr int kAddonRecordCount = 128;

// Record i, or null outside 0..127.
SAddonRecord* AddonRecord(int i);
// Every record back to its defaults.
void ClearAddonTable();
