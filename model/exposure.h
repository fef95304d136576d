#pragma once

// The image objects of the document. IExposure holds a 16-bit RGB image at
// full size and its preview; CExposure is one source image of the series with
// its file, metadata, merge weight, exposure value, flags and weight maps;
// CExposureBatch is the batch window's variant with a thumbnail preview and
// without the RAW preparation.
//
// Planes are interleaved R, G, B of 16 bits, top row first, no row padding.
// Every object owns its planes and maps. Objects are made and destroyed in
// the GUI thread and in the batch thread, so the live count is atomic and the
// display buffer is reached only through its lock (display_buffer.h).

#include <QMap>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <utility>
#include <cstdint>

struct FIBITMAP;

// Live image objects of every kind; the last one to go frees the display buffer.
extern std::atomic<int> g_iExposureCount;
// Border colour (red, green, blue) of the last picture rendered at its natural size.
extern uint8_t g_BorderColour[3];

// The file name part of a path: the shorter of the parts after the last "\"
// and after the last "/" (the one after "/" on a tie).
QString GetFileNameFromPath(const QString& path);

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Fresh full-size and preview planes (contents undefined) and, when none
    // exists, the display buffer at this image's size; then ClearMemory.
    // False after reporting out of memory.
    virtual bool AllocateMemory();
    virtual void ClearMemory() {}

    // Pixmap of the image fitted into the wanted box (no box: its own size).
    QPixmap GetPixmap(int wantedWidth, int wantedHeight);
    // Pixmap of its histogram; -1 x -1 asks for the image's own size.
    QPixmap GetHistogramPixmap(int wantedWidth, int wantedHeight, bool luminance, bool red, bool green, bool blue,
                               bool cumulative);

    int m_iWidth = -1;
    int m_iHeight = -1;
    uint16_t* m_pRGB = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    uint16_t* m_pPreviewRGB = nullptr;

protected:
    void FreeImagePlanes();
};

class CExposure : public IExposure
{
public:
    CExposure() = default;
    ~CExposure() override;

    // Fresh computed weight maps (zeroed); painted maps only when missing or
    // of another size, so what was painted survives a reload.
    bool AllocateMemory() override;
    // Zeroes both painted maps, once in the life of the exposure.
    void ClearMemory() override;

    // Takes over path, name and size of a freshly loaded bitmap (the bitmap
    // stays with the caller) and chooses the preview size. False without a
    // bitmap, after reporting that the file could not be loaded.
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Allocates, processes and measures the luminance. The bitmap passes to
    // the exposure and is unloaded in every case.
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    // Converts the bitmap, runs the RAW import preparation and builds the
    // preview; unloads the bitmap and sets it to null.
    virtual bool Process(FIBITMAP*& bitmap, float previewLuminance);

    // The camera-preview match and the automatic normalisation and optimisation.
    void AdjustRawLuminance(float previewLuminance);
    // Moves the pixels from the current exposure value to `value`; returns the
    // new average luminance.
    float ReExpose(float value);
    void BalanceShadowLight(float strength);

    QPixmap GetWeightMapPixmap(int wantedWidth, int wantedHeight);

    // Geometry of the image planes and painted maps. Resize cuts to the
    // half-open rectangle (inside the image) in place and fits the preview
    // size; with rebuildPreview the preview planes are resampled, else only
    // the painted preview map is cleared. The quarter turns, mirror and flip
    // need a scratch copy and return false, changing nothing, without it.
    void Resize(int left, int top, int right, int bottom, bool rebuildPreview);
    bool Mirror();
    bool Flip();
    bool RotateLeft();
    bool RotateRight();


    // With a master: computes this exposure from the master's plane of the
    // current preview mode at the exposure value (negative: 0.5). Without
    // one: turns a synthetic exposure back into a loaded one (Reload).
    bool UpdateSynthetic(CExposure* master, float exposureValue);
    // Reads the exposure again from its own file.
    bool Reload();
    // Reads the metadata once and gives the section titles and tables, keyed
    // by FreeImage's metadata model. Tables are HTML with every file text
    // escaped; titles are plain text (the makernote's comes from the file).
    std::pair<const QMap<unsigned int, QString>*, const QMap<unsigned int, QString>*> GetExifData();
    // Reads the metadata of the exposure's file, once; a path that is not a
    // regular file reads nothing.
    void LoadExif();
    // The resolution and every shown metadata model of a loaded bitmap.
    void ReadMetadata(FIBITMAP* bitmap);
    // One model into both maps and the camera fields; later tags win.
    void ReadMetadataModel(FIBITMAP* bitmap, const char* title, unsigned int model);
    // Stores each non-empty argument; reference letters are upper-cased.
    void SetGPS(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                const QString& longitude);
    // The position in decimal degrees without sign; empty when unknown.
    QString GetGPSLatitudeDecimal() const;
    QString GetGPSLongitudeDecimal() const;
    // "N"/"S" and "E"/"W"; empty when the file carries none.
    QString GetGPSLatitudeRef() const { return m_strGPSLatitudeRef; }
    QString GetGPSLongitudeRef() const { return m_strGPSLongitudeRef; }
    // m_iCaptureTime from the bitmap's "DateTime"; -1 when it has none.
    void ReadCaptureTime(FIBITMAP* bitmap);
    void SetDestDpi(int dpi) { m_iDestDpi = dpi; }

    QString GetFileName() const { return m_strFileName; }
    QString GetFilePath() const { return m_strFilePath; }
    QString GetMake() const { return m_strMake; }
    QString GetModel() const { return m_strModel; }

    QString m_strFilePath;
    QString m_strFileName;
    QMap<unsigned int, QString> m_mapExifTitle;
    QMap<unsigned int, QString> m_mapExifTable;
    bool m_bExifRead = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int m_iCaptureTime = -1;
    int m_iISO = -1;
    int m_iSourceDpi = 0;
    int m_iDestDpi = 0;
    QString m_strMake;
    QString m_strModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    uint16_t* m_pWeightMap = nullptr;
    int16_t* m_pPaintedWeightMap = nullptr;
    uint16_t* m_pWeightMapPreview = nullptr;
    int16_t* m_pPaintedWeightMapPreview = nullptr;
    bool m_bPaintedMapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreviewMode = false;

protected:
    // Frees the planes and the two computed weight maps (not the painted ones).
    void FreeImageData();
    // Allocates the computed map fresh and the painted map when it is missing
    // or holds another number of pixels; false when either fails.
    bool AllocateWeightMaps(uint16_t*& weightMap, int16_t*& paintedMap, int64_t& paintedPixels, int64_t pixels);

    // Pixels the painted maps were allocated for.
    int64_t m_iPaintedPixels = 0;
    int64_t m_iPaintedPreviewPixels = 0;
};

class CExposureBatch : public CExposure
{
public:
    // One weight map and one painted map, of the size the preview mode selects.
    bool AllocateMemory() override;
    // Zeroes the maps of the current size, every time.
    void ClearMemory() override;
    // As CExposure, with a thumbnail preview of at most 1,024 pixels; silent
    // without a bitmap.
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    // The bitmap stays with the caller.
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    bool Process(FIBITMAP*& bitmap, float previewLuminance) override;
};
