/*
 * Turns mouse positions into changes of a mask plane, then fills one parameter block and runs the
 * effect engine on it. UpdateBrushPreview has to come first for a position: it computes the
 * engine's brush and sets m_BrushArea, which ApplyBrushStroke reads for the centre and the dab
 * spacing. Picks take their own position and write either the overlay mask or the selected one.
 * CalcResult rebuilds m_Params through PrepareData and has the engine write into m_ResultImage,
 * which PrepareNewPicture must have sized to the current picture.
 */
#include "gui/selective/sp_painter.h"

#include "engine/helper/helper_numbers.h"
#include "engine/latent/create_mask_buffer.h"
#include "engine/latent/sp_brush.h"
#include "engine/latent/sp_effects.h"
#include "engine/latent/sp_mask_pick.h"
#include "engine/render/mask_overlay.h"
#include "engine/result_codes.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_paint_controls.h"

#include <QRect>

#include <cstring>
#include <iostream>

namespace {

// Modes 1 to 5 stamp dabs with the brush. Mode 0 is the idle state and mode 6 belongs to PickAt,
// so both are outside the range.
bool sePaIsBrushMode(int mode)
{
    return mode >= 1 && mode <= 5;
}

// The picture is valid when it has data and a positive size.
bool sePaPictureValid(const uint16_t* picture, int width, int height)
{
    return picture && width > 0 && height > 0;
}

}  // namespace

// The object has no Qt parent, so its owner has to delete it. The window pointer is borrowed and
// used without a check, so it must be non-null and outlive this object.
CSePa_Painter::CSePa_Painter(CSelectivePainter* pWindow)
    : QObject(nullptr)
    , m_pWindow(pWindow)
{
}

// Mode 0 also drops the data id to -1, whatever id is passed. Mouse state and last dab stay as
// they are; SetMouseState and StartStroke change those.
void CSePa_Painter::SetActive(int iMode, int iDataId)
{
    std::cout << "CSePa_Painter::SetActive() -> Mode: " << iMode << " - DataId: " << iDataId << std::endl;
    if (iMode == 0) {
        m_iMode = 0;
        m_iDataId = -1;
    } else {
        m_iMode = iMode;
        m_iDataId = iDataId;
    }
}

bool CSePa_Painter::PrepareNewPicture()
{
    // The create-mask buffer is keyed by size and kind only; another picture
    // of the same size would otherwise be picked from the old one.
    MP_UI_ReleaseCreateMaskBuffer();
    int width = 0;
    int height = 0;
    const uint16_t* picture = m_pWindow->GetPostProcessingImage(&width, &height);
    if (!sePaPictureValid(picture, width, height)) {
        m_ResultImage.Destroy();
        return false;
    }
    try {
        // No clearing is needed because the copy below overwrites the whole buffer.
        m_ResultImage.Create(QSize(width, height), Helper::eCP_NO_CLEAR);
    } catch (const std::exception&) {
        return false;
    }
    // Each pixel is three 16-bit channels, so 6 bytes. The casts come before the multiplication
    // because large pictures exceed 32 bits: 40000 x 20000 x 6 is 4.8 billion bytes. Until a
    // calculation runs, the result equals the source picture.
    std::memcpy(m_ResultImage.HandleClearPolicy(), picture, size_t(width) * size_t(height) * 6);
    return true;
}

// Computes the brush for the picture content at the mouse and colours it for display. Call it for
// a new position before ApplyBrushStroke, which takes its centre from the area set here and not
// from an argument.
void CSePa_Painter::UpdateBrushPreview(const QPoint& pntWidget, const QPoint& pntImage)
{
    // Reset first, so that leaving early (no brush mode, no picture, mouse outside it, no memory)
    // keeps no area from an earlier position that a stroke could still use.
    m_BrushArea.Reset();
    if (!sePaIsBrushMode(m_iMode))
        return;
    int width = 0;
    int height = 0;
    const uint16_t* picture = m_pWindow->GetPostProcessingImage(&width, &height);
    if (!sePaPictureValid(picture, width, height) || !QRect(0, 0, width, height).contains(pntImage))
        return;
    // The settings belong to the kind of mask selected at the moment, so they are read again on
    // each call.
    const SSePa_BrushSettings brush = m_pWindow->GetPaintControls()
                                          ->GetPaintParam(m_pWindow->GetMaskContainer()->GetSelectedDescription())
                                          .GetBrushSettings();
    MP_UI_CalcSPBrush(brush.iShapeKind, pntImage.x(), pntImage.y(), width, height, picture, brush.fSizeRel,
                      brush.fOpacity, brush.fEdgeDetection, brush.fSoftness);
    try {
        m_BrushPicture.Create(QSize(MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE), Helper::eCP_ON_CREATE);
    } catch (const std::exception&) {
        return;
    }
    const QColor colour = m_pWindow->GetMaskDisplayControls()->GetMaskColor();
    unsigned int* pixels = m_BrushPicture.HandleClearPolicy();
    MP_MT_RenderMaskOverlay(MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE, 0, 0, MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE,
                            MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE, MP_UI_GetSPBrush(), pixels, 1, 0.25f, colour.red(),
                            colour.green(), colour.blue());
    // QImage does not copy pixels handed to it this way. They live in m_BrushPicture, a member, so
    // they outlast this call, but the next preview writes over them.
    const QImage brushImage(reinterpret_cast<uchar*>(pixels), MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE,
                            4 * MP_SP_BRUSH_SIZE, QImage::Format_ARGB32);
    m_BrushArea.Set(pntWidget, pntImage, brush.iSizePx, brush.fSizeRel, brushImage);
}

// A quarter of the brush size in whole pixels, held between 1 and 5. A size of 3 gives 0 and is
// raised to 1, 12 gives 3, and 40 gives 10 and is cut to 5. The lower bound keeps a tiny brush
// from stamping again without any movement.
int CSePa_Painter::GetMinStrokeStep() const
{
    return std::clamp(m_BrushArea.iSizePx / 4, 1, 5);
}

// Compares squared distances, which avoids a square root. With a step of 3, a move by (2, 2) gives
// 8 against 9 and is not due, while (3, 0) gives 9 and is. A negative last position, as
// StartStroke sets it, makes the dab due at once.
bool CSePa_Painter::IsNextDabDue(const QPoint& pntImage) const
{
    if (m_pntLastDab.x() < 0 || m_pntLastDab.y() < 0)
        return true;
    const int dx = pntImage.x() - m_pntLastDab.x();
    const int dy = pntImage.y() - m_pntLastDab.y();
    const int step = GetMinStrokeStep();
    return dx * dx + dy * dy >= step * step;
}

// Stamps at most one dab per call, at the position of the last preview. It needs a brush mode,
// mouse state 1, a valid selection with a plane and a valid brush area; otherwise the mask stays
// untouched.
void CSePa_Painter::ApplyBrushStroke()
{
    CSePa_MaskContainer* container = m_pWindow->GetMaskContainer();
    if (!sePaIsBrushMode(m_iMode) || m_iMouseState != 1 || !container->IsSelectionValid())
        return;
    TSePa_MaskBuffer& plane = container->GetSelectedMask();
    if (!plane.HasPlane() || !m_BrushArea.IsValid())
        return;
    const QPoint centre = m_BrushArea.pntImage;
    if (!IsNextDabDue(centre))
        return;
    const SSePa_BrushSettings brush =
        m_pWindow->GetPaintControls()->GetPaintParam(container->GetSelectedDescription()).GetBrushSettings();
    // Opacity 0 to 1 becomes a 16-bit mask level from 0 to 65535. Only modes 2 and 4 pass it on.
    const auto level = uint16_t(Helper::LerpU16(0, 65535, brush.fOpacity));
    const int x = centre.x();
    const int y = centre.y();
    // None of these calls is handed a brush shape. The engine holds the brush itself, as the
    // argument-free MP_UI_GetSPBrush shows, so the shape is the one from the last
    // MP_UI_CalcSPBrush.
    switch (m_iMode) {
    case 1:
        MP_UI_SPBrushFillGrey16(x, y, plane.Width(), plane.Height(), plane.Data());
        break;
    case 2:
        MP_UI_SPBrushRaiseGrey16(x, y, plane.Width(), plane.Height(), plane.Data(), level);
        break;
    case 3:
        MP_UI_SPBrushEraseGrey16(x, y, plane.Width(), plane.Height(), plane.Data());
        break;
    case 4:
        MP_UI_SPBrushLowerGrey16(x, y, plane.Width(), plane.Height(), plane.Data(), level);
        break;
    // Only mode 5 gets here, since the check at the top has turned away modes outside 1 to 5.
    default:
        MP_UI_SPBrushBlurGrey16(x, y, plane.Width(), plane.Height(), plane.Data());
        break;
    }
    container->SelectedMaskPainted(m_BrushArea);
    ++m_iDabCount;
    // Moved on only after a dab was really stamped. Small mouse moves therefore add up from the
    // last dab until the step is reached, and a slow stroke still paints.
    m_pntLastDab = centre;
}

// A preview writes to the overlay mask and needs no mouse button state. A real pick writes to the
// selected mask and needs mouse state 2 and a valid selection. Both end without a change when the
// target has no plane or its size differs from the picture's.
void CSePa_Painter::PickAt(const QPoint& pntImage, bool bPreview)
{
    if (m_iMode != 6)
        return;
    CSePa_MaskContainer* container = m_pWindow->GetMaskContainer();
    TSePa_MaskBuffer* target = nullptr;
    if (bPreview) {
        target = &container->GetOverlayMask();
    } else {
        if (m_iMouseState != 2 || !container->IsSelectionValid())
            return;
        target = &container->GetSelectedMask();
    }
    if (!target->HasPlane())
        return;
    int width = 0;
    int height = 0;
    const uint16_t* picture = m_pWindow->GetPostProcessingImage(&width, &height);
    // The pick reads the picture at the mask's size.
    if (!sePaPictureValid(picture, width, height) || target->GetSize() != QSize(width, height))
        return;
    const SSePa_BrushSettings brush =
        m_pWindow->GetPaintControls()->GetPaintParam(container->GetSelectedDescription()).GetBrushSettings();
    if (QRect(0, 0, width, height).contains(pntImage)) {
        MP_UI_CreateMaskAtPos(brush.iPickType, bPreview ? 0 : 1, pntImage.x(), pntImage.y(), target->Width(),
                              target->Height(), target->Data(), picture, brush.fTolerance);
        // The container has to hear of the change either way. A real pick passes a default brush
        // area because its result is not tied to a dab.
        if (bPreview)
            container->SetOverlayMaskChanged();
        else
            container->SelectedMaskPainted(SSePa_BrushArea());
    } else if (bPreview) {
        // Outside the picture a preview must not leave the last one standing. A real pick out
        // there leaves the selected mask alone.
        container->ClearOverlayMask();
    }
}

// Runs the engine over the current masks and settings. The result code goes only to the log, so a
// caller gets no sign of a failed calculation.
void CSePa_Painter::CalcResult(const SSePa_BrushArea& rArea)
{
    if (sePaIsBrushMode(m_iMode))
        std::cout << "CSePa_Painter::CalcResult() -> Brush area only: " << (rArea.IsValid() ? "Yes" : "No")
                  << std::endl;
    PrepareData(true);
    // Set after PrepareData, which resets the whole block and would put the position back to -1.
    m_Params.iBrushPosX = rArea.pntImage.x();
    m_Params.iBrushPosY = rArea.pntImage.y();
    m_Params.fBrushSizeRel = rArea.fSizeRel;
    const int result = MP_UI_CalcSPEffects(&m_Params, m_uiCalcFlags);
    std::cout << "CSePa_Painter::CalcResult() -> Calculation: " << MP_ResultName(result) << std::endl;
}

// Fills m_Params from the masks, images and settings of the window. The block holds borrowed
// pointers into buffers owned elsewhere, so it is good only until one of them is recreated or
// freed; prepare again before each use.
void CSePa_Painter::PrepareData(bool bInternalUse)
{
    // Starting from defaults keeps pointers of an earlier call from surviving when a mask is off
    // or a picture is gone.
    m_Params = MP_SPParams{};
    // Position 0 is a real pixel, so -1 stands for no brush position.
    m_Params.iBrushPosX = -1;
    m_Params.iBrushPosY = -1;
    for (int& index : m_Params.iTextureIndex)
        index = -1;

    CSePa_MaskContainer* container = m_pWindow->GetMaskContainer();
    if (container->IsInit()) {
        m_Params.iMaskWidth = container->GetMaskSize().width();
        m_Params.iMaskHeight = container->GetMaskSize().height();
    }
    // A plane goes to the engine only for an active mask.
    const auto plane = [](TSePa_MaskBuffer& mask, bool active) -> uint16_t* {
        return active ? mask.HandleClearPolicy() : nullptr;
    };

    // Effects have a fixed order, so the index is the slot itself. The composites and textures
    // below go by an order list instead.
    for (int i = 0; i < MP_SP_EFFECTS; ++i) {
        const CSePa_MaskDescription desc = CSePa_MaskDescription::sMake(0, CSePa_MaskDescription::sSubTypeOfSlot(0, i));
        TSePa_MaskBuffer& mask = container->GetMask(desc);
        const bool active = mask.m_pState->m_bActive;
        m_Params.pEffectMask[i] = plane(mask, active);
        m_Params.iEffectActive[i] = active ? 1 : 0;
        m_Params.fEffectStrength[i] = SSePa_Range{0.0f, 1.0f, 1.0f}.Map(mask.m_pState->m_fIntensity);
    }

    CSePa_ImageContainer* images = m_pWindow->GetImageContainer();
    const QList<int>& compositeOrder = m_pWindow->GetSubTypeOrder(1);
    for (int i = 0; i < MP_SP_COMPOSITES; ++i) {
        // Index i is the place in the order, slot the mask found there. With an order of {2, 0},
        // place 0 takes slot 2, place 1 slot 0, and further places get -1. The lookups below still
        // run with -1, so they have to accept it.
        const int slot = i < compositeOrder.size() ? compositeOrder[i] : -1;
        const CSePa_MaskDescription desc =
            CSePa_MaskDescription::sMake(1, CSePa_MaskDescription::sSubTypeOfSlot(1, slot));
        TSePa_MaskBuffer& mask = container->GetMask(desc);
        const SSePa_MaskParam& param = container->GetParam(desc);
        const bool active = mask.m_pState->m_bActive;
        m_Params.pCompositeMask[i] = plane(mask, active);
        m_Params.iCompositeActive[i] = active ? 1 : 0;
        m_Params.fCompositeOpacity[i] = SSePa_Range{0.0f, 1.0f, 1.0f}.Map(mask.m_pState->m_fIntensity);
        TSePa_ImageBuffer* picture = &images->GetImage(slot);
        // A slot without content still gets an image buffer: the default image once the container
        // is ready, otherwise the one kept under -1.
        if (!picture->m_pState->m_bHasContent)
            picture = images->IsReady() ? &images->GetDefaultImage() : &images->GetImage(-1);
        m_Params.pCompositeImage[i] = picture->HandleClearPolicy();
        m_Params.fCompositeScale[i] = SSePa_MaskParam::kZoom.Map(param.m_fZoom);
        m_Params.fCompositeScrollH[i] = SSePa_MaskParam::kScroll.Map(param.m_fScrollH);
        m_Params.fCompositeScrollV[i] = SSePa_MaskParam::kScroll.Map(param.m_fScrollV);
        m_Params.iCompositeTiling[i] = param.m_bTiling ? 1 : 0;
        m_Params.iCompositeAutoAspect[i] = param.m_bAutoAspect ? 1 : 0;
        m_Params.fCompositeLuminance[i] = SSePa_MaskParam::kLuminance.Map(param.m_fLuminance);
        m_Params.fCompositeAspect[i] = SSePa_MaskParam::kAspect.Map(param.m_fAspect);
        m_Params.fCompositeContrast[i] = SSePa_MaskParam::kContrast.Map(param.m_fContrast);
        m_Params.fCompositeSaturation[i] = SSePa_MaskParam::kSaturation.Map(param.m_fSaturation);
        m_Params.iCompositeImageWidth[i] = param.m_iImageWidth;
        m_Params.iCompositeImageHeight[i] = param.m_iImageHeight;
    }

    const QList<int>& textureOrder = m_pWindow->GetSubTypeOrder(2);
    for (int i = 0; i < MP_SP_TEXTURES; ++i) {
        // Same mapping from place to slot as for the composites. Textures are handed over by
        // index, though, not by an image pointer.
        const int slot = i < textureOrder.size() ? textureOrder[i] : -1;
        const CSePa_MaskDescription desc =
            CSePa_MaskDescription::sMake(2, CSePa_MaskDescription::sSubTypeOfSlot(2, slot));
        TSePa_MaskBuffer& mask = container->GetMask(desc);
        const SSePa_MaskParam& param = container->GetParam(desc);
        const bool active = mask.m_pState->m_bActive;
        m_Params.pTextureMask[i] = plane(mask, active);
        m_Params.iTextureActive[i] = active ? 1 : 0;
        m_Params.fTextureOpacity[i] = SSePa_Range{0.0f, 1.0f, 1.0f}.Map(mask.m_pState->m_fIntensity);
        m_Params.iTextureIndex[i] = param.m_iTextureIdx;
        m_Params.iTextureSampling[i] = param.m_iSampling;
        m_Params.fTextureScale[i] = SSePa_MaskParam::kScale.Map(param.m_fScale);
        m_Params.fTextureScaleH[i] = SSePa_MaskParam::kSigned.Map(param.m_fScaleH);
        m_Params.fTextureScaleV[i] = SSePa_MaskParam::kSigned.Map(param.m_fScaleV);
        m_Params.fTextureOffsetH[i] = SSePa_MaskParam::kSigned.Map(param.m_fOffsetH);
        m_Params.fTextureOffsetV[i] = SSePa_MaskParam::kSigned.Map(param.m_fOffsetV);
        m_Params.fTextureSpecularity[i] = SSePa_MaskParam::kSpecularity.Map(param.m_fSpecularity);
        m_Params.fTextureLuminance[i] = SSePa_MaskParam::kTexLuminance.Map(param.m_fTexLuminance);
        m_Params.fTextureImageStructure[i] = SSePa_MaskParam::kImageStructure.Map(param.m_fImageStructure);
        m_Params.fTextureContrast[i] = SSePa_MaskParam::kSigned.Map(param.m_fTexContrast);
        m_Params.fTextureDistortH[i] = SSePa_MaskParam::kSigned.Map(param.m_fDistortH);
        m_Params.fTextureDistortV[i] = SSePa_MaskParam::kSigned.Map(param.m_fDistortV);
        m_Params.fTextureGammaR[i] = SSePa_MaskParam::kGamma.Map(param.m_fGammaR);
        m_Params.fTextureGammaG[i] = SSePa_MaskParam::kGamma.Map(param.m_fGammaG);
        m_Params.fTextureGammaB[i] = SSePa_MaskParam::kGamma.Map(param.m_fGammaB);
        m_Params.fTextureColorSource[i] = SSePa_MaskParam::kColorSource.Map(param.m_fColorSource);
    }

    // Only internal use attaches pictures. For external use the picture pointers and the size keep
    // their defaults.
    if (bInternalUse) {
        int hdrWidth = 0;
        int hdrHeight = 0;
        int ppWidth = 0;
        int ppHeight = 0;
        uint16_t* hdr = m_pWindow->GetHDRImage(&hdrWidth, &hdrHeight);
        uint16_t* pp = m_pWindow->GetPostProcessingImage(&ppWidth, &ppHeight);
        const QSize result = m_ResultImage.GetSize();
        // The engine gets a single width and height for all three pictures, so they must agree
        // exactly. On a mismatch none of the five fields is set.
        if (sePaPictureValid(hdr, hdrWidth, hdrHeight) && sePaPictureValid(pp, ppWidth, ppHeight) &&
            hdrWidth == ppWidth && hdrHeight == ppHeight && result == QSize(ppWidth, ppHeight)) {
            m_Params.pBaseImage = hdr;
            m_Params.pSource = pp;
            m_Params.pResult = m_ResultImage.HandleClearPolicy();
            m_Params.uiWidth = unsigned(result.width());
            m_Params.uiHeight = unsigned(result.height());
        }
        std::cout << "CSePa_Painter::PrepareData() -> Prepared for internal use." << std::endl;
    } else {
        std::cout << "CSePa_Painter::PrepareData() -> Prepared for external use." << std::endl;
    }
}
