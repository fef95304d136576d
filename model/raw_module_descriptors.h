#pragma once

// The descriptors from which the RAW adjustment window generates its value
// controls (which value a control edits, its integer range and default, its
// texts and look, when it is active), the three descriptor tables, and the
// process-wide registry of available and active controls and values.
// GUI thread only: nothing here is locked.

#include "model/raw_module_data.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

// Control ids of the group layout that are not value controls.
constexpr int kRawModuleSeparatorId = 107;
constexpr int kRawModuleHeadlineId = 108;
// Value and custom control ids run 0..105; the groups 0..10.
constexpr int kRawModuleControlIdCount = 106;
constexpr int kRawModuleGroupCount = 11;

// Descriptors are values: copied and assigned member by member, never
// deleted through a base pointer.
struct SRawModuleValueDescBase {
    int iId = -1;           // control id of the group layout
    int iMinImageSize = -1;  // > 0: active only while the image's shorter side has this many pixels
    virtual void SetActive() const {}
};

template <class E>
struct SRawModuleValueDesc : SRawModuleValueDescBase {
    E eValue = static_cast<E>(-1);
    void SetActive() const override;
};

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::SetActive() const;
template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::SetActive() const;

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;
    // The default as stored: (iDefault - iMin) / (iMax - iMin) in 0..1, 0 for an empty range.
    float RelativeDefault() const;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    bool bDefault = false;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    SRawModuleSliderDesc() = default;
    // The gradient follows the unit here, although it is the first text field.
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& head, int min, int max, int def,
                         const QString& title, const QString& left, const QString& right, const QString& unit,
                         const QString& gradient, const QString& toolTip);
    QString strGradient;  // groove gradient stops, minimum end first
    QString strTitle;
    QString strLeft;
    QString strRight;
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    int iAux = 0;  // carried unchanged into the control
    QString strTitle;
    QString strToolTip;
};

// A table of descriptors with inline room for 256. At() never fails: an
// index outside the table gives the default descriptor (control id -1,
// value id -1, range 0..0, no texts).
template <class Desc>
class CRawModuleDescContainer : public QObject
{
public:
    explicit CRawModuleDescContainer(QObject* parent = nullptr) : QObject(parent) {}

    void Add(const Desc& desc) { m_Table.append(desc); }
    int Count() const { return static_cast<int>(m_Table.size()); }
    const Desc& At(int index) const { return index >= 0 && index < Count() ? m_Table[index] : m_Default; }
    // True while the table still lives in its inline storage.
    bool IsInline() const { return m_Table.capacity() == 256; }

private:
    Desc m_Default;
    QVarLengthArray<Desc, 256> m_Table;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSliderDescContainer(QObject* parent = nullptr);
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSpinBoxDescContainer(QObject* parent = nullptr);
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleCheckBoxDescContainer(QObject* parent = nullptr);
};

// The three tables of the RAW adjustment window, built once.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr);

    const CRawModuleSliderDescContainer& Sliders() const { return *m_pSliders; }
    const CRawModuleSpinBoxDescContainer& SpinBoxes() const { return *m_pSpinBoxes; }
    const CRawModuleCheckBoxDescContainer& CheckBoxes() const { return *m_pCheckBoxes; }

private:
    CRawModuleSliderDescContainer* m_pSliders;
    CRawModuleSpinBoxDescContainer* m_pSpinBoxes;
    CRawModuleCheckBoxDescContainer* m_pCheckBoxes;
};

// The content registry: lists of ids without duplicates. The available lists
// only grow; the activation pass rebuilds the active ones.
const QVector<int>& AvailableItems();
const QVector<int>& ActiveItems();
const QVector<int>& AvailableFloatValues();
const QVector<int>& AvailableBoolValues();
const QVector<int>& ActiveFloatValues();
const QVector<int>& ActiveBoolValues();
void AddAvailableItem(int id);
void AddActiveItem(int id);
void AddAvailableFloatValue(int id);
void AddAvailableBoolValue(int id);
void AddActiveFloatValue(int id);
void AddActiveBoolValue(int id);

// The group lists of the same registry: groups that have items (filled by
// the group data) and groups that hold an active control (the activation
// pass).
const QVector<int>& AvailableGroups();
const QVector<int>& ActiveGroups();
void AddAvailableGroup(int group);
void AddActiveGroup(int group);
// Empties the four active lists; the activation pass starts with it.
void ClearActiveContent();

// The content log: the size of every list of the registry against its total,
// eight lines on standard output. The activation pass ends with it.
void CRawModuleContentManagement();
