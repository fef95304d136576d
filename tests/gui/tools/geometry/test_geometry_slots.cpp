// The geometry painter's shape slots: encoding into the parameter, reading
// stored (and damaged) groups, and the list operations.

#include "tests/gui/tools/geometry/geometry_painter_fixture.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace geometrytest {
namespace {

using GeometrySlots = GeometryPainterTest;

// Works on the slots without showing the window, so nothing but the explicit calls below is needed
// to write to the picker.
TEST_F(GeometrySlots, NewShapesAreWrittenWithTheirDefaults)
{
    label()->AddGeometry(true);
    label()->AddGeometry(false);
    // Slot 2 is written too, though unused: a slot never filled must store eight zeros.
    for (int i = 0; i < 3; ++i)
        slot(i)->WriteToPicker(m_picker.get());
    EXPECT_EQ(groupOf(*m_picker, 0), (Group{1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
    EXPECT_EQ(groupOf(*m_picker, 1), (Group{2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
    EXPECT_EQ(groupOf(*m_picker, 2), Group{});
    EXPECT_EQ(label()->SelectedIndex(), 1);
}

// Each case goes into the picker, through the slot and back, so it checks both the kind as read
// and the group as written again.
TEST_F(GeometrySlots, StoredGroupsReadAsShapesFreeSlotsOrZeros)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct SCase {
        Group stored;
        int direction;
        Group read;  // what a store writes back
    };
    // The kind is rounded: 1.4 gives 1 and 1.5 gives 2. Anything else, including 3e9, which no
    // 32-bit int can hold, makes the slot free. In the last row the infinities read as 0 and are
    // not clamped to 1.
    const SCase cases[] = {
        {{1.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eGEOMETRY_POSITIVE, {1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {{1.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eGEOMETRY_NEGATIVE, {2, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        // A free slot keeps its values until it is reused.
        {{3.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eGEOMETRY_NONE, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {{nan, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eGEOMETRY_NONE, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {{inf, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eGEOMETRY_NONE, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {{3e9f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eGEOMETRY_NONE, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        // Values are clamped; values that are not numbers read as 0.
        {{2.0f, -1.0f, 7.0f, nan, inf, -inf, 0.5f, 1.0f}, eGEOMETRY_NEGATIVE, {2, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f}},
    };
    for (const SCase& c : cases) {
        setGroup(*m_picker, 3, c.stored);
        slot(3)->ReadFromPicker(m_picker.get());
        EXPECT_EQ(slot(3)->Data().iDirection, c.direction) << c.stored[0];
        // Reading must leave the shape idle, whatever was stored.
        EXPECT_EQ(slot(3)->State(), eGEOSTATE_IDLE);
        slot(3)->WriteToPicker(m_picker.get());
        // An exact comparison is enough, and as NaN equals nothing, not even itself, one that got
        // through would fail here.
        EXPECT_EQ(groupOf(*m_picker, 3), c.read) << c.stored[0];
    }
}

// The used slots must always be 0 to count - 1. The parts below build on each other: the duplicate
// needs the two shapes the deletion leaves, and the stepping and inverting need the three after
// it.
TEST_F(GeometrySlots, ListOperationsKeepTheShapesPacked)
{
    // Each slot sends its own signal, so all of them are watched to catch one from the wrong slot.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = 0; i < CGeometryLabel::kSlotCount; ++i)
        spies.push_back(std::make_unique<QSignalSpy>(slot(i), &CGeometry::SigSelectionChanged));
    // Returns the signals of all slots since the last call and starts again from zero; calls that
    // ignore the result only clear the count.
    auto selections = [&] {
        int n = 0;
        for (auto& spy : spies) {
            n += spy->count();
            spy->clear();
        }
        return n;
    };

    // A 33rd add changes nothing and says nothing.
    for (int i = 0; i < 32; ++i)
        label()->AddGeometry(i % 2 == 0);
    EXPECT_EQ(label()->CountGeometries(), 32);
    selections();
    const int selectedBefore = label()->SelectedIndex();
    label()->AddGeometry(true);
    EXPECT_EQ(selections(), 0);
    EXPECT_EQ(label()->SelectedIndex(), selectedBefore);
    EXPECT_EQ(label()->CountGeometries(), 32);

    // Deleting slot 0 of three moves 1 and 2 down and selects the last.
    for (int i = 0; i < 32; ++i)
        slot(i)->Clear();
    for (int i = 0; i < 3; ++i) {
        label()->AddGeometry(true);
        // Centres 0.1, 0.2 and 0.3 mark the shapes, so that it can be seen which one moved where.
        slot(i)->Data().fCenterX.SetValue(0.1f * static_cast<float>(i + 1));
    }
    label()->SelectGeometry(0);
    selections();
    label()->DeleteSelected();
    EXPECT_EQ(label()->CountGeometries(), 2);
    // The shape marked 0.2 came down from slot 1 and the one marked 0.3 from slot 2.
    EXPECT_FLOAT_EQ(slot(0)->Data().fCenterX.value, 0.2f);
    EXPECT_FLOAT_EQ(slot(1)->Data().fCenterX.value, 0.3f);
    EXPECT_FALSE(slot(2)->IsUsed());
    EXPECT_EQ(label()->SelectedIndex(), 1);
    // One signal for the new selection; moving the shapes down sends none.
    EXPECT_EQ(selections(), 1);

    // A duplicate lands centred in the first free slot, selected.
    SGeometryData& source = slot(1)->Data();
    // Slot 1 is the selected one, so these values are what the duplicate is made from.
    source.iDirection = eGEOMETRY_NEGATIVE;
    source.fCenterX.SetValue(0.1f);
    source.fCenterY.SetValue(0.9f);
    source.fRadiusX.SetValue(0.3f);
    source.fExponent.SetValue(0.8f);
    label()->DuplicateSelected();
    EXPECT_EQ(label()->SelectedIndex(), 2);
    EXPECT_EQ(selections(), 1);
    const SGeometryData& copy = slot(2)->Data();
    EXPECT_EQ(copy.iDirection, eGEOMETRY_NEGATIVE);
    // The centre of 0.1 and 0.9 is not taken over, while kind, radius and exponent are.
    EXPECT_FLOAT_EQ(copy.fCenterX.value, 0.5f);
    EXPECT_FLOAT_EQ(copy.fCenterY.value, 0.5f);
    EXPECT_FLOAT_EQ(copy.fRadiusX.value, 0.3f);
    EXPECT_FLOAT_EQ(copy.fExponent.value, 0.8f);
    EXPECT_EQ(slot(1)->State(), eGEOSTATE_IDLE);

    // Next and previous wrap around the used slots 0..2.
    struct SStep {
        int from;  // -1: nothing selected
        bool next;
        int to;
    };
    // With nothing selected, next starts at the first shape and previous at the last. From slot 1
    // both go to a direct neighbour without wrapping.
    for (const SStep& s : {SStep{2, true, 0}, SStep{0, false, 2}, SStep{-1, false, 2}, SStep{-1, true, 0},
                           SStep{1, true, 2}, SStep{1, false, 0}}) {
        // Sets the states directly so that every step starts with no selection, which the steps
        // from -1 rely on.
        for (int i = 0; i < 3; ++i)
            slot(i)->SetState(eGEOSTATE_IDLE);
        if (s.from >= 0)
            label()->SelectGeometry(s.from);
        label()->SelectOther(s.next);
        EXPECT_EQ(label()->SelectedIndex(), s.to) << s.from << (s.next ? " next" : " previous");
    }

    // Invert all turns every used shape and keeps its values.
    slot(0)->Data().iDirection = eGEOMETRY_POSITIVE;
    slot(1)->Data().iDirection = eGEOMETRY_NEGATIVE;
    slot(2)->Data().iDirection = eGEOMETRY_POSITIVE;
    // Runs over the free slots as well: inverting one must not turn it into a shape.
    for (int i = 0; i < 32; ++i)
        label()->InvertGeometry(i);
    EXPECT_EQ(slot(0)->Data().iDirection, eGEOMETRY_NEGATIVE);
    EXPECT_EQ(slot(1)->Data().iDirection, eGEOMETRY_POSITIVE);
    EXPECT_EQ(slot(2)->Data().iDirection, eGEOMETRY_NEGATIVE);
    EXPECT_FALSE(slot(3)->IsUsed());
    EXPECT_FLOAT_EQ(slot(2)->Data().fCenterX.value, 0.5f);
}

}  // namespace
}  // namespace geometrytest
