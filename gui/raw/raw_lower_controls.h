#pragma once

// The bottom row of the RAW window's right column: "Anwenden" ends the window
// with the values applied, "Schließen" closes it.

#include "gui/widgets/panel_frames.h"

class CRawModule;

namespace GUI {
class CPushButton;
}  // namespace GUI

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // The window is the parent as well.
    explicit CRawModuleLowerControls(CRawModule* module);

    GUI::CPushButton* GetApplyButton() const { return m_pApplyButton; }
    GUI::CPushButton* GetCloseButton() const { return m_pCloseButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CRawModule* m_pModule;
    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;
};
