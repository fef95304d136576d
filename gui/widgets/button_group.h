#pragma once

// An exclusive group of checkable buttons with integer ids. Clicking the
// checked button unchecks it only when the group allows no checked button.

#include <QObject>
#include <QVector>

class QAbstractButton;

namespace GUI {

class CButtonGroup : public QObject
{
    Q_OBJECT

public:
    CButtonGroup(QObject* parent, bool bAllowNone);

    // Appends the button with its id; its clicks reach the group from now on.
    void AddButton(QAbstractButton* button, int iId);

    void SetCheckedId(int iId, bool bSilent);
    void SetEnabled(bool enabled);
    // The index of the first entry with this id, -1 when there is none.
    int IndexOfId(int iId) const;
    // Checks the button at the index alone (none for an invalid index),
    // without the buttons' signals.
    void CheckIndex(int index);

signals:
    // The id of the checked button, -1 when none is checked.
    void SigButtonPressed(int iButtonId);

private slots:
    void OnButtonClicked();

private:
    struct SEntry {
        QAbstractButton* button;
        int id;
    };

    bool m_bAllowNone;
    QVector<SEntry> m_Entries;
};

}  // namespace GUI
