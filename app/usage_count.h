#pragma once

// One more use of a counted feature in the program's usage statistics
// ("statistic.ini"). The main window installs its statistics object while it
// lives; without one, counting does nothing.

#include <QString>

class HDRStatistic;

void CountUsage(const QString& key);
void SetUsageStatistic(HDRStatistic* statistic);
// The installed statistics object; null without one.
HDRStatistic* UsageStatistic();
