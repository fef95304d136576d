#pragma once

// Usage counters kept in "statistic.ini" in the user folder.
// Least form: counters are the integer keys the file holds plus those added;
// the full class with its fixed counter table and statistics page replaces it
// here.

#include <QMap>
#include <QString>

class HDRStatistic
{
public:
    // Loads "statistic.ini" from the folder (ending with "/") and writes it
    // back at once.
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic() = default;

    void Load();
    void Save();
    // Adds value to the named counter (the maxima keep the larger value) and
    // saves; a maximum that is not exceeded saves nothing.
    void Add(const QString& key, int value);

    int Value(const QString& key) const { return m_Counters.value(key, 0); }

private:
    QString m_strFolder;
    QMap<QString, int> m_Counters;
};
