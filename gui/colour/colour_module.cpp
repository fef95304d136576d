#include "gui/colour/colour_module.h"

#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_layer.h"

#include <QHBoxLayout>
#include <QShortcut>

#include <iostream>

namespace ColorModule {

CColorModule::CColorModule(QWidget* parent)
    : GUI::CDialog(parent)
{
    QHBoxLayout* box = new QHBoxLayout(this);
    m_pColorControls = new CColorControls(this, this, true);
    box->addWidget(m_pColorControls);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    m_pPickAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pPickAbortShortcut->setEnabled(false);
    connect(m_pPickAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);
}

bool CColorModule::IsPicking() const
{
    return m_pColorControls->IsPickingSource() || m_pColorControls->IsPickingDestination();
}

void CColorModule::reject() { GUI::CDialog::reject(); }

void CColorModule::OnClose() { accept(); }

void CColorModule::OnAbort()
{
    std::cout << "CColorModule;:OnAbort()" << std::endl;
    if (IsPicking())
        m_pColorControls->StopPicking();
}

void CColorModule::OnUpdate(uint uiUpdateFlags) { m_pColorControls->UpdateControls(uiUpdateFlags); }

}  // namespace ColorModule
