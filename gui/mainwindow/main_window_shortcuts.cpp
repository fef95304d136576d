// The main window's keyboard shortcuts: none are built in, all come from the
// program's "settings/shortcuts.ini", read once at start. The same reader is
// then lent to the windows that take their own keys from the file.

#include "gui/mainwindow/main_window.h"

#include "app/shortcut_reader.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/raw/raw_windows.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/tools/editing_tools.h"
#include "gui/windows/algorithm_browser.h"
#include "gui/windows/shortcut_window.h"
#include "gui/windows/sr_compare/sr_compare_window.h"

#include <QAction>
#include <QDir>
#include <QShortcut>

void HDRMainWindow::createShortCuts()
{
    CShortcutReader reader(QDir::currentPath() + "/settings/" + "shortcuts.ini");

    reader.SetGroup("Menu");
    const std::pair<const char*, QAction*> menuKeys[] = {
        {"newProjectAct", newProjectAct},
        {"loadVideoAct", loadVideoAct},
        {"saveResultVideoAct", saveResultVideoAct},
        {"exitAct", exitAct},
        {"postProcessingAct", postProcessingAct},
        {"rawDevelopmentAct", rawDevelopmentAct},
        {"restoreDefaultWindowStateAct", restoreDefaultWindowStateAct},
        {"propertiesAct", propertiesAct},
        {"homepageAct", homepageAct},
        {"aboutAct", aboutAct},
        {"showExifAct", showExifAct},
        {"showHistogramMenuAct", showHistogramMenuAct},
        {"showFullscreenAct", showFullscreenAct},
        {"frameColorAct", frameColorAct},
    };
    QList<HDRShortcutWindow::SMenuCommand> menuCommands;
    for (const auto& [key, action] : menuKeys) {
        const QKeySequence sequence = reader.ReadKeySequence(key, 0);
        if (!sequence.isEmpty())
            action->setShortcut(sequence);
        menuCommands.append({QString::fromLatin1(key), action});
    }

    // The paint tool bar's keys are not used by the main window.
    reader.SetGroup("PaintToolBar");

    reader.SetGroup("Other");
    const std::tuple<const char*, QShortcut**, void (HDRImagePreview::*)()> zoomKeys[] = {
        {"zoomIn", &zoomInShortcut, &HDRImagePreview::zoomInClicked},
        {"zoomOut", &zoomOutShortcut, &HDRImagePreview::zoomOutClicked},
        {"zoomFitToScreen", &zoomFitToScreenShortcut, &HDRImagePreview::fitToScreenClicked},
        {"zoomActualSize", &zoomActualSizeShortcut, &HDRImagePreview::actualSizeClicked},
    };
    for (const auto& [key, member, slot] : zoomKeys) {
        *member = reader.CreateShortcut(this, key, 0);
        if (*member)
            connect(*member, &QShortcut::activated, m_pImagePreview, slot);
    }

    // None of them keeps the reader: it ends with this function.
    m_pRawModule->SetShortcuts(reader);
    m_pAlgorithmBrowser->CreateShortcuts(&reader);
    m_pCropWindow->InitShortcuts(reader);
    m_pSRCompareWindow->SetShortcuts(reader);
    if (m_pShortcutWindow)
        m_pShortcutWindow->InitShortcuts(&reader, menuCommands);
}
