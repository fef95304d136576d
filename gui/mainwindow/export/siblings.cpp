// The sibling programs of the product family: each registers itself with an
// INI file in "KaltrinData" of the home folder; the installed ones fill the
// family combo box, and the last choice is kept in "selectedexternal.ini".

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/family_registration.h"
#include "engine/helper/settings_file.h"
#include "gui/mainwindow/addons/caseless_ini.h"
#include "gui/mainwindow/main_window_log.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString siblingSelectionFilePath() { return HDRMainWindow::GetUserFolder() + "selectedexternal.ini"; }

struct SSiblingRegistration {
    QString application;
    QString path;
    QString displayName;
    int family = 0;
    int version = 0;
};

// The program the registration names: an executable regular file at
// Path/Display_Name, with or without ".exe".
bool siblingProgramExists(const SSiblingRegistration& registration)
{
    if (registration.displayName.isEmpty())
        return false;
    const QString base = registration.path + "/" + registration.displayName;
    for (const QString& candidate : {base + ".exe", base}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return true;
    }
    return false;
}

bool isListedSibling(const SSiblingRegistration& registration)
{
    // Versions 0..4 only; this program itself (family 16, version 2) and
    // the video programs never.
    return registration.family >= 0 && registration.version >= 0 && registration.version <= 4 &&
           !(registration.family == 16 && registration.version == 2) &&
           !registration.displayName.contains("video", Qt::CaseInsensitive) && siblingProgramExists(registration);
}

}  // namespace

void CExportManager::LoadAllProductSeriesIniInformation()
{
    m_window.m_listSiblingNames.clear();
    m_window.m_listSiblingPrograms.clear();
    // In a folder others may write in, a registration could name anyone's
    // program: none is listed, and the start says so.
    const Helper::SHomeFolder family = FamilyFolder();
    if (!family.Usable())
        MainWindowLog("CExportManager::LoadAllProductSeriesIniInformation() -> Family folder not used: " +
                      family.failure.Text());
    const QString folder = family.folder;
    QStringList files = family.Usable() ? QDir(folder).entryList({"*.ini"}, QDir::Files) : QStringList();
    std::sort(files.begin(), files.end());

    std::vector<SSiblingRegistration> registrations;
    for (const QString& file : files) {
        const CCaselessIni ini(folder + file);
        SSiblingRegistration registration;
        registration.application = ini.Text("Application");
        registration.path = ini.Text("Path");
        registration.displayName = ini.Text("Display_Name");
        registration.family = ini.Int("Version_Family", 0);
        registration.version = ini.Int("Version_Version", 0);
        if (isListedSibling(registration))
            registrations.push_back(registration);
    }
    // Family ascending, within it the newest version first, then file name
    // order (kept by the stable sort).
    std::stable_sort(registrations.begin(), registrations.end(),
                     [](const SSiblingRegistration& a, const SSiblingRegistration& b) {
                         return a.family != b.family ? a.family < b.family : a.version > b.version;
                     });
    for (const SSiblingRegistration& registration : registrations) {
        m_window.m_listSiblingNames << registration.displayName;
        m_window.m_listSiblingPrograms << registration.application;
    }

    const std::string rule(61, '_');
    std::cout << rule << std::endl << "Looking for other installed products" << std::endl;
    for (const QString& name : m_window.m_listSiblingNames)
        std::cout << name.toLatin1().constData() << std::endl;
    std::cout << rule << std::endl;
}

void CExportManager::LoadSelectedSibling()
{
    if (!m_window.selectedKaltrinComboBox || !QFileInfo::exists(siblingSelectionFilePath()))
        return;
    const QSettings settings(Helper::SettingsFileToRead(siblingSelectionFilePath()), QSettings::IniFormat);
    if (!settings.contains("Selected"))
        return;
    const QString selected = settings.value("Selected").toString();
    // Of several equal entries the last one wins.
    for (int i = 0; i < m_window.selectedKaltrinComboBox->count(); ++i) {
        if (m_window.selectedKaltrinComboBox->itemText(i) == selected)
            m_window.selectedKaltrinComboBox->setCurrentIndex(i);
    }
}

void CExportManager::SaveSelectedSibling()
{
    if (!m_window.selectedKaltrinComboBox || m_window.m_listSiblingNames.isEmpty())
        return;
    const int index = m_window.selectedKaltrinComboBox->currentIndex();
    if (index < 0 || index >= m_window.m_listSiblingNames.size())
        return;
    const QString selected = m_window.m_listSiblingNames[index];
    if (!Helper::WriteSettingsFile(siblingSelectionFilePath(),
                                   [&](QSettings& settings) { settings.setValue("Selected", selected); }))
        std::printf("CExportManager::SaveSelectedSibling() -> %s could not be written\n",
                    qPrintable(siblingSelectionFilePath()));
}

void CExportManager::sendResultImageToKaltrin()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_SEND_ONLY_TO_PLUGIN))
        return;
    if (RefuseExampleProjectExport())
        return;
    if (!m_window.selectedKaltrinComboBox)
        return;
    const int index = m_window.selectedKaltrinComboBox->currentIndex();
    if (index < 0 || index >= m_window.m_listSiblingPrograms.size()) {
        MainWindowLog("HDRMainWindow::sendResultImageToKaltrin() -> No sibling program installed.");
        return;
    }
    SendResultToProgram(m_window.m_listSiblingPrograms[index]);
}
