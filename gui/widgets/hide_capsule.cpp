/*
 * Switches push buttons through their own enabled flag; the index goes unchecked into the item
 * list, so callers must keep it in range.
 */
#include "gui/widgets/hide_capsule.h"

#include <QPushButton>

namespace GUI {

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget* parent)
    : CHideCapsuleBase<QPushButton>(parent)
{
}

void CPushButtonHideCapsule::SetItemEnabled(int index, bool enabled) { m_Items[index]->setEnabled(enabled); }

bool CPushButtonHideCapsule::IsItemEnabled(int index) { return m_Items[index]->isEnabled(); }

}  // namespace GUI
