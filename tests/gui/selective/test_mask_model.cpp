// The mask model: sub-type lists, lookups with their fallbacks, the commands
// on the selected mask and its four-step history.

#include "tests/gui/selective/selective_fixture.h"

#include <QString>

#include <string>

namespace {

// Runs the action and returns what it wrote to stdout, where the model logs. Captures cannot be
// nested, so the action must not start one of its own.
std::string captured(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(MaskDescription, SlotsIdsAndTheEnabledList)
{
    CSePa_MaskDescription::sSetConfiguration(CSePa_MaskDescription::sDefaultConfiguration());
    // An id is 100 times the type plus the slot, so 215 is slot 15 of type 2. Type 0 ends at slot
    // 14, type 1 at 7 and type 2 at 15; anything beyond gives -1 in both directions.
    EXPECT_EQ(CSePa_MaskDescription::sSlotOfSubType(0, 14), 14);
    EXPECT_EQ(CSePa_MaskDescription::sSlotOfSubType(0, 15), -1);
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeOfSlot(0, 15), -1);
    EXPECT_EQ(CSePa_MaskDescription::sSlotOfSubType(2, 215), 15);
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeOfSlot(1, 7), 107);
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeOfSlot(1, 8), -1);
    EXPECT_EQ(CSePa_MaskDescription::sSlotOfSubType(6, 0), -1);
    EXPECT_EQ(CSePa_MaskDescription::sOfferedCount(3), 1);
    // The enabled test ignores the type.
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(4, 103));
    // The type is ignored only as long as it exists: id 103 passes with type 4 but not with type
    // 6.
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(6, 103));
    // 99 is no sub-type of type 1, so sMake gives the empty description. The constructor below
    // takes the pair as it is, and the slot count depends on the type alone.
    EXPECT_EQ(CSePa_MaskDescription::sMake(1, 99), CSePa_MaskDescription());
    EXPECT_EQ(CSePa_MaskDescription(2, 0).GetSlotCount(), 16);
    EXPECT_EQ(CSePa_MaskDescription(7, 0).GetSlotCount(), 0);
}

TEST_F(SelectivePainterTest, EmptyListsMakeEveryCommandFalse)
{
    // The lists are emptied under a window that is already open, so each command has to look at
    // the current configuration and not at what was valid when the window was built.
    CSePa_MaskDescription::sSetConfiguration({});
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(0, 3));
    Select(0, 3);
    EXPECT_FALSE(Masks().IsSelectionValid());
    EXPECT_FALSE(Masks().CopySelectedMask());
    EXPECT_FALSE(Masks().PasteToSelectedMask(0));
    EXPECT_FALSE(Masks().InvertSelectedMask());
    EXPECT_FALSE(Masks().ClearSelectedMask());
    EXPECT_FALSE(Masks().UndoRedo(0));
    EXPECT_FALSE(Masks().UndoRedo(1));
    EXPECT_FALSE(Masks().AddGradientToSelectedMask(5));
    // The controls can only build (-1, -1), and every lookup of it answers
    // with the emptied fallback.
    EXPECT_EQ(CSePa_MaskDescription::sMake(0, 3), CSePa_MaskDescription());
    TSePa_MaskBuffer& mask = Masks().GetMask(CSePa_MaskDescription::sMake(0, 3));
    // The fallback buffer has no pixels, but it does have a state record, so callers may read
    // m_pState without a null check.
    EXPECT_EQ(mask.GetCount(), 0u);
    EXPECT_FALSE(mask.m_pState->m_bActive);
    EXPECT_EQ(Masks().GetParam(CSePa_MaskDescription::sMake(2, 200)).m_iTextureIdx, -1);
}

TEST_F(SelectivePainterTest, FiveRecordedChangesLeaveFourUndoSteps)
{
    Select(0, 3);
    ASSERT_TRUE(Masks().IsSelectionValid());
    TSePa_MaskBuffer& plane = Masks().GetSelectedMask();
    for (int change = 1; change <= 5; ++change) {
        // Recording saves the plane as it is now, so it has to come before the write. The five
        // calls save the original, 1000, 2000, 3000 and 4000. Only four fit, so the original is
        // dropped and can no longer be reached.
        Masks().ClearUndoRedo(true);
        plane.Fill(TSePa_MaskBuffer::SPixel(1000 * change));
    }
    EXPECT_EQ(Masks().GetUndoCount(), 4);
    // 0 undoes and 1 redoes. Undoing puts the current 5000 on the redo stack before 4000 comes
    // back.
    ASSERT_TRUE(Masks().UndoRedo(0));
    EXPECT_EQ(plane.Data()[0], 4000);
    EXPECT_EQ(Masks().GetRedoCount(), 1);
    ASSERT_TRUE(Masks().UndoRedo(1));
    EXPECT_EQ(plane.Data()[0], 5000);
    ASSERT_TRUE(Masks().UndoRedo(0));
    // A new change empties the redo stack.
    Masks().ClearUndoRedo(true);
    EXPECT_EQ(Masks().GetRedoCount(), 0);

    // The first change of another mask drops the history.
    Select(0, 4);
    // The history belongs to one mask at a time. Recording for (0, 4) discards the steps of (0, 3)
    // and starts again with one, since restoring another mask's plane here would overwrite the
    // wrong pixels.
    const std::string log = captured([&] { Masks().ClearUndoRedo(true); });
    EXPECT_NE(log.find("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done."), std::string::npos) << log;
    EXPECT_EQ(Masks().GetUndoCount(), 1);
    EXPECT_EQ(Masks().GetUndoOwner(), CSePa_MaskDescription(0, 4));
}

TEST_F(SelectivePainterTest, PasteNeedsACopyAndCombinesByMode)
{
    Select(1, 102);
    TSePa_MaskBuffer& target = Masks().GetSelectedMask();
    target.Fill(700);
    // Nothing has been copied yet, so the paste fails and leaves pixels and flags alone. Fill
    // writes pixels only, which is why the mask is still inactive.
    EXPECT_FALSE(Masks().PasteToSelectedMask(1));
    EXPECT_EQ(target.Data()[0], 700);
    EXPECT_FALSE(target.m_pState->m_bActive);

    Select(0, 0);
    Masks().GetSelectedMask().Fill(500);
    // The copy is not tied to a type: it is taken from a mask of type 0 and pasted into one of
    // type 1.
    ASSERT_TRUE(Masks().CopySelectedMask());
    Masks().GetSelectedMask().Fill(9);  // the copy keeps the value at copy time
    Select(1, 102);
    // The maximum of 700 and 500 leaves 700. The intersection then takes the minimum of that 700
    // and the same copy, which gives 500.
    ASSERT_TRUE(Masks().PasteToSelectedMask(1));  // union: the maximum
    EXPECT_EQ(target.Data()[5], 700);
    ASSERT_TRUE(Masks().PasteToSelectedMask(2));  // intersection: the minimum
    EXPECT_EQ(target.Data()[5], 500);
    // A successful paste also marks the mask active and filled, so the caller need not set the
    // flags.
    EXPECT_TRUE(target.m_pState->m_bActive);
    EXPECT_TRUE(target.m_pState->m_bHasContent);
    ASSERT_TRUE(Masks().InvertSelectedMask());
    // Inverting subtracts from the full 16-bit value, which gives 65035.
    EXPECT_EQ(target.Data()[5], 65535 - 500);
    ASSERT_TRUE(Masks().ClearSelectedMask());
    EXPECT_EQ(target.Data()[5], 0);
    EXPECT_FALSE(target.m_pState->m_bHasContent);
    // The selected mask's picture is drawn once it is active.
    EXPECT_TRUE(Masks().IsMaskPictureValid());
    EXPECT_EQ(Masks().GetMaskImage().size(), QSize(48, 32));
}

TEST_F(SelectivePainterTest, RecordsKeepRelativeDefaults)
{
    SSePa_MaskParam param;
    EXPECT_FLOAT_EQ(param.m_fZoom, 0.5f);
    EXPECT_FLOAT_EQ(param.m_fScale, 0.0f);
    EXPECT_FLOAT_EQ(param.m_fImageStructure, 0.2f);
    EXPECT_FLOAT_EQ(param.m_fSpecularity, 0.0f);
    SSePa_MaskParam other = param;
    other.m_strImagePath = "elsewhere";
    other.m_iTextureIdx = 801;
    // Path and texture index do not count as a difference; a changed gamma value does.
    EXPECT_FALSE(param.DiffersFrom(other));
    other.m_fGammaB = 0.25f;
    EXPECT_TRUE(param.DiffersFrom(other));
    EXPECT_EQ(Masks().GetParam(CSePa_MaskDescription(1, 100)).m_iKind, 2);
    EXPECT_EQ(Masks().GetParam(CSePa_MaskDescription(2, 200)).m_iKind, 3);
    // Whatever is written into the fallback is gone at the next lookup.
    Masks().GetParam(CSePa_MaskDescription()).m_fZoom = 0.9f;
    EXPECT_FLOAT_EQ(Masks().GetParam(CSePa_MaskDescription()).m_fZoom, 0.5f);
}

TEST(ImageContainer, PicturesMirrorAndFallBack)
{
    CSePa_ImageContainer images;
    // A side of length 0 is refused. Lookups before a successful Init give an empty buffer, never
    // a null reference.
    EXPECT_FALSE(images.Init(QSize(0, 2)));
    EXPECT_EQ(images.GetImage(0).GetCount(), 0u);
    ASSERT_TRUE(images.Init(QSize(3, 2)));
    // This pointer is read again after each flip, so the mirrored rows must end up in the same
    // buffer, with the scratch picture used only on the way.
    unsigned short* pixels = images.GetImage(1).HandleClearPolicy();
    for (int i = 0; i < 6; ++i)
        pixels[3 * i] = static_cast<unsigned short>(i);  // red = pixel number, rows 0 1 2 / 3 4 5
    ASSERT_TRUE(images.FlipX(1, images.GetScratch()));
    // The rows are now 2 1 0 / 5 4 3. FlipY then swaps them to 5 4 3 / 2 1 0, so pixel 0 holds 5
    // and pixel 5 holds 0.
    EXPECT_EQ(pixels[0], 2);
    EXPECT_EQ(pixels[3 * 3], 5);
    ASSERT_TRUE(images.FlipY(1, images.GetScratch()));
    EXPECT_EQ(pixels[0], 5);
    EXPECT_EQ(pixels[3 * 5], 0);
    EXPECT_FALSE(images.FlipX(8, images.GetScratch()));
    EXPECT_EQ(images.GetImage(8).GetCount(), 0u);
    // Index 8 is out of range and gives an empty fallback without content. That is not the default
    // picture, which does have content.
    EXPECT_FALSE(images.GetImage(8).m_pState->m_bHasContent);
    EXPECT_TRUE(images.GetDefaultImage().m_pState->m_bHasContent);
}
