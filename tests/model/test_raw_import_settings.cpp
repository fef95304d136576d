/*
 * Checks the import choices that GetRawImportSettings returns, first with no ini file present,
 * then with one written into the user folder. The third test fills records by hand and checks only
 * how three button flags become one quality number. The ini file is the state the first two tests
 * share, so the first needs it absent and the second removes it on leaving.
 */
#include "model/raw_import_settings.h"

#include "tests/support/model_test_support.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>

using namespace modeltest;

TEST(RawImportSettings, WithoutAFileTheWindowDefaultsHold)
{
    const SRawImportSettings s = GetRawImportSettings();
    EXPECT_TRUE(s.bCameraDisplayMatch);
    EXPECT_FALSE(s.bDenoise || s.bWhiteBalance || s.bColorSpace || s.bOptimize || s.bAlignment || s.bHotPixels);
    EXPECT_EQ(s.iColorSpace, 1);
    EXPECT_EQ(s.GetDenoiseQuality(), 1);
    EXPECT_EQ(s.fWhiteBalance, -1.0f);
    EXPECT_TRUE(s.bDenoiseDark);
}

TEST(RawImportSettings, TheFileInTheUserFolderIsRead)
{
    const QString folder = QDir::homePath() + "/Quorvel 1";
    QDir().mkpath(folder);
    // The home is the whole run's: every later load would take these choices.
    const auto removed = qScopeGuard([&folder] { QFile::remove(folder + "/rawdev.ini"); });
    {
        // The inner scope ends this object before the read below, since a QSettings writes its
        // pending changes at the latest on destruction.
        QSettings ini(folder + "/rawdev.ini", QSettings::IniFormat);
        ini.setValue("m_pColorspaceGroupBox", true);
        ini.setValue("m_pColorspaceComboBox", 5);
        ini.setValue("m_pRAWjpgprvlumCheckBox", false);
        ini.setValue("m_pDenoiseQualityButton1", true);
        ini.setValue("m_pDenoiseQualityButton3", true);
        ini.setValue("m_pDenoiseSlider", 0.75f);
        ini.setValue("m_pAlignmentGroupBox", true);
        ini.setValue("m_pAlignmentZoomCheckBox", true);
    }
    const SRawImportSettings s = GetRawImportSettings();
    EXPECT_TRUE(s.bColorSpace);
    EXPECT_EQ(s.iColorSpace, 5);
    EXPECT_FALSE(s.bCameraDisplayMatch);
    EXPECT_EQ(s.GetDenoiseQuality(), 2);  // the last checked button wins
    EXPECT_EQ(s.fDenoiseSharpness, 0.75f);
    EXPECT_TRUE(s.IsAlignmentRequested());
    EXPECT_TRUE(s.bDenoiseDark);  // absent: default
}

TEST(RawImportSettings, DenoiseQualityFollowsTheLastCheckedButton)
{
    const struct {
        bool normal, high, ultra;
        // Normal gives 0, high 1 and ultra 2, and the highest checked one decides, so normal with
        // ultra gives 2. With none checked the result is 1, as for high, not 0.
        int quality;
    } cases[] = {{false, false, false, 1}, {true, false, false, 0}, {true, true, false, 1},
                 {true, false, true, 2},   {false, true, true, 2}};
    for (const auto& c : cases) {
        SRawImportSettings s;
        s.bDenoiseQualityNormal = c.normal;
        s.bDenoiseQualityHigh = c.high;
        s.bDenoiseQualityUltra = c.ultra;
        EXPECT_EQ(s.GetDenoiseQuality(), c.quality) << c.normal << c.high << c.ultra;
    }
}
