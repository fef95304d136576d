#pragma once

// Reader of the keyboard-shortcut file "settings/shortcuts.ini": a key of
// the current group read as a key sequence. The file is only read; a missing
// file, group or key gives an empty sequence.
//
// Least form: the value is taken as key-sequence text ("Ctrl+Q"); the
// "QKeySequence::" and "Qt::" value forms and the table of handed-out
// sequences that the shortcut list shows come with the full reader here.

#include <QKeySequence>
#include <QSettings>
#include <QString>

class QShortcut;
class QWidget;

class CShortcutReader
{
public:
    explicit CShortcutReader(const QString& path);

    void SetGroup(const QString& group) { m_strGroup = group; }

    // Modifier type: 0 none, 1 Shift, 2 Ctrl (other values act as 0).
    QKeySequence ReadKeySequence(const QString& name, int modifierType);
    // A window-wide shortcut on the parent, owned by it; null when no
    // sequence is configured. The caller connects activated().
    QShortcut* CreateShortcut(QWidget* parent, const QString& name, int modifierType);

private:
    QSettings m_Settings;
    QString m_strGroup;
};
