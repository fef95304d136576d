#pragma once

// What the windows outside the main window's folder (the preview, the batch
// and benchmark windows, the RAW adjustment window, the info dialogs) ask of
// the main window. The window installs itself while it lives; before and
// after, WindowHost() is null and those windows do without.

#include <QPixmap>
#include <QRect>
#include <QString>

#include <cstdint>

class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRRAWDevelopmentWindow;
class HDRStatistic;
struct FIBITMAP;
struct SCropData;
struct SRawModuleData;

class IWindowHost
{
public:
    virtual QString GetSystemName() const = 0;
    virtual QString GetOpenCLVersionText() const = 0;
    // The usage counters; null before they exist.
    virtual HDRStatistic* GetStatistic() = 0;
    virtual QRect GetWindowGeometry() const = 0;

    // The document: the preview's swap pictures, its geometry commands, and
    // an edit made in the preview itself (marks the project changed).
    virtual QPixmap GetOriginalPixmap() const = 0;
    virtual QPixmap GetResultPixmap() const = 0;
    virtual void Mirror() = 0;
    virtual void Flip() = 0;
    virtual void RotateLeft() = 0;
    virtual void RotateRight() = 0;
    virtual void NoteDocumentEditedInPreview() = 0;
    virtual bool IsVideoLoaded() const = 0;
    virtual QString GetVideoFilePath() const = 0;
    // Develops the document with an accepted RAW module record.
    virtual void ApplyRawModuleSettings(const SRawModuleData& settings) = 0;

    // The help texts of tool windows: whether the "Info" action is on, and a
    // tool window's help button handed back to it.
    virtual bool IsInfoHelpWanted() const = 0;
    virtual void ApplyInfoDialogState(bool show) = 0;
    virtual void showInfoClickedExternal(bool show) = 0;

    // Windows the batch window borrows; null before they exist.
    virtual HDROptionsWindow* GetOptionsWindow() const = 0;
    virtual HDROperatorDockWidget* GetOperatorDock() const = 0;
    virtual HDRRAWDevelopmentWindow* GetRawDevelopmentWindow() const = 0;
    virtual void LoadAllTexturesIfNeeded() = 0;
    // The batch thread's writers: true when the file was written.
    virtual bool SaveFloatBitmap(const QString& path, FIBITMAP* bitmap) = 0;
    virtual bool SaveBatchResultImage(const QString& path, const uint16_t* image, int quality, bool fromHDR,
                                      int width, int height, const QString& sourcePath, const SCropData* crop) = 0;

protected:
    ~IWindowHost() = default;
};

IWindowHost* WindowHost();
void SetWindowHost(IWindowHost* host);
