// The window's video members, handed to its video room.

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/video/video_manager.h"

// The two filter calls go to static members, so they work without a manager object. The forwards
// below go through m_pVideo, which must exist by then.
QString HDRMainWindow::LoadLastVideoFileFilter() { return CVideoManager::LoadLastVideoFileFilter(); }
void HDRMainWindow::SaveLastVideoFileFilter(QString filter) { CVideoManager::SaveLastVideoFileFilter(filter); }
// No checks here: the manager returns without work when either buffer is empty.
void HDRMainWindow::ProcessVideoFrameBuffers(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination)
{
    m_pVideo->ProcessVideoFrameBuffers(source, destination);
}
void HDRMainWindow::ProcessVideoFrame(const uchar* source, int sourceWidth, int sourceHeight, uchar* destination,
                                      int destinationWidth, int destinationHeight)
{
    m_pVideo->ProcessVideoFrame(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight);
}
void HDRMainWindow::ReduceVideoArtefacts(ushort* image, int width, int height, bool flipX, bool flipY, int level)
{
    m_pVideo->ReduceVideoArtefacts(image, width, height, flipX, flipY, level);
}
// Takes the sizes before the image, the reverse of ReduceVideoArtefacts above.
void HDRMainWindow::ApplyMasterExposure(int width, int height, ushort* image)
{
    m_pVideo->ApplyMasterExposure(width, height, image);
}
void HDRMainWindow::ProcessVideo(QString path) { m_pVideo->ProcessVideo(path); }
// An empty path is passed on as it is; the manager then asks for the file.
void HDRMainWindow::loadVideo(QString FilePath, bool bForceNewProject)
{
    m_pVideo->loadVideo(FilePath, bForceNewProject);
}
void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool bForceNewProject)
{
    m_pVideo->loadVideoExposureLatitudeFromAction(bForceNewProject);
}
void HDRMainWindow::saveVideo() { m_pVideo->saveVideo(); }
// An empty path opens the save dialog, which is how the overload without arguments works. Without
// a loaded video, both return at once.
void HDRMainWindow::saveVideo(QString path) { m_pVideo->saveVideo(path); }
void HDRMainWindow::ResetVideoDock() { m_pVideo->ResetVideoDock(); }
void HDRMainWindow::ShowVideoDock(bool bState) { m_pVideo->ShowVideoDock(bState); }
