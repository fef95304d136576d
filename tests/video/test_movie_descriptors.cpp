// Job descriptors: ranges, paths, resolution, encoder arguments and their
// stored form.

#include "tests/video/video_test_support.h"

#include "video/movie_descriptors.h"

#include <QSettings>

using namespace videotest;

using SSrcDesc = CMovieHandling::SSrcDesc;
using SDstDesc = CMovieHandling::SDstDesc;
using SJobDesc = CMovieHandling::SJobDesc;

namespace {

// Takes plain ints so that the tests can also pass values outside the enums, such as quality 7 or
// codec -1; the casts check nothing. All other fields keep their defaults.
SJobDesc jobWith(int codec, int quality)
{
    SJobDesc job;
    job.m_DstDesc.m_PersistentSettings.eCodec = static_cast<SDstDesc::ECodec>(codec);
    job.m_DstDesc.m_PersistentSettings.eQuality = static_cast<SDstDesc::EQuality>(quality);
    return job;
}

}  // namespace

TEST_F(VideoTest, SetWriteParamAppendsTheEncoderArguments)
{
    // Indexed by the quality value, so eLOWEST to eBEST must stay 0 to 4 in rising order. A lower
    // CRF means less loss: eLOWEST gives 37, eBEST gives 1.
    const char* const crf[] = {"37", "31", "23", "13", "1"};
    const struct {
        int codec;
        const char* encoder;
    } compressed[] = {
        {SDstDesc::eCODEC0, "libx264"}, {SDstDesc::eCODEC2, "libaom-av1"}, {SDstDesc::eCODEC3, "libx265"}};
    for (const auto& c : compressed) {
        for (int quality = SDstDesc::eLOWEST; quality <= SDstDesc::eBEST; ++quality) {
            // Starts with arguments already in the list, so the comparison also proves that they
            // stay in front and unchanged.
            QStringList arguments = {"-i", "-"};
            EXPECT_TRUE(CMovieHandling::SetWriteParam(arguments, jobWith(c.codec, quality)));
            const QStringList expected = {"-i", "-", "-c:v", c.encoder, "-pix_fmt", "yuv420p", "-crf", crf[quality]};
            EXPECT_EQ(arguments, expected) << c.codec << " " << quality;
        }
    }

    // The uncompressed codec takes no quality, whatever is set.
    for (int quality : {int(SDstDesc::eLOWEST), int(SDstDesc::eBEST), 7}) {
        // Even quality 7, refused for codec 0 further down, is accepted here, because codec 1
        // never looks at it.
        QStringList arguments;
        QStringList log = CaptureLog([&] {
            EXPECT_TRUE(CMovieHandling::SetWriteParam(arguments, jobWith(SDstDesc::eCODEC1, quality)));
        });
        EXPECT_EQ(arguments, (QStringList{"-c:v", "rawvideo", "-pix_fmt", "rgba"}));
        // The log reports -2 for a codec without a quality, which differs from the -1 that
        // QualityParameter() returns for an invalid quality.
        if (quality == SDstDesc::eBEST) {
            EXPECT_EQ(log, QStringList{"CMovieHandling::SetWriteParam() -> Codec: 1   Quality parameter: -2"});
        }
    }

    // Invalid pairs append nothing.
    for (const auto& [codec, quality] : {std::pair{0, 7}, std::pair{3, -1}, std::pair{4, 2}, std::pair{-1, 2}}) {
        // The first two pairs have a valid codec with a quality above or below the range, the last
        // two a codec outside the range with a valid quality. The "-an" must survive alone: a
        // refused job may not leave half of its arguments behind.
        QStringList arguments = {"-an"};
        EXPECT_FALSE(CMovieHandling::SetWriteParam(arguments, jobWith(codec, quality))) << codec << " " << quality;
        EXPECT_EQ(arguments, QStringList{"-an"});
    }
}

TEST_F(VideoTest, CodecTablesAndExtensions)
{
    // Codecs 2 and 3 have a name, an extension and encoder arguments but are not offered. The row
    // for codec 4 shows what a value outside the range gets: empty texts and false, not a fallback
    // to another codec.
    const struct {
        int codec;
        const char* name;
        const char* extension;
        bool quality;
        bool offered;
    } codecs[] = {{0, "mpeg4", "mp4", true, true},
                  {1, "uncompressed", "avi", false, true},
                  {2, "AV1", "mkv", true, false},
                  {3, "H265", "mp4", true, false},
                  {4, "", "", false, false}};
    for (const auto& c : codecs) {
        const SJobDesc job = jobWith(c.codec, SDstDesc::eNORMAL);
        EXPECT_EQ(CMovieHandling::CodecName(job), c.name);
        EXPECT_EQ(CMovieHandling::DstExtension(job), c.extension);
        EXPECT_EQ(CMovieHandling::UsesQualityParameter(job), c.quality);
        EXPECT_EQ(CMovieHandling::IsCodecOffered(c.codec), c.offered);
    }
    // For these four the extension equals the codec's name. A codec outside the known set gives an
    // empty string, as "opus" does.
    for (const char* codec : {"aac", "mp3", "ac3", "dts"})
        EXPECT_EQ(CMovieHandling::AudioExtension(codec), codec);
    EXPECT_EQ(CMovieHandling::AudioExtension("opus"), "");
    // The video codec is passed by the name that CodecName() returns, not by its number, so both
    // tables must agree on the spelling.
    EXPECT_EQ(CMovieHandling::AddVideoExtension("/out/clip", "AV1"), "/out/clip.mkv");
    // With an unknown audio codec the whole result is empty, not the path without an extension, so
    // a caller has to test for that before using it as a file name.
    EXPECT_EQ(CMovieHandling::AddAudioExtension("/out/a", "vorbis"), "");

    SDstDesc dst;
    // An invalid quality has two outcomes: the encoder parameter becomes -1, while the text form
    // falls back to "eNORMAL".
    dst.m_PersistentSettings.eQuality = static_cast<SDstDesc::EQuality>(7);
    EXPECT_EQ(dst.QualityParameter(), -1);
    EXPECT_EQ(SDstDesc::SPersistentSettings::QualityToString(dst.m_PersistentSettings.eQuality), "eNORMAL");
    for (int level = 0; level <= 5; ++level) {
        // Levels 0 to 4 are returned as they are; 5 lies just past the end and counts as 0.
        dst.m_PersistentSettings.eArtefact = static_cast<SDstDesc::EArtefact>(level);
        EXPECT_EQ(dst.ArtefactLevel(), level <= 4 ? level : 0);
    }
}

TEST_F(VideoTest, SetResolutionNormalisesToTheModulo)
{
    SDstDesc dst;
    // Each side is cut to an even number: 1921 becomes 1920 and 1081 becomes 1080. The message
    // appears only when something changed, as the next call with an even size shows.
    QStringList log = CaptureLog([&] { dst.SetResolution(QSize(1921, 1081)); });
    EXPECT_EQ(dst.m_iResolution, QSize(1920, 1080));
    EXPECT_EQ(log, QStringList{"CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised "
                               "(1921/1081 -> 1920/1080)."});

    log = CaptureLog([&] { dst.SetResolution(QSize(1920, 1080)); });
    EXPECT_EQ(dst.m_iResolution, QSize(1920, 1080));
    EXPECT_TRUE(log.isEmpty());

    // Negative sizes are rounded towards zero, so -3 becomes -2 and not -4. The default of -2/-2
    // is even and therefore passes through unchanged.
    dst.SetResolution(QSize(-3, -2));
    EXPECT_EQ(dst.m_iResolution, QSize(-2, -2));
}

TEST_F(VideoTest, DestinationPathAndFolder)
{
    // SetPath() drops only the last extension, so "video.final.mp4" keeps ".final", and a dot that
    // begins the file name does not count as one. GetFolder() returns what stands before the last
    // slash, which is empty for "/video" just as for a bare name.
    const struct {
        const char* given;
        const char* stored;
        const char* folder;
    } cases[] = {
        {"C:/out/video.final.mp4", "C:/out/video.final", "C:/out"},
        {".hidden", ".hidden", ""},
        {"/home/u/.hidden", "/home/u/.hidden", "/home/u"},
        // A dot in a folder name is no extension.
        {"C:/my.folder/video", "C:/my.folder/video", "C:/my.folder"},
        {"/home/u/my.videos/clip", "/home/u/my.videos/clip", "/home/u/my.videos"},
        {"C:/out/video", "C:/out/video", "C:/out"},
        {"video.mov", "video", ""},
        {"/video", "/video", ""},
    };
    for (const auto& c : cases) {
        SDstDesc dst;
        dst.SetPath(c.given);
        EXPECT_EQ(dst.m_strPath, c.stored) << c.given;
        EXPECT_EQ(dst.GetFolder(), c.folder) << c.given;
    }
}

TEST_F(VideoTest, RangeSettersKeepTheRangeOpen)
{
    SSrcDesc src;
    // The field is written directly, past the setter, to set up the limit. A minimum of 0.7 would
    // pass the maximum of 0.5, so it is held 0.02 below it: 0.5 - 0.02 = 0.48.
    src.m_fPosRangeMaxRel = 0.5f;
    src.SetPosRangeMinRel(0.7f);
    EXPECT_NEAR(src.m_fPosRangeMinRel, 0.48f, 1e-6f);

    src = SSrcDesc();
    src.m_fPosRangeMinRel = 0.3f;
    // The mirrored case: 0.1 lies below the minimum, so the maximum becomes 0.3 + 0.02 = 0.32. The
    // log shows the value stored, not the one asked for.
    QStringList log = CaptureLog([&] { src.SetPosRangeMaxRel(0.1f); });
    EXPECT_NEAR(src.m_fPosRangeMaxRel, 0.32f, 1e-6f);
    EXPECT_EQ(log, QStringList{"CMovieHandling::SSrcDesc::SetPosRangeMaxRel(): 0.32"});
    src.SetPosRangeMaxRel(1.5f);
    EXPECT_EQ(src.m_fPosRangeMaxRel, 1.0f);

    src = SSrcDesc();
    // Here the gap does not fit: 0.01 - 0.02 would be negative, so the minimum stops at 0 and the
    // range is only 0.01 wide.
    src.m_fPosRangeMaxRel = 0.01f;
    src.SetPosRangeMinRel(0.5f);
    EXPECT_EQ(src.m_fPosRangeMinRel, 0.0f);

    // Direct writes can turn the range round. Its length is then 0, not 0.4 - 0.6 = -0.2.
    src.m_fPosRangeMinRel = 0.6f;
    src.m_fPosRangeMaxRel = 0.4f;
    EXPECT_EQ(src.GetPosRangeRel(), 0.0f);
}

TEST_F(VideoTest, WhichSourcesNeedConversion)
{
    const QString mp4 = MakeClip(Work() + "/clip.mp4", {}, "25", "0.2", "64x36");
    const QString wmv = Work() + "/CLIP.WMV";
    // The same bytes under another name, so only the extension can make the difference; upper case
    // checks that its case is ignored.
    ASSERT_TRUE(QFile::copy(mp4, wmv));

    SSrcDesc src;
    src.m_strPath = mp4;
    EXPECT_FALSE(src.NeedsConversion());
    // Any cut of the range calls for a conversion, even of a file type that needs none when used
    // whole.
    src.m_fPosRangeMaxRel = 0.999f;
    EXPECT_TRUE(src.NeedsConversion());
    // Restores the full range; otherwise the shortened one would already explain the result for
    // the WMV file.
    src.Reset();
    src.m_strPath = wmv;
    EXPECT_TRUE(src.NeedsConversion());
    src.m_strPath = Work() + "/missing.wmv";
    EXPECT_FALSE(src.NeedsConversion());
}

TEST_F(VideoTest, DescriptorsRoundTripThroughSettings)
{
    QSettings settings(Work() + "/project.ini", QSettings::IniFormat);
    SSrcDesc src;
    // A blank and a non-ASCII letter must survive the INI file's escaping.
    src.m_strPath = "/videos/a b é.mkv";
    src.m_fPosRangeMinRel = 0.25f;
    src.m_fPosRangeMaxRel = 0.75f;
    SDstDesc dst;
    dst.SetPath("/out/result.mp4");
    dst.m_iResolution = QSize(1280, 720);
    dst.m_bFlipX = true;
    dst.m_bSrcFPS = false;
    dst.m_fFPS = 29.97f;
    dst.m_PersistentSettings.eCodec = SDstDesc::eCODEC1;
    dst.m_PersistentSettings.eQuality = SDstDesc::eBEST;
    dst.m_PersistentSettings.eArtefact = SDstDesc::eSTRONG;
    dst.m_PersistentSettings.bCopyAudio = false;
    src.Save(settings);
    dst.Save(settings);
    settings.sync();

    // Enums are stored by name, so renaming an enumerator would break stored projects.
    EXPECT_EQ(settings.value("DstDesc/PersistentSettings/eCodec").toString(), "eCODEC1");
    EXPECT_EQ(settings.value("DstDesc/PersistentSettings/eArtefact").toString(), "eSTRONG");

    SSrcDesc src2;
    // Load() must replace what the descriptor already holds.
    src2.m_strPath = "stale";
    src2.Load(settings);
    SDstDesc dst2;
    dst2.Load(settings);
    EXPECT_EQ(src2.m_strPath, src.m_strPath);
    EXPECT_EQ(src2.m_fPosRangeMinRel, 0.25f);
    EXPECT_EQ(src2.m_fPosRangeMaxRel, 0.75f);
    // SetPath() had removed ".mp4" before saving, so the stored path has no extension.
    EXPECT_EQ(dst2.m_strPath, "/out/result");
    EXPECT_EQ(dst2.m_iResolution, QSize(1280, 720));
    EXPECT_TRUE(dst2.m_bFlipX);
    EXPECT_FALSE(dst2.m_bFlipY);
    EXPECT_FALSE(dst2.m_bSrcFPS);
    EXPECT_EQ(dst2.m_fFPS, 29.97f);
    EXPECT_FALSE(dst2.m_PersistentSettings != dst.m_PersistentSettings);
}

TEST_F(VideoTest, OlderAndIncompleteStores)
{
    QSettings settings(Work() + "/old.ini", QSettings::IniFormat);
    // The older form keeps these settings directly in the group, with an m_ prefix, instead of in
    // the PersistentSettings subgroup.
    settings.beginGroup("DstDesc");
    settings.setValue("m_strPath", "/out/old");
    settings.setValue("m_eCodec", "eCODEC1");
    settings.setValue("m_eQuality", "eBEST");
    settings.setValue("m_eArtefact", "eNoSuchLevel");
    settings.setValue("m_bCopyMetadata", false);
    settings.endGroup();

    SDstDesc dst;
    // A value other than the default, to show that a missing key resets the field and does not
    // leave it as it was.
    dst.m_iResolution = QSize(640, 360);
    dst.Load(settings);
    EXPECT_EQ(dst.m_iResolution, QSize(-2, -2));  // missing: the default
    EXPECT_EQ(dst.m_PersistentSettings.eCodec, SDstDesc::eCODEC1);
    EXPECT_EQ(dst.m_PersistentSettings.eQuality, SDstDesc::eBEST);
    // An unknown name falls back to the default level without spoiling the other settings.
    EXPECT_EQ(dst.m_PersistentSettings.eArtefact, SDstDesc::eUNCHANGED);
    EXPECT_TRUE(dst.m_PersistentSettings.bCopyAudio);
    EXPECT_FALSE(dst.m_PersistentSettings.bCopyMetadata);

    // With both forms present only the subgroup counts.
    settings.beginGroup("DstDesc/PersistentSettings");
    // One key is enough to make the subgroup count. The codec and the metadata flag then return to
    // their defaults, although the old keys still say eCODEC1 and false.
    settings.setValue("eQuality", "eLOW");
    settings.endGroup();
    dst.Load(settings);
    EXPECT_EQ(dst.m_PersistentSettings.eQuality, SDstDesc::eLOW);
    EXPECT_EQ(dst.m_PersistentSettings.eCodec, SDstDesc::eCODEC0);
    EXPECT_TRUE(dst.m_PersistentSettings.bCopyMetadata);
}

TEST_F(VideoTest, ResetsAndValidity)
{
    SDstDesc dst;
    dst.SetPath("/out/x.mp4");
    dst.m_fFPS = 12.0f;
    dst.m_PersistentSettings.eCodec = SDstDesc::eCODEC1;
    // With false the persistent settings outlive the reset, while path and frame rate return to
    // their defaults; true resets them as well.
    dst.Reset(false);
    EXPECT_TRUE(dst.m_strPath.isEmpty());
    EXPECT_EQ(dst.m_fFPS, -2.0f);
    EXPECT_EQ(dst.m_PersistentSettings.eCodec, SDstDesc::eCODEC1);
    dst.Reset(true);
    EXPECT_EQ(dst.m_PersistentSettings.eCodec, SDstDesc::eCODEC0);

    SJobDesc job;
    // The first flag asks for the source to be checked, the second for the destination. An empty
    // job fails either check, but passes when neither is asked for.
    QStringList log = CaptureLog([&] { EXPECT_FALSE(job.IsValid(false, true)); });
    EXPECT_EQ(log, QStringList{"CMovieHandling::SDstDesc::IsValid() -> Failed."});
    log = CaptureLog([&] { EXPECT_FALSE(job.IsValid(true, false)); });
    EXPECT_EQ(log, QStringList{"CMovieHandling::SSrcDesc::IsValid() -> Failed."});
    EXPECT_TRUE(job.IsValid(false, false));

    RegisterMovieHandlingMetaTypes();
    // The lookup is by text, so the registered name must match this spelling, scopes included.
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::EQuality").isValid());
    const QVariant value = QVariant::fromValue(SDstDesc::eBETTER);
    EXPECT_EQ(value.value<SDstDesc::EQuality>(), SDstDesc::eBETTER);
}

TEST_F(VideoTest, DisplayKeyListsInTheDocksOrder)
{
    // Reduces each key to its value and shown text, so that one comparison covers content and
    // order. The codec list is neither in numeric order nor limited to the codecs that
    // IsCodecOffered() accepts.
    const auto entries = [](const QList<SDstDesc::SDisplayKey>& keys) {
        QList<QPair<int, QString>> found;
        for (const SDstDesc::SDisplayKey& key : keys)
            found << qMakePair(key.iValue, key.Text());
        return found;
    };
    using Entries = QList<QPair<int, QString>>;
    // Without a translation loaded the keys themselves are shown.
    EXPECT_EQ(entries(SDstDesc::CodecDisplayKeys()),
              (Entries{{SDstDesc::eCODEC0, "Video Codec 0"}, {SDstDesc::eCODEC3, "Video Codec 3"},
                       {SDstDesc::eCODEC2, "Video Codec 2"}, {SDstDesc::eCODEC1, "Video Codec 1"}}));
    // Best comes first, the reverse of the enum's order, so a position in this list is not a
    // quality value; iValue is.
    EXPECT_EQ(entries(SDstDesc::QualityDisplayKeys()),
              (Entries{{SDstDesc::eBEST, "Video Quality Best"}, {SDstDesc::eBETTER, "Video Quality Better"},
                       {SDstDesc::eNORMAL, "Video Quality Normal"}, {SDstDesc::eLOW, "Video Quality Low"},
                       {SDstDesc::eLOWEST, "Video Quality Lowest"}}));
    EXPECT_EQ(entries(SDstDesc::ArtefactDisplayKeys()),
              (Entries{{SDstDesc::eUNCHANGED, "Video Artefact Unchanged"}, {SDstDesc::eSLIGHT, "Video Artefact Slight"},
                       {SDstDesc::eSTRONG, "Video Artefact Strong"}, {SDstDesc::eINTENSIVE, "Video Artefact Intensive"},
                       {SDstDesc::eMAXIMAL, "Video Artefact Maximal"}}));
    // Built once: the same list every time.
    EXPECT_EQ(&SDstDesc::CodecDisplayKeys(), &SDstDesc::CodecDisplayKeys());
}
