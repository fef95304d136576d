#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_instance.h"

#include <QDir>
#include <iostream>

HDRMainWindow* g_pMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(int, QString arguments, QString systemName)
    : m_strArguments(std::move(arguments)), m_strSystemName(std::move(systemName))
{
    g_pMainWindow = this;
    SetMainWindowInstance(this);
    setMinimumSize(1360, 750);
}

HDRMainWindow::~HDRMainWindow()
{
    SetMainWindowInstance(nullptr);
    g_pMainWindow = nullptr;
}

QString HDRMainWindow::GetUserFolder() { return QDir::homePath() + "/Quorvel 1/"; }

bool HDRMainWindow::SaveProjectForRecovery() { return false; }

void HDRMainWindow::receiveMessage(QString message)
{
    std::cout << "HDRMainWindow::receiveMessage() -> Message received: "
              << message.toLatin1().constData() << std::endl;
}
