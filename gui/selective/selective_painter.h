#pragma once

// The selective painter's window. Least form: it owns the mask container,
// the picture container, the painter, the paint controls and the mask
// display controls, gives them the pictures of the main window and refreshes
// the paint controls on every update. The central controls with the image
// view, the main, mask and page controls and the window's layout come with
// the painter window's own issue; until then the composite and texture masks
// go to the engine in slot order.

#include "gui/selective/sp_mask_model.h"
#include "gui/widgets/dialog.h"

#include <QList>

#include <array>
#include <cstdint>

class HDRMainWindow;
class CSePa_Painter;
class CSePa_PaintControls;
class CSePa_MaskDisplayControls;

class CSelectivePainter : public GUI::CDialog
{
    Q_OBJECT

public:
    // Selective painter update bits, carried by every SigUpdate.
    enum : quint32 {
        eSPU_IMAGE = 1,
        eSPU_RADAR = 2,
        eSPU_BRUSH = 4,
        eSPU_PICK = 8,
        eSPU_MASK_PARAMS = 16,
        eSPU_BRUSH_AREA = 32,
    };

    CSelectivePainter(QWidget* parent, HDRMainWindow* pMainWindow);
    ~CSelectivePainter() override;

    HDRMainWindow* GetMainWindow() const { return m_pMainWindow; }
    CSePa_MaskContainer* GetMaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer* GetImageContainer() const { return m_pImageContainer; }
    CSePa_Painter* GetPainter() const { return m_pPainter; }
    CSePa_PaintControls* GetPaintControls() const { return m_pPaintControls; }
    CSePa_MaskDisplayControls* GetMaskDisplayControls() const { return m_pMaskDisplayControls; }
    // The central page shown: 0 the image view, 1 the texture selector,
    // 2 the colour wheel.
    int GetCentralPage() const { return m_iCentralPage; }
    // The slots of a type in display order.
    const QList<int>& GetSubTypeOrder(int iType) const;

    // The main window's pictures (null and 0 x 0 without one).
    virtual uint16_t* GetHDRImage(int* width, int* height) const;
    virtual uint16_t* GetPostProcessingImage(int* width, int* height) const;

    // Masks and pictures at the size of the post-processing picture; false
    // when there is none.
    bool OpenPicture();

signals:
    void SigResetSelector();

public slots:
    void OnUpdate(quint32 uiUpdateFlags);

private:
    HDRMainWindow* m_pMainWindow = nullptr;
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    int m_iCentralPage = 0;
    std::array<QList<int>, kSePaTypeCount> m_vecSubTypeOrder;
};
