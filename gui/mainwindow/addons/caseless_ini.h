#pragma once

// An INI file read through the settings class, with its keys looked up
// without regard to letter case, as the settings class does on the system
// where add-on packages and the family's registration files are made.
// Read only; a missing or unreadable file reads as empty, and so does one
// larger than kCaselessIniMaxBytes: these files hold a few hundred lines.

#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

inline constexpr qint64 kCaselessIniMaxBytes = 1024 * 1024;

class CCaselessIni
{
public:
    explicit CCaselessIni(const QString& path);

    bool Contains(const QString& key) const;
    // Text of the key; a value the settings class split at commas is joined
    // again. Empty when missing.
    QString Text(const QString& key) const;
    // The settings class's conversions: a missing key gives the fallback, a
    // value that does not convert gives 0 (false).
    int Int(const QString& key, int fallback) const;
    qint64 Int64(const QString& key, qint64 fallback) const;
    bool Bool(const QString& key, bool fallback) const;
    // The indices n below `below` for which "<prefix>n" exists, ascending;
    // so that a huge count in a file never means as many look-ups.
    std::vector<int> Indices(const QString& prefix, int below) const;

private:
    QHash<QString, QVariant> m_Values;  // by lower-case key
};
