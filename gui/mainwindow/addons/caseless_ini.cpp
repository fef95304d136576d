/*
 * Loads a whole INI file into memory in the constructor and answers every later query from that
 * table. Keys are lowered when stored and lowered again when asked for, so a new lookup has to do
 * the same or it will miss. A file that fails the type or size check leaves the table empty, and
 * each query then gives its answer for a missing key.
 */
#include "gui/mainwindow/addons/caseless_ini.h"

#include "engine/helper/helper_files.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

CCaselessIni::CCaselessIni(const QString& path)
{
    // Only a regular file: a FIFO or device would block or never end.
    if (!Helper::IsRegularFileWithin(path, kCaselessIniMaxBytes))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    // Keys listed separately but differing only in letter case share one entry; the later one in
    // allKeys() wins.
    for (const QString& key : settings.allKeys())
        m_Values.insert(key.toLower(), settings.value(key));
}

bool CCaselessIni::Contains(const QString& key) const { return m_Values.contains(key.toLower()); }

QString CCaselessIni::Text(const QString& key) const
{
    // An unquoted a,b arrives as a list of two and leaves as "a, b", whatever spacing the file
    // had.
    const QVariant value = m_Values.value(key.toLower());
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ");
    return value.toString();
}

int CCaselessIni::Int(const QString& key, int fallback) const
{
    const auto it = m_Values.constFind(key.toLower());
    return it == m_Values.cend() ? fallback : it->toInt();
}

qint64 CCaselessIni::Int64(const QString& key, qint64 fallback) const
{
    const auto it = m_Values.constFind(key.toLower());
    return it == m_Values.cend() ? fallback : it->toLongLong();
}

bool CCaselessIni::Bool(const QString& key, bool fallback) const
{
    const auto it = m_Values.constFind(key.toLower());
    return it == m_Values.cend() ? fallback : it->toBool();
}

std::vector<int> CCaselessIni::Indices(const QString& prefix, int below) const
{
    const QString lower = prefix.toLower();
    std::vector<int> indices;
    // With prefix "name" and below 3, the keys name0, name2, name3 and namex give 0 and 2.
    for (auto it = m_Values.cbegin(); it != m_Values.cend(); ++it) {
        if (!it.key().startsWith(lower))
            continue;
        const QStringView digits = QStringView(it.key()).mid(lower.size());
        bool ok = false;
        const int n = digits.toInt(&ok);
        // "name007" is not entry 7: the writer never pads.
        if (ok && n >= 0 && n < below && QString::number(n) == digits)
            indices.push_back(n);
    }
    // The hash has no order of its own, so the ascending result depends on this sort.
    std::sort(indices.begin(), indices.end());
    return indices;
}
