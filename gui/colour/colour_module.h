#pragma once

// The colour-adjustment dialog. Least form: it holds the layer list, the
// pick-abort shortcut (enabled exactly while a layer picks a colour), the
// real-time switch of the display controls and the image view's
// destination-pick flag, and its update handler refreshes the layer list.
// The image view, radar, histogram, display and page panels, the engine
// record and the calculation cache arrive with the module frame's own issue.

#include "gui/widgets/dialog.h"

class QShortcut;

namespace ColorModule {

class CColorControls;

class CColorModule : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CColorModule(QWidget* parent);

    CColorControls* GetColorControls() const { return m_pColorControls; }
    QShortcut* GetPickAbortShortcut() const { return m_pPickAbortShortcut; }
    bool IsRealtime() const { return m_bRealtime; }
    void SetRealtime(bool realtime) { m_bRealtime = realtime; }
    // The image view's destination-pick mode.
    bool IsDestinationPickMode() const { return m_bDestinationPick; }
    void SetDestinationPickMode(bool on) { m_bDestinationPick = on; }
    // Some layer picks a source or a destination colour.
    bool IsPicking() const;

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(uint uiUpdateFlags);

private:
    CColorControls* m_pColorControls = nullptr;
    QShortcut* m_pPickAbortShortcut = nullptr;
    bool m_bRealtime = true;
    bool m_bDestinationPick = false;
};

}  // namespace ColorModule
