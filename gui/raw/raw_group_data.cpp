#include "gui/raw/raw_group_data.h"

#include "model/raw_module_descriptors.h"

#include <cstdio>

namespace {

const char* const kRawGroupNames[kRawModuleGroupCount] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

constexpr int kRawGroupPresetCount = 16;

struct SRawGroupLayoutRow {
    int iGroup;
    int iId;
    int iParam;
    bool bFlag;
    const char* pHeadline;
};

// The pages in display order. The ids follow the pages, not their numbers
// (32 before 30, 59 after 55, 70 before 69); 1..3 and 71 live inside the
// colour and rotate pickers (4, 72). Ids 84..96 and 98..105 have no control.
const SRawGroupLayoutRow kRawGroupLayout[] = {
    {0, kRawModuleSeparatorId, 0, true, nullptr},
    {0, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Chromatische Adaption")},
    {0, 0, -1, false, nullptr},
    {0, kRawModuleSeparatorId, 10, false, nullptr},
    {0, 4, -1, false, nullptr},
    {1, kRawModuleSeparatorId, 0, true, nullptr},
    {1, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Präzision")},
    {1, 5, -1, false, nullptr},
    {1, kRawModuleSeparatorId, 30, true, nullptr},
    {1, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrauschen")},
    {1, 6, -1, false, nullptr},
    {1, kRawModuleSeparatorId, 10, false, nullptr},
    {1, 7, -1, false, nullptr},
    {1, 8, -1, false, nullptr},
    {1, 9, -1, false, nullptr},
    {1, 10, -1, false, nullptr},
    {1, 11, -1, false, nullptr},
    {1, kRawModuleSeparatorId, 30, true, nullptr},
    {1, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildschärfe")},
    {1, 12, -1, false, nullptr},
    {2, kRawModuleSeparatorId, 0, true, nullptr},
    {2, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Balance")},
    {2, 13, -1, false, nullptr},
    {2, 14, -1, false, nullptr},
    {2, 15, -1, false, nullptr},
    {2, kRawModuleSeparatorId, 30, true, nullptr},
    {2, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißkorrektur")},
    {2, 16, -1, false, nullptr},
    {2, 17, -1, false, nullptr},
    {2, 18, -1, false, nullptr},
    {2, 19, -1, false, nullptr},
    {2, kRawModuleSeparatorId, 30, true, nullptr},
    {2, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarzkorrektur")},
    {2, 20, -1, false, nullptr},
    {2, 21, -1, false, nullptr},
    {2, 22, -1, false, nullptr},
    {2, 23, -1, false, nullptr},
    {3, kRawModuleSeparatorId, 0, true, nullptr},
    {3, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "EV-Wert")},
    {3, 24, -1, false, nullptr},
    {3, 25, -1, false, nullptr},
    {3, kRawModuleSeparatorId, 30, true, nullptr},
    {3, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Helligkeit & Kontrast")},
    {3, 26, -1, false, nullptr},
    {3, 27, -1, false, nullptr},
    {3, 28, -1, false, nullptr},
    {3, 29, -1, false, nullptr},
    {3, 32, -1, false, nullptr},
    {3, kRawModuleSeparatorId, 30, true, nullptr},
    {3, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schatten & Licht")},
    {3, 30, -1, false, nullptr},
    {3, 31, -1, false, nullptr},
    {3, 33, -1, false, nullptr},
    {3, 34, -1, false, nullptr},
    {3, 35, -1, false, nullptr},
    {3, 36, -1, false, nullptr},
    {4, kRawModuleSeparatorId, 0, true, nullptr},
    {4, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Details")},
    {4, 37, -1, false, nullptr},
    {4, kRawModuleSeparatorId, 10, false, nullptr},
    {4, 38, -1, false, nullptr},
    {4, 39, -1, false, nullptr},
    {4, 40, -1, false, nullptr},
    {4, kRawModuleSeparatorId, 30, true, nullptr},
    {4, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Mikrodetails")},
    {4, 41, -1, false, nullptr},
    {4, kRawModuleSeparatorId, 10, false, nullptr},
    {4, 42, -1, false, nullptr},
    {4, 43, -1, false, nullptr},
    {4, 44, -1, false, nullptr},
    {4, kRawModuleSeparatorId, 30, true, nullptr},
    {4, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weiche Details")},
    {4, 45, -1, false, nullptr},
    {5, kRawModuleSeparatorId, 0, true, nullptr},
    {5, 98, -1, false, nullptr},
    {5, 99, -1, false, nullptr},
    {5, 100, -1, false, nullptr},
    {5, 101, -1, false, nullptr},
    {5, 102, -1, false, nullptr},
    {5, 103, -1, false, nullptr},
    {5, 104, -1, false, nullptr},
    {5, 105, -1, false, nullptr},
    {6, kRawModuleSeparatorId, 0, true, nullptr},
    {6, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfehlerkorrektur")},
    {6, 46, -1, false, nullptr},
    {6, 47, -1, false, nullptr},
    {6, 48, -1, false, nullptr},
    {6, 49, -1, false, nullptr},
    {6, kRawModuleSeparatorId, 30, true, nullptr},
    {6, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe")},
    {6, 50, -1, false, nullptr},
    {6, 51, -1, false, nullptr},
    {6, 52, -1, false, nullptr},
    {6, 53, -1, false, nullptr},
    {6, kRawModuleSeparatorId, 30, true, nullptr},
    {6, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farb FX")},
    {6, 54, -1, false, nullptr},
    {6, 55, -1, false, nullptr},
    {6, 59, -1, false, nullptr},
    {6, kRawModuleSeparatorId, 30, true, nullptr},
    {6, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbkanäle")},
    {6, 56, -1, false, nullptr},
    {6, 57, -1, false, nullptr},
    {6, 58, -1, false, nullptr},
    {7, kRawModuleSeparatorId, 0, true, nullptr},
    {7, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbpalette")},
    {7, 60, -1, false, nullptr},
    {7, 61, -1, false, nullptr},
    {7, 62, -1, false, nullptr},
    {7, 63, -1, false, nullptr},
    {7, 64, -1, false, nullptr},
    {7, 65, -1, false, nullptr},
    {7, 66, -1, false, nullptr},
    {7, 67, -1, false, nullptr},
    {8, kRawModuleSeparatorId, 0, true, nullptr},
    {8, 68, -1, false, nullptr},
    {8, kRawModuleSeparatorId, 15, true, nullptr},
    {8, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Objektiv-Verzeichnung")},
    {8, 70, -1, false, nullptr},
    {8, 69, -1, false, nullptr},
    {8, kRawModuleSeparatorId, 30, true, nullptr},
    {8, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Horizont & Perspektive")},
    {8, 72, -1, false, nullptr},
    {8, 73, -1, false, nullptr},
    {8, 74, -1, false, nullptr},
    {8, 75, -1, false, nullptr},
    {8, kRawModuleSeparatorId, 30, true, nullptr},
    {8, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Trapez-Korrektur")},
    {8, 76, -1, false, nullptr},
    {8, 77, -1, false, nullptr},
    {8, 78, -1, false, nullptr},
    {8, 79, -1, false, nullptr},
    {8, kRawModuleSeparatorId, 30, true, nullptr},
    {8, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Aspekt-Ratio")},
    {8, 80, -1, false, nullptr},
    {8, 81, -1, false, nullptr},
    {8, 82, -1, false, nullptr},
    {8, kRawModuleSeparatorId, 30, false, nullptr},
    {8, 83, -1, false, nullptr},
    {9, kRawModuleSeparatorId, 0, true, nullptr},
    {9, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrettung")},
    {9, 84, -1, false, nullptr},
    {9, 85, -1, false, nullptr},
    {9, 86, -1, false, nullptr},
    {9, 87, -1, false, nullptr},
    {9, kRawModuleSeparatorId, 30, true, nullptr},
    {9, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Spezial-Effekte")},
    {9, 88, -1, false, nullptr},
    {9, 89, -1, false, nullptr},
    {9, 90, -1, false, nullptr},
    {9, 91, -1, false, nullptr},
    {9, 92, -1, false, nullptr},
    {9, kRawModuleSeparatorId, 30, true, nullptr},
    {9, kRawModuleHeadlineId, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verläufe")},
    {9, 93, -1, false, nullptr},
    {9, 94, -1, false, nullptr},
    {9, 95, -1, false, nullptr},
    {9, 96, -1, false, nullptr},
    {10, 97, -1, false, nullptr},
};

}  // namespace

CRawModuleGroupData::CRawModuleGroupData(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    m_Presets.resize(kRawModuleGroupCount);
    for (int id = 0; id < kRawGroupPresetCount; ++id)
        m_aiPresetIds.append(id);
    m_Items.resize(kRawModuleGroupCount);
    FillGroups();
    for (int group = 0; group < kRawModuleGroupCount; ++group) {
        if (!m_Items[group].isEmpty())
            AddAvailableGroup(group);
    }
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
    std::fflush(stdout);
}

QString CRawModuleGroupData::GetGroupName(int group)
{
    if (group < 0 || group >= kRawModuleGroupCount)
        return QStringLiteral("___UNKNOWN___");
    return tr(kRawGroupNames[group]);
}

QString CRawModuleGroupData::GetDefaultsText() { return tr("Defaults"); }

QString CRawModuleGroupData::GetUserText() { return tr("User"); }

CRawModuleGroupData::SItem CRawModuleGroupData::GetItem(const QVector<SItem>& items, int index)
{
    return index >= 0 && index < items.size() ? items[index] : SItem();
}

void CRawModuleGroupData::AddItem(int group, const SItem& item)
{
    if (group < 0 || group >= m_Items.size())
        return;
    m_Items[group].append(item);
}

const QVector<CRawModuleGroupData::SItem>& CRawModuleGroupData::GetItems(int group) const
{
    return group >= 0 && group < m_Items.size() ? m_Items[group] : m_NoItems;
}

const QVector<CRawModuleGroupData::SPreset>& CRawModuleGroupData::GetPresets(int group) const
{
    return group >= 0 && group < m_Presets.size() ? m_Presets[group] : m_NoPresets;
}

void CRawModuleGroupData::FillGroups()
{
    for (const SRawGroupLayoutRow& row : kRawGroupLayout) {
        SItem item;
        item.iId = row.iId;
        item.iParam = row.iParam;
        item.bFlag = row.bFlag;
        if (row.pHeadline)
            item.strText = tr(row.pHeadline);
        AddItem(row.iGroup, item);
    }
}
