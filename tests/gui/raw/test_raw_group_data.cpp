// The RAW window's group data: the layout of the eleven group pages, the
// group names, the preset lists and ids, the preset status in a QVariant,
// the group registries and the content log.

#include "gui/raw/raw_group_data.h"
#include "model/raw_module_descriptors.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <string>

namespace {

using Item = CRawModuleGroupData::SItem;

// Gives the ids of one page in display order, with separators and headlines included, so that
// tests can compare positions as well as membership. A group out of range gives an empty list.
QVector<int> groupIds(const CRawModuleGroupData& data, int group)
{
    QVector<int> ids;
    for (const Item& item : data.GetItems(group))
        ids.append(item.iId);
    return ids;
}

}  // namespace

TEST(RawGroupData, TheLayoutOfTheElevenPages)
{
    const CRawModuleGroupData data;
    // The counts include separators and headlines and add up to the 159 checked below. Adding a
    // control to a page means changing its entry here as well as the total.
    const int expectedCounts[11] = {5, 15, 17, 19, 17, 9, 22, 10, 25, 19, 1};
    int total = 0;
    for (int group = 0; group < 11; ++group) {
        const QVector<Item>& items = data.GetItems(group);
        EXPECT_EQ(items.size(), expectedCounts[group]) << group;
        total += items.size();
        for (const Item& item : items) {
            // Only separators have a height, only headlines a text.
            EXPECT_EQ(item.iParam >= 0, item.iId == kRawModuleSeparatorId) << group;
            EXPECT_EQ(!item.strText.isEmpty(), item.iId == kRawModuleHeadlineId) << group;
            if (item.bFlag) {
                EXPECT_EQ(item.iId, kRawModuleSeparatorId);
            }
        }
        // The first ten pages open with a separator of height 0 that has its line switched on. The
        // last page has no such opening and holds a single control.
        if (group < 10) {
            EXPECT_EQ(items[0].iId, kRawModuleSeparatorId);
            EXPECT_EQ(items[0].iParam, 0);
            EXPECT_TRUE(items[0].bFlag);
        }
    }
    EXPECT_EQ(total, 159);
    // An index outside the eleven groups gives an empty list on either side of the range, so
    // callers can loop over the result without checking first.
    EXPECT_TRUE(data.GetItems(11).isEmpty());
    EXPECT_TRUE(data.GetItems(-1).isEmpty());

    const QVector<Item>& general = data.GetItems(10);
    ASSERT_EQ(general.size(), 1);
    EXPECT_EQ(general[0].iId, 97);
    EXPECT_EQ(general[0].iParam, -1);

    // The display order does not follow the ids: control 32 stands before 30, 55 before 59 and 70
    // before 69. Sorting a page by id would break the intended layout.
    const QVector<int> exposure = groupIds(data, 3);
    EXPECT_LT(exposure.indexOf(32), exposure.indexOf(30));
    EXPECT_LT(groupIds(data, 6).indexOf(55), groupIds(data, 6).indexOf(59));
    EXPECT_LT(groupIds(data, 8).indexOf(70), groupIds(data, 8).indexOf(69));

    // On this page 107 is the separator and 108 the headline, so it reads: opening separator,
    // headline, control 0, a gap of 10 pixels without a line, control 4.
    EXPECT_EQ(groupIds(data, 0), (QVector<int>{107, 108, 0, 107, 4}));
    const QVector<Item>& balance = data.GetItems(0);
    EXPECT_EQ(balance[1].strText, "Chromatische Adaption");
    EXPECT_EQ(balance[3].iParam, 10);
    EXPECT_FALSE(balance[3].bFlag);
    EXPECT_EQ(data.GetItems(1)[1].strText, "Präzision");
    EXPECT_EQ(data.GetItems(3)[5].strText, "Helligkeit & Kontrast");
    EXPECT_EQ(data.GetItems(9).last().iId, 96);

    // Distortion: the grid control, a 15-pixel line, and the autofit box
    // after a 30-pixel separator without a line.
    const QVector<Item>& distortion = data.GetItems(8);
    EXPECT_EQ(distortion[1].iId, 68);
    EXPECT_EQ(distortion[2].iParam, 15);
    EXPECT_TRUE(distortion[2].bFlag);
    EXPECT_EQ(distortion[23].iId, kRawModuleSeparatorId);
    EXPECT_EQ(distortion[23].iParam, 30);
    EXPECT_FALSE(distortion[23].bFlag);
    EXPECT_EQ(distortion[24].iId, 83);

    // Every control id appears once, except those inside the pickers.
    QVector<int> seen;
    // The list of seen ids runs across all pages, so a control placed on two different pages is
    // found as well as one repeated within a page.
    for (int group = 0; group < 11; ++group) {
        for (int id : groupIds(data, group)) {
            if (id == kRawModuleSeparatorId || id == kRawModuleHeadlineId)
                continue;
            EXPECT_FALSE(seen.contains(id)) << id;
            seen.append(id);
        }
    }
    // The whole id range is walked, so a new control id that is put on no page fails here. The
    // four exceptions, 1, 2, 3 and 71, must stay off the pages.
    for (int id = 0; id < kRawModuleControlIdCount; ++id)
        EXPECT_EQ(seen.contains(id), id != 1 && id != 2 && id != 3 && id != 71) << id;
}

TEST(RawGroupData, ItemsOutsideTheirListsAndGroups)
{
    CRawModuleGroupData data;
    Item extra;
    extra.iId = 12;
    // Adding to a group that does not exist has to be ignored without a trace: the total over all
    // pages is still 159 afterwards.
    for (int group : {11, -1, 1000})
        data.AddItem(group, extra);
    int total = 0;
    for (int group = 0; group < 11; ++group)
        total += data.GetItems(group).size();
    EXPECT_EQ(total, 159);

    const QVector<Item>& items = data.GetItems(2);
    // The three cases are one before the start, the first index past the end and one far outside.
    // Each gives a neutral item with id -1, no height, no line and no text.
    for (int index : {-1, int(items.size()), 5000}) {
        const Item item = CRawModuleGroupData::GetItem(items, index);
        EXPECT_EQ(item.iId, -1) << index;
        EXPECT_EQ(item.iParam, -1);
        EXPECT_FALSE(item.bFlag);
        EXPECT_TRUE(item.strText.isEmpty());
    }
    EXPECT_EQ(CRawModuleGroupData::GetItem(items, 2).iId, 13);

    // A valid group takes the new item at its end, behind the control 97 that was there from the
    // start.
    data.AddItem(10, extra);
    EXPECT_EQ(groupIds(data, 10), (QVector<int>{97, 12}));
}

TEST(RawGroupData, NamesPresetsAndThePresetStatus)
{
    const CRawModuleGroupData data;
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(0), "Weißabgleich");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(1), "Entrauschen / Schärfen");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(10), "Allgemein");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(11), "___UNKNOWN___");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(-1), "___UNKNOWN___");
    EXPECT_EQ(CRawModuleGroupData::GetDefaultsText(), "Defaults");
    EXPECT_EQ(CRawModuleGroupData::GetUserText(), "User");

    QVector<int> ids;
    for (int i = 0; i < 16; ++i)
        ids.append(i);
    // The preset ids 0 to 15 exist independently of the groups, while the list of presets is empty
    // for each group, including the two indices just outside the range.
    EXPECT_EQ(data.GetPresetIds(), ids);
    for (int group = -1; group <= 11; ++group)
        EXPECT_TRUE(data.GetPresets(group).isEmpty()) << group;
    const CRawModuleGroupData::SPreset preset;
    EXPECT_EQ(preset.strPresetName, "Unnamed");
    EXPECT_FALSE(preset.bSeparator);
    EXPECT_EQ(preset.Data.iVersionMajor, 1);

    // The user status is 17 and so lies outside the preset ids 0 to 15. It has to survive the way
    // into a QVariant and back unchanged.
    const QVariant user = QVariant::fromValue(CRawModuleGroupData::EGroupPreset(17));
    EXPECT_EQ(user.value<CRawModuleGroupData::EGroupPreset>(), CRawModuleGroupData::eGP_USER);
    // A variant that holds the text "User" does not convert and reads as 0, as an empty variant
    // does. The status must therefore be stored as the enum type and not by its name.
    EXPECT_EQ(QVariant(QString("User")).value<CRawModuleGroupData::EGroupPreset>(), 0);
    EXPECT_EQ(QVariant().value<CRawModuleGroupData::EGroupPreset>(), 0);
    // The type must also be found by its full name at run time, and the name must lead to the same
    // type that the compiler uses.
    EXPECT_EQ(QMetaType::fromName("CRawModuleGroupData::EGroupPreset"),
              QMetaType::fromType<CRawModuleGroupData::EGroupPreset>());
    EXPECT_EQ(sizeof(CRawModuleGroupData::EGroupPreset), 4u);
}

TEST(RawGroupData, GroupsWithItemsAreAvailableOnceAndTheDestructorSaysSo)
{
    testing::internal::CaptureStdout();
    {
        // The inner block ends the life of both objects while the output is still being captured.
        // The expected text has just the two destructor lines, so construction must print nothing.
        const CRawModuleGroupData first;
        const CRawModuleGroupData second;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CRawModuleGroupData::~CRawModuleGroupData\nCRawModuleGroupData::~CRawModuleGroupData\n");
    // Two more objects were built above, yet the list still holds 0 to 10 once each and in order.
    // Registering a group again must not add a second entry.
    QVector<int> all;
    for (int group = 0; group < 11; ++group)
        all.append(group);
    EXPECT_EQ(AvailableGroups(), all);
}

TEST(RawGroupData, TheContentLogCountsEveryRegistry)
{
    const CRawModuleGroupData data;
    // The amounts differ from registry to registry, 60 and 10 items against 50 and 5 float values,
    // so a line that prints the wrong list shows up.
    for (int id = 0; id < 60; ++id)
        AddAvailableItem(id);
    for (int id = 0; id < 10; ++id)
        AddActiveItem(id);
    for (int id = 0; id < 50; ++id)
        AddAvailableFloatValue(id);
    for (int id = 0; id < 5; ++id)
        AddActiveFloatValue(id);
    AddAvailableBoolValue(SRawModuleData::ePANORAMA_MODE);
    AddActiveBoolValue(SRawModuleData::ePANORAMA_MODE);
    AddActiveGroup(3);
    AddActiveGroup(5);
    // Group 3 is registered twice but counted once, which is why the log ends with 2 active groups
    // and not 3.
    AddActiveGroup(3);

    // The lists are process-wide and only grow; the counts are whatever this
    // process holds, the totals are fixed.
    auto line = [](const char* text, qsizetype count, qsizetype total) {
        return std::string("CRawModuleContentManagement() -> ") + text + std::to_string(count) + "/" +
               std::to_string(total) + "\n";
    };
    // The available lines are measured against fixed totals, the active lines against the number
    // of available entries. With 60 available and 10 active items this gives "60/106" and then
    // "10/60".
    const std::string expected =
        line("Available items: ", AvailableItems().size(), 106) +
        line("Active items: ", ActiveItems().size(), AvailableItems().size()) +
        line("Available float-values: ", AvailableFloatValues().size(), 101) +
        line("Active float-values: ", ActiveFloatValues().size(), AvailableFloatValues().size()) +
        line("Available bool-values: ", AvailableBoolValues().size(), 2) +
        line("Active bool-values: ", ActiveBoolValues().size(), AvailableBoolValues().size()) +
        line("Available groups: ", AvailableGroups().size(), 11) +
        line("Active groups: ", ActiveGroups().size(), AvailableGroups().size());
    // Capturing starts only after the registering and after the expected text is built, so the
    // captured text is the log alone.
    testing::internal::CaptureStdout();
    CRawModuleContentManagement();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    // In this program nothing else fills them, so the figures are the test's own.
    EXPECT_NE(expected.find("Available items: 60/106\n"), std::string::npos) << expected;
    EXPECT_NE(expected.find("Active items: 10/60\n"), std::string::npos);
    EXPECT_NE(expected.find("Active float-values: 5/50\n"), std::string::npos);
    EXPECT_NE(expected.find("Active bool-values: 1/1\n"), std::string::npos);
    EXPECT_NE(expected.find("Active groups: 2/11\n"), std::string::npos);
}
