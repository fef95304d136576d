#pragma once

// Reader for the result files of ffprobe: its INI writer ("[format]",
// "[streams.stream.0]", key=value) and its default writer ("[STREAM]" blocks
// with key=value lines and "[SIDE_DATA]" blocks inside).
//
// - Section and key names match without regard to letter case.
// - Lines that are neither a section nor key=value are skipped.
// - A missing file or key reads as kNotAvailable.
// - A section that occurs more than once is merged; the first value of a key
//   holds. ffprobe prints a stream's own fields before its "TAG:" lines, and
//   the default writer does not escape tag values, so a tag with line breaks
//   could otherwise bring in lines that look like fields. Therefore, within a
//   block, nothing after its first "TAG:" line is taken, and "[SIDE_DATA]"
//   blocks count only when they follow the file's last "TAG:" line (ffprobe
//   prints the real side data after all tags).
// - The INI writer (its output begins with "# ffprobe output") escapes
//   backslash, ':', '=', '#', ';' and control characters in names and
//   values; they are read as the file meant them ("00\:01\:40.0" is
//   "00:01:40.0").

#include <QHash>
#include <QString>

// The text of an unknown value.
extern const char* const kNotAvailable;

class CProbeIni
{
public:
    explicit CProbeIni(const QString& path);
    static CProbeIni FromText(const QString& text);

    bool Exists() const { return m_bExists; }

    // The value, or `fallback` when the key is missing.
    QString Value(const QString& section, const QString& key, const QString& fallback) const;
    QString Value(const QString& section, const QString& key) const;
    // Whether the key is written at all (whatever its value).
    bool Has(const QString& section, const QString& key) const;

    // Unknown means missing, empty or "N/A".
    static bool IsKnown(const QString& value);
    // A name or value of the INI writer with its escapes undone.
    static QString Unescaped(const QString& text);

private:
    CProbeIni() = default;
    void Parse(const QString& text);

    bool m_bExists = false;
    QHash<QString, QHash<QString, QString>> m_Sections;
};
