#include "gui/options/options_window.h"

#include "gui/mainwindow/main_window.h"

#include <QCheckBox>
#include <QSettings>
#include <QVBoxLayout>

HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : QDialog(parent)
{
    m_pToolTipCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), this);
    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pToolTipCheckBox);
    layout->addWidget(m_pAutoSafeBoxCheckBox);
    LoadOptions();
}

bool HDROptionsWindow::AreToolTipsEnabled() const { return m_pToolTipCheckBox->isChecked(); }

bool HDROptionsWindow::AlwaysAskSecurityQueries() const { return m_pAutoSafeBoxCheckBox->isChecked(); }

void HDROptionsWindow::LoadOptions()
{
    QSettings settings(HDRMainWindow::GetUserFolder() + "options.ini", QSettings::IniFormat);
    m_pToolTipCheckBox->setChecked(settings.value("ToolTips/enabled", true).toBool());
    m_pAutoSafeBoxCheckBox->setChecked(settings.value("automatics/m_pAutoSafeBoxCheckBox", true).toBool());
}
