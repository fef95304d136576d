#pragma once

// The centre of the selective painter: the image view, the texture selector
// and the colour wheel as three pages; the last two close with Escape.

#include "gui/widgets/local_section_frame.h"

#include <QColor>

class CSelectivePainter;
class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Selector;
class QShortcut;
class QStackedWidget;

class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_CentralControls(CSelectivePainter* pWindow);

    int GetPage() const;
    CSePa_Image* GetImageView() const { return m_pImage; }
    CSePa_Selector* GetSelector() const { return m_pSelector; }
    CSePa_ColorWheel* GetColorWheel() const { return m_pColorWheel; }
    QShortcut* GetShortcut() const { return m_pShortcut; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 uiUpdateFlags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnResetSelector();
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

private:
    QStackedWidget* m_pStack = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    CSePa_Image* m_pImage = nullptr;
    QShortcut* m_pShortcut = nullptr;
};
