/*
 * Holds three display settings and their buttons: realtime display, mask colour, and light or dark
 * for areas that can't be picked. The members carry the valid state: a button's slot stores the
 * new value and emits SigUpdate, and UpdateControls writes the values back into the buttons with
 * signals blocked, so a refresh starts no new update. GetMaskColor and GetPickableMaskColor turn
 * the stored numbers into colours.
 */
#include "gui/colour/colour_display_controls.h"

#include "gui/colour/colour_module.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalBlocker>

namespace ColorModule {

namespace {

// The position is also the button's id and the value of m_iMaskColor, so reordering changes which
// colour a number stands for.
const QColor kDisplayMaskColors[CDisplayControls::kMaskColorCount] = {
    QColor(255, 255, 255), QColor(255, 32, 32), QColor(255, 165, 32), QColor(224, 224, 32),
    QColor(32, 192, 32),   QColor(48, 224, 224), QColor(64, 64, 255), QColor(192, 32, 192),
};

QIcon DisplaySwatchIcon(const QColor& colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

CDisplayControls::CDisplayControls(CColorModule* module, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
    , m_pModule(module)
{
    QVBoxLayout* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    QHBoxLayout* top = new QHBoxLayout();
    QHBoxLayout* row = new QHBoxLayout();
    column->addLayout(top);
    column->addLayout(row);
    m_pRealtimeButton = new QPushButton(this);
    m_pRealtimeButton->setCheckable(true);
    m_pRealtimeButton->setToolTip(tr("Echtzeit-Anzeige beim Ziehen im Farbrad"));
    top->addWidget(m_pRealtimeButton);
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);

    row->addWidget(new QLabel(tr("Maskenfarbe"), this));
    m_pMaskColorGroup = new QButtonGroup(this);
    // The group does not keep the choice single; UpdateControls does, by checking just the button
    // whose id is m_iMaskColor. After a click on button 2 with 1 chosen, both stay checked until
    // it runs.
    m_pMaskColorGroup->setExclusive(false);
    for (int i = 0; i < kMaskColorCount; ++i) {
        QPushButton* button = new QPushButton(this);
        button->setCheckable(true);
        button->setFixedSize(22, 22);
        button->setIcon(DisplaySwatchIcon(kDisplayMaskColors[i]));
        m_pMaskColorGroup->addButton(button, i);
        row->addWidget(button);
    }
    connect(m_pMaskColorGroup, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);

    m_pPickableMaskButton = new QPushButton(tr("Hell"), this);
    m_pPickableMaskButton->setCheckable(true);
    m_pPickableMaskButton->setToolTip(tr("Nicht wählbare Bereiche hell statt dunkel zeigen"));
    top->addWidget(m_pPickableMaskButton);
    top->addStretch(1);
    connect(m_pPickableMaskButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    row->addStretch(1);
    UpdateControls();
}

// An id outside 0 to kMaskColorCount - 1 gives white, the same as id 0.
QColor CDisplayControls::GetMaskColor() const
{
    if (m_iMaskColor >= 0 && m_iMaskColor < kMaskColorCount)
        return kDisplayMaskColors[m_iMaskColor];
    return QColor(255, 255, 255);
}

QColor CDisplayControls::GetPickableMaskColor() const
{
    return m_iPickableMaskColor == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

// Sends an update without any flag bits; the button's icon changes only in UpdateControls.
void CDisplayControls::OnRealtimeUpdate(bool bState)
{
    m_bRealtime = bState;
    Q_EMIT SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iButtonId)
{
    if (iButtonId == m_iMaskColor) {
        // A click on the checked button would uncheck it.
        UpdateControls();
        return;
    }
    m_iMaskColor = iButtonId;
    Q_EMIT SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool bState)
{
    const int value = bState ? 1 : 0;
    if (value == m_iPickableMaskColor)
        return;
    m_iPickableMaskColor = value;
    Q_EMIT SigUpdate(64);
}

void CDisplayControls::UpdateControls()
{
    {
        // setChecked emits toggled when the state changes, which would call OnRealtimeUpdate and
        // send another SigUpdate from within the refresh.
        const QSignalBlocker blocker(m_pRealtimeButton);
        m_pRealtimeButton->setChecked(m_bRealtime);
    }
    m_pRealtimeButton->setIcon(QIcon::fromTheme(m_bRealtime ? "CM_Realtime_on" : "CM_Realtime_off"));
    // A theme without the icon yields a null icon; the text then labels the button.
    if (m_pRealtimeButton->icon().isNull())
        m_pRealtimeButton->setText(tr("Echtzeit"));
    for (int i = 0; i < kMaskColorCount; ++i) {
        QAbstractButton* button = m_pMaskColorGroup->button(i);
        const QSignalBlocker blocker(button);
        button->setChecked(i == m_iMaskColor);
    }
    {
        const QSignalBlocker blocker(m_pPickableMaskButton);
        m_pPickableMaskButton->setChecked(m_iPickableMaskColor == 1);
    }
    // Locks the whole frame during a pick; without a module it stays enabled.
    setEnabled(!(m_pModule && m_pModule->IsPicking()));
}

}  // namespace ColorModule
