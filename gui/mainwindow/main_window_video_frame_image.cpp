// Least form of the video dock's frame preview on the main window: it only
// notes the call. The display slots replace it with the real document load.

#include "gui/mainwindow/main_window.h"

#include <iostream>

void HDRMainWindow::LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level)
{
    std::cout << "HDRMainWindow::LoadVideoFrameImage(): " << path.toLocal8Bit().constData() << " " << flipX << " "
              << flipY << " " << level << std::endl;
}
