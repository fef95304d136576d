// The window's export members, forwarded to its export room.

#include "gui/mainwindow/export/export_manager.h"
#include "gui/mainwindow/main_window.h"

// The members here use m_pExport without a test, FiSave excepted, so the manager must exist before
// they are called.
bool HDRMainWindow::OpenDesktopUrl(const QUrl& url) { return m_pExport->OpenDesktopUrl(url); }
// Gives no result; a caller that must know whether the file was written uses SaveImageChecked,
// which takes the same arguments.
void HDRMainWindow::SaveImage(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                              const float* floatBuffer, int width, int height, const SCropData* crop)
{
    m_pExport->SaveImage(path, image, quality, fromSeries, floatBuffer, width, height, crop);
}
bool HDRMainWindow::SaveImageChecked(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                                     const float* floatBuffer, int width, int height, const SCropData* crop)
{
    return m_pExport->SaveImageChecked(path, image, quality, fromSeries, floatBuffer, width, height, crop);
}
bool HDRMainWindow::SaveFloatBitmap(const QString& path, FIBITMAP* bitmap)
{
    return m_pExport->SaveFloatBitmap(path, bitmap);
}
// Goes to a static function and so needs no manager object.
bool HDRMainWindow::FiSave(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    return CExportManager::FiSave(format, bitmap, path, flags);
}
void HDRMainWindow::GetCropSize(const SCropData& crop, int* width, int* height) const
{
    m_pExport->GetCropSize(crop, width, height);
}
// Takes no path, because the manager asks for it. Without a series, or when no name is chosen, it
// ends without a file, and the caller is not told.
void HDRMainWindow::SaveDepthMap() { m_pExport->SaveDepthMap(); }
// Unlike SaveImage it also hands on the path of the source, and its result tells whether the
// enlargement was written.
bool HDRMainWindow::SaveBatchResultImage(const QString& path, const uint16_t* image, int quality, bool fromHDR,
                                         int width, int height, const QString& sourcePath, const SCropData* crop)
{
    return m_pExport->SaveBatchResultImage(path, image, quality, fromHDR, width, height, sourcePath, crop);
}
void HDRMainWindow::SaveSelectedSibling() { m_pExport->SaveSelectedSibling(); }
void HDRMainWindow::SendToPluginHost() { m_pExport->SendToPluginHost(); }
// The arguments stay a list all the way, so a file path with blanks needs no quoting.
bool HDRMainWindow::StartExternalProgram(const QString& program, const QStringList& arguments)
{
    return m_pExport->StartExternalProgram(program, arguments);
}
void HDRMainWindow::SaveExposureLayer(const QString& path, const uint16_t* rgb, const uint16_t* weight,
                                      const int16_t* ghost, int width, int height, int layer)
{
    m_pExport->SaveExposureLayer(path, rgb, weight, ghost, width, height, layer);
}
// Here quality comes before width and height. All three are int, so the compiler does not notice a
// swapped order.
void HDRMainWindow::SaveJpegImage(const QString& path, const uint16_t* rgb, int quality, int width, int height)
{
    m_pExport->SaveJpegImage(path, rgb, quality, width, height);
}
// Author and title are both strings and pass in this order; a swap would compile as well.
void HDRMainWindow::SaveWebAnimation(int quality, const QString& author, const QString& title)
{
    m_pExport->SaveWebAnimation(quality, author, title);
}
void HDRMainWindow::SaveAnimationMovie(int quality, const QString& author, const QString& title)
{
    m_pExport->SaveAnimationMovie(quality, author, title);
}

// The three forms end in one manager call. A missing path becomes an empty one, which makes the
// manager ask for it, and a missing bSendTo becomes false, so that format and folder are
// remembered.
void HDRMainWindow::saveResultImage() { m_pExport->saveResultImage(QString(), false); }
void HDRMainWindow::saveResultImage(QString FilePath) { m_pExport->saveResultImage(FilePath, false); }
void HDRMainWindow::saveResultImage(QString FilePath, bool bSendTo) { m_pExport->saveResultImage(FilePath, bSendTo); }
void HDRMainWindow::printResultImage() { m_pExport->printResultImage(); }
void HDRMainWindow::clipboardResultImage() { m_pExport->clipboardResultImage(); }
// The form without a path passes an empty string, which makes the manager ask for the file name.
void HDRMainWindow::createExposureSeries() { m_pExport->createExposureSeries(QString()); }
void HDRMainWindow::createExposureSeries(QString FilePath) { m_pExport->createExposureSeries(FilePath); }
// The same pairing as for createExposureSeries: no path is passed on as an empty string.
void HDRMainWindow::exportExposureSeries() { m_pExport->exportExposureSeries(QString()); }
void HDRMainWindow::exportExposureSeries(QString FilePath) { m_pExport->exportExposureSeries(FilePath); }
void HDRMainWindow::sendResultImageToKaltrin() { m_pExport->sendResultImageToKaltrin(); }
void HDRMainWindow::sendResultImageToAction() { m_pExport->sendResultImageToAction(); }
// The index is dropped, as SaveSelectedSibling takes no argument and works from the combo box's
// current item.
void HDRMainWindow::SelectedKaltrinComboBoxChanged(int) { m_pExport->SaveSelectedSibling(); }
void HDRMainWindow::sendResultImageTo() { m_pExport->sendResultImageTo(); }
// Names the program itself, where the members below choose it by slot number.
void HDRMainWindow::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    m_pExport->saveResultImageAndSendTo(ExternalEditor, useOriginalPath, format);
}

// Editor slots 1..12, from a menu or tool button or from an action.
void HDRMainWindow::sendResultImageToNo1() { m_pExport->SendToEditorSlot(0, false); }
// The name counts from 1 and the slot from 0, so No2 goes to slot 1.
void HDRMainWindow::sendResultImageToNo2() { m_pExport->SendToEditorSlot(1, false); }
void HDRMainWindow::sendResultImageToNo3() { m_pExport->SendToEditorSlot(2, false); }
void HDRMainWindow::sendResultImageToNo4() { m_pExport->SendToEditorSlot(3, false); }
void HDRMainWindow::sendResultImageToNo5() { m_pExport->SendToEditorSlot(4, false); }
void HDRMainWindow::sendResultImageToNo6() { m_pExport->SendToEditorSlot(5, false); }
void HDRMainWindow::sendResultImageToNo7() { m_pExport->SendToEditorSlot(6, false); }
void HDRMainWindow::sendResultImageToNo8() { m_pExport->SendToEditorSlot(7, false); }
void HDRMainWindow::sendResultImageToNo9() { m_pExport->SendToEditorSlot(8, false); }
void HDRMainWindow::sendResultImageToNo10() { m_pExport->SendToEditorSlot(9, false); }
void HDRMainWindow::sendResultImageToNo11() { m_pExport->SendToEditorSlot(10, false); }
// Slot 11 is the highest that SendToEditorSlot accepts.
void HDRMainWindow::sendResultImageToNo12() { m_pExport->SendToEditorSlot(11, false); }
// True marks a call from an action, which the manager refuses in filter plug-in mode; the twelve
// members above pass false and are not refused for that reason. Both sets must keep the same
// numbering, so that No1 and No1Action reach slot 0 alike.
void HDRMainWindow::sendResultImageToNo1Action() { m_pExport->SendToEditorSlot(0, true); }
void HDRMainWindow::sendResultImageToNo2Action() { m_pExport->SendToEditorSlot(1, true); }
void HDRMainWindow::sendResultImageToNo3Action() { m_pExport->SendToEditorSlot(2, true); }
void HDRMainWindow::sendResultImageToNo4Action() { m_pExport->SendToEditorSlot(3, true); }
void HDRMainWindow::sendResultImageToNo5Action() { m_pExport->SendToEditorSlot(4, true); }
void HDRMainWindow::sendResultImageToNo6Action() { m_pExport->SendToEditorSlot(5, true); }
void HDRMainWindow::sendResultImageToNo7Action() { m_pExport->SendToEditorSlot(6, true); }
void HDRMainWindow::sendResultImageToNo8Action() { m_pExport->SendToEditorSlot(7, true); }
void HDRMainWindow::sendResultImageToNo9Action() { m_pExport->SendToEditorSlot(8, true); }
void HDRMainWindow::sendResultImageToNo10Action() { m_pExport->SendToEditorSlot(9, true); }
void HDRMainWindow::sendResultImageToNo11Action() { m_pExport->SendToEditorSlot(10, true); }
void HDRMainWindow::sendResultImageToNo12Action() { m_pExport->SendToEditorSlot(11, true); }

// Belongs to the window's construction, so m_pExport has to be set earlier in it.
void HDRMainWindow::LoadAllProductSeriesIniInformation() { m_pExport->LoadAllProductSeriesIniInformation(); }
// The reading side of SaveSelectedSibling: the choice stored there becomes current again.
void HDRMainWindow::LoadSelectedSibling() { m_pExport->LoadSelectedSibling(); }
