#include "app/shortcut_reader.h"

#include <QShortcut>
#include <QWidget>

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
    if (modifierType == 1 || modifierType == 2) {
        const QKeySequence modifier(modifierType == 1 ? Qt::SHIFT : Qt::CTRL);
        return QKeySequence(QString("%1%2").arg(modifier.toString(QKeySequence::PortableText), value));
    }
    return QKeySequence(value);
}

QShortcut* CShortcutReader::CreateShortcut(QWidget* parent, const QString& name, int modifierType)
{
    const QKeySequence sequence = ReadKeySequence(name, modifierType);
    if (sequence.isEmpty())
        return nullptr;
    auto* shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}
