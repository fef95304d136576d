#pragma once

// Reader of the keyboard-shortcut file "settings/shortcuts.ini": a key of
// the current group read as a key sequence. The file is only read; a missing
// file, group or key gives an empty sequence. Values take three forms: a
// standard key ("QKeySequence::Open"), a key name ("Qt::Key_Left") or
// key-sequence text ("Ctrl+Q"). Every non-empty sequence handed out is
// remembered per group and name, for the shortcut list.

#include <QKeySequence>
#include <QList>
#include <QSettings>
#include <QString>

class QShortcut;
class QWidget;

class CShortcutReader
{
public:
    explicit CShortcutReader(const QString& path);

    void SetGroup(const QString& group) { m_strGroup = group; }

    // Modifier type: 0 none, 1 Shift, 2 Ctrl (other values act as 0); a
    // standard key ignores it.
    QKeySequence ReadKeySequence(const QString& name, int modifierType);
    // A window-wide shortcut on the parent, owned by it; null when no
    // sequence is configured. The caller connects activated().
    QShortcut* CreateShortcut(QWidget* parent, const QString& name, int modifierType);

    // The distinct sequences handed out for the group and name, in order.
    int GetKeySequenceCount(const QString& group, const QString& name) const;
    // Empty outside 0 .. count - 1.
    QKeySequence GetKeySequence(const QString& group, const QString& name, int index) const;

private:
    struct SEntry {
        QString name;
        QList<QKeySequence> sequences;
    };
    struct SGroup {
        QString name;
        QList<SEntry> entries;
    };

    void Remember(const QString& name, const QKeySequence& sequence);
    const SEntry* Find(const QString& group, const QString& name) const;

    QSettings m_Settings;
    QString m_strGroup;
    QList<SGroup> m_Remembered;
};
