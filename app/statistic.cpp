#include "app/statistic.h"

#include <QFileInfo>
#include <QSettings>

namespace {

bool isMaximumCounter(const QString& key)
{
    return key == "m_iLargestImageLoaded" || key == "m_iSeriesHighestImageAmount" || key == "m_iHighestPPCalcTime";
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
    const QString path = m_strFolder + "statistic.ini";
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.childKeys()) {
        if (key.startsWith("m_i"))
            m_Counters[key] = settings.value(key).toInt();
    }
}

void HDRStatistic::Save()
{
    QSettings settings(m_strFolder + "statistic.ini", QSettings::IniFormat);
    settings.setValue("Title", "This values are generated for support and debug purposes.");
    settings.setValue("VERSION_FAMILY", "Quorvel Kaltrin");
    settings.setValue("VERSION", 200);
    settings.setValue("VERSION_MAJOR", 1);
    settings.setValue("VERSION_MINOR", 16);
    settings.setValue("VERSION_BUILD", 3734);
    for (auto it = m_Counters.cbegin(); it != m_Counters.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

void HDRStatistic::Add(const QString& key, int value)
{
    if (isMaximumCounter(key)) {
        if (m_Counters.value(key, 0) >= value)
            return;
        m_Counters[key] = value;
    } else {
        m_Counters[key] += value;
    }
    Save();
}
