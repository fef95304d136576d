// The shipped system presets against the translations and the category
// buttons: every name the presets dock translates has a finished entry in
// each language, and every category offers a choice.

#include "tests/support/test_support.h"
#include "tests/translations/ts_file.h"

#include <QDir>
#include <QHash>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

using namespace tsfile;

struct SSystemPreset {
    QString file;
    QString category;
    QString name;
};

// Reads the presets in file name order. A key an ini lacks comes back as an empty string instead
// of an error, so the tests below have to catch it.
QList<SSystemPreset> systemPresets()
{
    const QDir folder(QUORVEL_SOURCE_DIR "/data/settings");
    QList<SSystemPreset> presets;
    for (const QString& file : folder.entryList({"quorvelpp_v2_*.ini"}, QDir::Files, QDir::Name)) {
        // Keys without a group are read from the ini's General section.
        const QSettings ini(folder.filePath(file), QSettings::IniFormat);
        presets.append({file, ini.value("Category").toString(), ini.value("DisplayName").toString()});
    }
    return presets;
}

TEST(SystemPresets, EveryNameHasAFinishedEntryInEachLanguage)
{
    const QList<SSystemPreset> presets = systemPresets();
    // An empty list would let the loops below pass without checking a single preset.
    ASSERT_FALSE(presets.isEmpty());
    for (const char* locale : kLocales) {
        QHash<QString, STsMessage> names;
        // Only entries of the PPPreset context count: the same text translated under another
        // context doesn't satisfy a preset name.
        for (const STsMessage& message : readTs(tsPath(QUORVEL_SOURCE_DIR "/data/translations", locale)))
            if (message.context == QLatin1String("PPPreset"))
                names.insert(message.source, message);
        for (const SSystemPreset& preset : presets) {
            const auto entry = names.constFind(preset.name);
            EXPECT_TRUE(entry != names.constEnd() && finished(*entry))
                << locale << ": no finished entry for \"" << preset.name.toStdString() << "\" ("
                << preset.file.toStdString() << ")";
        }
    }
}

TEST(SystemPresets, EveryCategoryHasAtLeastEightPresetsWithDistinctNames)
{
    const QList<SSystemPreset> presets = systemPresets();
    EXPECT_GE(presets.size(), 50);
    QHash<QString, int> perCategory;
    QHash<QString, QString> fileOfName;
    for (const SSystemPreset& preset : presets) {
        ++perCategory[preset.category];
        // Names must be unique across all categories, not just within one.
        EXPECT_FALSE(fileOfName.contains(preset.name))
            << preset.file.toStdString() << " and " << fileOfName.value(preset.name).toStdString() << " share a name";
        // Replaces the file stored for a repeated name, so a third preset of that name is reported
        // against the second.
        fileOfName.insert(preset.name, preset.file);
    }
    for (const char* category : {"natural", "surreal", "landscape", "architecture", "monochrome", "artistic"})
        EXPECT_GE(perCategory.value(category), 8) << category;
    // With the six categories above all present, a seventh key can only be a misspelt, unknown or
    // missing category.
    EXPECT_EQ(perCategory.size(), 6) << "a preset names a category no button shows";
}

}  // namespace
