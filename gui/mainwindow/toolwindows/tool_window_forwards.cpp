// The window's tool-window, series-tool, stacking and geometry members,
// forwarded to their room.

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/toolwindows/tool_window_manager.h"

// These forwards use m_pToolWindows without a null test, so the window has to create the manager
// before any of them can be triggered.
void HDRMainWindow::Mirror() { m_pToolWindows->Mirror(); }
void HDRMainWindow::Flip() { m_pToolWindows->Flip(); }
void HDRMainWindow::RotateLeft() { m_pToolWindows->RotateLeft(); }
void HDRMainWindow::RotateRight() { m_pToolWindows->RotateRight(); }
void HDRMainWindow::OnImageCrop() { m_pToolWindows->OnImageCrop(); }
void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* data)
{
    m_pToolWindows->CropExposureSeriesFromCropData(data);
}
// The manager's return code is passed on unchanged, so callers can tell a widened rectangle (-9)
// from one that met the minimum (0).
int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* data, int* left, int* right, int* top, int* bottom)
{
    return m_pToolWindows->CalcCropRectCoordsFromCropData(data, left, right, top, bottom);
}
void HDRMainWindow::ApplyRawModuleSettings(const SRawModuleData& settings)
{
    m_pToolWindows->ApplyRawModuleSettings(settings);
}
void HDRMainWindow::rawModule() { m_pToolWindows->rawModule(); }

void HDRMainWindow::AnalyseExposureSeries() { m_pToolWindows->AnalyseExposureSeries(); }
void HDRMainWindow::RemoveUnused() { m_pToolWindows->RemoveUnused(); }
void HDRMainWindow::InvertOrder() { m_pToolWindows->InvertOrder(); }
void HDRMainWindow::SkipImages(int n) { m_pToolWindows->SkipImages(n); }
void HDRMainWindow::ResetAnalyseExposureSeries() { m_pToolWindows->ResetAnalyseExposureSeries(); }
// The flag goes through untouched; whether anything is recomputed is decided in the manager.
void HDRMainWindow::UpdateDeGhosting(bool bRecalc) { m_pToolWindows->UpdateDeGhosting(bRecalc); }
void HDRMainWindow::ClearDeGhosting(bool bRecalc) { m_pToolWindows->ClearDeGhosting(bRecalc); }
void HDRMainWindow::UpdateDeGhostBlend() { m_pToolWindows->UpdateDeGhostBlend(); }
// Returns true in every case, because the update itself reports no result.
bool HDRMainWindow::RecalcForDeGhostBlend()
{
    UpdateDeGhostBlend();
    return true;
}
// Calls a static member through the class name, so it needs no manager object and works even
// before m_pToolWindows is set.
double HDRMainWindow::CalcSharpness(const uint16_t* image, const uint16_t* detail, int width, int height, int x0,
                                    int x1, int y0, int y1)
{
    return CToolWindowManager::CalcSharpness(image, detail, width, height, x0, x1, y0, y1);
}
// Static as well, and likewise independent of the manager object.
double HDRMainWindow::AverageOfPlane(const uint16_t* plane, int width, int height)
{
    return CToolWindowManager::AverageOfPlane(plane, width, height);
}

// The caller's string is handed on by reference; that is how the written file's path gets back, as
// there is no return value.
void HDRMainWindow::StackImages(QString& resultPath) { m_pToolWindows->StackImages(resultPath); }
void HDRMainWindow::loadAndStackImages() { m_pToolWindows->loadAndStackImages(); }

void HDRMainWindow::exposureSeriesBrowse() { m_pToolWindows->exposureSeriesBrowse(); }
void HDRMainWindow::batchProcessing() { m_pToolWindows->batchProcessing(); }
void HDRMainWindow::batchProcessingHDR32() { m_pToolWindows->batchProcessingHDR32(); }
void HDRMainWindow::properties() { m_pToolWindows->properties(); }
