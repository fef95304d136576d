/*
 * Pairs each widget put into the box with its recorded number, and keeps a readable copy of the
 * changed mark.
 */
#include "gui/raw/raw_module_page.h"

CRawModuleGroup::CRawModuleGroup(QWidget* parent) : HDRCollapsible(parent) {}

void CRawModuleGroup::AddControl(QWidget* widget, int iNumber)
{
    m_aiControls.append(iNumber);
    addWidget(widget, true, true);
}

void CRawModuleGroup::SetChangedMark(bool bChanged)
{
    m_bChangedMark = bChanged;
    setChanged(bChanged);
}
