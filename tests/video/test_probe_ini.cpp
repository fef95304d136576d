// The reader of ffprobe's result files, and a video whose own tags try to
// pass for stream fields.

#include "tests/video/video_test_support.h"

#include "video/movie_handling.h"
#include "video/probe_ini.h"

using namespace videotest;

// Parses from a string, so no file or ffprobe run is needed. The lookups vary the case of the
// section in one call and of the key in another, so a reader that folds only one of the two fails.
TEST(ProbeIni, SectionsAndKeysIgnoreCaseAndMissingKeysReadNA)
{
    // The comment, the blank line and the line without "=" must all be passed over without ending
    // the section they stand in.
    const CProbeIni ini = CProbeIni::FromText("# ffprobe output\n"
                                              "\n"
                                              "[streams.stream.0]\n"
                                              "codec_type=video\n"
                                              "display_aspect_ratio=16\\:9\n"
                                              "[format]\n"
                                              "nb_streams=1\n"
                                              "duration=3.000000\n"
                                              "a line without a key\n");
    EXPECT_EQ(ini.Value("FORMAT", "duration"), "3.000000");
    EXPECT_EQ(ini.Value("format", "NB_STREAMS"), "1");
    EXPECT_EQ(ini.Value("Streams.Stream.0", "codec_type"), "video");
    // The default for a missing key is the same word ffprobe prints for a value it can't tell, so
    // callers test for both cases at once; a third argument replaces it.
    EXPECT_EQ(ini.Value("format", "bit_rate"), "N/A");
    EXPECT_EQ(ini.Value("format", "bit_rate", "-1"), "-1");
    EXPECT_EQ(ini.Value("nowhere", "duration"), "N/A");
    EXPECT_TRUE(ini.Has("format", "duration"));
    EXPECT_FALSE(ini.Has("format", "bit_rate"));
    EXPECT_FALSE(CProbeIni::IsKnown("N/A"));
    EXPECT_FALSE(CProbeIni::IsKnown(""));
    // Zero is a value like any other: only "N/A" and the empty text count as unknown.
    EXPECT_TRUE(CProbeIni::IsKnown("0"));

    // A file that can't be found gives an empty reader, not an error: lookups fall back to the
    // default, and only Exists() tells the difference.
    const CProbeIni missing(testsupport::tempDir() + "/no-such-file.ini");
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.Value("format", "duration"), "N/A");
}

TEST(ProbeIni, TagLinesNeverOverrideTheStreamsFields)
{
    // The default writer prints tag values unescaped: everything between a
    // TAG: line and the next one may come from the file's own metadata.
    const CProbeIni ini = CProbeIni::FromText("[STREAM]\n"
                                              "width=320\n"
                                              "height=180\n"
                                              "display_aspect_ratio=16:9\n"
                                              "nb_frames=N/A\n"
                                              "DISPOSITION:attached_pic=0\n"
                                              "TAG:comment=hello\n"
                                              "width=4000\n"
                                              "nb_frames=5\n"
                                              "display_aspect_ratio=1:9\n"
                                              "[SIDE_DATA]\n"
                                              "rotation=90\n"
                                              "[/SIDE_DATA]\n"
                                              "[STREAM]\n"
                                              "height=3000\n"
                                              "TAG:encoder=x\n"
                                              "[/STREAM]\n");
    EXPECT_EQ(ini.Value("STREAM", "width"), "320");
    EXPECT_EQ(ini.Value("STREAM", "height"), "180");
    // The real "N/A" stands before the first TAG: line and counts as the answer; the later
    // nb_frames=5 must not fill it in.
    EXPECT_EQ(ini.Value("STREAM", "nb_frames"), "N/A");
    EXPECT_EQ(ini.Value("STREAM", "display_aspect_ratio"), "16:9");
    // This block lies between TAG:comment and TAG:encoder, so it could be part of the comment's
    // text and is dropped whole.
    EXPECT_EQ(ini.Value("SIDE_DATA", "rotation"), "N/A");

    // Side data after the last tag is the stream's own.
    const CProbeIni real = CProbeIni::FromText("[STREAM]\nwidth=320\nTAG:handler_name=VideoHandler\n"
                                               "[SIDE_DATA]\nside_data_type=Display Matrix\ndisplaymatrix=\n"
                                               "00000000:            0      -65536           0\n\n"
                                               "rotation=-90\n[/SIDE_DATA]\n[/STREAM]\n");
    // No TAG: line follows this block, so it counts, and the matrix row and blank line inside it
    // must not end it before rotation is reached.
    EXPECT_EQ(real.Value("SIDE_DATA", "rotation"), "-90");
}

TEST_F(VideoTest, AVideosOwnTagsDoNotChangeItsFacts)
{
    // The line break after "x" puts each forged field at the start of a line of its own, where the
    // default writer's output looks just like a real one.
    const QString fake = "x\nwidth=4000\nheight=3000\nnb_frames=5\ndisplay_aspect_ratio=1:9\n"
                         "[SIDE_DATA]\nrotation=90\n[/SIDE_DATA]";
    // The s:v:0 specifier ties the comment to the first video stream, so ffprobe prints it among
    // that stream's fields and not with the container's.
    const QString clip = MakeClip(Work() + "/tagged.mkv", {"-metadata:s:v:0", "comment=" + fake});
    CMovieHandling movie(nullptr);
    EXPECT_EQ(movie.GetFrameSize(clip), QSize(320, 180));
    EXPECT_EQ(movie.GetDisplayAspectRatio(clip), "16:9");
    EXPECT_EQ(movie.GetNumFrames(clip), 75);
}
