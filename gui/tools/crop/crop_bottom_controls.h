#pragma once

// The crop window's bottom row: Reset, and two capsules that show the accept
// and the cancel button of the window's mode ("Speichern" and "Abbrechen"
// for the result image, "Übernehmen" and "Abbrechen" for the source series).

#include "gui/widgets/panel_frames.h"

class CCropWindow;
class QPushButton;

namespace GUI {
class CPushButtonHideCapsule;
}

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CCropBottomControls(QWidget* parent, CCropWindow* window);

    // Shows the buttons of the mode: capsule item 0 for the result image,
    // item 1 for the source series.
    void SelectMode(int iMode);
    // "Speichern" stays enabled; "Übernehmen" only while the crop differs.
    void UpdateButtons();

    QPushButton* m_pResetButton;
    QPushButton* m_pSaveButton;
    QPushButton* m_pApplyButton;
    QPushButton* m_pCancelResultButton;
    QPushButton* m_pCancelSeriesButton;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule;

private:
    QPushButton* AddButton(const QString& text, const char* tooltipKey, bool bGreen);

    CCropWindow* m_pWindow;
    int m_iSaveIndex;
    int m_iApplyIndex;
    int m_iCancelResultIndex;
    int m_iCancelSeriesIndex;
};
