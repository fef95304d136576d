/*
 * Turns shortcut texts from an INI file into key sequences and keeps what it has read.
 * ReadKeySequence looks a name up in the current group, m_strGroup, converts the value by its
 * prefix and passes the result to Remember; CreateShortcut builds on it and wraps the sequence in
 * a QShortcut. GetKeySequenceCount and GetKeySequence answer from the remembered entries alone, so
 * a name counts 0 there until it has been read.
 */
#include "app/shortcut_reader.h"

#include <QMetaEnum>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace {

// "QKeySequence::" names: the standard keys 1 to 65, compared with case.
QKeySequence standardKey(const QString& name)
{
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool ok = false;
    const int value = keys.keyToValue(name.toLatin1().constData(), &ok);
    // Names Qt knows outside this range, such as UnknownKey, give an empty sequence just like
    // misspelt ones.
    if (!ok || value < QKeySequence::HelpContents || value > QKeySequence::Quit)
        return QKeySequence();
    return QKeySequence(static_cast<QKeySequence::StandardKey>(value));
}

// "Qt::" names; any other gives 0.
int keyCode(const QString& name)
{
    static const std::pair<const char*, int> kKeys[] = {
        {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
        {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
    };
    for (const auto& [keyName, code] : kKeys) {
        if (name == QLatin1String(keyName))
            return code;
    }
    return 0;
}

int modifierOf(int modifierType)
{
    return modifierType == 1 ? int(Qt::SHIFT) : modifierType == 2 ? int(Qt::CTRL) : 0;
}

}  // namespace

CShortcutReader::CShortcutReader(const QString& path) : m_Settings(path, QSettings::IniFormat) {}

QKeySequence CShortcutReader::ReadKeySequence(const QString& name, int modifierType)
{
    if (m_strGroup.isEmpty())
        return QKeySequence();
    const QString key = QString("%1/%2").arg(m_strGroup, name);
    if (!m_Settings.contains(key))
        return QKeySequence();
    const QString value = m_Settings.value(key).toString();
    if (value.isEmpty())
        return QKeySequence();

    const QString standardPrefix = "QKeySequence::";
    const QString keyPrefix = "Qt::";
    const int modifier = modifierOf(modifierType);
    QKeySequence result;
    if (value.startsWith(standardPrefix)) {
        // A standard key is taken as it is; modifierType has no effect on it.
        result = standardKey(value.mid(standardPrefix.size()));
    } else if (value.startsWith(keyPrefix)) {
        result = QKeySequence(keyCode(value.mid(keyPrefix.size())) + modifier);
    } else if (modifier != 0) {
        // The portable text of a bare modifier ends in a plus sign, so "S" with modifierType 2
        // becomes "Ctrl+" and "S", parsed as "Ctrl+S".
        const QString modifierText = QKeySequence(modifier).toString(QKeySequence::PortableText);
        result = QKeySequence(QString("%1%2").arg(modifierText, value));
    } else {
        result = QKeySequence(value);
    }
    Remember(name, result);
    return result;
}

// Gives null when the name yields no sequence, so callers must check. The shortcut belongs to
// parent, and its sequence is remembered as a side effect of reading it.
QShortcut* CShortcutReader::CreateShortcut(QWidget* parent, const QString& name, int modifierType)
{
    const QKeySequence sequence = ReadKeySequence(name, modifierType);
    if (sequence.isEmpty())
        return nullptr;
    auto* shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

void CShortcutReader::Remember(const QString& name, const QKeySequence& sequence)
{
    if (m_strGroup.isEmpty() || name.isEmpty() || sequence.isEmpty())
        return;
    auto group = std::find_if(m_Remembered.begin(), m_Remembered.end(),
                              [this](const SGroup& g) { return g.name == m_strGroup; });
    // Inserting may move the list's elements, so the iterator is taken anew from insert.
    if (group == m_Remembered.end())
        group = m_Remembered.insert(m_Remembered.end(), SGroup{m_strGroup, {}});
    auto entry = std::find_if(group->entries.begin(), group->entries.end(),
                              [&name](const SEntry& e) { return e.name == name; });
    if (entry == group->entries.end())
        entry = group->entries.insert(group->entries.end(), SEntry{name, {}});
    // One name can hold several sequences: read as Ctrl+S, then Shift+S, then Ctrl+S again, it
    // keeps two, in the order first read.
    if (!entry->sequences.contains(sequence))
        entry->sequences.append(sequence);
}

// The pointer leads into m_Remembered and holds only until the next Remember, which may move the
// entries.
const CShortcutReader::SEntry* CShortcutReader::Find(const QString& group, const QString& name) const
{
    for (const SGroup& g : m_Remembered) {
        if (g.name != group)
            continue;
        for (const SEntry& e : g.entries) {
            if (e.name == name)
                return &e;
        }
    }
    return nullptr;
}

int CShortcutReader::GetKeySequenceCount(const QString& group, const QString& name) const
{
    const SEntry* entry = Find(group, name);
    return entry ? static_cast<int>(entry->sequences.size()) : 0;
}

// Valid indexes run from 0 to GetKeySequenceCount - 1; others, and unknown names, give an empty
// sequence.
QKeySequence CShortcutReader::GetKeySequence(const QString& group, const QString& name, int index) const
{
    const SEntry* entry = Find(group, name);
    if (!entry || index < 0 || index >= entry->sequences.size())
        return QKeySequence();
    return entry->sequences[index];
}
