#pragma once

// The video road: loading a video, the per-frame step, the save run and the
// video-to-sequence command.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QString>

class HDRMainWindow;
struct SSRValues;
struct SVideoFrameSettings;

namespace Helper {
class CRGB24Buffer;
}  // namespace Helper

class CVideoManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CVideoManager(HDRMainWindow& window);

    // ---- Loading a video ----
    // Asks for the file when FilePath is empty.
    void loadVideo(QString FilePath, bool bForceNewProject);
    void ResetVideoDock();
    void ShowVideoDock(bool bState);
    // `FileFilter` of "lastvideofilefilter.ini"; empty when the file does not
    // exist.
    static QString LoadLastVideoFileFilter();
    static void SaveLastVideoFileFilter(QString filter);
    // A video into a folder of numbered stills beside it, loaded as an image
    // sequence; asks for the video, the format and the step.
    void loadVideoExposureLatitudeFromAction(bool bForceNewProject);

    // ---- The per-frame step ----
    // The movie job's frame step: does nothing unless both frames hold data.
    void ProcessVideoFrameBuffers(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination);
    // The frame (may be null: not taken over) becomes the document's master,
    // goes through the still-image treatment and, enlarged to the
    // destination size, into `destination` (may be null: nothing written).
    void ProcessVideoFrame(const uchar* source, int sourceWidth, int sourceHeight, uchar* destination,
                           int destinationWidth, int destinationHeight);
    // Artefact reduction at level 1..4 (0: none), then the flips, in place.
    void ReduceVideoArtefacts(ushort* image, int width, int height, bool flipX, bool flipY, int level);
    // Re-exposes a 16-bit RGB image in place by the master's exposure value.
    void ApplyMasterExposure(int width, int height, ushort* image);
    // The settings a run's frames take: the panel's values handed in, the
    // video dock's artefact and flip choices, the document's modes.
    SVideoFrameSettings VideoFrameSettings(const SSRValues& values) const;
    // The run's frame step, made once at its start; null between runs.
    void StartVideoFrameStep(const SSRValues& values);
    void EndVideoFrameStep();

    // ---- Saving the enlarged video ----
    // The target file from the save dialog, or `path` as given; either way
    // its final name is never the source video.
    void saveVideo();
    void saveVideo(QString path);
    // One video run into `path` (its extension follows the codec).
    void ProcessVideo(QString path);

private:
    HDRMainWindow& m_window;
    // The warning of the video-to-sequence command shows until it was accepted once.
    bool m_bVideoSequenceWarningPending = true;
};
