#pragma once

// Usage counters for support and debugging, kept in "statistic.ini" in the
// user folder. The main window makes the one instance; everything else counts
// through HDRStatistic::Add with a key of the counter table. Nothing in the
// program decides anything by these counts.
//
// The GUI thread and the batch processing thread both count, so Add, Save
// and Load are serialised by one lock.

#include "app/statistic_counters.h"

#include <QMutex>
#include <QString>

#include <cstddef>

class HDRStatistic
{
public:
    enum ECounterKind { Sum, Maximum };

    struct SCounter {
        const char* key;
        ECounterKind kind;
        int HDRStatistic::*member;
    };

    // Stores the folder (ending with "/"), zeroes the counters, loads the file
    // and writes it back, so that it exists with the current header.
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic() = default;
    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    // Reads the counters that the file holds; the others stay as they are.
    void Load();
    // Writes the header and every counter.
    void Save();
    // A sum counter adds the value (which may be negative); a maximum counter
    // keeps the larger value and saves only when it grows. A key that matches
    // no counter (case counts) changes nothing but still saves.
    void Add(const QString& key, int value);

    // The counter of the key, 0 for a key that names none.
    int Value(const QString& key) const;

    // Rebuilds the statistics page (HTML, translated labels) from the
    // counters as they are now and returns it.
    const QString& BuildHtml();

#define HDR_STATISTIC_ONE(name, kind) +1
    static constexpr size_t kCounterCount = 0 HDR_STATISTIC_COUNTERS(HDR_STATISTIC_ONE);
#undef HDR_STATISTIC_ONE
    static const SCounter kCounters[kCounterCount];

    QString m_strFolder;
    QString m_strHtml;

#define HDR_STATISTIC_MEMBER(name, kind) int name = 0;
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_MEMBER)
#undef HDR_STATISTIC_MEMBER

private:
    QString filePath() const { return m_strFolder + "statistic.ini"; }
    void saveLocked();

    mutable QMutex m_Mutex;
};
