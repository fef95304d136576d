// The usage counters and "statistic.ini".

#include "app/statistic.h"
#include "tests/support/hostile_files.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <thread>

namespace {

// Checks the counters both in memory and on disk, where a separate QSettings reads the file behind
// the object's back. HDRStatistic loads the file when constructed, and Add changes one counter and
// then writes all of them from memory, except when a maximum does not grow. Values planted with
// store() are therefore loaded only if written before construction, and later ones serve as
// markers that the next save overwrites. Each test works in a folder named after itself.
class Statistic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = QDir::homePath() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        QDir().mkpath(m_folder);
    }
    QString path() const { return m_folder + "statistic.ini"; }
    // An absent key gives an invalid QVariant, whose toInt() is 0 as well, so absence has to be
    // tested against QVariant().
    QVariant stored(const QString& key) const { return QSettings(path(), QSettings::IniFormat).value(key); }
    // The temporary QSettings syncs in its destructor, so the value is in the file when this
    // returns.
    void store(const QString& key, const QVariant& value) const
    {
        QSettings(path(), QSettings::IniFormat).setValue(key, value);
    }

    QString m_folder;
};

}  // namespace

TEST_F(Statistic, AnEmptyFolderGetsTheHeaderAndEveryCounterAtZero)
{
    HDRStatistic statistic(m_folder);
    // Entry 103 is read at the end, so a table of another size has to stop the test here.
    ASSERT_EQ(HDRStatistic::kCounterCount, 104u);
    QSettings file(path(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(file.value("VERSION_FAMILY").toString(), "Quorvel Kaltrin");
    EXPECT_EQ(file.value("VERSION").toInt(), 200);
    EXPECT_EQ(file.value("VERSION_MAJOR").toInt(), 1);
    EXPECT_EQ(file.value("VERSION_MINOR").toInt(), 16);
    EXPECT_EQ(file.value("VERSION_BUILD").toInt(), 3734);
    // A set drops duplicates, so its size equals the table's only if no two counters share a key.
    std::set<std::string> keys;
    int maxima = 0;
    for (const HDRStatistic::SCounter& counter : HDRStatistic::kCounters) {
        keys.insert(counter.key);
        maxima += counter.kind == HDRStatistic::Maximum;
        // Checked first because a missing key would also read as 0 below.
        ASSERT_TRUE(file.contains(counter.key)) << counter.key;
        EXPECT_EQ(file.value(counter.key).toInt(), 0) << counter.key;
    }
    EXPECT_EQ(keys.size(), 104u);
    EXPECT_EQ(maxima, 3);
    // The 104 counters and the 6 header entries, with nothing else in the file.
    EXPECT_EQ(file.allKeys().size(), 110);
    EXPECT_STREQ(HDRStatistic::kCounters[0].key, "m_iProgramStarted");
    EXPECT_STREQ(HDRStatistic::kCounters[103].key, "m_iHDRstyleSaved");
}

TEST_F(Statistic, LoadReadsWhatTheFileHoldsAndKeepsTheRest)
{
    store("m_iVideosLoaded", 7);
    store("m_iHDRstyleConfig", 5);  // nothing counts it
    // Text that is no number loads as 0, and by the end of the test the file holds 0 in its place.
    store("m_iImagesSaved", "many");
    store("SomeoneElsesKey", "kept");
    {
        HDRStatistic statistic(m_folder);
        EXPECT_EQ(statistic.m_iVideosLoaded, 7);
        EXPECT_EQ(statistic.m_iHDRstyleConfig, 5);
        EXPECT_EQ(statistic.m_iImagesSaved, 0);
        EXPECT_EQ(statistic.m_iProgramStarted, 0);
        statistic.Add("m_iProgramStarted", 1);
    }
    // Reads from disk what the first object saved. The 5 comes through although nothing was added
    // to it, as a save writes the loaded values back.
    HDRStatistic again(m_folder);
    EXPECT_EQ(again.m_iHDRstyleConfig, 5);
    EXPECT_EQ(again.m_iProgramStarted, 1);
    EXPECT_EQ(stored("SomeoneElsesKey").toString(), "kept");
    EXPECT_EQ(stored("m_iImagesSaved").toInt(), 0);
}

TEST_F(Statistic, AddSumsMaximaAndIgnoresUnknownKeys)
{
    HDRStatistic statistic(m_folder);
    // 1 - 1 - 1 gives -1: a sum is not held at zero.
    statistic.Add("m_iWindowsResetted", 1);
    statistic.Add("m_iWindowsResetted", -1);
    statistic.Add("m_iWindowsResetted", -1);
    EXPECT_EQ(statistic.m_iWindowsResetted, -1);
    EXPECT_EQ(stored("m_iWindowsResetted").toInt(), -1);

    statistic.Add("m_iLargestImageLoaded", 2073600);
    EXPECT_EQ(stored("m_iLargestImageLoaded").toInt(), 2073600);
    // A maximum that does not grow saves nothing: a marker written behind the
    // counters' back survives.
    store("m_iProgramStarted", 99);
    statistic.Add("m_iLargestImageLoaded", 2073600);
    statistic.Add("m_iLargestImageLoaded", 100);
    EXPECT_EQ(statistic.m_iLargestImageLoaded, 2073600);
    EXPECT_EQ(stored("m_iProgramStarted").toInt(), 99);
    // The maximum grows from 0 to 12, so everything is saved. Memory still has 0 for
    // m_iProgramStarted, which replaces the marker 99.
    statistic.Add("m_iHighestPPCalcTime", 12);
    EXPECT_EQ(stored("m_iProgramStarted").toInt(), 0);
    EXPECT_EQ(statistic.Value("m_iHighestPPCalcTime"), 12);

    // Case counts: no counter changes, the file is still rewritten.
    store("m_iProgramStarted", 99);
    statistic.Add("m_ivideosloaded", 5);
    statistic.Add("M_IVIDEOSLOADED", 5);
    EXPECT_EQ(statistic.m_iVideosLoaded, 0);
    EXPECT_EQ(stored("m_iVideosLoaded").toInt(), 0);
    EXPECT_EQ(stored("m_ivideosloaded"), QVariant());
    EXPECT_EQ(stored("m_iProgramStarted").toInt(), 0);
}

TEST_F(Statistic, TwoThreadsCountingAtOnceLoseNothing)
{
    HDRStatistic statistic(m_folder);
    // Each Add changes the sum and rewrites the file, so both steps have to be guarded together.
    // Two threads with 500 each must give exactly 1000.
    auto count = [&] {
        for (int i = 0; i < 500; ++i)
            statistic.Add("m_iVideosLoaded", 1);
    };
    std::thread gui(count);
    std::thread batch(count);
    gui.join();
    batch.join();
    EXPECT_EQ(statistic.Value("m_iVideosLoaded"), 1000);
    QSettings file(path(), QSettings::IniFormat);
    EXPECT_EQ(file.status(), QSettings::NoError);
    EXPECT_EQ(file.value("m_iVideosLoaded").toInt(), 1000);
    EXPECT_EQ(file.value("VERSION_BUILD").toInt(), 3734);
}

TEST_F(Statistic, AFullDiskKeepsTheEarlierFileAndWritesNoEmptyOne)
{
    const QString earlier = m_folder + "earlier/";
    QDir().mkpath(earlier);
    {
        const HDRStatistic statistic(earlier);
    }
    QFile file(earlier + "statistic.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed so that the open further down succeeds and reads the file from its start.
    file.close();
    const QString fresh = m_folder + "fresh/";
    QDir().mkpath(fresh);
    {
        // Output still in the buffer could otherwise be written under the limit and get lost if it
        // goes to a large log file.
        std::cout.flush();
        // Past the size of a lock file, short of the counters.
        const testsupport::FileSizeLimit limit(1024);
        // Locals are destroyed in reverse order, so both objects are gone before the limit is
        // lifted and cannot complete a write on their way out.
        HDRStatistic counting(earlier);
        counting.Add("m_iProgramStarted", 1);
        const HDRStatistic starting(fresh);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed save leaves the old bytes as they were, so the 1 just added is not in the file.
    EXPECT_EQ(file.readAll(), before);
    // Hidden files are listed too, so a leftover lock or temporary file would show.
    EXPECT_EQ(QDir(earlier).entryList(QDir::Files | QDir::Hidden), QStringList{"statistic.ini"});
    EXPECT_EQ(QDir(fresh).entryList(QDir::Files | QDir::Hidden), QStringList());
}
