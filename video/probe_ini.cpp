/*
 * Turns ffprobe's text output into a two-level table, section name to key to value, and answers
 * lookups from it. Both ways in, a path or a text, mark the object as existing and run one parse;
 * lookups afterwards only read the table. The parse first scans all lines for two facts about the
 * whole text, where the last tag line stands and whether names and values are escaped, because the
 * line-by-line pass depends on both. Names are lower-cased when stored and again when looked up,
 * which is what makes matching ignore case.
 */
#include "video/probe_ini.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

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

// Where the name of a key=value line ends: the first '=' the INI writer
// did not escape; -1 for none.
int probeIniSeparator(const QString& line, bool escaped)
{
    // A backslash also consumes the character after it, so in the escaped line "a\=b=c" the '=' at
    // index 2 is passed over and 4 is returned.
    for (int i = 0; i < line.size(); ++i) {
        if (escaped && line.at(i) == QLatin1Char('\\'))
            ++i;
        else if (line.at(i) == QLatin1Char('='))
            return i;
    }
    return -1;
}

}  // namespace

CProbeIni::CProbeIni(const QString& path)
{
    QFile file(path);
    // A file that opens but is empty still counts as existing; it just yields no sections.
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

    // Found ahead of the main pass because a side data block is judged by tags that may come
    // later: with the last tag at index 30, a block opening at 20 is dropped and one at 31 is
    // read.
    int lastTag = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (isTagLine(lines.at(i).trimmed()))
            lastTag = i;
    }
    // Only the INI writer escapes; the default writer prints as it is.
    const auto first = std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) {
        return !line.trimmed().isEmpty();
    });
    const bool escaped = first != lines.cend() && first->trimmed() == QLatin1String("# ffprobe output");

    QString section;
    bool inTags = false;     // the block has shown a TAG: line
    bool accepted = true;    // lines of this block may be taken
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (isSectionLine(line)) {
            // A closing line such as "[/STREAM]" passes as a header too, so it ends the tag state
            // and opens a section named "/stream".
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            inTags = false;
            accepted = section != QLatin1String("side_data") || i > lastTag;
            continue;
        }
        if (isTagLine(line))
            inTags = true;
        if (inTags || !accepted)
            continue;
        const int eq = probeIniSeparator(line, escaped);
        // -1 means no separator and 0 an empty name; neither gives a key to store.
        if (eq <= 0)
            continue;
        QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // Unescaping comes after the split and the trimming, so an escaped '=' can't split the
        // line and an escaped line break at the end of a value isn't trimmed away.
        if (escaped) {
            key = Unescaped(key);
            value = Unescaped(value);
        }
        key = key.toLower();
        QHash<QString, QString>& keys = m_Sections[section];
        if (!keys.contains(key))
            keys.insert(key, value);
    }
}

QString CProbeIni::Value(const QString& section, const QString& key, const QString& fallback) const
{
    const auto found = m_Sections.constFind(section.toLower());
    if (found == m_Sections.constEnd())
        return fallback;
    const auto value = found->constFind(key.toLower());
    // The fallback stands in only for a missing key; a key written with an empty value returns
    // that empty value.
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

QString CProbeIni::Unescaped(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += c;
            continue;
        }
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case 'b':
            plain += QLatin1Char('\b');
            break;
        case 'f':
            plain += QLatin1Char('\f');
            break;
        case 'n':
            plain += QLatin1Char('\n');
            break;
        case 'r':
            plain += QLatin1Char('\r');
            break;
        case 't':
            plain += QLatin1Char('\t');
            break;
        case 'x': {
            // Other control characters: "\x00" and two hex digits.
            bool hex = false;
            const uint code = text.mid(i + 3, 2).toUInt(&hex, 16);
            // Here i is at the 'x': for "\x001f" the next two characters are "00", the two after
            // them give 0x1f, and i skips all four. Anything else keeps just the 'x'.
            if (hex && text.mid(i + 1, 2) == QLatin1String("00") && i + 4 < text.size()) {
                plain += QChar(code);
                i += 4;
            } else {
                plain += next;
            }
            break;
        }
        default:
            plain += next;
            break;
        }
    }
    return plain;
}

bool CProbeIni::IsKnown(const QString& value)
{
    return !value.isEmpty() && value != QLatin1String(kNotAvailable);
}
