#pragma once

// The controls that the RAW controls panel generates from descriptors: a
// common base (active flag, number, group), the template that joins a widget
// with its own copy of a descriptor, the three value controls, the base of
// the hand-built custom controls, and the separator and headline that
// structure a group box. An inactive control can never be shown.

#include "gui/widgets/check_box.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/spin_boxes.h"
#include "model/raw_module_descriptors.h"

#include <QString>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <utility>

class CRawModuleControls;

// Descriptors of the controls that carry no value of their own.
struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase {
    SRawModuleSeperatorDesc() { iId = kRawModuleSeparatorId; }
    int iHeight = 0;
    bool bLine = false;
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase {
    SRawModuleHeadlineDesc() { iId = kRawModuleHeadlineId; }
    QString strTitle;
};

class CRawModuleControlBase
{
public:
    CRawModuleControlBase() = default;
    virtual ~CRawModuleControlBase() = default;
    CRawModuleControlBase(const CRawModuleControlBase&) = delete;
    CRawModuleControlBase& operator=(const CRawModuleControlBase&) = delete;

    virtual bool IsSeperator() const { return false; }
    // The control id of the descriptor the control was built from.
    virtual int GetControlId() const = 0;
    virtual int GetMinImageSize() const = 0;
    // Registers the control's value as active (nothing for custom and
    // layout controls).
    virtual void SetDescActive() const = 0;
    // The control as a widget.
    virtual QWidget* GetWidget() = 0;

    // Hands out the next number of the program-wide control counter.
    static int NextNumber();

    bool m_bActive = false;
    int m_iNumber = -1;
    int m_iGroup = -1;
};

// Logs the refusal to show an inactive control.
void LogHiddenInactiveControl(int iNumber);

template <class Widget, class Desc>
class CRawModuleControl : public Widget, public CRawModuleControlBase
{
public:
    template <class... Args>
    CRawModuleControl(int iGroup, const Desc& desc, Args&&... args)
        : Widget(std::forward<Args>(args)...), m_Desc(desc)
    {
        m_iNumber = NextNumber();
        m_iGroup = iGroup;
        m_bActive = false;
    }

    void setVisible(bool bVisible) override
    {
        if (bVisible && !m_bActive) {
            LogHiddenInactiveControl(m_iNumber);
            Widget::setVisible(false);
            return;
        }
        Widget::setVisible(bVisible);
    }

    int GetControlId() const override { return m_Desc.iId; }
    int GetMinImageSize() const override { return m_Desc.iMinImageSize; }
    void SetDescActive() const override { m_Desc.SetActive(); }
    QWidget* GetWidget() override { return this; }
    const Desc& GetDesc() const { return m_Desc; }

protected:
    Desc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
public:
    CRawModuleSlider(QWidget* parent, int iGroup, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
public:
    CRawModuleSpinBox(QWidget* parent, int iGroup, const SRawModuleSpinBoxDesc& desc);
    // (value - minimum) / (maximum - minimum) in 0..1; 0 for an empty range.
    float GetValueRel() const;
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
public:
    CRawModuleCheckBox(QWidget* parent, int iGroup, const SRawModuleCheckBoxDesc& desc);
};

// Base of the colour picker, the rotate picker and the grid control.
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
public:
    CRawModuleCustomControl(QWidget* parent, int iGroup, const SRawModuleCustomControlDesc& desc);
    // The control's own state back to its start values.
    virtual void ResetValues() {}
    // The widgets in line with that state.
    virtual void UpdateView() {}
    // Only the grid control answers: whether its grid is switched on.
    virtual bool IsGridOn() const { return false; }
};

// A layout control knows the numbers of the controls that follow it in its
// group box and is active while one of them is.
template <class Desc>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, Desc>
{
public:
    // parent is the page itself, as a widget.
    CRawModuleLayoutControlBase(QWidget* parent, CRawModuleControls* page, int iGroup, const Desc& desc)
        : CRawModuleControl<QWidget, Desc>(iGroup, desc, parent), m_pPage(page)
    {
    }

    void AddControl(int iNumber) { m_aiControls.append(iNumber); }
    const QVarLengthArray<int, 256>& GetControls() const { return m_aiControls; }
    const QString& GetName() const { return m_strName; }

protected:
    CRawModuleControls* m_pPage;
    QString m_strName = QStringLiteral("Unknown");
    QVarLengthArray<int, 256> m_aiControls;
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc>
{
public:
    CRawModuleLayoutControlSeperator(QWidget* parent, CRawModuleControls* page, int iGroup,
                                     const SRawModuleSeperatorDesc& desc);
    bool IsSeperator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc>
{
public:
    CRawModuleLayoutControlHeadline(QWidget* parent, CRawModuleControls* page, int iGroup,
                                    const SRawModuleHeadlineDesc& desc);
};
