#pragma once

// The tool windows, the exposure dock's series tools, stacking and the image
// geometry commands.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class CExposureSeries;
class HDRMainWindow;
struct SCropData;
struct SRawModuleData;

class CToolWindowManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CToolWindowManager(HDRMainWindow& window);

    // ---- Image geometry and the RAW module (geometry.cpp)
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    // The crop window on the source images, then the crop of the document.
    void OnImageCrop();
    // Crops the document to the record's rectangle (widened to 32 x 32 after
    // a warning) and renews the synthetic exposures.
    void CropExposureSeriesFromCropData(SCropData* data);
    // The record's rectangle in full-size pixels, clamped to the image and
    // widened to 32 pixels a side where the image allows: 0 when it met the
    // minimum, -9 when widened, -2 (0, 32, 0, 32) without data or document.
    int CalcCropRectCoordsFromCropData(SCropData* data, int* left, int* right, int* top, int* bottom);
    // Develops the document with an accepted RAW module record.
    void ApplyRawModuleSettings(const SRawModuleData& settings);
    // The RAW command: the RAW adjustment window on the document; an applied
    // development becomes an undo level.
    void rawModule();

    // ---- The exposure dock's series tools and the deghosting (series_tools.cpp)
    // Finds too dark, too bright and unsharp images and offers to deactivate them.
    void AnalyseExposureSeries();
    // Significance test: finds images that add nothing to the merge and
    // offers to remove them (and to load the rest anew).
    void RemoveUnused();
    void InvertOrder();
    // Activates every n-th image from the first (n = 1: all).
    void SkipImages(int n);
    void ResetAnalyseExposureSeries();
    // Clears the ghost marks and detects them anew with the deghosting
    // sharpness; recomputes when asked.
    void UpdateDeGhosting(bool bRecalc);
    void ClearDeGhosting(bool bRecalc);
    void UpdateDeGhostBlend();
    // Sharpness of an image over a rectangle (x1, y1 exclusive), weighted
    // by its detail plane; 0 without the scratch buffer (series_analysis.cpp).
    static double CalcSharpness(const uint16_t* image, const uint16_t* detail, int width, int height, int x0, int x1,
                                int y0, int y1);
    // The mean of a 16-bit plane (series_analysis.cpp).
    static double AverageOfPlane(const uint16_t* plane, int width, int height);

    // ---- Image stacking (stacking.cpp)
    // Stacks frames into a master frame and offers it for loading.
    void loadAndStackImages();
    // The image stacking run: questions, frames, mean, saving. resultPath
    // gets the last file the writer reported written (a ".tif32" name as
    // ".tif"), or stays empty.
    void StackImages(QString& resultPath);

    // ---- The options window and the batch window (tool_windows.cpp)
    void exposureSeriesBrowse();
    // The batch button of the zoom panel.
    void batchProcessing();
    // The batch window writing the 32-bit fusion result of every series.
    void batchProcessingHDR32();
    void properties();

private:
    // One geometry command: progress session, usage counter, the series
    // operation when the document holds an image, forced recalculation.
    void runSeriesGeometry(int category, const QString& title, const char* counter,
                           int (CExposureSeries::*operation)());
    // After the order or the activation changed: geometry, exposure display, exposure dock.
    void refreshAfterSeriesOrder();
    // The batch window's result into the document: its prepared entries, else
    // its files, else an empty project.
    void LoadBatchResult();
    // Runs the batch window in batch layout with or without 32-bit output.
    void RunBatchProcessing(bool hdr32);

    HDRMainWindow& m_window;
    // The batch information box shows on the first batch run of a program run.
    bool m_bBatchInfoPending = true;
};
