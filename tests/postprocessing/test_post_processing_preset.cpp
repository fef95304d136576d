// The chain's preset file: round trip, the stored layout, the header rules,
// appending, and hostile files.

#include "postprocessing/post_processing.h"

#include "engine/compute/operator_catalogue.h"
#include "engine/helper/helper_files.h"
#include "tests/support/hostile_files.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The tests share one temporary folder, so each uses file names of its own.
QString presetPath(const char* name) { return testsupport::tempDir() + "/" + name; }

// ASSERT_TRUE needs a function returning void and leaves only this one: after a failed open the
// test is marked as failed but its caller goes on. The QFile destructor flushes and closes, so the
// text can be read once this returns.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Builds a parameter block from pairs of value index and value. Indices that are not listed keep
// the default of SPPParameter, which the tests count on being zero.
SPPParameter block(int kind, std::initializer_list<std::pair<int, float>> values)
{
    SPPParameter parameter;
    parameter.eType = kind;
    for (const auto& [index, value] : values)
        parameter.pfValues[index] = value;
    return parameter;
}

// Leaves uiHash and the flags that are not passed at their defaults. Tests that need
// iprecalcSmooth or the black and white point flags set them afterwards.
SPPOperator makeOperator(const char* kernel, int type, bool active, QVector<SPPParameter> parameters)
{
    SPPOperator op;
    op.strKernel = kernel;
    op.eType = type;
    op.bActive = active;
    op.Parameters = std::move(parameters);
    return op;
}

// What a value becomes after one save and load: cut to whole thousandths, then wrapped to 32 bits.
// 0.6789 gives 678 and reads as 0.678. The step through int64_t is needed because converting a
// negative float straight to an unsigned type is undefined.
float storedValue(float value) { return float(uint32_t(int64_t(value * 1000.0f))) * 0.001f; }

// Loads the preset at path into a fresh chain; returns what it wrote to stdout.
std::string load(CPostProcessing* chain, const QString& path, bool* result = nullptr)
{
    // LoadPreset takes no path and reads the file set here, so this has to come first. The capture
    // must be closed again before the function returns, since only one can be open at a time.
    chain->SetFilePath(path);
    testing::internal::CaptureStdout();
    const bool loaded = chain->LoadPreset();
    if (result)
        *result = loaded;
    return testing::internal::GetCapturedStdout();
}

TEST(PresetFile, ChainWrittenAndReadBackIsIdentical)
{
    CPostProcessing chain;
    chain.SetDisplayName("Sanft");
    chain.SetCategory("natural");
    chain.m_strSearchTag = "landscape";
    chain.m_uiTimeStamp = 1234567;
    // The values lie within the range of their slot, because loading clamps and a clamped value
    // would not match storedValue. Between them the operators cover both states of each flag, and
    // blocks in an order that does not follow their kind.
    SPPOperator colour = makeOperator("MP_calcPixelColorIntensity", 4, true,
                                      {block(0, {{0, 0.6789f}}), block(2, {{1, 0.5f}, {11, 1.0f}}),
                                       block(5, {{0, 37.0f}, {1, 80.0f}}),
                                       block(6, {{0, 2.0f}, {7, 0.333f}, {255, 0.875f}})});
    colour.iprecalcSmooth = 3;
    colour.bReadBWPoint = true;
    SPPOperator denoise = makeOperator("MP_calcPixelDeNoiseHD", 5, false,
                                       {block(0, {{0, 0.25f}}), block(2, {{0, 0.1f}, {11, 0.9f}}),
                                        block(3, {{4, 1.0f}}), block(1, {{1, 0.5f}}), block(4, {{3, 0.75f}}),
                                        block(5, {{1, 100.0f}}), block(6, {})});
    denoise.bCalcBW = true;
    denoise.bCalcGradation = true;
    const SPPOperator mask = makeOperator("MP_calcPixelMaskLuminance", 7, true, {block(6, {{3, 0.999f}})});
    chain.m_Operators = {colour, denoise, mask};
    ASSERT_TRUE(chain.SavePresetAs(presetPath("roundtrip.ini"), false));

    CPostProcessing read;
    bool result = false;
    // An empty log also proves that no value was clamped and no effect was unknown.
    EXPECT_EQ(load(&read, presetPath("roundtrip.ini"), &result), "");
    EXPECT_TRUE(result);
    EXPECT_EQ(read.m_strDisplayName, "Sanft");
    EXPECT_EQ(read.GetCategory(), "natural");
    EXPECT_EQ(read.m_strSearchTag, "landscape");
    EXPECT_EQ(read.m_uiTimeStamp, 1234567u);
    ASSERT_EQ(read.m_Operators.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const SPPOperator& a = chain.m_Operators[i];
        const SPPOperator& b = read.m_Operators[i];
        SCOPED_TRACE(a.strKernel.toStdString());
        EXPECT_EQ(b.strKernel, a.strKernel);
        // Compared with the hash of the name, not with the hash of the written operator, which
        // makeOperator never sets.
        EXPECT_EQ(b.uiHash, SPPOperator::KernelHash(a.strKernel));
        EXPECT_EQ(b.eType, a.eType);
        EXPECT_EQ(b.bActive, a.bActive);
        EXPECT_EQ(b.iprecalcSmooth, a.iprecalcSmooth);
        EXPECT_EQ(b.bReadBWPoint, a.bReadBWPoint);
        EXPECT_EQ(b.bCalcBW, a.bCalcBW);
        EXPECT_EQ(b.bCalcGradation, a.bCalcGradation);
        ASSERT_EQ(b.Parameters.size(), a.Parameters.size());
        for (int j = 0; j < a.Parameters.size(); ++j) {
            EXPECT_EQ(b.Parameters[j].eType, a.Parameters[j].eType);
            // Runs over the zeros too. They are not stored in the file, so the loader has to
            // supply them.
            for (int k = 0; k < SPPParameter::kValueCount; ++k)
                ASSERT_EQ(b.Parameters[j].pfValues[k], storedValue(a.Parameters[j].pfValues[k]))
                    << "block " << j << " value " << k;
        }
    }
}

TEST(PresetFile, StoresOnlyNonZeroValuesInThousandths)
{
    CPostProcessing chain;
    chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true,
                                      {block(6, {}), block(6, {{3, 0.0125f}, {5, 4000000.0f}}),
                                       block(0, {{0, -0.001f}})})};
    ASSERT_TRUE(chain.SavePresetAs(presetPath("layout.ini"), false));

    // Reads the keys through QSettings and not through LoadPreset, so that an error made alike in
    // writing and reading cannot cancel itself out.
    QSettings file(presetPath("layout.ini"), QSettings::IniFormat);
    file.beginGroup("Operator_000000");
    EXPECT_EQ(file.value("Parameter_0/pfValues/size").toInt(), 0);
    EXPECT_FALSE(file.contains("Parameter_0/pfValues/1/uiValue"));
    // Entries count from 1 and the size is the last non-zero index plus one. Index 3 becomes entry
    // 4 with 0.0125 * 1000 = 12.5 cut to 12; index 5 becomes entry 6, which makes the size 6. The
    // zeros between them have no key.
    EXPECT_EQ(file.value("Parameter_1/pfValues/size").toInt(), 6);
    EXPECT_EQ(file.value("Parameter_1/pfValues/4/uiValue").toUInt(), 12u);
    EXPECT_EQ(file.value("Parameter_1/pfValues/6/uiValue").toUInt(), 4000000000u);
    EXPECT_EQ(file.allKeys().filter("Parameter_1/pfValues/").size(), 3);  // size and two entries
    // No sign in the format: -1 thousandth wraps to 2^32 - 1.
    EXPECT_EQ(file.value("Parameter_2/pfValues/1/uiValue").toUInt(), 4294967295u);
    // The version keys stand outside the operator's group, and QSettings would look for them
    // inside it until the group is ended.
    file.endGroup();
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 16);
    EXPECT_EQ(file.value("VersionBuild").toInt(), 3734);
    EXPECT_EQ(file.value("VersionFamily").toInt(), 16);
}

// SavePresetAs with true as its second argument writes the category "user", and a new time stamp
// if the chain was not a user preset already. The chain in memory keeps its own category and
// stamp.
TEST(PresetFile, UserPresetSaveSetsCategoryAndTimeStampOnlyInTheFile)
{
    struct Case {
        const char* category;
        bool asUser;
        const char* writtenCategory;
        bool freshStamp;
    };
    // The second case is the one easily broken: saving a chain that is already a user preset keeps
    // its stamp of 42.
    const Case cases[] = {{"natural", true, "user", true},
                          {"user", true, "user", false},
                          {"natural", false, "natural", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.asUser ? " as user" : ""));
        CPostProcessing chain;
        chain.SetCategory(c.category);
        chain.m_uiTimeStamp = 42;
        // The stamp is taken somewhere inside the save, so it is checked against the clock before
        // and after. An exact comparison would fail whenever the second changes in between.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(chain.SavePresetAs(presetPath("user.ini"), c.asUser));
        const qint64 after = QDateTime::currentSecsSinceEpoch();

        QSettings file(presetPath("user.ini"), QSettings::IniFormat);
        EXPECT_EQ(file.value("Category").toString(), c.writtenCategory);
        const qint64 stamp = file.value("TimeStamp").toLongLong();
        if (c.freshStamp) {
            EXPECT_GE(stamp, before);
            EXPECT_LE(stamp, after);
        } else {
            EXPECT_EQ(stamp, 42);
        }
        EXPECT_EQ(chain.GetCategory(), c.category);
        EXPECT_EQ(chain.m_uiTimeStamp, 42u);
    }
}

TEST(PresetFile, FailedSaveIsReported)
{
    CPostProcessing chain;
    chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {block(6, {})})};
    // A file where the preset's folder should be: nothing can be written there.
    writeFile(presetPath("not a folder"), "x");
    // A path that runs through a regular file cannot be created on any account, root included,
    // which a folder without write permission would not ensure.
    const QString path = presetPath("not a folder") + "/preset.ini";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(chain.SavePresetAs(path, true));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("could not be written"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PresetFile, ASaveOverAPresetOnAFullDiskKeepsTheEarlierOne)
{
    CPostProcessing chain;
    chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {block(6, {})})};
    const QString path = presetPath("kept.ini");
    ASSERT_TRUE(chain.SavePresetAs(path, false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    file.close();

    // The name alone takes 8192 bytes, twice the limit set below, so the write has to fail
    // whatever else the preset contains.
    chain.m_strDisplayName = QString(8192, 'n');
    testing::internal::CaptureStdout();
    bool saved = true;
    {
        // The inner block ends the limit right after the save, so that the captured output and the
        // comparison below are not subject to it.
        testsupport::FileSizeLimit fullDisk(4096);
        saved = chain.SavePresetAs(path, true);
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("could not be written"), std::string::npos);
    EXPECT_FALSE(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed save must leave the old file byte for byte. Writing straight into it would have
    // truncated it or left the first 4096 bytes of the new preset.
    EXPECT_EQ(file.readAll(), earlier);
}

TEST(PresetFile, AChainLongerThanAPresetHoldsIsNotWritten)
{
    const QString path = presetPath("too long.ini");
    writeFile(path, "DisplayName=Earlier\n");
    CPostProcessing chain;
    // The bound is included on purpose: indices 0 to 256 make 257 operators, one more than the
    // limit.
    for (int i = 0; i <= CPostProcessing::kMaxOperators; ++i)
        chain.m_Operators << makeOperator("MP_calcPixelColorIntensity", 4, true, {block(6, {})});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(chain.SavePresetAs(path, true));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("257 effects are more than a preset holds (256)"),
              std::string::npos);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "DisplayName=Earlier\n");
}

// The INI reader takes a file whole: past the bound of every settings file,
// or when it is no regular file, the preset is refused before it is read.
TEST(PresetFile, FilesPastTheBoundOrNoRegularFileAreRefused)
{
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    // The sparse files claim their size without filling the disk. /dev/zero never ends, so a
    // reader that goes by the end of the file would not return from it.
    const Case cases[] = {
        {"one byte past the bound",
         [](const QString& path) { return testsupport::MakeSparseFile(path, Helper::kMaxSettingsFileBytes + 1); }},
        {"3 GiB", [](const QString& path) { return testsupport::MakeSparseFile(path, 3LL << 30); }},
        {"a link to /dev/zero", [](const QString& path) { return testsupport::LinkToDevZero(path); }},
        {"a link to a FIFO",
         [](const QString& path) {
             // Opening a FIFO for reading blocks until somebody writes to it. The refusal must
             // come from looking at the file's type before the open, otherwise this case hangs
             // instead of failing. The link also checks that the target's type counts.
             return testsupport::MakeFifo(path + ".fifo") && QFile::link(path + ".fifo", path);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each case, since a link or FIFO cannot be created where a file already
        // exists.
        const QString path = presetPath("refused") + QString::number(n++) + ".ini";
        ASSERT_TRUE(c.make(path));
        CPostProcessing chain;
        // Left over from an earlier use of the chain. A refused file must still clear the header
        // and the operators, so that old effects are not taken for the preset's contents.
        chain.m_strDisplayName = "Stale";
        chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {})};
        bool result = true;
        const std::string log = load(&chain, path, &result);
        EXPECT_FALSE(result);
        EXPECT_NE(log.find("no regular file of at most 16777216 bytes, refused"), std::string::npos) << log;
        EXPECT_TRUE(chain.m_Operators.isEmpty());
        EXPECT_EQ(chain.m_strDisplayName, "");
    }
    // At the bound the file is read.
    const QString atBound = presetPath("at the bound.ini");
    const QByteArray line = "DisplayName=Voll\n";
    // Pads with empty lines, which the INI reader skips, to exactly the permitted number of bytes.
    // Together with the first case this pins the bound from both sides.
    writeFile(atBound, line + QByteArray(Helper::kMaxSettingsFileBytes - line.size(), '\n'));
    CPostProcessing chain;
    bool result = false;
    load(&chain, atBound, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(chain.m_strDisplayName, "Voll");
}

// A name of 257 UTF-16 units whose last letter takes two: cut before that
// letter, never through it, so that the preset saves again.
TEST(PresetFile, NamesAreCutBetweenLettersAndSaveAgain)
{
    QString smiles;
    for (int i = 0; i < 128; ++i)
        smiles += QString::fromUcs4(U"\U0001F600");
    // The single letter in front moves the pairs to odd offsets. The last pair takes units 255 and
    // 256, so a plain cut to 256 units would keep its first half only.
    const QString name = "a" + smiles;
    ASSERT_EQ(name.size(), 257);
    writeFile(presetPath("smiles.ini"),
              ("DisplayName=" + name + "\nCategory=user\n[Operator_000000]\nKernel=MP_calcPixelColorIntensity\n"
                                       "Parameter_0\\eType=6\n")
                  .toUtf8());
    CPostProcessing chain;
    load(&chain, presetPath("smiles.ini"));
    // One unit less than the limit: "a" plus 127 whole pairs is 255 units.
    EXPECT_EQ(chain.m_strDisplayName, "a" + smiles.left(254));
    EXPECT_FALSE(chain.m_strDisplayName.back().isHighSurrogate());

    // The save's output is captured only to keep it out of the test log. What counts is its result
    // and that the shortened name reads back unchanged, without being cut a second time.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(chain.SavePresetAs(presetPath("smiles again.ini"), false));
    testing::internal::GetCapturedStdout();
    CPostProcessing again;
    load(&again, presetPath("smiles again.ini"));
    EXPECT_EQ(again.m_strDisplayName, chain.m_strDisplayName);
}

TEST(PresetFile, AppendKeepsTheHeaderAndAddsTheOperatorsAfter)
{
    CPostProcessing first;
    first.SetDisplayName("Erster");
    first.SetCategory("natural");
    first.m_uiTimeStamp = 7;
    first.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {block(6, {})})};
    ASSERT_TRUE(first.SavePresetAs(presetPath("first.ini"), false));
    CPostProcessing second;
    second.SetDisplayName("Zweiter");
    second.m_uiTimeStamp = 99;
    second.m_Operators = {makeOperator("MP_calcPixelDeNoiseHD", 5, true, {block(6, {})}),
                          makeOperator("MP_calcPixelMaskLuminance", 7, true, {block(6, {})})};
    ASSERT_TRUE(second.SavePresetAs(presetPath("second.ini"), false));

    CPostProcessing chain;
    load(&chain, presetPath("first.ini"));
    // Takes only the operators from the second file. The header fields, the file path and
    // m_bAppendMode must afterwards be as they were, or a later LoadPreset on this chain would
    // behave differently.
    chain.AppendPresetOperators(presetPath("second.ini"));
    EXPECT_EQ(chain.GetFilePath(), presetPath("first.ini"));
    EXPECT_FALSE(chain.m_bAppendMode);
    EXPECT_EQ(chain.m_strDisplayName, "Erster");
    EXPECT_EQ(chain.GetCategory(), "natural");
    EXPECT_EQ(chain.m_uiTimeStamp, 7u);
    ASSERT_EQ(chain.m_Operators.size(), 3);
    EXPECT_EQ(chain.m_Operators[0].strKernel, "MP_calcPixelColorIntensity");
    EXPECT_EQ(chain.m_Operators[1].strKernel, "MP_calcPixelDeNoiseHD");
    EXPECT_EQ(chain.m_Operators[2].strKernel, "MP_calcPixelMaskLuminance");
}

TEST(PresetFile, HandWrittenFileFollowsTheReadingRules)
{
    // Groups 0, 1 and 3: reading stops at the gap. Operator 0 has no
    // parameter group and no bActive; operator 1 keeps one value of a slider
    // block that holds three; the search tag is found in any letter case.
    writeFile(presetPath("rules.ini"), "[General]\n"
                                       "DisplayName=Hand\n"
                                       "SEARCHTAG=portrait\n"
                                       "[Operator_000000]\n"
                                       "Kernel=MP_calcPixelColorIntensity\n"
                                       "[Operator_000001]\n"
                                       "Kernel=MP_calcPixelDeNoiseHD\n"
                                       "bActive=true\n"
                                       "Parameter_0\\eType=0\n"
                                       "Parameter_0\\pfValues\\size=3\n"
                                       "Parameter_0\\pfValues\\1\\uiValue=500\n"
                                       "Parameter_0\\pfValues\\2\\uiValue=600\n"
                                       "Parameter_0\\pfValues\\3\\uiValue=700\n"
                                       "Parameter_1\\eType=6\n"
                                       "[Operator_000003]\n"
                                       "Kernel=MP_calcPixelMaskLuminance\n");
    CPostProcessing chain;
    bool result = false;
    // The log is compared whole below, so the two surplus slider values are dropped without a
    // message. Only the geometry block added to operator 0 is reported.
    const std::string log = load(&chain, presetPath("rules.ini"), &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(log, "MP_calcPixelColorIntensity - added missing eGEO Param\n");
    EXPECT_EQ(chain.m_strSearchTag, "portrait");
    EXPECT_EQ(chain.m_uiTimeStamp, 0u);
    EXPECT_EQ(chain.GetCategory(), "");
    // Two and not three: operator 3 is present in the file but lies behind the missing group 2.
    ASSERT_EQ(chain.m_Operators.size(), 2);

    const SPPOperator& first = chain.m_Operators[0];
    EXPECT_FALSE(first.bActive);
    ASSERT_EQ(first.Parameters.size(), 1);
    EXPECT_EQ(first.Parameters[0].eType, SPPParameter::Geometry);
    for (float value : first.Parameters[0].pfValues)
        ASSERT_EQ(value, 0.0f);

    const SPPOperator& second = chain.m_Operators[1];
    EXPECT_TRUE(second.bActive);
    ASSERT_EQ(second.Parameters.size(), 2);
    // Written as the same product the loader forms, so that the exact comparison holds; the
    // literal 0.5f need not have the same bits. The other two are zero although 0.6 and 0.7 would
    // be in range, so they are dropped and not clamped.
    EXPECT_EQ(second.Parameters[0].pfValues[0], 500 * 0.001f);
    EXPECT_EQ(second.Parameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(second.Parameters[0].pfValues[2], 0.0f);
}

TEST(PresetFile, MissingOrUnreadableFileReadsAsEmpty)
{
    CPostProcessing chain;
    chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {})};
    bool result = false;
    // A missing file is no error: the load succeeds silently and leaves an empty chain with an
    // empty header. The operator set above shows that the old contents go.
    EXPECT_EQ(load(&chain, presetPath("nothing here.ini"), &result), "");
    EXPECT_TRUE(result);
    EXPECT_TRUE(chain.m_Operators.isEmpty());
    EXPECT_EQ(chain.m_strDisplayName, "");
    EXPECT_EQ(chain.m_strSearchTag, "");
    EXPECT_EQ(chain.m_uiTimeStamp, 0u);
}

// Runs `run` on a thread of its own without the two capabilities that let
// root open any file, so that a file of mode 000 fails to open there as it
// does for everybody else. False, `run` not called, when they cannot be
// dropped or the file opens all the same.
bool runWhereFileCannotBeOpened(const QString& path, const std::function<void()>& run)
{
    // Stays false on each early return of the worker, which is how the caller learns that nothing
    // was run.
    bool ran = false;
    std::thread worker([&] {
        // Process id 0 stands for the calling thread. Version 3 of the interface splits the
        // capability sets over two elements of 32 bits, hence the array; a single element would
        // let the kernel write past it.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        // The current sets are fetched first because capset replaces them whole. Only the two bits
        // cleared below may change.
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        // The element is the number divided by 32 and the bit is the remainder. CAP_DAC_OVERRIDE
        // is 1 and CAP_DAC_READ_SEARCH is 2, so bits 1 and 2 of the first element are cleared.
        // Either one left in place would still let root read the file.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            data[capability / 32].effective &= ~(1u << (capability % 32));
        // Capabilities belong to a thread: the test's other threads keep theirs.
        if (::syscall(SYS_capset, &header, data) != 0 || QFile(path).open(QIODevice::ReadOnly))
            return;
        run();
        ran = true;
    });
    // The worker uses this function's locals by reference, so it must have ended before they go.
    // The join also makes the value of ran visible here.
    worker.join();
    return ran;
}

// A preset that exists but cannot be opened is no broken file: it reads as an
// empty preset, as before the file bound, and the log says why it is empty.
TEST(PresetFile, APresetThatCannotBeOpenedReadsAsEmptyAndSaysSo)
{
    const QString path = presetPath("locked.ini");
    writeFile(path, "DisplayName=Gesperrt\nCategory=user\n[Operator_000000]\nKernel=MP_calcPixelColorIntensity\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    // Gives the owner access again on every way out, the skip and failed assertions included.
    // Otherwise the locked file would stay behind and a later run in the same folder could not
    // write it.
    const auto unlocked = qScopeGuard([&path] { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });

    CPostProcessing chain;
    chain.m_strDisplayName = "Stale";
    chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {})};
    bool result = false;
    std::string log;
    CPostProcessing appended;
    appended.m_strDisplayName = "Eigene";
    appended.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {})};
    std::string appendLog;
    // Both reads sit in one lambda so that they can run either here or on the thread without the
    // capabilities. It only stores results; the checks follow on the test's own thread, once the
    // reads are done.
    const auto readLocked = [&] {
        log = load(&chain, path, &result);
        testing::internal::CaptureStdout();
        appended.AppendPresetOperators(path);
        appendLog = testing::internal::GetCapturedStdout();
    };
    // For an ordinary user the file is locked already. If it opens despite mode 000, the process
    // has root's override and the reads move to the worker thread. Only when that fails too is the
    // test skipped, since it would prove nothing.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        readLocked();
    } else if (!runWhereFileCannotBeOpened(path, readLocked)) {
        GTEST_SKIP() << "running with a file override that cannot be dropped: mode 000 does not lock the file";
    }

    EXPECT_TRUE(result);
    EXPECT_NE(log.find("locked.ini: cannot be opened, read as an empty preset"), std::string::npos) << log;
    // Sets this case apart from the size and file type refusals, which return false.
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    EXPECT_TRUE(chain.m_Operators.isEmpty());
    EXPECT_EQ(chain.m_strDisplayName, "");
    EXPECT_EQ(chain.m_uiTimeStamp, 0u);
    // Appended, it adds nothing and leaves the chain's own header.
    EXPECT_NE(appendLog.find("cannot be opened"), std::string::npos) << appendLog;
    EXPECT_EQ(appended.m_Operators.size(), 1);
    EXPECT_EQ(appended.m_strDisplayName, "Eigene");
}

TEST(PresetFile, HostileFileLoadsWhatIsValidAndLogsTheRest)
{
    // Three operators: one with an unknown kernel, one known kernel full of bad values, one with
    // an empty kernel. Only the middle one may survive, and the bad sizes must lead neither to a
    // huge allocation nor to a read outside the 256 values.
    writeFile(presetPath("hostile.ini"),
              "TimeStamp=-5\n"
              "garbage line without equals\n"
              "[Operator_000000]\n"
              "Kernel=MP_calcPixelNoSuchThing\n"
              "[Operator_000001]\n"
              "Kernel=MP_calcPixelColorIntensity\n"
              "eType=-3\n"
              "bActive=maybe\n"
              "iprecalcSmooth=99999999999999\n"
              "Parameter_0\\eType=0\n"
              "Parameter_0\\pfValues\\size=2147483647\n"
              "Parameter_0\\pfValues\\1\\uiValue=-7\n"
              "Parameter_1\\eType=-1\n"
              "Parameter_1\\pfValues\\size=-100\n"
              "Parameter_2\\eType=6\n"
              "Parameter_2\\pfValues\\size=99999999\n"
              "Parameter_2\\pfValues\\256\\uiValue=4294967295\n"
              "Parameter_2\\pfValues\\257\\uiValue=1\n"
              "Parameter_3\\eType=1\n"
              "Parameter_3\\pfValues\\size=-2\n"
              "Parameter_3\\pfValues\\1\\uiValue=3\n"
              "[Operator_000002]\n"
              "Kernel=\n");
    CPostProcessing chain;
    bool result = true;
    const std::string log = load(&chain, presetPath("hostile.ini"), &result);
    // False because of the two missing effects. Bad values alone do not fail a load, as the test
    // of the clamped ranges shows with "nan" and "-5".
    EXPECT_FALSE(result);
    // Fragments of the expected messages, in no particular order. The last one includes the line
    // end, because without it the message about MP_calcPixelNoSuchThing would match as well.
    const char* expectedLines[] = {"Missing Effect: MP_calcPixelNoSuchThing",
                                   "invalid value \"-5\" of TimeStamp",
                                   "invalid value \"-3\" of eType",
                                   "invalid value \"maybe\" of bActive",
                                   "of iprecalcSmooth",
                                   "of Parameter_0/pfValues/1/uiValue",
                                   "invalid value \"-1\" of Parameter_1/eType",
                                   "Missing Effect: \n"};
    for (const char* line : expectedLines)
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

    ASSERT_EQ(chain.m_Operators.size(), 1);
    const SPPOperator& op = chain.m_Operators[0];
    EXPECT_EQ(op.strKernel, "MP_calcPixelColorIntensity");
    // A value that cannot be parsed falls back to its default, here 0 or false, and the rest of
    // the operator is still read.
    EXPECT_EQ(op.eType, 0);
    EXPECT_FALSE(op.bActive);
    EXPECT_EQ(op.iprecalcSmooth, 0);
    // Dropping Parameter_1 moves the later blocks up by one: Parameter_2 is found at index 1 and
    // Parameter_3 at index 2.
    ASSERT_EQ(op.Parameters.size(), 3);  // the block of unknown kind is dropped
    EXPECT_EQ(op.Parameters[0].pfValues[0], 0.0f);
    EXPECT_EQ(op.Parameters[1].eType, SPPParameter::Geometry);
    // Entry 256 is index 255, the last there is. Entry 257 is ignored, although the stored size of
    // 99999999 would include it.
    EXPECT_EQ(op.Parameters[1].pfValues[255], 1.0f);  // read as 4294967.295, clamped
    EXPECT_EQ(op.Parameters[2].eType, SPPParameter::Position);
    // The file has 3 for this entry, but the size of -2 counts as no entries, so it is not read.
    EXPECT_EQ(op.Parameters[2].pfValues[0], 0.0f);
}

TEST(PresetFile, ValuesPastTheirControlsAreClampedForEveryKind)
{
    // One value each: the operator, its parameter group, the kind the file
    // gives it, the value index and the stored text; what the chain holds.
    struct Case {
        int op;
        int group;
        int kind;
        int index;
        const char* stored;
        float expected;
    };
    // The stored text is in thousandths, so "300" is 0.3. The permitted range follows from the
    // operator and the row it reads the block in as well as from the kind in the file, which is
    // why a blend number of 47 is cut to 1 in a slider row.
    const Case cases[] = {
        {0, 0, 0, 0, "99999999", 1.0f},    // scatter passes far past the slider
        {0, 1, 0, 0, "1001", 1.0f},        // just above its maximum
        {0, 2, 0, 0, "300", 0.3f},         // in range: kept
        {0, 3, 5, 0, "99000", 0.0f},       // blend number 99 names no mode
        {0, 3, 5, 1, "250000", 100.0f},    // opacity 250 %
        {0, 4, 6, 0, "7000", 0.0f},        // geometry direction 7 names no set: an empty slot
        {0, 4, 6, 8, "2000", 2.0f},        // a subtractive set is kept
        {0, 4, 6, 16, "1500", 0.0f},       // between two directions: empty
        {0, 4, 6, 1, "4294967295", 1.0f},  // a wrapped negative reads huge
        {1, 0, 5, 0, "47000", 1.0f},       // a blend number where the operator reads a slider
        {1, 3, 1, 0, "2500", 1.0f},        // position
        {1, 3, 1, 1, "nan", 0.0f},         // NaN text
        {1, 4, 0, 0, "-5", 0.0f},          // negative text, in a slider at the layer row
        {2, 0, 2, 11, "1000000", 1000.0f}, // curve point: kept, the curve tables bound what it does
        {2, 0, 2, 1, "1500", 1.5f},        // a point above 1, as a curve file sets it
        {1, 1, 2, 0, "4000", 1.0f},        // a curve block where the operator reads a slider
        {2, 1, 2, 3, "999", 0.999f},       // in range: kept
        {3, 5, 3, 2, "3000", 1.0f},        // colour
        {3, 5, 3, 0, "100000", 1.0f},      // colour-wheel position
    };
    // The first number of a case indexes this list, and the file's operators are written in the
    // same order.
    const char* kernels[] = {"MP_calcPixelDissolve", "MP_calcPixelRotate", "MP_calcPixelColorGradation",
                             "MP_calcPixelMaskColor"};
    // Groups without a case hold an empty slider block: reading stops at a gap.
    QByteArray text;
    for (int op = 0; op < 4; ++op) {
        text += QStringLiteral("[Operator_%1]\nKernel=%2\nbActive=true\n")
                    .arg(op, 6, 10, QChar('0'))
                    .arg(kernels[op])
                    .toUtf8();
        // Writes groups 0 to 5 for each operator; 5 is the highest group a case uses.
        for (int group = 0; group <= 5; ++group) {
            const QString name = CPostProcessing::ParameterGroupName(group);
            int kind = 0;
            // Several cases may share a group, such as the two of operator 0, group 3. Each adds
            // its value line, and they must name the same kind, since the group gets only one
            // eType.
            for (const Case& c : cases) {
                if (c.op == op && c.group == group) {
                    kind = c.kind;
                    text += QStringLiteral("%1\\pfValues\\%2\\uiValue=%3\n")
                                .arg(name)
                                .arg(c.index + 1)
                                .arg(c.stored)
                                .toUtf8();
                }
            }
            // Kind and size may follow the values because QSettings looks keys up by name, not by
            // position. The size of 256 makes each value index count as stored.
            text += QStringLiteral("%1\\eType=%2\n%1\\pfValues\\size=256\n").arg(name).arg(kind).toUtf8();
        }
    }
    writeFile(presetPath("ranges.ini"), text);

    CPostProcessing chain;
    bool result = false;
    const std::string log = load(&chain, presetPath("ranges.ini"), &result);
    EXPECT_TRUE(result);
    EXPECT_NE(log.find("values of MP_calcPixelDissolve Parameter_0 outside their range were clamped"),
              std::string::npos)
        << log;
    ASSERT_EQ(chain.m_Operators.size(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kernels[c.op] << " group " << c.group << " value " << c.index << " = "
                                        << c.stored);
        const QVector<SPPParameter>& blocks = chain.m_Operators[c.op].Parameters;
        ASSERT_GT(blocks.size(), c.group);
        // The kind stays as the file gives it even where the row is read as something else; only
        // the values are adjusted.
        EXPECT_EQ(blocks[c.group].eType, c.kind);
        // Compared with a tolerance, as a stored integer times 0.001f need not give the nearest
        // float to the decimal written in the table.
        EXPECT_FLOAT_EQ(blocks[c.group].pfValues[c.index], c.expected);
    }
}

TEST(PresetFile, LongHeaderTextsAreCutAndOverlongChainsRefused)
{
    // 2^20 letters outside ASCII, so the count of 1048576 in the message is of characters; in
    // UTF-8 they take twice as many bytes. Three such texts make about 6 MB and stay below the
    // bound on the file size.
    const QString huge(1 << 20, QChar(0x00e4));
    writeFile(presetPath("long name.ini"),
              ("DisplayName=" + huge + "\nSearchTag=" + huge + "\nCategory=" + huge +
               "\n[Operator_000000]\nKernel=MP_calcPixelColorIntensity\nParameter_0\\eType=6\n")
                  .toUtf8());
    CPostProcessing named;
    bool result = false;
    const std::string log = load(&named, presetPath("long name.ini"), &result);
    EXPECT_TRUE(result);
    EXPECT_NE(log.find("DisplayName of 1048576 characters cut to 256"), std::string::npos) << log.substr(0, 2000);
    EXPECT_EQ(named.m_strDisplayName, huge.left(CPostProcessing::kMaxHeaderTextLength));
    EXPECT_EQ(named.m_strSearchTag.size(), CPostProcessing::kMaxHeaderTextLength);
    EXPECT_EQ(named.GetCategory().size(), CPostProcessing::kMaxHeaderTextLength);
    // Cutting the header does not affect what follows it: the operator is still read.
    EXPECT_EQ(named.m_Operators.size(), 1);

    // As many effects as a preset may hold read; 10,000 are refused whole.
    for (const int count : {CPostProcessing::kMaxOperators, 10000}) {
        SCOPED_TRACE(count);
        QByteArray text = "DisplayName=Lang\n";
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("[Operator_%1]\nKernel=MP_calcPixelColorIntensity\nbActive=true\n"
                                   "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\n"
                                   "Parameter_0\\pfValues\\1\\uiValue=500\nParameter_1\\eType=6\n")
                        .arg(i, 6, 10, QChar('0'))
                        .toUtf8();
        writeFile(presetPath("long chain.ini"), text);
        CPostProcessing chain;
        // An operator from before, so that the size of 0 after a refusal proves that the chain was
        // emptied and that no first 256 effects were kept.
        chain.m_Operators = {makeOperator("MP_calcPixelDeNoiseHD", 5, true, {})};
        const std::string chainLog = load(&chain, presetPath("long chain.ini"), &result);
        const bool refused = count > CPostProcessing::kMaxOperators;
        EXPECT_EQ(result, !refused) << chainLog;
        EXPECT_EQ(chain.m_Operators.size(), refused ? 0 : count);
        // Checks both directions: the message appears for 10000 effects and must not appear for
        // exactly 256.
        EXPECT_EQ(chainLog.find("10000 effects are more than a preset holds (256), refused") != std::string::npos,
                  refused)
            << chainLog;
    }
}

TEST(PresetFile, InstalledCatalogueDecidesWhichEffectsAreKnown)
{
    CPostProcessing chain;
    chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true, {block(6, {})}),
                         makeOperator("MP_calcPixelDeNoiseHD", 5, true, {block(6, {})})};
    ASSERT_TRUE(chain.SavePresetAs(presetPath("catalogue.ini"), false));

    // The catalogue compares names exactly.
    CPostProcessing::SetEffectKernelCheck([](const QString& kernel) { return kernel == "MP_calcPixelDeNoiseHD"; });
    CPostProcessing read;
    bool result = true;
    const std::string log = load(&read, presetPath("catalogue.ini"), &result);
    // Reset before the first assertion, because a failing ASSERT would leave the test with the
    // check still installed and later tests would miss their effects.
    CPostProcessing::SetEffectKernelCheck(nullptr);
    EXPECT_FALSE(result);
    EXPECT_EQ(log, presetPath("catalogue.ini").toStdString() + " - Missing Effect: MP_calcPixelColorIntensity\n");
    // The unknown effect is left out and the one after it moves to the front, so a missing effect
    // does not end the reading.
    ASSERT_EQ(read.m_Operators.size(), 1);
    EXPECT_EQ(read.m_Operators[0].strKernel, "MP_calcPixelDeNoiseHD");
}

// Marks texts of the context "PPPreset" only, so a name looked up under another context would come
// back unmarked and fail the test.
class PresetTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator reports that as a
    // failure.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The null string means "no translation here": Qt then asks the next translator or falls
        // back to the source text.
        return QString(context) == "PPPreset" ? QString("translated ") + source : QString();
    }
};

TEST(PresetChain, DisplayNameIsTranslatedExceptForUserPresets)
{
    PresetTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CPostProcessing chain;
    chain.SetDisplayName("Sanft");
    chain.SetCategory("natural");
    EXPECT_EQ(chain.GetDisplayName(), "translated Sanft");
    EXPECT_EQ(chain.GetTitle(), "translated Sanft");
    // A user's own name must appear as typed, even when it happens to match a text that has a
    // translation.
    chain.SetCategory("user");
    EXPECT_EQ(chain.GetDisplayName(), "Sanft");
    // Translators apply to the whole application, so it is taken out before later tests compare
    // names.
    QCoreApplication::removeTranslator(&translator);
}

TEST(PresetChain, ParameterGroupNamesAndLayerMethodClasses)
{
    // The group number is one hexadecimal digit, so 0 to 15 have names and anything outside yields
    // an empty string.
    EXPECT_EQ(CPostProcessing::ParameterGroupName(0), "Parameter_0");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(9), "Parameter_9");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(10), "Parameter_a");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(15), "Parameter_f");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(16), "");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(-1), "");

    // The fraction is cut off first: 0.9 counts as 0 and 38.5 as 38. Methods 0, 37, 38 and 39 have
    // the classes 0, 2, 3 and 4, and the others tried here fall into class 1. 1e30 does not fit an
    // integer and must still give 1.
    const std::pair<float, uint16_t> methods[] = {{0.0f, 0}, {0.9f, 0}, {37.0f, 2}, {38.5f, 3},
                                                  {39.0f, 4}, {1.0f, 1}, {1e30f, 1}};
    CPostProcessing chain;
    for (const auto& [method, expected] : methods) {
        // The last layer-method block counts.
        chain.m_Operators = {makeOperator("MP_calcPixelColorIntensity", 4, true,
                                          {block(5, {{0, 38.0f}}), block(5, {{0, method}}), block(6, {})})};
        // The first block holds method 38, class 3. A lookup that stopped there would give 3 for
        // each method and pass for 38.5 only.
        EXPECT_EQ(chain.GetLayerMethodClass(0), expected) << method;
    }
    // 0xFFFF is the answer for an operator index outside the chain and, below, for an operator
    // without a layer-method block.
    EXPECT_EQ(chain.GetLayerMethodClass(1), 0xFFFF);
    EXPECT_EQ(chain.GetLayerMethodClass(-1), 0xFFFF);
    chain.m_Operators[0].Parameters = {block(6, {})};
    EXPECT_EQ(chain.GetLayerMethodClass(0), 0xFFFF);
}

}  // namespace

namespace {

// The system presets staged into the program folder: at least one exists,
// each reads without a message, and every operator is an engine operator whose
// layer-method and geometry blocks sit in the rows the engine reads them from.
TEST(SystemPresets, ReadCleanlyWithBlocksInTheEngineRows)
{
    const QDir settings(QCoreApplication::applicationDirPath() + "/../program/settings");
    const QStringList files = settings.entryList({"quorvelpp_v2_*.ini"}, QDir::Files, QDir::Name);
    // Without this check an empty or misplaced folder would skip the loop and let the test pass.
    ASSERT_FALSE(files.isEmpty()) << settings.absolutePath().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        CPostProcessing chain;
        bool result = false;
        // The log must be empty, so a preset with a clamped value, a cut text or an added geometry
        // block fails here even though it loads.
        EXPECT_EQ(load(&chain, settings.filePath(name), &result), "");
        EXPECT_TRUE(result);
        EXPECT_FALSE(chain.m_strDisplayName.isEmpty());
        EXPECT_FALSE(chain.GetCategory().isEmpty());
        ASSERT_FALSE(chain.m_Operators.isEmpty());
        for (const SPPOperator& op : chain.m_Operators) {
            const int geometryRow = MP_getOpacityParameterIndex(op.strKernel.toUtf8().constData());
            // At least 1, because the layer-method block is looked up one row above the geometry
            // block.
            ASSERT_GE(geometryRow, 1) << op.strKernel.toStdString();
            // Geometry is the last block: with geometry in row 4 there must be 5 blocks, the layer
            // method in row 3. ASSERT keeps the two lookups below inside the vector.
            ASSERT_EQ(op.Parameters.size(), geometryRow + 1) << op.strKernel.toStdString();
            EXPECT_EQ(op.Parameters[geometryRow].eType, SPPParameter::Geometry);
            EXPECT_EQ(op.Parameters[geometryRow - 1].eType, SPPParameter::LayerMethod);
        }
    }
}

}  // namespace
