/*
 * Lets the user choose a curve file for loading or saving, with both public calls going through
 * chooseCurveFile. That routine finds a start folder, runs either the function set by
 * SetCurveFileDialogs or the real dialog, and remembers the choice if no presets folder is set.
 * The two functions are shared by the whole program and stay in force until they are set again.
 */
#include "gui/mainwindow/curve_file_dialogs.h"

#include "gui/mainwindow/main_window.h"
#include "gui/options/options_window.h"
#include "gui/widgets/file_names.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

CurveFileDialog g_openDialog;
CurveFileDialog g_saveDialog;

// Gives the free functions below the HDRMainWindow translation context.
class CurveDialogText
{
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
};

// Without a main window or its options this is empty, which makes the last dialog folder the one
// to start in and to update.
QString presetsFolder()
{
    return g_pMainWindow && g_pMainWindow->m_pOptionsWindow ? g_pMainWindow->m_pOptionsWindow->GetPathPresets()
                                                            : QString();
}

QString startFolder(const QString& presets)
{
    QString start = presets.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : presets;
    if (start.isEmpty())
        start = HDRMainWindow::GetUserFolder();
    return start;
}

QString chooseCurveFile(bool save)
{
    const QString presets = presetsFolder();
    const QString start = startFolder(presets);
    const QString filter = CurveDialogText::tr("Kuvendatei") + " (*.ini)";
    QString chosen;
    if (save) {
        const QString caption = CurveDialogText::tr("Kurvendatei speichern");
        const QString proposed = start + "/" + CurveDialogText::tr("My Curve");
        chosen = g_saveDialog ? GUI::SaveFileNameForFilter(g_saveDialog(caption, proposed, filter), filter, filter)
                              : GUI::GetSaveFileName(g_pMainWindow, caption, proposed, filter);
    } else {
        const QString caption = CurveDialogText::tr("Kurvendatei einladen");
        chosen = g_openDialog ? g_openDialog(caption, start, filter)
                              : QFileDialog::getOpenFileName(g_pMainWindow, caption, start, filter);
    }
    // A cancelled dialog must not overwrite the remembered folder. With a presets folder set, that
    // folder is neither read nor written.
    if (!chosen.isEmpty() && presets.isEmpty())
        HDRMainWindow::SetLastDialogPath(chosen, "lastDialogPath", true);
    return chosen;
}

}  // namespace

QString GetCurveFileOpenPath() { return chooseCurveFile(false); }

QString GetCurveFileSavePath() { return chooseCurveFile(true); }

void SetCurveFileDialogs(CurveFileDialog open, CurveFileDialog save)
{
    g_openDialog = std::move(open);
    g_saveDialog = std::move(save);
}
