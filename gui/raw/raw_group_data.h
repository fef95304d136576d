#pragma once

// What the RAW adjustment window knows about its eleven groups: the items of
// each group page in display order and the group presets. The constructor
// fills the layout once; afterwards it is only read. GUI thread only.

#include "model/raw_module_data.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    // One entry of a group page: a value or custom control id (0..105), a
    // separator (107) or a headline (108).
    struct SItem {
        int iId = -1;
        int iParam = -1;     // separator height in pixels, -1 for other items
        bool bFlag = false;  // separator: draw a dividing line
        QString strText;     // headline title, already translated
    };

    // A named value set for one group; only the group's values apply.
    struct SPreset {
        SRawModuleData Data;
        QString strPresetName = QStringLiteral("Unnamed");
        bool bSeparator = false;  // stands for a separator line in the preset box
    };

    // What a group's values correspond to: 0..15 the preset at that position,
    // eGP_DEFAULTS the default values, eGP_USER the user's own values.
    enum EGroupPreset : qint32 {
        eGP_DEFAULTS = 16,
        eGP_USER = 17,
    };

    // Fills the layout and registers every group that has items as available.
    explicit CRawModuleGroupData(QObject* parent = nullptr);
    ~CRawModuleGroupData() override;

    // The translated group name; "___UNKNOWN___" outside 0..10.
    static QString GetGroupName(int group);
    // Captions of eGP_DEFAULTS and eGP_USER in the preset boxes.
    static QString GetDefaultsText();
    static QString GetUserText();
    // Item index of items; the default item (id -1) outside the list.
    static SItem GetItem(const QVector<SItem>& items, int index);

    // Appends a copy of item to the group's list; a group outside 0..10 is ignored.
    void AddItem(int group, const SItem& item);
    // The group's items; an empty list outside 0..10.
    const QVector<SItem>& GetItems(int group) const;
    // The group's presets; the always empty fallback list outside 0..10.
    const QVector<SPreset>& GetPresets(int group) const;
    // The EGroupPreset value of each preset position: 0..15.
    const QVector<int>& GetPresetIds() const { return m_aiPresetIds; }

private:
    void FillGroups();

    QVector<QVector<SItem>> m_Items;
    QVector<SItem> m_NoItems;
    QVector<int> m_aiPresetIds;
    QVector<QVector<SPreset>> m_Presets;
    QVector<SPreset> m_NoPresets;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
