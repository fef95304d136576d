/*
 * Carries the settings of a video job between memory, QSettings and the encoder's command line.
 * The descriptors load and save themselves in nested groups below whichever group the caller has
 * open. The chosen codec and quality are plain enum values that index the tables at the top, and
 * from those tables come the encoder arguments, the codec name and, through that name, the file
 * extension. Values outside the tables end in a fallback, a negative marker, an empty string or
 * false, so callers have to check results before they use them.
 */
#include "video/movie_descriptors.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"
#include "video/video_log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include <algorithm>

// These names are part of the stored layout: after a change, settings saved under the old name are
// no longer found.
const char* const kSrcDescGroup = "SrcDesc";
const char* const kDstDescGroup = "DstDesc";
const char* const kPersistentSettingsGroup = "PersistentSettings";

namespace {

using SDstDesc = CMovieHandling::SDstDesc;
using SPersistentSettings = CMovieHandling::SDstDesc::SPersistentSettings;

float clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

// Position in these three arrays equals the enumerator's value, and the text is what gets written
// to the settings. Reordering or respelling an entry changes the meaning of settings already
// stored.
const char* const kCodecNames[] = {"eCODEC0", "eCODEC1", "eCODEC2", "eCODEC3"};
const char* const kQualityNames[] = {"eLOWEST", "eLOW", "eNORMAL", "eBETTER", "eBEST"};
const char* const kArtefactNames[] = {"eUNCHANGED", "eSLIGHT", "eSTRONG", "eINTENSIVE", "eMAXIMAL"};

// What each codec stands for: display name, encoder, whether it takes a quality.
struct CodecEntry
{
    const char* name;
    const char* encoder;
    bool usesQuality;
};
// Indexed by ECodec, so the rows follow the enumerators. VideoExtension() compares against the
// same name strings; a renamed row would lose its extension there.
const CodecEntry kCodecs[] = {
    {"mpeg4", "libx264", true},
    {"uncompressed", "rawvideo", false},
    {"AV1", "libaom-av1", true},
    {"H265", "libx265", true},
};
// Indexed by EQuality. A lower CRF means better quality and larger files, hence the falling
// numbers.
const int kCrf[] = {37, 31, 23, 13, 1};  // eLOWEST .. eBEST

// Exact, case-sensitive search; N is deduced from the array. An empty or unknown name gives the
// fallback, so a damaged setting still becomes a valid enumerator.
template <int N>
int indexOfName(const char* const (&names)[N], const QString& name, int fallback)
{
    for (int i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    return fallback;
}

// Takes an int because a value cast into the enum may lie outside it. The bound 4 is written out
// and has to grow with kCodecs; callers test for null.
const CodecEntry* codecEntry(int codec)
{
    return codec >= 0 && codec < 4 ? &kCodecs[codec] : nullptr;
}

}  // namespace

// --- Source description --------------------------------------------------

void CMovieHandling::SSrcDesc::Reset()
{
    *this = SSrcDesc();
}

// Every failure is logged, so NeedsConversion() and PlaySrc() also leave a log line when the file
// is missing.
bool CMovieHandling::SSrcDesc::IsValid() const
{
    if (Helper::FileExists(m_strPath))
        return true;
    VideoLog("CMovieHandling::SSrcDesc::IsValid() -> Failed.");
    return false;
}

// The limit depends on the current upper end: with a maximum of 1.0, asking for 0.99 stores 0.98.
// With a maximum of 0.01 the limit clamps to 0 and the range stays narrower than 0.02. To move
// 0..0.3 up to 0.5..0.8, set the maximum first, otherwise the minimum stops at 0.28.
void CMovieHandling::SSrcDesc::SetPosRangeMinRel(float x)
{
    const float hi = clamp01(m_fPosRangeMaxRel - 0.02f);
    if (x < 0.0f)
        x = 0.0f;
    else if (x > hi)
        x = hi;
    VideoLog(QString("CMovieHandling::SSrcDesc::SetPosRangeMinRel(): %1").arg(x));
    m_fPosRangeMinRel = clamp01(x);
}

// Mirror of SetPosRangeMinRel(): with a minimum of 0.5, asking for 0.3 stores 0.52. When the whole
// range moves down, set the minimum first.
void CMovieHandling::SSrcDesc::SetPosRangeMaxRel(float x)
{
    const float lo = clamp01(m_fPosRangeMinRel + 0.02f);
    if (x < lo)
        x = lo;
    else if (x > 1.0f)
        x = 1.0f;
    VideoLog(QString("CMovieHandling::SSrcDesc::SetPosRangeMaxRel(): %1").arg(x));
    m_fPosRangeMaxRel = clamp01(x);
}

float CMovieHandling::SSrcDesc::GetPosRangeRel() const
{
    // The ends are public and Load() takes them as stored, so each is clamped before the
    // subtraction; the outer clamp turns a reversed range into 0.
    return clamp01(clamp01(m_fPosRangeMaxRel) - clamp01(m_fPosRangeMinRel));
}

bool CMovieHandling::SSrcDesc::NeedsConversion() const
{
    // A missing file gives false too, so false alone does not mean that the source can be used as
    // it is.
    if (!IsValid())
        return false;
    if (m_strPath.endsWith(QLatin1String(".wmv"), Qt::CaseInsensitive)
        || m_strPath.endsWith(QLatin1String(".asf"), Qt::CaseInsensitive))
        return true;
    // The default ends 0 and 1 give exactly 1.0, so an untouched range does not trigger a
    // conversion.
    return GetPosRangeRel() < 1.0f;
}

void CMovieHandling::SSrcDesc::Save(QSettings& settings) const
{
    settings.beginGroup(kSrcDescGroup);
    settings.setValue("m_strPath", m_strPath);
    settings.setValue("m_fPosRangeMinRel", m_fPosRangeMinRel);
    settings.setValue("m_fPosRangeMaxRel", m_fPosRangeMaxRel);
    settings.endGroup();
}

void CMovieHandling::SSrcDesc::Load(QSettings& settings)
{
    // Resetting first makes a missing key yield the default instead of a value left from an
    // earlier job.
    Reset();
    settings.beginGroup(kSrcDescGroup);
    m_strPath = settings.value("m_strPath", m_strPath).toString();
    m_fPosRangeMinRel = settings.value("m_fPosRangeMinRel", m_fPosRangeMinRel).toFloat();
    m_fPosRangeMaxRel = settings.value("m_fPosRangeMaxRel", m_fPosRangeMaxRel).toFloat();
    settings.endGroup();
}

// --- Write parameters ----------------------------------------------------

void SPersistentSettings::Reset()
{
    *this = SPersistentSettings();
}

// Compares field by field; a new write parameter has to be added here as well as in Save() and
// Load(), or a change to it goes unnoticed.
bool SPersistentSettings::operator!=(const SPersistentSettings& other) const
{
    return eCodec != other.eCodec || eQuality != other.eQuality || eArtefact != other.eArtefact
        || bCopyAudio != other.bCopyAudio || bCopyMetadata != other.bCopyMetadata;
}

// A value outside the enum is written as the default's name, the same default StringToCodec()
// falls back to. The quality and artefact pairs work alike.
QString SPersistentSettings::CodecToString(ECodec value)
{
    return QLatin1String(kCodecNames[value >= 0 && value < 4 ? value : eCODEC0]);
}

QString SPersistentSettings::QualityToString(EQuality value)
{
    return QLatin1String(kQualityNames[value >= 0 && value < 5 ? value : eNORMAL]);
}

QString SPersistentSettings::ArtefactToString(EArtefact value)
{
    return QLatin1String(kArtefactNames[value >= 0 && value < 5 ? value : eUNCHANGED]);
}

SDstDesc::ECodec SPersistentSettings::StringToCodec(const QString& name)
{
    return static_cast<ECodec>(indexOfName(kCodecNames, name, eCODEC0));
}

SDstDesc::EQuality SPersistentSettings::StringToQuality(const QString& name)
{
    return static_cast<EQuality>(indexOfName(kQualityNames, name, eNORMAL));
}

SDstDesc::EArtefact SPersistentSettings::StringToArtefact(const QString& name)
{
    return static_cast<EArtefact>(indexOfName(kArtefactNames, name, eUNCHANGED));
}

bool SPersistentSettings::IsStored(const QSettings& settings)
{
    // childGroups() looks only below the group open at the moment, so this has to run before the
    // subgroup is entered.
    return settings.childGroups().contains(QLatin1String(kPersistentSettingsGroup), Qt::CaseSensitive);
}

void SPersistentSettings::Save(QSettings& settings) const
{
    settings.beginGroup(kPersistentSettingsGroup);
    settings.setValue("eCodec", CodecToString(eCodec));
    settings.setValue("eQuality", QualityToString(eQuality));
    settings.setValue("eArtefact", ArtefactToString(eArtefact));
    settings.setValue("bCopyAudio", bCopyAudio);
    settings.setValue("bCopyMetadata", bCopyMetadata);
    settings.endGroup();
}

void SPersistentSettings::Load(QSettings& settings)
{
    // Older stores keep the same fields directly in the open group.
    const bool stored = IsStored(settings);
    // The codec is read from "PersistentSettings/eCodec" in the current layout and from "m_eCodec"
    // in the older one.
    const QString prefix = stored ? QString() : QStringLiteral("m_");
    if (stored)
        settings.beginGroup(kPersistentSettingsGroup);
    // A missing key keeps the current value, since that is passed as the default; a stored but
    // unknown name becomes StringToCodec()'s fixed fallback instead.
    eCodec = StringToCodec(settings.value(prefix + "eCodec", CodecToString(eCodec)).toString());
    eQuality = StringToQuality(settings.value(prefix + "eQuality", QualityToString(eQuality)).toString());
    eArtefact = StringToArtefact(settings.value(prefix + "eArtefact", ArtefactToString(eArtefact)).toString());
    bCopyAudio = settings.value(prefix + "bCopyAudio", bCopyAudio).toBool();
    bCopyMetadata = settings.value(prefix + "bCopyMetadata", bCopyMetadata).toBool();
    if (stored)
        settings.endGroup();
}

// --- Destination description ---------------------------------------------

void SDstDesc::Reset(bool withWriteParameters)
{
    // Copied before the assignment below overwrites the whole object; with false the write
    // parameters survive the reset.
    const SPersistentSettings kept = m_PersistentSettings;
    *this = SDstDesc();
    if (!withWriteParameters)
        m_PersistentSettings = kept;
}

// Only an empty path fails; whether the folder exists or can be written is not tested.
bool SDstDesc::IsValid() const
{
    if (!m_strPath.isEmpty())
        return true;
    VideoLog("CMovieHandling::SDstDesc::IsValid() -> Failed.");
    return false;
}

void SDstDesc::SetPath(const QString& path)
{
    // Only the file name may carry the extension: a "." in a folder name
    // ("my.videos/clip") is part of the path, and a leading "." makes a
    // hidden name, not an extension.
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    // For "/my.videos/clip.mp4" the name starts at 11 and the dot is at 15, which leaves
    // "/my.videos/clip". Only the last extension goes, so "clip.v2.mp4" becomes "clip.v2", and
    // passing that result in again would cut it to "clip".
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    m_strPath = dot > nameStart ? path.left(dot) : path;
}

QString SDstDesc::GetFolder() const
{
    const int slash = m_strPath.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? m_strPath.left(slash) : QString();
}

void SDstDesc::SetResolution(const QSize& requested)
{
    m_iResolution = NormaliseVideoResolution(requested);
    if (m_iResolution != requested) {
        VideoLog(QString("CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised (%1/%2 -> %3/%4).")
                     .arg(requested.width())
                     .arg(requested.height())
                     .arg(m_iResolution.width())
                     .arg(m_iResolution.height()));
    }
}

int SDstDesc::QualityParameter() const
{
    const CodecEntry* codec = codecEntry(m_PersistentSettings.eCodec);
    const int quality = m_PersistentSettings.eQuality;
    // Checked before usesQuality, so an unknown quality gives -1 even for the uncompressed codec.
    // Both negative results are markers, not CRF values.
    if (!codec || quality < eLOWEST || quality > eBEST)
        return -1;
    return codec->usesQuality ? kCrf[quality] : -2;
}

int SDstDesc::ArtefactLevel() const
{
    const int level = m_PersistentSettings.eArtefact;
    return level >= eSLIGHT && level <= eMAXIMAL ? level : 0;
}

void SDstDesc::Save(QSettings& settings) const
{
    settings.beginGroup(kDstDescGroup);
    settings.setValue("m_strPath", m_strPath);
    settings.setValue("m_iResolution", m_iResolution);
    settings.setValue("m_bFlipX", m_bFlipX);
    settings.setValue("m_bFlipY", m_bFlipY);
    settings.setValue("m_bSrcFPS", m_bSrcFPS);
    settings.setValue("m_fFPS", m_fFPS);
    // Written while the group is still open, which places the subgroup inside "DstDesc".
    m_PersistentSettings.Save(settings);
    settings.endGroup();
}

void SDstDesc::Load(QSettings& settings)
{
    Reset(true);
    settings.beginGroup(kDstDescGroup);
    m_strPath = settings.value("m_strPath", m_strPath).toString();
    // Taken as stored, without the rounding that SetResolution() does.
    m_iResolution = settings.value("m_iResolution", m_iResolution).toSize();
    m_bFlipX = settings.value("m_bFlipX", m_bFlipX).toBool();
    m_bFlipY = settings.value("m_bFlipY", m_bFlipY).toBool();
    m_bSrcFPS = settings.value("m_bSrcFPS", m_bSrcFPS).toBool();
    m_fFPS = Helper::FiniteOr(settings.value("m_fFPS", m_fFPS).toFloat(), m_fFPS);
    // Has to run before endGroup(): both the subgroup and the older "m_" keys are looked up
    // relative to this group.
    m_PersistentSettings.Load(settings);
    settings.endGroup();
}

// --- Job record ----------------------------------------------------------

void CMovieHandling::SJobDesc::Reset()
{
    m_SrcDesc.Reset();
    m_DstDesc.Reset(true);
}

// Tests just the sides asked for, source first, and stops at the first failure; with both flags
// false the result is true.
bool CMovieHandling::SJobDesc::IsValid(bool checkSource, bool checkDestination) const
{
    if (checkSource && !m_SrcDesc.IsValid())
        return false;
    if (checkDestination && !m_DstDesc.IsValid())
        return false;
    return true;
}

// --- Codecs and extensions -----------------------------------------------

QSize NormaliseVideoResolution(const QSize& size)
{
    const int modulo = MP_UI_GetVideoResolutionModulo();
    if (modulo <= 0)
        return size;
    // With a modulo of 8, 1921x1083 becomes 1920x1080. The remainder takes the sign of the side,
    // so the default -2 becomes 0 or stays negative and still stands for the source's size. A
    // positive side smaller than the modulo also becomes 0.
    return QSize(size.width() - size.width() % modulo, size.height() - size.height() % modulo);
}

QString CMovieHandling::SDstDesc::SDisplayKey::Text() const
{
    // Translated at each call, so the text follows the translator installed at that time. The
    // context has to match the one in the QT_TRANSLATE_NOOP entries below.
    return QCoreApplication::translate("CVideoDockWidget", szKey);
}

const QList<CMovieHandling::SDstDesc::SDisplayKey>& CMovieHandling::SDstDesc::CodecDisplayKeys()
{
    // The macro only marks the text for translation; Text() does the lookup. Rows are not enum
    // values: row 1 is eCODEC3, so a selection has to be mapped through iValue.
    static const QList<SDisplayKey> keys = {
        {eCODEC0, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 0")},
        {eCODEC3, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 3")},
        {eCODEC2, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 2")},
        {eCODEC1, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 1")},
    };
    return keys;
}

const QList<CMovieHandling::SDstDesc::SDisplayKey>& CMovieHandling::SDstDesc::QualityDisplayKeys()
{
    // Runs against the enum: row 0 is eBEST, value 4.
    static const QList<SDisplayKey> keys = {
        {eBEST, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Best")},
        {eBETTER, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Better")},
        {eNORMAL, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Normal")},
        {eLOW, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Low")},
        {eLOWEST, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Lowest")},
    };
    return keys;
}

const QList<CMovieHandling::SDstDesc::SDisplayKey>& CMovieHandling::SDstDesc::ArtefactDisplayKeys()
{
    static const QList<SDisplayKey> keys = {
        {eUNCHANGED, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Unchanged")},
        {eSLIGHT, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Slight")},
        {eSTRONG, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Strong")},
        {eINTENSIVE, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Intensive")},
        {eMAXIMAL, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Maximal")},
    };
    return keys;
}

void RegisterMovieHandlingMetaTypes()
{
    qRegisterMetaType<SDstDesc::ECodec>("CMovieHandling::SDstDesc::ECodec");
    qRegisterMetaType<SDstDesc::EQuality>("CMovieHandling::SDstDesc::EQuality");
    qRegisterMetaType<SDstDesc::EArtefact>("CMovieHandling::SDstDesc::EArtefact");
}

// Appends to the caller's list and leaves it untouched when it returns false. H265 at eBETTER adds
// "-c:v libx265 -pix_fmt yuv420p -crf 13".
bool CMovieHandling::SetWriteParam(QStringList& arguments, const SJobDesc& job)
{
    const int codec = job.m_DstDesc.m_PersistentSettings.eCodec;
    const int q = job.m_DstDesc.QualityParameter();
    VideoLog(QString("CMovieHandling::SetWriteParam() -> Codec: %1   Quality parameter: %2").arg(codec).arg(q));
    const CodecEntry* entry = codecEntry(codec);
    if (!entry)
        return false;
    // Has to come before the test of q, which is -2 for the uncompressed codec and would be
    // refused there.
    if (!entry->usesQuality) {
        arguments << "-c:v" << entry->encoder << "-pix_fmt" << "rgba";
        return true;
    }
    if (q < 0)
        return false;
    arguments << "-c:v" << entry->encoder << "-pix_fmt" << "yuv420p" << "-crf" << IntToString(q);
    return true;
}

QString CMovieHandling::CodecName(const SJobDesc& job)
{
    const CodecEntry* entry = codecEntry(job.m_DstDesc.m_PersistentSettings.eCodec);
    return entry ? QLatin1String(entry->name) : QString();
}

// Expects the names from kCodecs, exactly spelled; anything else, including the empty name of an
// unknown codec, gives an empty extension.
QString CMovieHandling::VideoExtension(const QString& codecName)
{
    if (codecName == QLatin1String("mpeg4") || codecName == QLatin1String("H265"))
        return QStringLiteral("mp4");
    if (codecName == QLatin1String("uncompressed"))
        return QStringLiteral("avi");
    if (codecName == QLatin1String("AV1"))
        return QStringLiteral("mkv");
    return QString();
}

QString CMovieHandling::DstExtension(const SJobDesc& job)
{
    return VideoExtension(CodecName(job));
}

QString CMovieHandling::AudioExtension(const QString& audioCodecName)
{
    // For these four the codec name doubles as the file extension; an empty result tells the
    // caller that there is none for this codec.
    static const QStringList kKept = {"aac", "mp3", "ac3", "dts"};
    return kKept.contains(audioCodecName) ? audioCodecName : QString();
}

bool CMovieHandling::UsesQualityParameter(const SJobDesc& job)
{
    const CodecEntry* entry = codecEntry(job.m_DstDesc.m_PersistentSettings.eCodec);
    return entry && entry->usesQuality;
}

// Narrows the choice only: SetWriteParam() still accepts eCODEC2 and eCODEC3, for instance from
// stored settings.
bool CMovieHandling::IsCodecOffered(int codec)
{
    return codec == SDstDesc::eCODEC0 || codec == SDstDesc::eCODEC1;
}

void CMovieHandling::PlaySrc(const SSrcDesc& src)
{
    if (src.IsValid())
        QDesktopServices::openUrl(QUrl::fromLocalFile(src.m_strPath));
}
