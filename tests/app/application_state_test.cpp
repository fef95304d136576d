// The language choice: "language.ini", the system locale with its regional
// mapping, the fall-back through the locale table when a translation is
// missing or invalid.

#include "app/application_state.h"
#include "engine/engine_init.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "tests/app/program_process.h"
#include "tests/support/hostile_files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kTranslations = QString(QUORVEL_PROGRAM_DIR) + "/translations/";

// One run of the probe: what the environment and the program folder hold, then what its output
// must say. `selected` is the locale in use after any fall-back, so it can differ from both
// `systemLocale` and `storedLocale`.
struct LanguageCase {
    const char* name;
    QString systemLocale;
    QString storedLocale;          // empty: no "language.ini"
    QStringList validTranslations;  // copied from the program folder
    QStringList invalidTranslations;
    QString selected;
    bool translated;
    QString standardYes;  // Qt's own button text in that language
};

// The fall-back does not look for a related language: en_US with de_DE and en_GB present gives
// de_DE, while pt_BR, which is unknown, gives en_GB. With no translation at all the system's fr_FR
// stays selected and Qt's button still reads "&Oui", though the translator is empty.
const LanguageCase kCases[] = {
    {"regional system locale", "de_AT.UTF-8", "", {"de_DE", "en_GB", "fr_FR"}, {}, "de_DE", true, "&Ja"},
    {"regional French", "fr_CA.UTF-8", "", {"de_DE", "en_GB", "fr_FR"}, {}, "fr_FR", true, "&Oui"},
    {"invalid file falls back", "fr_FR.UTF-8", "", {"en_GB"}, {"fr_FR"}, "en_GB", true, "&Yes"},
    {"known locale without file", "en_US.UTF-8", "", {"de_DE", "en_GB"}, {}, "de_DE", true, "&Ja"},
    {"unknown system locale", "pt_BR.UTF-8", "", {"de_DE", "en_GB", "fr_FR"}, {}, "en_GB", true, "&Yes"},
    {"stored choice wins", "de_DE.UTF-8", "fr_FR", {"de_DE", "en_GB", "fr_FR"}, {}, "fr_FR", true, "&Oui"},
    {"stored unknown locale", "de_DE.UTF-8", "xx_XX", {"de_DE", "en_GB", "fr_FR"}, {}, "en_GB", true, "&Yes"},
    {"stored choice without its translation", "en_GB.UTF-8", "fr_FR", {"de_DE", "en_GB"}, {"fr_FR"}, "de_DE", true,
     "&Ja"},
    {"no translation at all", "fr_FR.UTF-8", "", {}, {}, "fr_FR", false, "&Oui"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, SelectsAndStoresTheLocale)
{
    const LanguageCase& c = GetParam();
    ProgramEnvironment env;
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine running the
    // test does not decide the result.
    env.set("LC_ALL", c.systemLocale);
    const QString folder = env.root() + "/program";
    QDir().mkpath(folder + "/translations");
    for (const QString& locale : c.validTranslations)
        ASSERT_TRUE(QFile::copy(kTranslations + "translation_" + locale + ".qm",
                                folder + "/translations/translation_" + locale + ".qm"));
    // The file exists under the right name but cannot be loaded, so a check for existence alone
    // would wrongly settle on it. `broken` closes at the end of each pass, which puts the bytes on
    // disk before the probe starts.
    for (const QString& locale : c.invalidTranslations) {
        QFile broken(folder + "/translations/translation_" + locale + ".qm");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a translation");
    }
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // before the probe runs.
    if (!c.storedLocale.isEmpty())
        QSettings(env.userFile("language.ini"), QSettings::IniFormat).setValue("locale", c.storedLocale);

    const FinishedRun run = RunToEnd(QUORVEL_APP_PROBE, {"language"}, env, folder);

    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Selected Locale: " + c.selected + "\n")) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QString("translator empty: %1\n").arg(c.translated ? 0 : 1)))
        << run.output.toStdString();
    // A first start stores its choice; a stored one is left as the user made
    // it, whatever the load fell back to.
    EXPECT_EQ(QSettings(env.userFile("language.ini"), QSettings::IniFormat).value("locale").toString(),
              c.storedLocale.isEmpty() ? c.selected : c.storedLocale);
    EXPECT_TRUE(run.output.contains("standard button: " + c.standardYes + "\n")) << run.output.toStdString();
}

// A "language.ini" that names no locale is no choice: the system's language
// holds, as on a first start, and the file stays as it is.
TEST(LanguageChoiceFile, ThatNamesNoLocaleGivesTheSystemsLanguageAndIsLeftAlone)
{
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    // The inner lambda holds `bytes` by value because it is called long after writeBytes has
    // returned. A short write gives false, which stops the test at the ASSERT on `make`.
    const auto writeBytes = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
    };
    // The garbage needs its explicit length, as a plain C string would end at the leading zero: 3
    // bytes, 8 characters and the closing zero make 12. A plain read of the FIFO would block for
    // want of a writer, and 3LL keeps the shift by 30 from overflowing an int.
    const Case cases[] = {
        {"empty", writeBytes("")},
        {"without the key", writeBytes("[General]\nother=1\n")},
        {"empty key", writeBytes("[General]\nlocale=\n")},
        {"not an INI file", writeBytes(QByteArray("\0\xff\xfe garbage", 12))},
        {"FIFO", [](const QString& path) { return testsupport::MakeFifo(path); }},
        {"3 GiB sparse file", [](const QString& path) { return testsupport::MakeSparseFile(path, 3LL << 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnvironment env;
        env.set("LC_ALL", "de_AT.UTF-8");
        const QString folder = env.root() + "/program";
        QDir().mkpath(folder + "/translations");
        for (const QString locale : {"de_DE", "en_GB", "fr_FR"})
            ASSERT_TRUE(QFile::copy(kTranslations + "translation_" + locale + ".qm",
                                    folder + "/translations/translation_" + locale + ".qm"));
        const QString stored = env.userFile("language.ini");
        // Opening a file for writing does not create its parent folders, so they are made first.
        QDir().mkpath(QFileInfo(stored).path());
        ASSERT_TRUE(c.make(stored));
        const QFileInfo before(stored);
        const QDateTime modified = before.lastModified();

        const FinishedRun run = RunToEnd(QUORVEL_APP_PROBE, {"language"}, env, folder);

        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("Selected Locale: de_DE\n")) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("standard button: &Ja\n")) << run.output.toStdString();
        // A new QFileInfo, because the earlier one may answer from its cache. For the FIFO
        // isFile() is false, so a regular file put in its place would show in the last check.
        const QFileInfo after(stored);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), modified);
        EXPECT_EQ(after.isFile(), before.isFile());
    }
}

// Test names may hold only letters, digits and underscores, and the case names have spaces. The
// index stands in: "case0" is the regional system locale.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return "case" + std::to_string(info.index); });

class ApplicationState : public testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override
    {
        // Batch mode outlives the CApplicationState instance, and one test leaves it at 1, so it
        // is put back for the next.
        MP_UI_SetBatchMode(0);
        CApplicationState::Release();
        MP_Release();
    }
};

TEST_F(ApplicationState, SetLocaleStoresOnlyLocalesOfTheTable)
{
    CApplicationState* state = CApplicationState::Instance();
    const QString file = Helper::UserFolder() + "language.ini";
    QFile::remove(file);

    // A regional variant is refused here, not mapped to fr_FR as it is when it comes from the
    // system locale.
    state->SetLocale("fr_CA");
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(state->m_strLocale.isEmpty());

    state->SetLocale("fr_FR");
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("locale").toString(), "fr_FR");
    EXPECT_EQ(state->m_strLocale, "fr_FR");

    // The file already holds fr_FR, so this shows only that the odd spelling does not reach it.
    state->SetLocale("FR_fr");
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("locale").toString(), "fr_FR");
}

TEST_F(ApplicationState, LoadingTheLanguageResetsTheModeSwitchesByBatchMode)
{
    CApplicationState* state = CApplicationState::Instance();
    for (int batchMode : {0, 1}) {
        MP_UI_SetBatchMode(batchMode);
        // Both switches start at the opposite of what is expected, so a LoadLanguage that left
        // them alone would fail. In batch mode 0 the preview goes from true to false, in batch
        // mode 1 from false to true.
        state->m_bPreviewMode = batchMode == 0;
        state->m_bRealTimeMode = false;
        state->LoadLanguage();
        EXPECT_EQ(state->m_bPreviewMode, batchMode == 1);
        EXPECT_TRUE(state->m_bRealTimeMode);
    }
}

TEST_F(ApplicationState, ReleaseGivesAFreshInstance)
{
    // Set away from its initial value, so that finding it true again proves the old state is gone.
    // Comparing pointers would not, as the new object may get the same address.
    CApplicationState::Instance()->m_bRealTimeMode = false;
    CApplicationState::Release();
    CApplicationState* fresh = CApplicationState::Instance();
    EXPECT_TRUE(fresh->m_bPreviewMode);
    EXPECT_TRUE(fresh->m_bRealTimeMode);
    EXPECT_TRUE(fresh->m_strLocale.isEmpty());
    EXPECT_TRUE(fresh->m_Translator.isEmpty());
}

}  // namespace
