#pragma once

// Taking preset files made elsewhere into the user presets, and the report
// that lists every chosen file. The files are outside input: they are read as
// INI only, never executed, and their names reach the report escaped.

#include <QString>
#include <QStringList>

#include <cstdint>

// The result of testing one file for import.
enum EImportPresetCode : int32_t {
    eIMPORT_OK = 0,
    eIMPORT_NO_TIMESTAMP = 1,
    eIMPORT_NO_DISPLAYNAME = 2,
    eIMPORT_NO_CATEGORY = 3,
    eIMPORT_INCOMPATIBLE = 4,
    eIMPORT_EXISTS = 5,
    eIMPORT_ADDON = 6,
    // The preset reader refuses the file; reported as faulty.
    eIMPORT_UNREADABLE = 7,
};

// Major x 10,000,000 + minor x 100,000 + build. In 64 bits: a file may name
// any version, and a wrapped number must not pass as an old one.
int64_t PresetVersionNumber(int64_t major, int64_t minor, int64_t build);
// The number of the preset files this program writes (1.16.3734).
constexpr int64_t kPresetVersionNumber = 11603734;
constexpr int kPresetVersionFamily = 16;

// Tests the preset file at path against the system presets
// ("quorvelpp_v2_*.ini" in systemFolder) and the user presets
// ("quorvelpp_vu_*.ini" in userFolder). A missing or unreadable file reads as
// one without keys, as does anything but a regular file within the INI bound.
// A file the preset reader refuses is eIMPORT_UNREADABLE. Keys match
// regardless of letter case, as in every preset file of this program.
EImportPresetCode CheckImportPresetFile(const QString& path, const QString& systemFolder,
                                        const QString& userFolder);

// The message shown after an import: five groups (imported, already present,
// incompatible, faulty, add-on), each listing its files.
class CPresetImportReport
{
public:
    CPresetImportReport();
    // Files under the group of their code; a file that could not be copied is
    // listed as faulty, never as imported.
    void Add(EImportPresetCode code, const QString& fileName);
    void AddCopyFailed(const QString& fileName);
    int ImportedCount() const { return m_groups[0].count; }
    // Non-empty groups in order, each closed by "</font>", with "<br/><br/>"
    // between two groups.
    QString Text() const;

private:
    struct SGroup {
        QString text;
        int count = 0;
    };
    void append(int group, const QString& item);
    SGroup m_groups[5];
};
