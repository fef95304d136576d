#pragma once

// The row of category buttons above the RAW controls panel: one button shows
// every group, each other one a single group. Pressing a button (also the
// one already checked) announces its group; -1 stands for all groups.

#include "gui/widgets/panel_frames.h"
#include "gui/widgets/push_buttons.h"

#include <QVarLengthArray>

class CRawModuleControls;
class QButtonGroup;

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* parent);

    int GetGroup() const { return m_iGroup; }
    void SetGroup(int iGroup) { m_iGroup = iGroup; }

private:
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // The panel gives the changed marks for the highlights; it may be null.
    CRawModuleSelector(QWidget* parent, const CRawModuleControls* controls);

    // Shows the all-groups button and the buttons of active groups.
    void EnableSelectors();
    // Checks the all-groups button, announces -1, then EnableSelectors.
    void SelectAll();
    // Frames the buttons whose group box carries the changed mark.
    void UpdateHighlights();

    const QVarLengthArray<CRawModuleGroupButton*, 256>& Buttons() const { return m_Buttons; }

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);

private:
    const CRawModuleControls* m_pControls;
    QButtonGroup* m_pButtonGroup = nullptr;
    QVarLengthArray<CRawModuleGroupButton*, 256> m_Buttons;
};
