#include "gui/options/options_window.h"

#include "gui/options/dialog_options.h"
#include "gui/options/options_file.h"

#include <QCheckBox>
#include <QSettings>
#include <QVBoxLayout>

HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : QDialog(parent)
{
    m_pToolTipCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), this);
    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoInfoBoxCheckBox = new QCheckBox(tr("Informationsdialoge immer anzeigen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pToolTipCheckBox);
    layout->addWidget(m_pAutoSafeBoxCheckBox);
    layout->addWidget(m_pAutoInfoBoxCheckBox);
    LoadOptions();
    // The shared boxes ask these two check boxes through the options service.
    SetAlwaysShowSecurityQueries(m_pAutoSafeBoxCheckBox->isChecked());
    SetAlwaysShowInformation(m_pAutoInfoBoxCheckBox->isChecked());
    connect(m_pAutoSafeBoxCheckBox, &QCheckBox::toggled, this, [](bool on) { SetAlwaysShowSecurityQueries(on); });
    connect(m_pAutoInfoBoxCheckBox, &QCheckBox::toggled, this, [](bool on) { SetAlwaysShowInformation(on); });
}

HDROptionsWindow::~HDROptionsWindow() { ForgetDialogOptions(); }

bool HDROptionsWindow::AreToolTipsEnabled() const { return m_pToolTipCheckBox->isChecked(); }

bool HDROptionsWindow::AlwaysAskSecurityQueries() const { return m_pAutoSafeBoxCheckBox->isChecked(); }

bool HDROptionsWindow::AlwaysShowInformationBoxes() const { return m_pAutoInfoBoxCheckBox->isChecked(); }

void HDROptionsWindow::LoadOptions()
{
    QSettings settings(OptionsFilePath(), QSettings::IniFormat);
    m_pToolTipCheckBox->setChecked(settings.value("ToolTips/enabled", true).toBool());
    m_pAutoSafeBoxCheckBox->setChecked(settings.value("automatics/m_pAutoSafeBoxCheckBox", true).toBool());
    m_pAutoInfoBoxCheckBox->setChecked(settings.value("automatics/m_pAutoInfoBoxCheckBox", true).toBool());
}
