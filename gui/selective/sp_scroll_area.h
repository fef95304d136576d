#pragma once

// The scroll area of the mask panel: it remembers its vertical position
// while the panel is disabled and goes back to it when enabled again, unless
// the scroll range changed in between.

#include "gui/widgets/panel_frames.h"

class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    CSePa_ScrollArea(QWidget* parent, bool bBorder);

    void RestoreVisibleRegion();
    void setEnabled(bool bEnabled);
    int GetSavedPosition() const { return m_iSavedPosition; }

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iSavedPosition = -1;
};
