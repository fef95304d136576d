// Least form of the project commands: projects cannot be saved or opened
// yet, so no recovery project is written and the menu commands say so. The
// project commands replace this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

bool HDRMainWindow::SaveProjectForRecovery(const QString&) { return false; }

void HDRMainWindow::newProjectFromAction()
{
    if (RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    MainWindowLogNotAvailable("HDRMainWindow::newProjectFromAction");
}

void HDRMainWindow::openProjectFromAction()
{
    if (RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    MainWindowLogNotAvailable("HDRMainWindow::openProjectFromAction");
}

void HDRMainWindow::exampleProject()
{
    if (RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    MainWindowLogNotAvailable("HDRMainWindow::exampleProject");
}
void HDRMainWindow::saveProject() { MainWindowLogNotAvailable("HDRMainWindow::saveProject"); }
void HDRMainWindow::saveProjectAs() { MainWindowLogNotAvailable("HDRMainWindow::saveProjectAs"); }
