#include "video/probe_ini.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

const char* const kNotAvailable = "N/A";

namespace {

bool isSectionLine(const QString& line)
{
    return line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

bool isTagLine(const QString& line)
{
    return line.startsWith(QLatin1String("TAG:"), Qt::CaseInsensitive);
}

}  // namespace

CProbeIni::CProbeIni(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    m_bExists = true;
    Parse(QString::fromUtf8(file.readAll()));
}

CProbeIni CProbeIni::FromText(const QString& text)
{
    CProbeIni ini;
    ini.m_bExists = true;
    ini.Parse(text);
    return ini;
}

void CProbeIni::Parse(const QString& text)
{
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));

    int lastTag = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (isTagLine(lines.at(i).trimmed()))
            lastTag = i;
    }

    QString section;
    bool inTags = false;     // the block has shown a TAG: line
    bool accepted = true;    // lines of this block may be taken
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (isSectionLine(line)) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            inTags = false;
            accepted = section != QLatin1String("side_data") || i > lastTag;
            continue;
        }
        if (isTagLine(line))
            inTags = true;
        if (inTags || !accepted)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        QHash<QString, QString>& keys = m_Sections[section];
        if (!keys.contains(key))
            keys.insert(key, line.mid(eq + 1).trimmed());
    }
}

QString CProbeIni::Value(const QString& section, const QString& key, const QString& fallback) const
{
    const auto found = m_Sections.constFind(section.toLower());
    if (found == m_Sections.constEnd())
        return fallback;
    const auto value = found->constFind(key.toLower());
    return value == found->constEnd() ? fallback : *value;
}

QString CProbeIni::Value(const QString& section, const QString& key) const
{
    return Value(section, key, QLatin1String(kNotAvailable));
}

bool CProbeIni::Has(const QString& section, const QString& key) const
{
    const auto found = m_Sections.constFind(section.toLower());
    return found != m_Sections.constEnd() && found->contains(key.toLower());
}

bool CProbeIni::IsKnown(const QString& value)
{
    return !value.isEmpty() && value != QLatin1String(kNotAvailable);
}
