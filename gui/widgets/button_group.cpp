/*
 * Keeps at most one button checked and reports the choice by id. A click is matched to its entry
 * by sender, then either undone or applied by unchecking all buttons and checking one. Id -1
 * stands for no choice, so it should not be given to a button.
 */
#include "gui/widgets/button_group.h"

#include "gui/widgets/push_buttons.h"

#include <QAbstractButton>

#include <iostream>

namespace GUI {

CButtonGroup::CButtonGroup(QObject* parent, bool bAllowNone)
    : QObject(parent)
    , m_bAllowNone(bAllowNone)
{
}

void CButtonGroup::AddButton(QAbstractButton* button, int iId)
{
    if (!button)
        return;
    m_Entries.append({button, iId});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::OnButtonClicked()
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    const auto entry = std::find_if(m_Entries.cbegin(), m_Entries.cend(),
                                    [button](const SEntry& e) { return e.button == button; });
    if (entry == m_Entries.cend())
        return;
    // The button has already toggled when clicked arrives, so unchecked here means the user
    // clicked the checked one.
    const int id = button->isChecked() ? entry->id : -1;
    std::cout << "CButtonGroup::OnButtonClicked(): " << id << std::endl;
    if (!m_bAllowNone && id == -1) {
        std::cout << "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled." << std::endl;
        // Restores the check and returns before the signal, so listeners see no change.
        SetButtonChecked(button, true, true);
        return;
    }
    CheckIndex(IndexOfId(id));
    emit SigButtonPressed(id);
}

void CButtonGroup::SetCheckedId(int iId, bool bSilent)
{
    CheckIndex(IndexOfId(iId));
    if (!bSilent)
        emit SigButtonPressed(iId);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SEntry& entry : m_Entries)
        entry.button->setEnabled(enabled);
}

int CButtonGroup::IndexOfId(int iId) const
{
    for (int i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].id == iId)
            return i;
    }
    return -1;
}

void CButtonGroup::CheckIndex(int index)
{
    // Unchecking all first keeps the group exclusive; an index of -1 then leaves none checked.
    for (const SEntry& entry : m_Entries)
        SetButtonChecked(entry.button, false, true);
    if (index >= 0 && index < m_Entries.size())
        SetButtonChecked(m_Entries[index].button, true, true);
}

}  // namespace GUI
