/*
 * Implements the controls that the RAW panel places in its group boxes. Each constructor passes
 * its descriptor to the shared template, which copies it, draws a number from one program-wide
 * counter and starts the control as inactive. Separators and headlines then build a small layout
 * of their own on top of that. The counter is a plain int without locking, so controls have to be
 * created on one thread.
 */
#include "gui/raw/raw_module_controls.h"

#include "app/startup_log.h"
#include "engine/settings.h"
#include "gui/widgets/line.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Numbers are unique for the whole program run and never reused.
int g_iRawModuleControlCounter = 0;

// Separators and headlines: full width, fixed height, a bare column.
QVBoxLayout* setUpRawLayoutControl(QWidget* control)
{
    control->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    control->setMinimumWidth(10);
    auto* layout = new QVBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

// Post-increment hands out 0 first, which keeps -1 free as the mark for "no number".
int CRawModuleControlBase::NextNumber() { return g_iRawModuleControlCounter++; }

void LogHiddenInactiveControl(int iNumber)
{
    LogLine(QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.").arg(iNumber));
}

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int iGroup, const SRawModuleSliderDesc& desc)
    : CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>(iGroup, desc, parent, desc.strTitle, desc.strLeft,
                                                             desc.strRight, desc.strUnit, desc.iMin, desc.iMax, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int iGroup, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>(iGroup, desc, parent, desc.iMin, desc.iMax)
{
}

float CRawModuleSpinBox::GetValueRel() const
{
    // A spin box from 100 to 300 that shows 150 has a span of 200 and yields 50 / 200 = 0.25. An
    // empty range returns early because the division below would be by zero.
    const int span = maximum() - minimum();
    if (span <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(value() - minimum()) / static_cast<float>(span), 0.0f, 1.0f);
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int iGroup, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>(iGroup, desc, parent)
{
}

CRawModuleCustomControl::CRawModuleCustomControl(QWidget* parent, int iGroup, const SRawModuleCustomControlDesc& desc)
    : CRawModuleControl<QWidget, SRawModuleCustomControlDesc>(iGroup, desc, parent)
{
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(QWidget* parent, CRawModuleControls* page,
                                                                   int iGroup, const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase<SRawModuleSeperatorDesc>(parent, page, iGroup, desc)
{
    m_strName = QStringLiteral("Seperator");
    QVBoxLayout* layout = setUpRawLayoutControl(this);
    // With a line, the line sits at the bottom above 4 pixels of space and the control grows by 7:
    // a height of 10 becomes 17. Without a line the height stays as given.
    int height = m_Desc.iHeight;
    if (m_Desc.bLine) {
        layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        layout->addSpacing(4);
        height += 7;
    }
    setFixedHeight(height);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(QWidget* parent, CRawModuleControls* page,
                                                                 int iGroup, const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase<SRawModuleHeadlineDesc>(parent, page, iGroup, desc)
{
    m_strName = QStringLiteral("Headline");
    QVBoxLayout* layout = setUpRawLayoutControl(this);
    auto* label = new QLabel(m_Desc.strTitle, this);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    const int screenWidth = MP_UI_GetScreenWidth();
    // The pixel size grows in steps with the screen width: 1920 gives 12, 2560 gives 14, and 3840
    // or more gives 16.
    font.setPixelSize(screenWidth >= 3840 ? 16 : screenWidth >= 2560 ? 14 : 12);
    label->setFont(font);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
}
