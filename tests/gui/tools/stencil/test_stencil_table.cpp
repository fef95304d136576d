// The stencil table: adding into a full table, deleting and the selection
// that follows, ordering by radius, dependent searches, clamping, and a real
// repair of a scratch on noise.

#include "tests/gui/tools/stencil/stencil_painter_fixture.h"

#include "engine/alignment/stencil_copy.h"

#include <cmath>

namespace stenciltest {
namespace {

using StencilTable = StencilPainterTest;

// The steps go to run() as a lambda, which executes while the painter window is open. An ASSERT_
// macro that fails in there leaves the lambda, not the whole test.
TEST_F(StencilTable, AFullTableRefusesTheNextStencilAndDeletingSelectsThePredecessor)
{
    run([&] {
        for (int i = 0; i < eMAX_STENCILS; ++i)
            place(i, QPointF(0.5, 0.5), QPointF(0.2, 0.2), 0.02f, false);
        EXPECT_EQ(label()->CountStencils(), 500);
        // AddStencil returns the slot it filled, so 500, one past the last valid index 499, means
        // that nothing was added.
        EXPECT_EQ(label()->AddStencil(QPointF(0.3, 0.3)), 500);
        EXPECT_EQ(label()->CountStencils(), 500);
        m_painter->UpdateView();
        EXPECT_FALSE(m_painter->NewStencilButton()->isEnabled());
        EXPECT_EQ(m_painter->UnitsGroup()->title(), "Korrektureinheiten  ( 500/500 )");

        // Three stencils, slot 0 selected and deleted: the old slot 2, now in
        // slot 1 and the last one, is selected.
        label()->ResetStencils();
        // The destinations lie at x = 0.2, 0.5 and 0.8, so x alone tells later which stencil ended
        // up in which slot.
        for (int i = 0; i < 3; ++i)
            place(i, QPointF(0.2 + 0.3 * i, 0.5), QPointF(0.5, 0.1), 0.02f, false);
        slot(0)->m_Dst.m_bActive = true;
        label()->DeleteSelected();
        EXPECT_EQ(label()->CountStencils(), 2);
        EXPECT_EQ(label()->GetSelectedIndex(), 1);
        EXPECT_DOUBLE_EQ(slot(1)->m_Data.fPntDstPosRel.x(), 0.8);
        // Deleting closes the gap: the used slots stay contiguous from 0 and the freed one is at
        // the end.
        EXPECT_FALSE(slot(2)->m_bInUse);
    });
}

// Slots are ordered by falling radius, so adding a stencil can shift the others. The selection and
// a drag under way have to refer to the slot where the new one lands, not to the end of the table.
TEST_F(StencilTable, ALargerNewStencilLandsInSlotZeroAndIsTheOneDragged)
{
    run([&] {
        enter();
        place(0, QPointF(0.2, 0.2), QPointF(0.8, 0.8), 0.02f, false);
        place(1, QPointF(0.8, 0.2), QPointF(0.2, 0.8), 0.02f, false);
        // The slider's full value gives radius 0.05, larger than the 0.02 of both placed stencils,
        // which forces the insertion at the front.
        m_painter->NewSizeSlider()->SetValueRel(1.0f, false);
        ASSERT_FLOAT_EQ(m_painter->GetNewStencilData().fRadiusRel, 0.05f);
        m_painter->NewStencilButton()->setChecked(true);
        ASSERT_TRUE(m_painter->IsNewStencilMode());

        const QPointF at = view(QPointF(0.5, 0.5));
        hover(label(), at);
        press(label(), at);
        EXPECT_FALSE(m_painter->IsNewStencilMode());
        EXPECT_EQ(label()->CountStencils(), 3);
        EXPECT_FLOAT_EQ(slot(0)->m_Data.fRadiusRel, 0.05f);
        EXPECT_EQ(label()->GetSelectedIndex(), 0);
        dragTo(label(), view(QPointF(0.55, 0.6)));
        EXPECT_NEAR(slot(0)->m_Data.fPntDstPosRel.x(), 0.55, 0.003);
        EXPECT_NEAR(slot(0)->m_Data.fPntDstPosRel.y(), 0.6, 0.003);
        // The stencil placed in slot 0 has moved up to slot 1, and the drag has left its
        // destination alone.
        EXPECT_DOUBLE_EQ(slot(1)->m_Data.fPntDstPosRel.x(), 0.2);
        release(label(), view(QPointF(0.55, 0.6)));
    });
}

TEST_F(StencilTable, MovingADestinationOntoAnotherSourceSearchesThatOneOnlyWithBestMatchOn)
{
    // The table outlives a run, so each pass empties it first.
    for (const bool bestMatch : {true, false}) {
        label()->ResetStencils();
        run([&] {
            place(0, QPointF(0.2, 0.2), QPointF(0.8, 0.8), 0.025f, false);
            place(1, QPointF(0.7, 0.3), QPointF(0.5, 0.5), 0.025f, bestMatch);
            slot(0)->m_Dst.m_bActive = true;
            m_painter->UpdateView();
            // Onto the other's source, 120 image pixels right and down.
            for (int i = 0; i < 12; ++i) {
                // Twelve pairs of calls have to carry the destination from 0.2 to 0.5. On a 400
                // pixel side that is 120 pixels, or 10 per call.
                m_painter->OnMoveStencil(9);
                m_painter->OnMoveStencil(11);
            }
            const SStencilData moved = label()->GetStencilData(0);
            const SStencilData other = label()->GetStencilData(1);
            EXPECT_NEAR(moved.fPntDstPosRel.x(), 0.5, 1e-6);
            if (bestMatch) {
                EXPECT_TRUE(other.bFindBestMatch);
                // With best match on, stencil 1 would now copy from the area that stencil 0
                // repairs, so its source must have moved clear of that circle.
                EXPECT_FALSE(circlesTouch(other.fPntSrcPosRel, moved.fPntDstPosRel, other.fRadiusRel,
                                          moved.fRadiusRel, m_iWidth, m_iHeight));
            } else {
                // With best match off the source is the user's choice and stays put, even under
                // another stencil's destination.
                EXPECT_EQ(other.fPntSrcPosRel, QPointF(0.5, 0.5));
            }
        });
    }
}

TEST_F(StencilTable, ClampingKeepsRadiusDestinationAndSourceInsideTheImage)
{
    CStencil* s = slot(0);
    s->m_bInUse = true;
    s->m_Data.fRadiusRel = 0.2f;
    s->m_Data.fPntSrcPosRel = QPointF(0.0, 0.0);
    s->m_Data.fPntDstPosRel = QPointF(1.5, -0.2);
    s->ClampToImage(QSize(3000, 2000));
    // The radius is limited first, because the source's margin depends on it: with 0.2 instead of
    // 0.05 the source would end up at y = 0.2.
    EXPECT_FLOAT_EQ(s->m_Data.fRadiusRel, 0.05f);
    // The radius is relative to the shorter side: 0.05 of 2000 is 100 pixels, which is 0.05 of the
    // height but 0.0333 of the width. The source circle must lie wholly inside the image.
    EXPECT_NEAR(s->m_Data.fPntSrcPosRel.x(), 0.05 * 2000.0 / 3000.0, 1e-7);
    EXPECT_NEAR(s->m_Data.fPntSrcPosRel.y(), 0.05, 1e-7);
    // For the destination it is enough that the centre lies on a pixel, so x stops at the last
    // column, 2999, and no radius is kept free.
    EXPECT_DOUBLE_EQ(s->m_Data.fPntDstPosRel.x(), 2999.0 / 3000.0);
    EXPECT_DOUBLE_EQ(s->m_Data.fPntDstPosRel.y(), 0.0);

    // Portrait: the radius counts along x.
    s->m_Data.fRadiusRel = 0.001f;
    s->m_Data.fPntSrcPosRel = QPointF(1.0, 1.0);
    s->ClampToImage(QSize(2000, 3000));
    EXPECT_FLOAT_EQ(s->m_Data.fRadiusRel, 0.009f);
    EXPECT_NEAR(s->m_Data.fPntSrcPosRel.x(), 1.0 - 0.009, 1e-6);
    // 0.009 of the 2000 pixel width is 18 pixels, and 18 / 3000 = 0.006 of the height, so y ends
    // at 0.994.
    EXPECT_NEAR(s->m_Data.fPntSrcPosRel.y(), 1.0 - 0.009 * 2000.0 / 3000.0, 1e-6);

    // A free slot is left alone.
    slot(1)->m_Data.fRadiusRel = 0.3f;
    slot(1)->ClampToImage(QSize(3000, 2000));
    EXPECT_FLOAT_EQ(slot(1)->m_Data.fRadiusRel, 0.3f);
}

TEST_F(StencilTable, OneStencilRepairsAShortScratchOnNoise)
{
    UseImage(400, 400, 11);
    // The copy has to be taken before the scratch is drawn; it is the reference for both error
    // figures below.
    const std::vector<uint16_t> clean = m_image;
    // A bright scratch 14 pixels long, 2 wide, within half a radius (10 px)
    // of the destination centre (200, 200).
    for (int y = 199; y <= 200; ++y)
        for (int x = 193; x <= 206; ++x)
            for (int c = 0; c < 3; ++c)
                m_image[(size_t(y) * 400 + x) * 3 + c] = 62000;
    const float radius = 0.05f;  // 20 pixels
    // Root mean square difference from the clean image over the three channels, within the 20
    // pixel circle around (200, 200). The limit of 400 in the loop is 20 squared.
    auto rmsInCircle = [&](const std::vector<uint16_t>& picture) {
        double sum = 0.0;
        int n = 0;
        for (int y = 180; y <= 220; ++y)
            for (int x = 180; x <= 220; ++x) {
                if ((x - 200) * (x - 200) + (y - 200) * (y - 200) > 400)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const double d = double(picture[(size_t(y) * 400 + x) * 3 + c]) - clean[(size_t(y) * 400 + x) * 3 + c];
                    sum += d * d;
                    ++n;
                }
            }
        return std::sqrt(sum / n);
    };
    run([&] {
        m_painter->NewSizeSlider()->SetValueRel(1.0f, false);
        // Pixel 200 has its centre at 200.5, hence the half. AddStencil is used instead of place()
        // so that the stencil gets its radius from the slider and its source from the search.
        const int added = label()->AddStencil(QPointF(200.5 / 400.0, 200.5 / 400.0));
        ASSERT_EQ(added, 0);
        const SStencilData data = label()->GetStencilData(0);
        ASSERT_TRUE(data.bFindBestMatch);
        ASSERT_FLOAT_EQ(data.fRadiusRel, radius);
        // The list must be built after the stencil was added; StencilList() just hands out a
        // reference to it.
        label()->BuildStencilList();
        const SStencilList& list = label()->StencilList();
        std::vector<uint16_t> repaired = m_image;
        // The copy reads from the scratched image and writes to a second buffer. That one starts
        // as a duplicate, so pixels outside the circle keep their values.
        MP_CopyStencils(list.count, list.afDstX, list.afDstY, list.afRadius, list.afSrcX, list.afSrcY, 400, 400,
                        repaired.data(), m_image.data());
        const double before = rmsInCircle(m_image);
        const double after = rmsInCircle(repaired);
        // Zero is out of reach, since the patch brings the noise of another place. Halving the
        // error is enough to show that the 28 scratched pixels were replaced by something similar.
        EXPECT_LE(after, before / 2.0) << before << " -> " << after;
    });
}

}  // namespace
}  // namespace stenciltest
