/*
 * Checks the operator table itself, below the queries built on it: its names, the size of each
 * set, the layout of parameter rows, the order of the speed flags and the lookup by name. Most
 * tests walk MP_OperatorTable directly, and countIf does so with a condition. The expected numbers
 * are fixed, so an entry that is added, dropped or moved to another set has to be matched here on
 * purpose. Two rules tie the entries together: no name begins another, and the layer row comes
 * right before the geometry row.
 */
#include "engine/compute/operator_table.h"
#include "engine/compute/speed_flags.h"
#include "engine/params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Takes a plain function pointer, to which a lambda converts only if it captures nothing.
int countIf(bool (*pred)(const MP_OperatorEntry&))
{
    int n = 0;
    for (const MP_OperatorEntry& e : MP_OperatorTable)
        n += pred(e) ? 1 : 0;
    return n;
}

}  // namespace

TEST(OperatorTable, NamesAreDistinctFullNamesAndNoneBeginsAnother)
{
    std::set<std::string> names;
    for (const MP_OperatorEntry& e : MP_OperatorTable) {
        const std::string name = e.name;
        EXPECT_EQ(name.rfind("MP_calcPixel", 0), 0u) << name;
        EXPECT_GT(name.size(), strlen("MP_calcPixel")) << name;
        names.insert(name);
    }
    // A duplicate would collapse in the set and make the count too small.
    EXPECT_EQ(names.size(), 326u);
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            if (a != b) {
                // rfind with position 0 can only match at the start, so this asks whether b begins
                // with a. Both orders of a pair are reached, since the loops cover all ordered
                // pairs.
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b;
            }
        }
    }
}

TEST(OperatorTable, CountsOfTheCatalogueSets)
{
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.wholeImage == 1; }), 59);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.kind == MP_KIND_MASK; }), 21);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.kind == MP_KIND_TONEMAPPING; }), 14);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.kind == MP_KIND_ORIGINAL_BLEND; }), 2);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.cpuRule == MP_CPU_NEVER; }), 12);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.cpuRule == MP_CPU_BY_FLAG; }), 10);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.activity.checks[0].test != MP_ACTIVITY_NONE; }), 33);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.loopstepFactor != 1.0f; }), 10);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.geometryRow < 0; }), 36);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.hdPassGroup == MP_HDPASS_HD; }), 5);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.hdPassGroup == MP_HDPASS_UHD; }), 3);
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.hdPassGroup == MP_HDPASS_U2HD; }), 3);
    // More operators own a flag than follow one: 14 flags against 10 entries with the by-flag
    // rule. ColorIntensity, for instance, stays on the CPU with its flag at 0.
    EXPECT_EQ(countIf([](const MP_OperatorEntry& e) { return e.speedFlag >= 0; }), MP_SPEED_FLAG_COUNT);

    std::map<int, int> families;
    for (const MP_OperatorEntry& e : MP_OperatorTable)
        ++families[e.family];
    // The twelve numbers add up to the 326 names, so moving an operator to another family changes
    // two of them.
    const int expected[MP_FAMILY_COUNT] = {21, 24, 16, 42, 14, 30, 43, 28, 27, 29, 18, 34};
    for (int f = 0; f < MP_FAMILY_COUNT; ++f)
        EXPECT_EQ(families[f], expected[f]) << "family " << f;
}

TEST(OperatorTable, RowsStayInsideTheParameterBlock)
{
    for (const MP_OperatorEntry& e : MP_OperatorTable) {
        SCOPED_TRACE(e.name);
        EXPECT_LT(e.splineRow, MP_MAX_PARAMETER);
        EXPECT_LT(e.geometryRow, MP_MAX_PARAMETER);
        // The layer row is the row before the geometry row.
        EXPECT_EQ(e.layerRow, e.geometryRow >= 0 ? e.geometryRow - 1 : -1);
        // An activity rule also reads the layer method, so an entry with a rule needs a layer row.
        if (e.activity.checks[0].test != MP_ACTIVITY_NONE) {
            EXPECT_GE(e.layerRow, 0);
        }
        for (const MP_ActivityCheck& c : e.activity.checks) {
            if (c.test == MP_ACTIVITY_NONE)
                continue;
            EXPECT_GE(c.row, 0);
            // A check covers count rows starting at row, and all of them must come before the
            // layer row: eight rows from row 0 just fit a layer row of 8. The knots of the
            // diagonal check share one row, so there count is not a number of rows.
            EXPECT_LE(c.row + (c.test == MP_ACTIVITY_DIAGONAL_KNOTS ? 1 : c.count), e.layerRow);
        }
        EXPECT_EQ(e.leadingPasses, std::string(e.name) == "MP_calcPixelGaussAura" ? 4 : 0);
        if (e.cpuRule == MP_CPU_BY_FLAG) {
            EXPECT_GE(e.speedFlag, 0);
        }
    }
}

TEST(OperatorTable, SpeedFlagsInFileKeyOrder)
{
    // The position in this list is the number that MP_SetSpeedFlag takes. Numbers just outside
    // either end must give a null name.
    const char* order[MP_SPEED_FLAG_COUNT] = {
        "ReExposePicture", "SyntheticExposePicture", "ColorIntensity", "DeNoiseMedian", "Sharpen",
        "ColorSpaceConversion", "DeNoiseLumHD", "HDLumSharpen", "HDRlumentropy", "HDRlumrgb",
        "HDRlinear", "HDRloglinear", "HDRquadriclinear", "HDRsatlig",
    };
    for (int i = 0; i < MP_SPEED_FLAG_COUNT; ++i)
        EXPECT_EQ(std::string(MP_SpeedFlagOperatorName(i)), std::string("MP_calcPixel") + order[i]);
    EXPECT_EQ(MP_SpeedFlagOperatorName(-1), nullptr);
    EXPECT_EQ(MP_SpeedFlagOperatorName(MP_SPEED_FLAG_COUNT), nullptr);
}

TEST(OperatorTable, LookupMatchesWholeNamesOnly)
{
    for (int i = 0; i < MP_OPERATOR_COUNT; ++i) {
        const std::string name = MP_OperatorTable[i].name;
        ASSERT_EQ(MP_FindOperator(name.c_str()), i) << name;
        // Neither the shortened name nor the one with an X can hit another entry by chance,
        // because no name in the table begins another.
        EXPECT_EQ(MP_FindOperator(name.substr(0, name.size() - 1).c_str()), -1) << name;
        EXPECT_EQ(MP_FindOperator((name + "X").c_str()), -1) << name;
    }
    for (const char* name : {"", "MP_calcPixel", "MP_calcPixelSharp", "MP_calcPixelsharpen", "MP_calcPixelBwpoint",
                             "mp_calcPixelSharpen", " MP_calcPixelSharpen"})
        EXPECT_EQ(MP_FindOperator(name), -1) << name;
    EXPECT_EQ(MP_FindOperator(nullptr), -1);
}

TEST(OperatorTable, LookupReadsNoFurtherThanTheLongestName)
{
    // No terminator within reach: the lookup must stop at the bound and find nothing.
    std::vector<char> unterminated((size_t)MP_OperatorNameMaxLength + 1, 'A');
    // strlen leaves out the terminator, so the real name runs straight on into the letters A. The
    // buffer is one character longer than the longest name; a lookup that read further would leave
    // the allocation.
    memcpy(unterminated.data(), "MP_calcPixelSharpen", strlen("MP_calcPixelSharpen"));
    EXPECT_EQ(MP_FindOperator(unterminated.data()), -1);
}
