// Filter plug-in mode: a host started the program as its filter, so commands
// that would bring in other image data, change the image size, start a batch,
// open an image browser or send the image elsewhere are refused with a box.

#include "gui/mainwindow/addons/addon_manager.h"

#include "gui/mainwindow/main_window.h"
#include "gui/widgets/message_box.h"

bool CAddonManager::IsFilterPluginMode() const { return m_window.m_strPluginType == "FILTER"; }

void CAddonManager::ShowFilterPluginModeInfo(QWidget* parent, EFilterPluginInfo kind)
{
    QString text;
    switch (kind) {
    case eFPI_SIZE_CHANGE:
        text = tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");
        break;
    case eFPI_NEW_IMAGE_DATA:
        text = tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
        break;
    case eFPI_BATCH_PROCESSING:
        text = tr("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
        break;
    case eFPI_IMAGE_BROWSER:
        text = tr("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
        break;
    case eFPI_PLUGIN_DATA_STANDALONE:
        text = tr("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                  "schließen Sie den Stand-Alone-Modus.");
        break;
    case eFPI_SEND_ONLY_TO_PLUGIN:
        text = tr("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                  "werden.");
        break;
    default:
        return;
    }
    HDRMessageBox box(parent, QMessageBox::Information, tr("Info"), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

bool CAddonManager::RefuseInFilterPluginMode(EFilterPluginInfo kind)
{
    if (!m_window.IsFilterPluginMode())
        return false;
    ShowFilterPluginModeInfo(&m_window, kind);
    return true;
}
