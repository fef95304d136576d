#pragma once

// The video engine of the main window: one object that runs ffprobe and
// ffmpeg for everything done with a video. Callers work in jobs: a job is
// opened for a source and a destination description, used (frame extraction,
// a whole run) and closed. All of it runs in the GUI thread; every wait on a
// tool processes pending events, so OnAbort() may run in the middle of a step.
//
// Video facts that cannot be found are fixed unknown values, never errors:
// -1 for numbers, (-1, -1) for sizes, the empty text for texts, false for
// questions. Each fact is read from an ffprobe result file in this object's
// own folder inside the user's private folder, named by the file it
// describes, and answers every later question about the same file; a
// question about another file removes this object's results first. Results
// stay from job to job while the source is unchanged (each ffprobe run
// costs a short clip's save a noticeable part of its time); a job on a
// source rewritten since probes it afresh.
//
// A save keeps every temporary in a folder of its own inside the output
// folder, used through its descriptor, so that another user who may write
// the output folder reaches nothing of it; the finished movie is renamed
// into place.
//
// Step results: 0 done, 1 nothing to do, 2 failure, 3 aborted.
//
// The job descriptors are declared here and defined in movie_descriptors.h;
// code that reads or builds them includes that header.

#include "engine/helper/private_folder.h"
#include "video/audio_extraction.h"
#include "video/source_fingerprint.h"

#include <QLocale>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CFFmpegBin;
class CFFprobeBin;
class CToolPipe;
class HDRProgressThread;
class IMovieHandlingHost;
class QSettings;

namespace Helper {
class CRGB24Buffer;
}  // namespace Helper

class CMovieHandling : public QObject
{
    Q_OBJECT

public:
    struct SSrcDesc;
    struct SDstDesc;
    struct SJobDesc;

    // When the parent is the main window, the program id is the main
    // window's version stamp (HDRMainWindow::GetVersionStamp, handed in by
    // it) without blanks; with another parent it stays empty.
    explicit CMovieHandling(QObject* parent, const QString& versionStamp = QString());
    ~CMovieHandling() override;

    QString ProgramId() const { return m_strProgramId; }
    bool IsAborted() const { return m_bAbort; }
    // True while a job run works under its progress window.
    bool IsRunning() const { return m_pProgressThread != nullptr; }
    // The run's stop question, as its stop button asks it: true when the run
    // stops (now or at an earlier request).
    bool RequestStop();

    // The per-frame step of the video pass: reads the whole source frame and
    // writes the whole destination frame. Called once per decoded frame, in
    // order, in the GUI thread. The main window plugs its step in here.
    using FrameStep = std::function<void(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination)>;
    void SetFrameStep(FrameStep step) { m_FrameStep = std::move(step); }
    // How long the last video pass waited for a decoded frame and for a free
    // encoder frame while the frames went through; apart from that, for the
    // first frame (the decoder starting) and after the last one (the last
    // frames taken, the file finished), which nothing can overlap.
    struct SPassWaits {
        double decodeMs = 0.0;
        double encodeMs = 0.0;
        double firstFrameMs = 0.0;
        double finishMs = 0.0;
    };
    const SPassWaits& LastPassWaits() const { return m_PassWaits; }

    // --- Job run ---------------------------------------------------------
    // Conversion, video pass, audio and metadata under one progress window
    // with a stop button: 0 done, 2 error, 3 aborted. An error whose reason
    // is known is left as a refusal for the window to show (LastRefusal);
    // any other shows its code.
    int ProcessJob(const SJobDesc& job);
    static void ShowErrorCode(const QString& code);

    // Who asks and informs the user for every job (null: nobody).
    static void SetHost(IMovieHandlingHost* host);
    static IMovieHandlingHost* Host();

    // Why ProcessJob() refused a job, before any work or when a step found
    // the source gone or unreadable (result 2 without an error code), with
    // the message, naming the file, that the window shows for it.
    enum EJobRefusal {
        eREFUSAL_NONE = 0,
        eREFUSAL_INVALID_JOB,
        eREFUSAL_SOURCE_MISSING,
        eREFUSAL_DESTINATION_IS_SOURCE,
        // A folder, a device or a pipe where the video was.
        eREFUSAL_SOURCE_NOT_A_FILE,
        // Its folder is missing or takes no files, or a folder has its name.
        eREFUSAL_DESTINATION_UNWRITABLE,
        // The destination names no folder.
        eREFUSAL_DESTINATION_NO_FOLDER,
        // Empty, not a video the tools can read, or without a picture.
        eREFUSAL_SOURCE_UNREADABLE,
        eREFUSAL_SOURCE_NO_VIDEO,
        // Neither the source nor the destination gives a usable frame rate.
        eREFUSAL_NO_FRAME_RATE,
        // The output's codec cannot take the frame size.
        eREFUSAL_FRAME_SIZE,
        // Moved, replaced or rewritten while the job ran.
        eREFUSAL_SOURCE_CHANGED,
        // The pass read less than it needs (a damaged or cut-off file).
        eREFUSAL_SOURCE_READ_SHORT,
        // The encoder or a later step could not write the output.
        eREFUSAL_OUTPUT_FAILED,
        // No folder of this user's own for the probe results and frames.
        eREFUSAL_NO_TEMP_FOLDER,
        // Allowed too few open files to write every sound track.
        eREFUSAL_TOO_FEW_FILES
    };
    EJobRefusal LastRefusal() const { return m_eLastRefusal; }
    QString LastRefusalMessage() const { return m_strLastRefusalMessage; }
    // Why the open job's source gave no frame, in the words a refused job
    // uses: no regular file, empty, no video the tools can read, no
    // picture; else damaged or incomplete.
    QString NoFrameReason(const SJobDesc& job);

    // What a finished job could not do as asked (a source read only in part,
    // subtitles or tags the container cannot hold, sound, chapters, cover
    // art or HDR the output lost). The job shows them to the user when it
    // ends.
    QStringList JobNotices() const { return m_JobNotices; }

    // The rate the job's output is written at, as frames a second: what the
    // engine's clock and the dock's frame steps follow. -1 when unknown.
    float WrittenFPS(const SJobDesc& job);

    // --- Jobs ------------------------------------------------------------
    // Opens a job; a second open while one is open gives a default record,
    // whose empty source path makes every later step fail.
    SJobDesc OpenJob(const SSrcDesc& src, const SDstDesc& dst);
    void CloseJob(const SJobDesc& job);
    bool IsJobOpen() const { return m_bJobOpen; }

    void SetWorkDir(const SJobDesc& job);
    QString GetWorkDir() const;

    // The converted movie when asked for and present, else the source path
    // when the source is valid, else empty.
    QString GetSrcPath(const SSrcDesc& src, bool useConverted) const;
    // The output file: destination path, ".", container extension. Empty when
    // the destination is not set, and empty when it would be the source file
    // itself (a run removes an existing output before it starts).
    QString GetDstFilePath(const SJobDesc& job) const;
    QString GetConvertedMoviePath() const;
    bool ConvertedMovieExists() const;
    QString GetTmpVideoStreamPath(const SJobDesc& job) const;
    QString GetTmpAudioStreamPath(const SJobDesc& job, int stream);
    QString GetTmpRawMoviePath(const SJobDesc& job) const;
    static QString AddVideoExtension(const QString& base, const QString& codecName);
    static QString AddAudioExtension(const QString& base, const QString& codecName);

    // The user's private folder of the video work (Helper::PrivateUserFolder):
    // no other user can make, enter or take it. Empty when none can be had;
    // `reason` then names the folder and what is wrong with it.
    static QString TempPath(QString* reason = nullptr);
    // This object's own folder inside it, for its probe results and frame
    // images, so that two windows of one user never share a name. Made when
    // first needed; empty (with the reason) when it cannot be.
    QString OwnTempFolder(QString* reason = nullptr) const;
    // Removes the run's folder in the output folder with all in it.
    void RemoveTmpFiles();
    void RemoveProbeFiles();
    // True when the probe results were made from this very file as it is now.
    bool ProbesDescribe(const QString& path) const;

    // Where the finished movie is written before it replaces the output
    // file, so that a failed run leaves an earlier output as it was.
    QString GetTmpFinalMoviePath(const SJobDesc& job) const;

    bool DstExists(const SJobDesc& job) const;
    void PlayDst(const SJobDesc& job) const;
    static void PlaySrc(const SSrcDesc& src);

    // --- Tool runs -------------------------------------------------------
    // Makes sure an ffprobe result file exists: 0 success, 2 failure.
    int GetMetric(const QStringList& arguments, const QString& resultFile);
    // Starts `program` with the arguments joined to this program by a pipe:
    // mode "rb" reads its standard output, "wb" writes its standard input.
    // Null when it cannot start. With `errorFile` set the tool's standard
    // error goes there.
    std::unique_ptr<CToolPipe> OpenPipe(const QString& program, const QStringList& arguments, const QString& mode,
                                        const QString& errorFile = QString());
    bool IsWorking() const;
    bool IsWorking2() const;
    static QString IntToString(int value);
    static QString SizeToString(int width, int height);

    CFFprobeBin* FFprobe() const { return m_pFFprobe; }
    CFFmpegBin* FFmpeg() const { return m_pFFmpeg; }

    // --- Probe -----------------------------------------------------------
    QString SrcFormatFile() const;
    QString SrcVideoFile(int n) const;
    QString SrcVideoExtFile(int n) const;
    QString SrcVideoTimesFile(int n) const;
    QString SrcAudioFile(int n) const;
    QString SrcAudioTimesFile(int n) const;
    QString SrcTrackTimesFile(int n) const;

    int ProbeFormat(const QString& path);
    int ProbeVideoStream(const QString& path, int n);
    int ProbeVideoStreamFrames(const QString& path, int n);
    // The times of every frame of the n-th video stream, read from its packets.
    int ProbeVideoTimes(const QString& path, int n);
    int ProbeAudioStreams(const QString& path);
    // The times and lengths of the n-th audio stream's packets.
    int ProbeAudioTimes(const QString& path, int n);
    // The times and lengths of the packets of every subtitle (n 0) or data
    // (n 1) stream; 2 also when the file has none of them.
    int ProbeTrackTimes(const QString& path, int n);
    // Every missing per-stream result of the file from one ffprobe run.
    int ProbeStreams(const QString& path);

    bool IsVideoStream(const QString& path, int i);
    bool IsMainVideoCandidate(const QString& path, int i);
    // kind 0 video, 1 main-video candidates, 2 audio, 3 subtitle.
    int CountStreams(const QString& path, int kind);
    int MainVideoStream(const QString& path);
    float GetFormatDuration(const QString& path);
    QString GetFrameRate(const QString& path, bool limit);
    QSize GetFrameSize(const QString& path);
    QString GetDisplayAspectRatio(const QString& path);
    QString GetAudioCodecName(const QString& path, int n);
    int GetNumFrames(const QString& path);
    int CountFramesFFmpeg(const QString& path, int n);
    int CountFramesFFprobe(const QString& path, int n);
    static float RationalToFloat(const QString& rational);
    static QString InvertRational(const QString& rational);

    float GetDuration(const SSrcDesc& src);
    QString SrcFrameRate(const SSrcDesc& src, bool limit);
    float SrcFPS(const SSrcDesc& src, bool limit);
    float SrcFPS(const SSrcDesc& src);
    QSize SrcFrameSize(const SSrcDesc& src);
    QSize DstFrameSize(const SJobDesc& job);
    QString SrcAudioCodec(const SJobDesc& job, int n);

    // Rotation of the main video stream in degrees as the file stores it,
    // 0 when there is none.
    int GetRotation(const QString& path);

    // A field of the n-th stream of a codec type ("video", "audio",
    // "subtitle") as the format probe lists it; `section` "" for the stream's
    // own fields, "tags" or "disposition" for its subsections. Empty when
    // unknown.
    QString GetStreamValue(const QString& path, const QString& type, int n, const QString& key,
                           const QString& section = QString());
    // Length of the n-th stream of a codec type in seconds, from the stream
    // or its tags (Matroska's from its tags only: the length listed beside
    // them is the file's); -1 when unknown.
    double GetStreamDuration(const QString& path, const QString& type, int n);
    // Length of the main video stream in seconds; where the stream has none
    // of its own (Matroska without its length tags), from its first frame to
    // the end of its last, or to the file's length when no stream, subtitles
    // and others included, reaches it (a Matroska file cut off); the
    // container's when the frames' times are unknown; -1 when unknown.
    double GetVideoDuration(const QString& path);
    // How far the frames read may fall short of a length of `seconds` at
    // `fps` without a word: the claims of containers are a frame or two, or
    // a hundredth, rough; a second or more is always a loss.
    static double UnnotedShortfall(double seconds, double fps);
    // Start of the n-th audio stream against the file's start, in seconds;
    // 0 when either start is unknown.
    double GetAudioOffset(const QString& path, int n);
    // Start of the main video stream against the file's start, in seconds;
    // 0 when either start is unknown.
    double GetVideoOffset(const QString& path);
    // The frame rate the video pass runs at: the source's own, or the
    // destination's chosen one. Empty when unknown.
    QString PassFrameRate(const SJobDesc& job);
    // The source's own rate for writing it: the limited frame rate of an
    // evenly timed source; for an uneven one the rate it was recorded at,
    // measured from its frames' times (ffprobe's r_frame_rate or a usual
    // rate that lies within 1 % of it, else the measured rate, at most 120),
    // at which every frame is shown at least once and gaps are filled by
    // repeats; a clip joined from two rates, whose faster part's frames
    // would share places at the measured one, takes the faster part's rate.
    // Empty when unknown.
    QString NominalFrameRate(const QString& path);
    // Where the video pass puts an unevenly timed source's frames on the
    // grid of `rate`: the grid starts at the first frame (`start`, seconds
    // from the file's start); a frame that would share a place with another
    // moves to a free place next to it (`moved`: its number in presentation
    // order and its new time, seconds from the grid's start); the last frame
    // is held for `hold` seconds, one place, or on to the sound's end when
    // the picture is whole. `outputFrames` come out; `unplaced` frames found
    // no place of their own (no free place next to theirs, or more to move
    // than the plan moves) and are not shown.
    struct SFramePlan
    {
        bool known = false;
        double start = 0.0;
        double hold = 0.0;
        QList<QPair<int, double>> moved;
        int unplaced = 0;
        qint64 outputFrames = 0;
    };
    // With `fromFileStart` the grid starts at the file's start instead and
    // the first frame fills the places before it, for a copy written with
    // its sound, whose encoder keeps only times on the grid.
    SFramePlan FramePlan(const QString& path, const QString& rate, bool fromFileStart = false);
    // The rate the source's frames come at, unlimited: the listed rate of
    // an evenly timed source, the pace measured from the frames' times of
    // an uneven one. 0 when unknown.
    double OwnFrameRate(const QString& path);
    // Where the last audio stream ends, in seconds from the file's start;
    // 0 without sound.
    double SoundEnd(const QString& path);
    // Where the n-th audio stream's last packet ends, in seconds from the
    // file's start; -1 when unknown.
    double AudioPacketsEnd(const QString& path, int n);
    // Where the last packet of the subtitle and data streams ends, in
    // seconds from the file's start; -1 without such packets or when unknown.
    double TracksEnd(const QString& path);
    // How many frames of the main video stream a decoder shows: those an
    // edit list hides are not counted, unlike in the stream's frame count.
    // -1 when unknown.
    int ShownFrameCount(const QString& path);
    // The main video stream's length from its frames' times: from the first
    // frame to the end of the last, one frame at its own rate; -1 when the
    // times are unknown.
    double FramesDuration(const QString& path);
    // How many frames the video pass writes from `source` at `rate`.
    int PassFrameCount(const QString& source, const QString& rate);
    // How many frames the pass at `rate` should find by the length the
    // video stream claims (a cut-off file's frames and plan end early); 0
    // when the length is unknown.
    int PassClaimedFrames(const QString& source, const QString& rate);
    // The ffmpeg filter that carries out the frame plan of `path` at `rate`.
    QString FrameTimesFilter(const QString& path, const QString& rate, bool fromFileStart = false);
    // True when the pass at this rate takes every source frame once, as it
    // comes, rather than resampling the stream to a fixed rate.
    bool PassKeepsSourceFrames(const QString& source, const QString& rate);
    // False when some frame of the main video stream lies more than half a
    // frame off its place at the stream's own rate (a variable-rate
    // recording, frames cut out with their times kept). Unknown times count
    // as even.
    bool FramesEvenlyTimed(const QString& path);
    // Indices (among the subtitle streams) of the subtitles in text form,
    // the only ones an MP4 file can take.
    QList<int> TextSubtitleStreams(const QString& path);
    static bool IsTextSubtitleCodec(const QString& codecName);

    // A path as the tools get it: absolute, so a name beginning with "-" is
    // never taken for an option. Empty stays empty.
    static QString ToolPath(const QString& path);

    // --- Frame extraction and source conversion ---------------------------
    // One frame at a position into "<id>_Tmp_MovieImage.<extension>" in the
    // object's own folder; a failure near the end is retried a little
    // earlier. Empty on failure.
    QString ExtractFrame(const QString& videoPath, const QString& extension, int positionMs, int maxReductionMs,
                         bool accurateSeek, const QSize& size);
    QString ExtractSrcFrame(const SJobDesc& job, const QString& extension, int positionMs, int maxReductionMs,
                            bool accurateSeek, const QSize& size);
    // Removes the extracted frame images of every extension.
    void RemoveFrameImages();
    // WMV/ASF sources and partial ranges become an H.264 MP4 in the work
    // folder with every audio stream: 0 converted, 1 not necessary, 2 error
    // (a run that left no movie included), 3 aborted.
    int ConvertVideo(const SJobDesc& job);
    static void AddConvertParams(QStringList& arguments, const SJobDesc& job);

    // --- Video pass ------------------------------------------------------
    // Decoder -> frame step -> encoder into the temporary video stream:
    // 0 success, 2 failure or abort.
    int ProcessVideo(const SJobDesc& job);
    std::unique_ptr<CToolPipe> OpenReadPipe(const SJobDesc& job, const QString& rate);
    // With `yuv420` set the encoder reads planar 4:2:0 frames (frame_yuv.h)
    // in place of RGB24.
    std::unique_ptr<CToolPipe> OpenWritePipe(const SJobDesc& job, const QString& rate, bool yuv420 = false);
    // Whether the encoder stores 4:2:0 frames of this even size, so that it
    // can read them in that form.
    bool EncoderTakesYuv420(const SJobDesc& job, const QSize& size);
    // Bytes written; 0 for no data or no pipe.
    static qint64 WritePipe(const void* data, qint64 count, CToolPipe* pipe);
    // "%1/100" with fps x 100 in single precision, truncated; empty below 0.
    static QString FpsToRateString(float fps);

    // --- Audio -----------------------------------------------------------
    // Muxes every audio stream of the source with the video stream into the
    // raw movie, or moves the video stream there when audio is unwanted,
    // absent or fails: 0, or 2 when a precondition fails, after a stop, and
    // when the output's disk is full (no movie without its sound then).
    // With `muxLater` set and the source's metadata wanted, the slot files
    // wait for ProcessMetadata, which muxes them in its own run (one copy of
    // the movie less); the raw movie is then not written here.
    int ProcessAudio(const SJobDesc& job, bool muxLater = false);
    // Starts writing every audio slot file at once, so that they are written
    // while the video pass runs; ExtractAudio then collects them (and starts
    // them itself when nobody did). False when nothing was started.
    bool StartAudioExtraction(const SJobDesc& job);
    bool ExtractAudio(const SJobDesc& job);
    bool CombineVideoAudio(const SJobDesc& job);
    // The mux's inputs (the video stream, then the present slot files with
    // their start offsets, as the source the job read has them), its maps
    // and codecs, and how many inputs it takes.
    struct SMuxParts
    {
        QStringList inputs;
        QStringList outputs;
        int inputCount = 0;
    };
    SMuxParts MuxParts(const SJobDesc& job);
    bool MuxMovie(const SJobDesc& job, const SMuxParts& parts);
    // Writes the raw movie from the slot files that ProcessAudio left, or
    // moves the video stream there when the mux fails, unless it failed on a
    // full disk.
    void MuxPendingAudio(const SJobDesc& job, const SMuxParts& parts);

    // --- Metadata --------------------------------------------------------
    // The raw movie with the source's metadata, subtitles and display aspect
    // (or without, when unwanted or failing, but never on a full disk)
    // becomes the output file: 0, or 2.
    int ProcessMetadata(const SJobDesc& job);

    // --- Write parameters ------------------------------------------------
    // Appends the encoder arguments of the job's codec; false (nothing
    // appended) for a codec outside the table or one without its quality.
    static bool SetWriteParam(QStringList& arguments, const SJobDesc& job);
    static QString CodecName(const SJobDesc& job);
    static QString VideoExtension(const QString& codecName);
    static QString DstExtension(const SJobDesc& job);
    static QString AudioExtension(const QString& audioCodecName);
    // The extension of the file an audio stream of this target codec is
    // copied into for the mux.
    static QString AudioSlotExtension(const QString& audioCodecName);
    static bool UsesQualityParameter(const SJobDesc& job);
    static bool IsCodecOffered(int codec);

private slots:
    void OnAbort();

private:
    // Asks whether the running video work should really stop.
    bool ConfirmAbort();
    // The video work's yes/no question ("Videobearbeitung", "Ja", "Nein").
    bool AskQuestion(const QString& text);
    // Puts the finished movie in place of the output file.
    bool CommitFinalMovie(const SJobDesc& job);
    // Logs a notice and keeps it for the user.
    void AddJobNotice(const QString& text);
    void ShowJobNotices() const;
    int RefuseJob(EJobRefusal refusal, const QString& message);
    // No regular file, or an empty one: its refusal text; else empty. Runs no tool.
    static QString SourceFileRefusal(const QString& source, EJobRefusal& refusal);
    // Why the source cannot be read at all, or empty when it has a picture.
    QString SourceRefusal(const SJobDesc& job, EJobRefusal& refusal);
    // A source whose frames could not be read.
    static QString DamagedSourceText(const QString& source);
    // Why the pass cannot run (frame rate, frame size), or empty.
    QString PassRefusal(const SJobDesc& job, EJobRefusal& refusal);
    // Whether the source is still the very file the job began with: a
    // regular file of the same device, number, size, modification time and
    // content.
    // Refuses the job with its text and kills every tool when not; false
    // without a refusal after a stop, also one that ended the check.
    bool SourceStillTheSame(const SJobDesc& job);
    // What became of the source since the job began, as the refusal's text;
    // empty while it is the same file with the same content (a change of its
    // rights or links alone is none), and when a stop cut the check short.
    QString SourceChange(const QString& source, EJobRefusal& refusal);
    // Why a step that failed did, from what the pass and the source say;
    // refuses the job with it when known.
    enum EJobStep { eSTEP_CONVERSION, eSTEP_VIDEO, eSTEP_OUTPUT };
    void ExplainFailedStep(const SJobDesc& job, EJobStep step);
    // Whether the output's disk has no room left for another frame.
    bool OutputDiskFull(const SJobDesc& job);
    // Whether a tool run of the job that failed ran out of room on the
    // output's disk: the tool said so, or the disk has none left. Asked
    // before the run's partial file goes; remembered until the job ends,
    // which then names the full disk.
    bool FoundNoRoom(bool toolSaidSo, const SJobDesc& job);
    // The refusal's text for a full disk under the output's folder.
    static QString FullDiskText(const QString& folder);
    // The refusal's text for a process allowed too few open files to write
    // `tracks` sound tracks.
    static QString TooFewFilesText(int tracks);
    // Before any work: whether the open files this process and its tools may
    // have are too few for a save of `tracks` sound tracks (one tool at a
    // time beside the pass, the mux with every track at once); the refusal's
    // text then, else empty.
    QString TooFewFilesRefusal(const SJobDesc& job, int tracks) const;
    // The share of `total` that `read` is, in whole percent rounded down:
    // 100 only for the whole.
    static int ReadPercent(double read, double total);
    // Notices for what the output cannot hold of the source: HDR, cover art,
    // chapters.
    void NoteWhatTheOutputLoses(const SJobDesc& job);
    // The sound of a source that has some could not be kept.
    void NoteSoundLost(const SJobDesc& job);
    // Why the job's output cannot be written, or empty when it can.
    QString OutputProblem(const SJobDesc& job) const;
    // The metadata run's arguments with these subtitle streams of the source
    // (indices among its subtitles).
    // With `muxed` given the run takes the video stream and the audio slot
    // files in place of the raw movie.
    QStringList MetadataArguments(const SJobDesc& job, const QList<int>& subtitles, const QString& output,
                                  const SMuxParts* muxed = nullptr);
    // Asks before a pass that writes the source at a lowered rate or that
    // repeats its frames far beyond its length; false when the user says no.
    bool ConfirmPassFrames(const SJobDesc& job, const QString& source, const QString& rate, int expected);
    // The video work's yes/no question that the options cannot switch off.
    bool ConfirmQuestion(const QString& text);
    // Tells the user what of the source the pass could not show: the rest
    // of a file it could read only in part, frames that found no place of
    // their own on the rate's grid.
    void ReportShortSource(const QString& source, const QString& rate, int expected, int written);
    // The locale of the language the job's texts are shown in, for the
    // numbers inside them.
    static QLocale TextLocale();
    // Runs ffmpeg and waits: true when it ended well.
    bool RunFFmpeg(const QStringList& arguments);

    QString ProbeFile(const char* pattern, int n) const;
    // Before every probe: the results of another file go.
    void KeepProbesOnlyFor(const QString& path);
    // The per-stream run beside the format probe: started, then collected
    // into the per-stream result files that are still missing.
    void StartStreamProbe(const QString& path);
    bool FinishStreamProbe();
    // A temporary of the run, inside the run's folder, reached through its
    // descriptor; the folder is made when a job is open and first needs it.
    QString TmpMoviePath(const QString& base, const QString& extension) const;
    // Makes the run's own folder in the output folder: unguessable, private,
    // locked while the run lives; the tools write nowhere else. False when
    // the folder takes none; `reason` then names the folder and why.
    bool MakeRunFolder(QString* reason = nullptr) const;

    bool m_bAbort = false;
    bool m_bAskingToStop = false;
    EJobRefusal m_eLastRefusal = eREFUSAL_NONE;
    QString m_strLastRefusalMessage;
    QStringList m_JobNotices;
    bool m_bJobOpen = false;
    QString m_strWorkDir;
    // Every temporary of the running job lives in this folder inside the
    // output folder (the final move stays on one disk): another user who
    // can write there cannot reach or redirect anything in it.
    mutable std::unique_ptr<Helper::PrivateFolder> m_pRunFolder;
    // Probe results and frame images of this object.
    mutable std::unique_ptr<Helper::PrivateFolder> m_pOwnFolder;
    QString m_strProgramId;
    CFFprobeBin* m_pFFprobe = nullptr;
    CFFmpegBin* m_pFFmpeg = nullptr;
    CFFprobeBin* m_pStreamProbe = nullptr;
    bool m_bStreamProbeRunning = false;
    // The file the probe results were made from, as it was then. Size and
    // modification time can be set back by a copy that keeps them; the file
    // number and the status change time cannot.
    struct SProbedFile
    {
        QString path;
        qint64 size = -1;
        qint64 modified = -1;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 changedNs = -1;
        bool operator==(const SProbedFile&) const = default;
        // What the result files of this file are named by in this process;
        // empty for no file.
        QString Key() const;
    };
    static SProbedFile ProbedFileOf(const QString& path);
    SProbedFile m_ProbedFile;
    QString m_strProbeKey;
    // No result was made since RemoveProbeFiles(): results written by hand
    // answer for the next file asked about. Leftovers of an earlier run of
    // this program id never do.
    bool m_bNoProbeResults = false;
    // The session of a running job; the steps report into it when set.
    HDRProgressThread* m_pProgressThread = nullptr;
    // Audio slot files being written, and how many audio streams their
    // source has (the progress counts against it).
    CAudioExtraction m_AudioExtraction;
    int m_iAudioSourceStreams = 0;
    // ProcessAudio left the slot files for the metadata run to mux.
    bool m_bMuxPending = false;
    FrameStep m_FrameStep;
    SPassWaits m_PassWaits;
    // What the last video pass expected, wrote and whether its encoder
    // ended well; a failed job tells the user from it why.
    struct SPassCounts {
        int expected = 0;
        int written = 0;
        bool encoded = false;
        QString rate;
        // A tool of the pass, or the pass itself, found no memory.
        bool outOfMemory = false;
    };
    // Where a tool of the video pass writes its errors ("Decoder",
    // "Encoder"), in this object's own folder; empty when there is none.
    QString PassToolErrorsPath(const char* tool) const;
    // Whether a tool's errors say that it found no memory; removes the file.
    static bool ToolFoundNoMemory(const QString& errorsPath);
    // The refusal's text for a save that ran out of memory.
    QString OutOfMemoryText(const SJobDesc& job) const;
    SPassCounts m_PassCounts;
    // The source as the job found it when it began, and its content's hash,
    // read beside the run.
    SProbedFile m_JobSource;
    std::unique_ptr<CSourceFingerprint> m_pSourceFingerprint;
    bool m_bSoundLostNoted = false;
    // A tool of the running job found the output's disk full.
    bool m_bOutputDiskFull = false;
};

