#pragma once

// The panel with the radar, the zoom slider, the 1:1 button and the switch
// between the painted result and the unpainted picture.

#include "gui/widgets/panel_frames.h"

class CSelectivePainter;
class CSePa_Radar;
class QPushButton;

namespace GUI {
class CSlider;
}

class CSePa_MainControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_MainControls(CSelectivePainter* pWindow);

    void Update(quint32 uiUpdateFlags);
    CSePa_Radar* GetRadar() const { return m_pRadar; }
    QPushButton* GetOneToOneButton() const { return m_pOneToOneButton; }
    GUI::CSlider* GetZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnZoom();

private:
    CSelectivePainter* m_pWindow = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_pOneToOneButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pSourceButton = nullptr;
};
