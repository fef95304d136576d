// The painter: the engine record it prepares from the masks, the calculation
// on pictures of unequal size, brush dabs and their spacing, and picks.

#include "tests/gui/selective/selective_fixture.h"

#include "engine/latent/create_mask_buffer.h"

#include <string>

TEST_F(SelectivePainterTest, PrepareDataMapsActiveMasksAndRelativeValues)
{
    // The state is written straight into the model, without a brush or a selection, so that
    // PrepareData is tested alone.
    CSePa_MaskState& effect = *Masks().GetMask(CSePa_MaskDescription(0, 3)).m_pState;
    effect.m_bActive = true;
    effect.m_fIntensity = 0.5f;
    const CSePa_MaskDescription texture(2, 200);
    Masks().GetMask(texture).m_pState->m_bActive = true;
    Masks().GetParam(texture).m_fScale = 0.5f;
    Masks().GetParam(texture).m_iTextureIdx = 805;
    // This mask stays inactive, yet its zoom must still reach the engine record: 1.0 arrives as a
    // scale of 1.5.
    Masks().GetParam(CSePa_MaskDescription(1, 101)).m_fZoom = 1.0f;

    // The record is filled here and only read afterwards, so changes to the masks after this call
    // would not show in it.
    Painter().PrepareData(true);
    const MP_SPParams& params = Painter().GetParams();
    EXPECT_EQ(params.iEffectActive[3], 1);
    EXPECT_FLOAT_EQ(params.fEffectStrength[3], 0.5f);
    // The array index is the slot, so sub-type 3 fills entry 3. The inactive entries checked below
    // have a null mask, which keeps their planes away from the engine.
    EXPECT_NE(params.pEffectMask[3], nullptr);
    for (int i : {0, 2, 14}) {
        EXPECT_EQ(params.iEffectActive[i], 0) << i;
        EXPECT_EQ(params.pEffectMask[i], nullptr) << i;
    }
    EXPECT_EQ(params.iTextureActive[0], 1);
    // The stored values are slider positions, not engine values: 0.5 becomes 10.5 here, and the
    // untouched specularity of 0 becomes 1.
    EXPECT_FLOAT_EQ(params.fTextureScale[0], 10.5f);
    EXPECT_EQ(params.iTextureIndex[0], 805);
    // -1 means that no texture has been chosen.
    EXPECT_EQ(params.iTextureIndex[1], -1);
    EXPECT_EQ(params.pTextureMask[1], nullptr);
    EXPECT_FLOAT_EQ(params.fCompositeScale[1], 1.5f);
    EXPECT_FLOAT_EQ(params.fTextureSpecularity[0], 1.0f);
    // An inactive composite mask still gets the default picture.
    EXPECT_NE(params.pCompositeImage[0], nullptr);
    EXPECT_EQ(params.pCompositeMask[0], nullptr);
    EXPECT_EQ(params.iMaskWidth, 48);
    EXPECT_NE(params.pSource, nullptr);
    EXPECT_EQ(params.uiWidth, 48u);
    EXPECT_EQ(Painter().GetCalcFlags(), 13u);
}

TEST_F(SelectivePainterTest, PicturesOfUnequalSizeReachNoEngine)
{
    // Only the HDR picture becomes wider. There is no OpenPicture, so the painter meets the
    // mismatch when it fetches the pictures for the calculation.
    m_window->SetPictures(64, 32, 48, 32);
    testing::internal::CaptureStdout();
    Painter().CalcResult(SSePa_BrushArea());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSePa_Painter::CalcResult() -> Calculation: MP_ZEROPOINTER"), std::string::npos) << log;
    // Both pointers are null after the refusal, so the record does not keep a picture that was
    // turned down.
    EXPECT_EQ(Painter().GetParams().pSource, nullptr);
    EXPECT_EQ(Painter().GetParams().pResult, nullptr);
}

TEST_F(SelectivePainterTest, ANewPictureReleasesTheCreateMaskBuffer)
{
    int width = 0;
    int height = 0;
    const uint16_t* picture = m_window->GetPostProcessingImage(&width, &height);
    // The buffer is global engine state and not owned by the window. The test allocates it
    // directly, since opening a picture has to release it whoever asked for it.
    ASSERT_NE(MP_UI_AllocCreateMaskBuffer(width, height, picture, 1), nullptr);
    EXPECT_EQ(MP_createMaskBufferKind, 1);
    m_window->SetPictures(48, 32, 48, 32);
    // The new picture has the same size as the old one, and the buffer is released all the same,
    // because its contents belong to the old pixels.
    ASSERT_TRUE(m_window->OpenPicture());
    EXPECT_EQ(MP_createMaskBufferKind, -1);
    EXPECT_EQ(MP_createMaskBufferSize, 0);
}

TEST_F(SelectivePainterTest, DabsAreSpacedByAQuarterOfTheBrush)
{
    Select(0, 2);
    CSePa_PaintParam& brush = Controls().GetPaintParam(CSePa_MaskDescription(0, 2));
    // Mode 1 paints and mouse state 1 is set before the dabs. UpdateBrushPreview builds the brush
    // area that ApplyBrushStroke then uses, so each move below calls them in that order.
    Painter().SetActive(1, -1);
    Painter().SetMouseState(1);

    struct Case {
        int sizePx;
        int step;
    };
    // The step is the size divided by 4 in whole numbers, held between 1 and 5: 3 gives 0 and is
    // raised to 1, 7 gives 1, 8 gives 2, 20 gives 5, and 40 gives 10 and is cut to 5.
    for (const Case& c : {Case{3, 1}, Case{7, 1}, Case{8, 2}, Case{20, 5}, Case{40, 5}}) {
        // Equal limits fix the brush at this size whatever the relative size in the record says.
        brush.m_iMinSize = c.sizePx;
        brush.m_iMaxSize = c.sizePx;
        Painter().UpdateBrushPreview(QPoint(10, 10), QPoint(10, 10));
        ASSERT_TRUE(Painter().GetBrushArea().IsValid()) << c.sizePx;
        EXPECT_EQ(Painter().GetMinStrokeStep(), c.step) << c.sizePx;
    }

    // The first dab of a stroke is due; the next only a step further.
    Painter().StartStroke();
    Painter().ApplyBrushStroke();
    EXPECT_EQ(Painter().GetDabCount(), 1);
    EXPECT_TRUE(Masks().GetSelectedMask().m_pState->m_bActive);
    // The plane is stored row by row, 48 values each, so this is the pixel at (10, 10) under the
    // dab.
    EXPECT_GT(Masks().GetSelectedMask().Data()[10 * 48 + 10], 0);
    // The brush is still 40 pixels from the last case, so the step is 5. Two pixels from the last
    // dab is too near, while x = 15 is exactly one step away and is due.
    Painter().UpdateBrushPreview(QPoint(12, 10), QPoint(12, 10));
    Painter().ApplyBrushStroke();
    EXPECT_EQ(Painter().GetDabCount(), 1);
    Painter().UpdateBrushPreview(QPoint(15, 10), QPoint(15, 10));
    Painter().ApplyBrushStroke();
    EXPECT_EQ(Painter().GetDabCount(), 2);

    // Outside the picture, or in the pick mode, there is no brush at all.
    Painter().UpdateBrushPreview(QPoint(10, 10), QPoint(48, 10));
    EXPECT_FALSE(Painter().GetBrushArea().IsValid());
    Painter().SetActive(6, 3);
    EXPECT_EQ(Painter().GetDataId(), 3);
    Painter().UpdateBrushPreview(QPoint(10, 10), QPoint(10, 10));
    EXPECT_FALSE(Painter().GetBrushArea().IsValid());
    // Leaving the modes also forgets the data id: 3 is passed but -1 is stored.
    Painter().SetActive(0, 3);
    EXPECT_EQ(Painter().GetDataId(), -1);
}

TEST_F(SelectivePainterTest, APickPreviewOutsideThePictureClearsTheOverlay)
{
    Select(0, 1);
    Painter().SetActive(6, -1);
    // True asks for a preview, which goes into the overlay and leaves the selected mask as it was.
    Painter().PickAt(QPoint(4, 4), true);
    EXPECT_TRUE(Masks().GetOverlayMask().m_pState->m_bHasContent);
    EXPECT_TRUE(Masks().IsOverlayPictureValid());
    // A click outside changes nothing; a preview outside clears the overlay.
    Painter().SetMouseState(2);
    // The coordinate is off the left edge and must be refused before it is used as an index.
    Painter().PickAt(QPoint(-1, 4), false);
    EXPECT_FALSE(Masks().GetSelectedMask().m_pState->m_bHasContent);
    // 100 is beyond the 48 columns. Clearing the overlay keeps the last preview from staying on
    // screen once the mouse has left the picture.
    Painter().PickAt(QPoint(100, 4), true);
    EXPECT_FALSE(Masks().GetOverlayMask().m_pState->m_bHasContent);
    // A click inside max-combines the pick into the selected mask.
    Painter().PickAt(QPoint(4, 4), false);
    EXPECT_TRUE(Masks().GetSelectedMask().m_pState->m_bHasContent);
    EXPECT_GT(Masks().GetSelectedMask().Data()[4 * 48 + 4], 0);
}
