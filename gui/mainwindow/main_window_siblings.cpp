// The sibling programs of the product family and the choice among them.
//
// Least form of the registrations: none are read yet, so the list of
// siblings is empty and sending an image says it is not available. The
// stored choice is real: "selectedexternal.ini" in the user folder.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSettings>

namespace {

QString selectionFilePath() { return HDRMainWindow::GetUserFolder() + "selectedexternal.ini"; }

}  // namespace

void HDRMainWindow::LoadAllProductSeriesIniInformation() { m_listSiblingNames.clear(); }

void HDRMainWindow::LoadSelectedSibling()
{
    if (!selectedKaltrinComboBox || !QFileInfo::exists(selectionFilePath()))
        return;
    const QSettings settings(selectionFilePath(), QSettings::IniFormat);
    if (!settings.contains("Selected"))
        return;
    const QString selected = settings.value("Selected").toString();
    // Of several equal entries the last one wins.
    for (int i = 0; i < selectedKaltrinComboBox->count(); ++i) {
        if (selectedKaltrinComboBox->itemText(i) == selected)
            selectedKaltrinComboBox->setCurrentIndex(i);
    }
}

void HDRMainWindow::SelectedKaltrinComboBoxChanged(int)
{
    QSettings(selectionFilePath(), QSettings::IniFormat)
        .setValue("Selected", selectedKaltrinComboBox->currentText());
}

void HDRMainWindow::sendResultImageToKaltrin()
{
    if (RefuseInFilterPluginMode(eFPI_SEND_ONLY_TO_PLUGIN))
        return;
    MainWindowLogNotAvailable("HDRMainWindow::sendResultImageToKaltrin");
}

void HDRMainWindow::sendResultImageToAction()
{
    if (RefuseInFilterPluginMode(eFPI_SEND_ONLY_TO_PLUGIN))
        return;
    MainWindowLogNotAvailable("HDRMainWindow::sendResultImageToAction");
}
