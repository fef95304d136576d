// The window title: program name, edition, build and version, the caption of
// the link settings and the open document (project with its change marker,
// video, or master image with the number of further images).

#include "gui/mainwindow/windowstate/window_state_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/program_identity.h"
#include "engine/settings.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QAction>
#include <QCoreApplication>

namespace {

QString documentPart(const QString& pluginType, bool videoLoaded, const QString& videoPath,
                     const QString& projectPath, bool projectChanged)
{
    // A host's filter shows no file of its own.
    if (pluginType == "FILTER")
        return QString();
    if (videoLoaded && !videoPath.isEmpty())
        return " - " + videoPath;
    if (!projectPath.isEmpty())
        return " - " + QString(projectChanged ? "*" : "") + projectPath;
    QString part;
    if (const CExposureSeries* series = g_pExposureSeries) {
        if (const CExposure* master = series->GetMaster())
            part += " - " + master->GetFilePath();
        if (series->GetExposureCount() > 1)
            part += QString(" (+%1)").arg(series->GetExposureCount() - 1);
    }
    return part;
}

}  // namespace

void CWindowStateManager::UpdateWindowTitle()
{
    // A running batch keeps the title it started with.
    if (MP_UI_GetBatchMode())
        return;
    const QString document =
        documentPart(m_window.m_strPluginType, m_window.m_bVideoIsLoaded, m_window.m_strVideoFilePath,
                     m_window.m_strProjectPath, m_window.saveProjectAct && m_window.saveProjectAct->isEnabled());
    const QString bits = "(" + tr("64-Bit") + ")";
    QString title = QString("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL"),
                             QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL"),
                             bits, QString(), ProgramVersionLabel(), QString(), m_window.m_strCaptionSuffix,
                             document);
    // Empty parts leave runs of blanks; five halvings reduce up to 32 to one.
    for (int pass = 0; pass < 5; ++pass)
        title.replace("  ", " ");
    m_window.setWindowTitle(title);
}

void CWindowStateManager::SetProjectState(const QString& projectPath, bool videoLoaded, const QString& videoPath)
{
    m_window.m_strProjectPath = projectPath;
    m_window.m_bVideoIsLoaded = videoLoaded;
    m_window.m_strVideoFilePath = videoPath;
}
