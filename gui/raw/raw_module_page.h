#pragma once

// One collapsible group box of the RAW controls panel; it keeps the numbers
// of the controls placed in it, in order.

#include "gui/widgets/collapsible.h"

#include <QVarLengthArray>

class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent);

    // Appends the number and adds the widget to the box (folded with it).
    void AddControl(QWidget* widget, int iNumber);
    const QVarLengthArray<int, 256>& GetControls() const { return m_aiControls; }
    bool IsChanged() const { return m_bChangedMark; }
    void SetChangedMark(bool bChanged);

private:
    QVarLengthArray<int, 256> m_aiControls;
    bool m_bChangedMark = false;
};
