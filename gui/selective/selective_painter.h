#pragma once

// The selective painter's window: the picture in a zoomable view (or the
// texture selector or colour wheel in its place), the paint, main, mask
// display and mask controls, and the page controls. Every panel asks for a
// refresh with update bits; OnUpdate refreshes them in a fixed order.

#include "gui/selective/sp_mask_model.h"
#include "gui/widgets/dialog.h"

#include <QList>

#include <cstdint>

class IPainterHost;
class CSePa_Painter;
class CSePa_PaintControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_MainControls;
class CSePa_CentralControls;
class CSePa_PageControls;
class CSePa_Image;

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

    CSelectivePainter(QWidget* parent, IPainterHost* host);
    ~CSelectivePainter() override;

    IPainterHost* GetPainterHost() const { return m_pHost; }
    CSePa_MaskContainer* GetMaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer* GetImageContainer() const { return m_pImageContainer; }
    CSePa_Painter* GetPainter() const { return m_pPainter; }
    CSePa_CentralControls* GetCentralControls() const { return m_pCentralControls; }
    CSePa_PaintControls* GetPaintControls() const { return m_pPaintControls; }
    CSePa_MainControls* GetMainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls* GetMaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls* GetMaskControls() const { return m_pMaskControls; }
    CSePa_PageControls* GetPageControls() const { return m_pPageControls; }
    CSePa_Image* GetImageView() const;
    // The central page shown: 0 the image view, 1 the texture selector,
    // 2 the colour wheel.
    int GetCentralPage() const;
    // The slots of a type in display order.
    const QList<int>& GetSubTypeOrder(int iType) const;

    // The main window's pictures (null and 0 x 0 without one).
    virtual uint16_t* GetHDRImage(int* width, int* height) const;
    virtual uint16_t* GetPostProcessingImage(int* width, int* height) const;

    // Masks and pictures at the size of the post-processing picture, the
    // first mask type chosen and the view filled; false when there is no
    // picture.
    bool OpenPicture();

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 uiUpdateFlags);

private:
    IPainterHost* m_pHost = nullptr;
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
};
