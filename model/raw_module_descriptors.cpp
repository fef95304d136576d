/*
 * Keeps eight process-wide id lists, an available and an active one each for items, float values,
 * bool values and groups, and holds the small working parts of the descriptors. The Add functions
 * feed one helper that drops ids already present, so the lists act as ordered sets. A float or
 * bool descriptor reports itself through SetActive, which puts its eValue on the matching active
 * list. ClearActiveContent starts such a round anew, and CRawModuleContentManagement prints how
 * full the lists are.
 */
#include "model/raw_module_descriptors.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QVector<int> g_AvailableItems;
QVector<int> g_ActiveItems;
QVector<int> g_AvailableFloatValues;
QVector<int> g_AvailableBoolValues;
QVector<int> g_ActiveFloatValues;
QVector<int> g_ActiveBoolValues;
QVector<int> g_AvailableGroups;
QVector<int> g_ActiveGroups;

void addRegistryId(QVector<int>& list, int id)
{
    // The index is signed, so an empty list starts at -1 and goes straight to the append. A
    // repeated id keeps its first place: adding 4, 7, 4 leaves 4, 7.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list[i] == id)
            return;
    }
    list.append(id);
}

}  // namespace

// The getters hand out the live list, not a copy, so a later Add or clear shows through the
// reference and can invalidate iterators into it.
const QVector<int>& AvailableItems() { return g_AvailableItems; }
const QVector<int>& ActiveItems() { return g_ActiveItems; }
const QVector<int>& AvailableFloatValues() { return g_AvailableFloatValues; }
const QVector<int>& AvailableBoolValues() { return g_AvailableBoolValues; }
const QVector<int>& ActiveFloatValues() { return g_ActiveFloatValues; }
const QVector<int>& ActiveBoolValues() { return g_ActiveBoolValues; }
void AddAvailableItem(int id) { addRegistryId(g_AvailableItems, id); }
void AddActiveItem(int id) { addRegistryId(g_ActiveItems, id); }
void AddAvailableFloatValue(int id) { addRegistryId(g_AvailableFloatValues, id); }
void AddAvailableBoolValue(int id) { addRegistryId(g_AvailableBoolValues, id); }
void AddActiveFloatValue(int id) { addRegistryId(g_ActiveFloatValues, id); }
void AddActiveBoolValue(int id) { addRegistryId(g_ActiveBoolValues, id); }
const QVector<int>& AvailableGroups() { return g_AvailableGroups; }
const QVector<int>& ActiveGroups() { return g_ActiveGroups; }
void AddAvailableGroup(int group) { addRegistryId(g_AvailableGroups, group); }
void AddActiveGroup(int group) { addRegistryId(g_ActiveGroups, group); }
void ClearActiveContent()
{
    g_ActiveItems.clear();
    g_ActiveFloatValues.clear();
    g_ActiveBoolValues.clear();
    g_ActiveGroups.clear();
}

void CRawModuleContentManagement()
{
    // An available list is measured against a fixed count, an active list against its available
    // partner: 3 active of 10 available items print as 3/10.
    const struct {
        const char* pText;
        qsizetype count;
        qsizetype total;
    } lines[] = {
        {"Available items: ", g_AvailableItems.size(), kRawModuleControlIdCount},
        {"Active items: ", g_ActiveItems.size(), g_AvailableItems.size()},
        {"Available float-values: ", g_AvailableFloatValues.size(), SRawModuleData::kFloatValueCount},
        {"Active float-values: ", g_ActiveFloatValues.size(), g_AvailableFloatValues.size()},
        {"Available bool-values: ", g_AvailableBoolValues.size(), SRawModuleData::kBoolValueCount},
        {"Active bool-values: ", g_ActiveBoolValues.size(), g_AvailableBoolValues.size()},
        {"Available groups: ", g_AvailableGroups.size(), kRawModuleGroupCount},
        {"Active groups: ", g_ActiveGroups.size(), g_AvailableGroups.size()},
    };
    for (const auto& line : lines)
        std::printf("CRawModuleContentManagement() -> %s%lld/%lld\n", line.pText, static_cast<long long>(line.count),
                    static_cast<long long>(line.total));
    std::fflush(stdout);
}

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::SetActive() const
{
    AddActiveFloatValue(eValue);
}

template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::SetActive() const
{
    AddActiveBoolValue(eValue);
}

float SRawModuleValueFloatDesc::RelativeDefault() const
{
    const int range = iMax - iMin;
    // Catches equal and reversed limits before the division.
    if (range <= 0)
        return 0.0f;
    const float relative = static_cast<float>(iDefault - iMin) / static_cast<float>(range);
    // Clamps a default outside the limits: -100..100 with default 0 gives 100 / 200 = 0.5, while
    // 0..50 with default 80 gives 1.6 and returns 1.
    return relative < 0.0f ? 0.0f : (relative > 1.0f ? 1.0f : relative);
}

SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& head, int min,
                                           int max, int def, const QString& title, const QString& left,
                                           const QString& right, const QString& unit, const QString& gradient,
                                           const QString& toolTip)
    : strGradient(gradient), strTitle(title), strLeft(left), strRight(right), strUnit(unit), strToolTip(toolTip)
{
    // Inherited fields cannot stand in the initializer list, so they are assigned here.
    iId = head.iId;
    iMinImageSize = head.iMinImageSize;
    eValue = head.eValue;
    iMin = min;
    iMax = max;
    iDefault = def;
}
