/*
 * Holds the shared table of add-on records, turns a package's description file into such a record,
 * and decides by family and version whether the program can use it. ReadAddonIni fills whichever
 * record the caller passes, in the table or not; the version functions then compare it with the
 * running program. The manager's static queries read the table through AddonRecord, whose null
 * result they turn into false or an empty string.
 */
#include "gui/mainwindow/addons/addon_table.h"

#include "app/program_identity.h"
#include "gui/mainwindow/addons/addon_manager.h"
#include "gui/mainwindow/addons/caseless_ini.h"

namespace {
SAddonRecord g_AddonTable[kAddonRecordCount];
}  // namespace

SAddonRecord* AddonRecord(int i) { return i >= 0 && i < kAddonRecordCount ? &g_AddonTable[i] : nullptr; }

void ClearAddonTable()
{
    for (SAddonRecord& record : g_AddonTable)
        record = SAddonRecord();
}

void ReadAddonIni(const QString& path, SAddonRecord& record)
{
    // Missing keys leave their fields untouched below, so without this reset a reused record would
    // keep values of the file read before.
    record = SAddonRecord();
    const CCaselessIni ini(path);
    const auto text = [&ini](const char* key, QString& field) {
        if (ini.Contains(QLatin1String("Addon/") + QLatin1String(key)))
            field = ini.Text(QLatin1String("Addon/") + QLatin1String(key));
    };
    // The field's present value is passed as the fallback, so an absent key keeps the struct's
    // default.
    const auto flag = [&ini](const char* key, bool& field) {
        field = ini.Bool(QLatin1String("Addon/") + QLatin1String(key), field);
    };
    const auto number = [&ini](const char* key, int32_t& field) {
        field = ini.Int(QLatin1String("Addon/") + QLatin1String(key), field);
    };
    text("name", record.name);
    flag("textures_2d", record.textures_2d);
    flag("textures_3d", record.textures_3d);
    flag("textures_an", record.textures_an);
    flag("textures_li", record.textures_li);
    flag("textures_nat", record.textures_nat);
    flag("textures_cd0", record.textures_cd0);
    flag("textures_cd2", record.textures_cd2);
    text("ppxml", record.ppxml);
    text("settings", record.settings);
    text("textures", record.textures);
    text("xml", record.xml);
    text("presets", record.presets);
    number("hash", record.hash);
    number("addonversion", record.addonversion);
    number("family", record.family);
    number("majorversion", record.majorversion);
    number("minorversion", record.minorversion);
    number("buildversion", record.buildversion);
}

// Packs the version into one comparable number: 2.3.45 gives 20000000 + 300000 + 45 = 20300045.
// The order holds while minor stays below 100 and build below 100000. Widening before multiplying
// avoids 32-bit overflow for a large major.
int64_t AddonVersionNumber(const SAddonRecord& record)
{
    return int64_t(record.majorversion) * 10000000 + int64_t(record.minorversion) * 100000 + record.buildversion;
}

int64_t ProgramVersionNumber()
{
    return int64_t(kProgramVersionMajor) * 10000000 + int64_t(kProgramVersionMinor) * 100000 + kProgramVersionBuild;
}

// An equal version passes. The hash is not looked at here; ImportAddonPackage compares it
// separately.
bool IsAddonCompatible(const SAddonRecord& record)
{
    return record.family == kAddonFamily && AddonVersionNumber(record) <= ProgramVersionNumber();
}

// Only the last extension is replaced: Foo.1.praddon gives Foo.1.ini, and a name without a dot
// just gains .ini. Import and removal both use this, so they find the same registry.
QString AddonRegistryFileName(const QString& packageFileName)
{
    const qsizetype dot = packageFileName.lastIndexOf('.');
    return (dot < 0 ? packageFileName : packageFileName.left(dot)) + ".ini";
}

bool CAddonManager::IsAddonAccepted(int i)
{
    const SAddonRecord* record = AddonRecord(i);
    return record && record->accepted;
}

QString CAddonManager::GetAddonPresets(int i)
{
    const SAddonRecord* record = AddonRecord(i);
    return record ? record->presets : QString();
}

QString CAddonManager::GetAddonPPXml(int i)
{
    const SAddonRecord* record = AddonRecord(i);
    return record ? record->ppxml : QString();
}
