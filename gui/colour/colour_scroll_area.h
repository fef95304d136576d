#pragma once

// The scroll area of the colour module's layer list. It can remember its
// vertical position while the list is locked during a pick and go back to it
// afterwards; a change of the scroll range forgets the position, so that a
// list that grew or shrank meanwhile does not jump.

#include "gui/widgets/panel_frames.h"

namespace ColorModule {

class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    CScrollArea(QWidget* parent, bool bBorder);

    void StoreVerticalPosition();
    // Only a stored position of 0 or more, inside the bar's range and
    // different from the current value moves the bar.
    void RestoreVerticalPosition();
    int GetStoredVerticalPosition() const { return m_iStoredVerticalPosition; }

private slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iStoredVerticalPosition = -1;
};

}  // namespace ColorModule
