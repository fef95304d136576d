#include "app/statistic.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>


const HDRStatistic::SCounter HDRStatistic::kCounters[HDRStatistic::kCounterCount] = {
#define HDR_STATISTIC_ENTRY(name, kind) {#name, HDRStatistic::kind, &HDRStatistic::name},
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_ENTRY)
#undef HDR_STATISTIC_ENTRY
};

namespace {

const HDRStatistic::SCounter* findCounter(const QString& key)
{
    for (const HDRStatistic::SCounter& counter : HDRStatistic::kCounters) {
        if (key == QLatin1String(counter.key))
            return &counter;
    }
    return nullptr;
}

}  // namespace

HDRStatistic::HDRStatistic(const QString& folder)
    : m_strFolder(folder)
{
    Load();
    Save();
}

void HDRStatistic::Load()
{
    QMutexLocker lock(&m_Mutex);
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (const SCounter& counter : kCounters) {
        if (settings.contains(counter.key))
            this->*counter.member = settings.value(counter.key).toInt();
    }
}

void HDRStatistic::Save()
{
    QMutexLocker lock(&m_Mutex);
    saveLocked();
}

void HDRStatistic::saveLocked()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue("Title", "This values are generated for support and debug purposes.");
    settings.setValue("VERSION_FAMILY", "Quorvel Kaltrin");
    settings.setValue("VERSION", 200);
    settings.setValue("VERSION_MAJOR", 1);
    settings.setValue("VERSION_MINOR", 16);
    settings.setValue("VERSION_BUILD", 3734);
    for (const SCounter& counter : kCounters)
        settings.setValue(counter.key, this->*counter.member);
    // Written here, inside the lock, so that two savers never interleave.
    settings.sync();
}

void HDRStatistic::Add(const QString& key, int value)
{
    QMutexLocker lock(&m_Mutex);
    if (const SCounter* counter = findCounter(key)) {
        int& stored = this->*counter->member;
        if (counter->kind == Maximum) {
            if (stored >= value)
                return;
            stored = value;
        } else {
            stored += value;
        }
    }
    saveLocked();
}

int HDRStatistic::Value(const QString& key) const
{
    QMutexLocker lock(&m_Mutex);
    const SCounter* counter = findCounter(key);
    return counter ? this->*counter->member : 0;
}
