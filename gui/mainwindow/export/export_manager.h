#pragma once

// Result export: the result writers, sending to other programs, sibling
// programs, print and clipboard.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

class HDRMainWindow;
class QUrl;
struct FIBITMAP;
struct SCropData;

class CExportManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CExportManager(HDRMainWindow& window);

    // ---- The enlarged result (save_result.cpp) ----
    // One enlargement of the current image, the compare window and the file
    // dialog; an empty path asks through both, bSendTo leaves the remembered
    // format and folder alone.
    void saveResultImage(QString FilePath, bool bSendTo);
    // SaveImage for the enlargement the caller frees afterwards: at 8 and 16
    // bits the image is converted in its own memory (and left unusable).
    void SaveEnlargedImage(const QString& path, uint16_t* image, bool fromSeries, int width, int height);

    // ---- Result writers (save_image.cpp) ----
    // They report on progress category 4 of the caller's session. SaveImage
    // takes a 16-bit RGB image; fromSeries marks the document's own working
    // image, whose float files come from floatBuffer or the series merge.
    // The batch thread calls SaveImage, SaveFloatBitmap and
    // SaveBatchResultImage.
    void SaveImage(const QString& path, const uint16_t* image, int quality, bool fromSeries, const float* floatBuffer,
                   int width, int height, const SCropData* crop);
    // SaveImage that also says whether the file was written.
    bool SaveImageChecked(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                          const float* floatBuffer, int width, int height, const SCropData* crop);
    // True when the file was written.
    bool SaveFloatBitmap(const QString& path, FIBITMAP* bitmap);
    static bool FiSave(int format, FIBITMAP* bitmap, const QString& path, int flags);
    // The crop of the document's full size; nothing without a document.
    void GetCropSize(const SCropData& crop, int* width, int* height) const;
    // True when the enlargement was written.
    bool SaveBatchResultImage(const QString& path, const uint16_t* image, int quality, bool fromHDR, int width,
                              int height, const QString& sourcePath, const SCropData* crop);
    // The series' depth map as a grey picture (depth_map.cpp).
    void SaveDepthMap();

    // ---- Exposure series (exposure_series_export.cpp) ----
    // A bracket of 3 to 11 exposures made from the result image; an empty
    // path asks for the file name.
    void createExposureSeries(QString FilePath);
    // The loaded exposures as TIFF layers with their weights as alpha.
    void exportExposureSeries(QString FilePath);
    // One exposure as a TIFF layer (".tif" 8-bit, ".tiff" 16-bit) with its
    // weight plus ghost as alpha from layer 1 on; failures go to progress
    // category 4.
    void SaveExposureLayer(const QString& path, const uint16_t* rgb, const uint16_t* weight, const int16_t* ghost,
                           int width, int height, int layer);
    // A 16-bit RGB image as an 8-bit ".jpg"; nothing is reported.
    void SaveJpegImage(const QString& path, const uint16_t* rgb, int quality, int width, int height);

    // ---- Print, clipboard and the desktop (print_clipboard.cpp) ----
    void printResultImage();
    void clipboardResultImage();
    // Every desktop start of an address or file goes through here.
    bool OpenDesktopUrl(const QUrl& url);

    // ---- Web animation (web_animation.cpp) ----
    // The 14-frame before/after wipe as a web page in a new folder, and as a
    // QuickTime movie; both opened on the desktop afterwards.
    void SaveWebAnimation(int quality, const QString& author, const QString& title);
    void SaveAnimationMovie(int quality, const QString& author, const QString& title);

    // ---- Sibling programs (siblings.cpp) ----
    // Construction phase: the installed siblings into the window's lists.
    void LoadAllProductSeriesIniInformation();
    // The remembered sibling made current in the family combo box.
    void LoadSelectedSibling();
    // "Selected" of "selectedexternal.ini": the family combo box's item.
    void SaveSelectedSibling();
    void sendResultImageToKaltrin();

    // ---- Sending to other programs (send_to.cpp) ----
    void sendResultImageTo();
    void sendResultImageToAction();
    // Editor slot n (0..11) made current, then sent to; refused in filter
    // plug-in mode when asked from an action.
    void SendToEditorSlot(unsigned n, bool fromAction);
    // Saves the result for ExternalEditor (beside the source image or into
    // the private export folder, as format) and starts it with the file.
    void saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format);
    // Sends to the editor slot of the host named by the interchange file.
    void SendToPluginHost();
    // Starts the program detached with these arguments, never through a
    // shell; false when it could not be started.
    bool StartExternalProgram(const QString& program, const QStringList& arguments);

private:
    // The example-project box when an example project is open (true).
    bool RefuseExampleProjectExport();
    // The options' export format and folder choice, then the send.
    void SendResultToProgram(const QString& program);
    // The private export folder emptied of earlier exports, ending in "/";
    // empty (after saying why) when it cannot be used safely.
    QString PrepareSendToExportFolder();

    HDRMainWindow& m_window;
};
