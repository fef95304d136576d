#pragma once

// A category button of the presets dock: a push button that remembers the
// category key it filters by (empty for "all") and the caption it was made
// with, so that its text can carry a count and still be rebuilt.

#include <QPushButton>
#include <QString>

class _QPushButton : public QPushButton
{
    Q_OBJECT

public:
    _QPushButton(QWidget* parent, const QString& caption, const QString& key)
        : QPushButton(caption, parent), m_strKey(key), m_strCaption(caption)
    {
    }

    QString m_strKey;
    QString m_strCaption;
};
