// The RAW value record: header and reset, copies, the value comparison, the
// INI form with its active-value rule, and the header check.

#include "model/raw_module_data.h"
#include "model/raw_module_descriptors.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

namespace {

using Data = SRawModuleData;

// Floats 0..79 and both bools are active; the effects and colour filters
// (80..100) are not. Nothing in this program activates those.
void activateRecordTestValues()
{
    // Store and Load both consult these lists, so a test has to fill them before either call. The
    // lists outlive the test, and each test that needs them calls this itself so that it can also
    // run alone.
    for (int id = 0; id <= Data::eDISTORTION_SCROLLV; ++id)
        AddActiveFloatValue(id);
    AddActiveBoolValue(Data::eDISTORTION_AUTOFIT);
    AddActiveBoolValue(Data::ePANORAMA_MODE);
}

// Every value of a record distinct and inside 0..1.
Data spreadRecord()
{
    // The values run from 0.005 for id 0 to 0.975 for id 100 in steps of 0.0097, far above the
    // comparison tolerance, so two swapped fields would show.
    Data d;
    for (int id = 0; id < Data::kFloatValueCount; ++id)
        *d.GetFloat(id) = 0.005f + 0.0097f * id;
    d.iAutoFit = 1;
    d.iPanoramaMode = 0;
    return d;
}

// The counterpart to spreadRecord for loading: both bools are the opposite, and 0.75 falls between
// the spread values of ids 76 (0.7422) and 77 (0.7519). A loaded 0.75 therefore came from the
// defaults and not from the spread record.
Data defaultsRecord()
{
    Data d;
    for (int id = 0; id < Data::kFloatValueCount; ++id)
        *d.GetFloat(id) = 0.75f;
    d.iAutoFit = 0;
    d.iPanoramaMode = 1;
    return d;
}

// IsValid prints its reason to stdout, so the text is captured and returned while the verdict goes
// out through the pointer. The capture has to be fetched before another one starts, because
// googletest allows one stdout capture at a time.
std::string isValidLog(const Data& d, const QString& hash, int type, bool* result)
{
    testing::internal::CaptureStdout();
    *result = d.IsValid(hash, type);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(RawModuleRecord, ResetCopiesAndValueOnlyCopies)
{
    Data d = spreadRecord();
    d.strName = "Kamera";
    d.strHash = "00ff";
    d.iType = 1;
    d.iVersionMajor = 7;
    d.iVersionMinor = 3;

    // A plain copy carries the header along, unlike CopyValues further down. The header needs its
    // own checks because IsEqual looks at the values only.
    const Data whole = d;
    EXPECT_TRUE(whole.IsEqual(d));
    EXPECT_EQ(whole.strName, "Kamera");
    EXPECT_EQ(whole.strHash, "00ff");
    EXPECT_EQ(whole.iType, 1);
    EXPECT_EQ(whole.iVersionMajor, 7);
    EXPECT_EQ(whole.iVersionMinor, 3);

    Data target;
    target.strName = "Ziel";
    target.iType = 0;
    // Only the values move. The target keeps its own name and type, its empty hash and the initial
    // major version 1, although the source has version 7.
    target.CopyValues(d);
    EXPECT_TRUE(target.IsEqual(d));
    EXPECT_EQ(target.strName, "Ziel");
    EXPECT_TRUE(target.strHash.isEmpty());
    EXPECT_EQ(target.iType, 0);
    EXPECT_EQ(target.iVersionMajor, 1);

    d.Reset();
    const Data fresh;
    // A reset record and a newly built one must be in the same state, version 1.0 with zeros. The
    // cast gives both pointers one type, without which the braced list could not be deduced.
    for (const Data* r : {static_cast<const Data*>(&d), &fresh}) {
        EXPECT_TRUE(r->strName.isEmpty());
        EXPECT_TRUE(r->strHash.isEmpty());
        EXPECT_EQ(r->iType, 0);
        EXPECT_EQ(r->iVersionMajor, 1);
        EXPECT_EQ(r->iVersionMinor, 0);
        EXPECT_EQ(r->iAutoFit, 0);
        EXPECT_EQ(r->iPanoramaMode, 0);
        for (float v : r->fValues)
            EXPECT_EQ(v, 0.0f);
    }
}

TEST(RawModuleRecord, EqualityClampsComparesWithinTheToleranceAndIgnoresTheHeader)
{
    const Data base = spreadRecord();
    struct Case {
        const char* what;
        float value;  // eEXPOSE_EV of the other record; base holds 0.5
        bool equal;
    };
    Data a = base;
    *a.GetFloat(Data::eEXPOSE_EV) = 0.5f;
    // Near 0.5 floats are about 6e-8 apart, so the first sum lands 17 steps away, a gap of about
    // 1.013e-6 that still counts as equal. The second lands 34 steps away, about 2.027e-6, and
    // must differ.
    for (const Case& c : {Case{"1e-6 apart", 0.5f + 1e-6f, true}, Case{"2e-6 apart", 0.5f + 2e-6f, false},
                          Case{"same", 0.5f, true}}) {
        Data b = a;
        *b.GetFloat(Data::eEXPOSE_EV) = c.value;
        EXPECT_EQ(a.IsEqual(b), c.equal) << c.what;
        // The comparison has to give the same answer from either side.
        EXPECT_EQ(b.IsEqual(a), c.equal) << c.what;
    }

    Data high = a, one = a;
    *high.GetFloat(Data::eFX_FOG) = 1.5f;
    *one.GetFloat(Data::eFX_FOG) = 1.0f;
    // Both sides are clamped to 0..1 before they are compared, so 1.5 equals 1.0 although the raw
    // gap is 0.5. The pair below does the same at the lower end, where -0.3 counts as 0.
    EXPECT_TRUE(high.IsEqual(one));
    *high.GetFloat(Data::eCOLOR_HUE) = -0.3f;
    *one.GetFloat(Data::eCOLOR_HUE) = 0.0f;
    EXPECT_TRUE(high.IsEqual(one));

    Data header = a;
    header.strName = "anders";
    header.strHash = "x";
    header.iType = 1;
    header.iVersionMajor = 0;
    EXPECT_TRUE(header.IsEqual(a));

    Data truth = a;
    truth.iAutoFit = 2;  // any non-zero value is true
    EXPECT_TRUE(truth.IsEqual(a));
    // This turns the 0 of the base record into 1, a change of truth value, where the 2 against 1
    // above was none.
    truth.iPanoramaMode = a.iPanoramaMode ? 0 : 1;
    EXPECT_FALSE(truth.IsEqual(a));

    // The last colour filter lies at the end of its own run in the block.
    Data last = a;
    *last.GetFloat(Data::eCOLORFILTER_PURPLE) += 0.1f;
    // The base value for id 100 is 0.975, and adding 0.1 gives 1.075, which clamps to 1. The
    // remaining gap of 0.025 is still far above the tolerance.
    EXPECT_FALSE(last.IsEqual(a));
}

TEST(RawModuleRecord, StoredAndLoadedBackKeepsValuesAndHeader)
{
    activateRecordTestValues();
    QTemporaryDir dir;
    const QString path = dir.filePath("round.prf");
    Data d = spreadRecord();
    // Store leaves these values out, so they are set to what defaultsRecord supplies. Otherwise
    // the comparison of the whole record after loading could not hold.
    for (int id = Data::eFX_FOG; id < Data::kFloatValueCount; ++id)
        *d.GetFloat(id) = 0.75f;  // inactive: loading gives the defaults' value
    d.iPanoramaMode = 1;
    d.strName = "Meine Kamera";
    d.strHash = "0123456789abcdef0123456789abcdef";
    d.iType = 1;
    d.iVersionMajor = 7;
    d.iVersionMinor = 3;
    {
        QSettings ini(path, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        d.Store(ini);
        const std::string log = testing::internal::GetCapturedStdout();
        // The text is searched for and not compared as a whole, because Store also logs a line for
        // each inactive value it skips.
        EXPECT_NE(log.find("SRawModuleData::Store() -> File: " + path.toStdString() + "\n"), std::string::npos) << log;
    }
    Data loaded;
    {
        const QSettings ini(path, QSettings::IniFormat);
        loaded.Load(ini, defaultsRecord());
    }
    // IsEqual ignores the header, so the name, hash, type and version are compared one by one
    // after it.
    EXPECT_TRUE(loaded.IsEqual(d));
    EXPECT_EQ(loaded.strName, "Meine Kamera");
    EXPECT_EQ(loaded.strHash, d.strHash);
    EXPECT_EQ(loaded.iType, 1);
    EXPECT_EQ(loaded.iVersionMajor, 7);
    EXPECT_EQ(loaded.iVersionMinor, 3);
}

TEST(RawModuleRecord, ValuesAreClampedOnBothWays)
{
    activateRecordTestValues();
    QTemporaryDir dir;
    const QString path = dir.filePath("clamp.prf");
    Data d = spreadRecord();
    *d.GetFloat(Data::eEXPOSE_EV) = 1.7f;
    *d.GetFloat(Data::eEXPOSE_CONTRAST) = -0.2f;
    {
        QSettings ini(path, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        d.Store(ini);
        testing::internal::GetCapturedStdout();
    }
    {
        const QSettings ini(path, QSettings::IniFormat);
        // Reading the keys directly shows that Store itself clamps, 1.7 to 1 and -0.2 to 0, before
        // Load has any part in it.
        EXPECT_EQ(ini.value("Param/eEXPOSE_EV").toFloat(), 1.0f);
        EXPECT_EQ(ini.value("Param/eEXPOSE_CONTRAST").toFloat(), 0.0f);
        EXPECT_TRUE(ini.value("Param/eDISTORTION_AUTOFIT").toBool());
    }
    {
        QSettings ini(path, QSettings::IniFormat);
        // Writing past Store puts values into the file that it would have clamped, so the checks
        // below test Load alone: 3 becomes 1 and -4.5 becomes 0.
        ini.setValue("Param/eEXPOSE_GAMMA", 3);
        ini.setValue("Param/eEXPOSE_SHADOWS", -4.5);
        ini.setValue("Param/eEXPOSE_LIGHTS", "nan");
        ini.remove("Param/eDETAIL_CLARITY");
    }
    Data loaded;
    const Data defaults = defaultsRecord();
    const QSettings ini(path, QSettings::IniFormat);
    loaded.Load(ini, defaults);
    EXPECT_EQ(*loaded.GetFloat(Data::eEXPOSE_GAMMA), 1.0f);
    EXPECT_EQ(*loaded.GetFloat(Data::eEXPOSE_SHADOWS), 0.0f);
    EXPECT_EQ(*loaded.GetFloat(Data::eEXPOSE_LIGHTS), 0.75f);   // not a number: the default
    EXPECT_EQ(*loaded.GetFloat(Data::eDETAIL_CLARITY), 0.75f);  // missing: the default
}

TEST(RawModuleRecord, InactiveValuesAreSkippedOnSavingAndTakenFromTheDefaultsOnLoading)
{
    activateRecordTestValues();
    QTemporaryDir dir;
    const QString path = dir.filePath("inactive.prf");
    {
        // An earlier save under another activation left these keys.
        QSettings ini(path, QSettings::IniFormat);
        // Neither 0.125 nor 0.25 occurs as the record's value for its key or as the default 0.75,
        // so the later checks can tell who supplied a value.
        ini.setValue("Param/eFX_FOG", 0.125f);
        ini.setValue("Param/eCOLORFILTER_PURPLE", 0.25f);
    }
    Data d = spreadRecord();
    std::string log;
    {
        QSettings ini(path, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        d.Store(ini);
        log = testing::internal::GetCapturedStdout();
    }
    EXPECT_NE(log.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eFX_FOG'.\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Skipping unused value 'eCOLORFILTER_PURPLE'."), std::string::npos);
    // This is the last active float, id 79, so it marks the border between stored and skipped
    // values.
    EXPECT_EQ(log.find("Skipping unused value 'eDISTORTION_SCROLLV'."), std::string::npos);

    const QSettings ini(path, QSettings::IniFormat);
    for (int id = Data::eFX_FOG; id < Data::kFloatValueCount; ++id) {
        const QString key = "Param/" + Data::GetName(static_cast<Data::EValueFloat>(id));
        if (id == Data::eFX_FOG || id == Data::eCOLORFILTER_PURPLE)
            continue;
        // An inactive value must not create a key. The two keys written beforehand are left out of
        // the loop because skipping does not delete them.
        EXPECT_FALSE(ini.contains(key)) << key.toStdString();
    }
    // Skipped keys of the earlier save stay as they were.
    EXPECT_EQ(ini.value("Param/eFX_FOG").toFloat(), 0.125f);
    EXPECT_EQ(ini.value("Param/eCOLORFILTER_PURPLE").toFloat(), 0.25f);
    EXPECT_TRUE(ini.contains("Param/eDISTORTION_SCROLLV"));

    // The file's key of an inactive value is not consulted.
    Data loaded;
    // The activation lists decide where a value comes from, not the presence of a key. The file
    // holds 0.125 for fog, yet the record gets 0.75.
    loaded.Load(ini, defaultsRecord());
    EXPECT_EQ(*loaded.GetFloat(Data::eFX_FOG), 0.75f);
    EXPECT_EQ(*loaded.GetFloat(Data::eCOLORFILTER_PURPLE), 0.75f);
    EXPECT_EQ(*loaded.GetFloat(Data::eDISTORTION_SCROLLV), *d.GetFloat(Data::eDISTORTION_SCROLLV));
}

TEST(RawModuleRecord, AFileWithoutHeaderLoadsAsVersionZero)
{
    activateRecordTestValues();
    QTemporaryDir dir;
    const QString path = dir.filePath("bare.prf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is written by hand so that the file holds one value and no header keys at all.
        file.write("[Param]\neEXPOSE_EV=0.5\n");
    }
    // The record starts out filled, with a name and major version 1, to show that Load replaces
    // the old contents and does not merge into them.
    Data loaded = spreadRecord();
    loaded.strName = "alt";
    const QSettings ini(path, QSettings::IniFormat);
    loaded.Load(ini, defaultsRecord());
    // Missing version keys read as 0, not as the 1 of a reset record, and the header check refuses
    // major version 0.
    EXPECT_EQ(loaded.iVersionMajor, 0);
    EXPECT_EQ(loaded.iVersionMinor, 0);
    EXPECT_TRUE(loaded.strName.isEmpty());
    EXPECT_TRUE(loaded.strHash.isEmpty());
    EXPECT_EQ(loaded.iType, 0);
    EXPECT_EQ(*loaded.GetFloat(Data::eEXPOSE_EV), 0.5f);
    EXPECT_EQ(*loaded.GetFloat(Data::eEXPOSE_GAMMA), 0.75f);
    // The bools follow the same rule as the floats: the record held 0 before, and the missing key
    // gives the 1 of the defaults.
    EXPECT_EQ(loaded.iPanoramaMode, 1);
}

TEST(RawModuleRecord, TheHeaderCheckReportsTheFirstFailureInItsOrder)
{
    const QString hash = "929d27f36371a097b160d791c4ee56d9";
    struct Case {
        const char* what;
        const char* name;
        const char* fileHash;
        int type;
        int major;
        std::string log;
    };
    // The first failing check ends the run, so each case logs at most one line. An empty hash is
    // reported as a name failure, while a wrong one gets its own message. The fourth case fails on
    // both hash and version and reports just the hash, which puts that check before the version.
    const Case cases[] = {
        {"reset record", "", "", 0, 1, "strName isn't valid: \n"},
        {"name without hash", "Kamera", "", 0, 1, "strName isn't valid: Kamera\n"},
        {"user profile where a camera profile is expected", "Kamera", "929d27f36371a097b160d791c4ee56d9", 1, 1,
         "iType isn't valid: 1 - Expected: 0\n"},
        {"wrong hash and version 0", "Kamera", "ffff", 0, 0, "strHash isn't valid: ffff\n"},
        {"right hash and version 0", "Kamera", "929d27f36371a097b160d791c4ee56d9", 0, 0,
         "iVersionMajor isn't valid: 0\n"},
        {"version 7.3", "Kamera", "929d27f36371a097b160d791c4ee56d9", 0, 7, ""},
    };
    for (const Case& c : cases) {
        Data d;
        d.strName = c.name;
        d.strHash = c.fileHash;
        d.iType = c.type;
        d.iVersionMajor = c.major;
        d.iVersionMinor = 3;
        bool valid = false;
        EXPECT_EQ(isValidLog(d, hash, 0, &valid), c.log) << c.what;
        // A silent check and a positive verdict must go together, so an empty expected log also
        // stands for a valid header.
        EXPECT_EQ(valid, c.log.empty()) << c.what;
    }
    Data upper;
    upper.strName = "Kamera";
    upper.strHash = hash.toUpper();
    // It starts as true so that the false below can only come from the call. The hash is compared
    // with regard to case, so the same digits in upper case are refused.
    bool valid = true;
    EXPECT_EQ(isValidLog(upper, hash, 0, &valid), "strHash isn't valid: " + hash.toUpper().toStdString() + "\n");
    EXPECT_FALSE(valid);
}
