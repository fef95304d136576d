// Recovery of the project that the last-chance handler saved: offered when no
// file was named at start, removed once it has been offered.

#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/loading/loading_manager.h"

#include "engine/settings.h"
#include "gui/widgets/message_box.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace {

QString recoveryProjectPath(const QString& userFolder) { return userFolder + "Recover" + ".quorvelProject"; }
QString recoveryDataPath(const QString& userFolder) { return userFolder + "Recover" + ".quorveldata"; }

}  // namespace

void CProjectManager::AskForRecovery()
{
    const QString project = recoveryProjectPath(m_window.m_strUserFolder);
    if (!m_window.m_strArguments.isEmpty() || !QFileInfo::exists(project))
        return;

    HDRMessageBox box(&m_window, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:80px; min-height: 20px}"
                                                     : "QPushButton{min-width:110px; min-height: 30px}");
    box.setYesDefault();
    box.exec();

    m_bRecoveryAsked = true;
    m_bRecoveryAccepted = box.isYes();
    if (m_bRecoveryAccepted)
        m_window.m_strArguments = project;
}

void CProjectManager::FinishRecovery()
{
    const QString project = recoveryProjectPath(m_window.m_strUserFolder);
    if (!m_bRecoveryAsked || !QFileInfo::exists(project))
        return;
    QFile::remove(project);
    HDRMainWindow::removeDir(recoveryDataPath(m_window.m_strUserFolder));
    if (m_bRecoveryAccepted) {
        // The restored document has no file of its own and counts as changed,
        // so that saving asks for a new name.
        m_window.m_strProjectPath.clear();
        m_window.UpdateWindowTitle();
        m_window.saveProjectAct->setEnabled(true);
        m_window.m_pLoading->NoteDocumentUnkept();
    }
}
