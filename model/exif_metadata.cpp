// The exposure's metadata: the file is loaded a second time, header only
// where the format allows it, and every shown FreeImage metadata model
// becomes a title and an HTML table; the camera fields are filled on the way.
// Metadata comes from outside, so its texts are HTML-escaped before they
// become table rows.

#include "model/exposure.h"

#include "engine/float_to_int.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "model/exif_values.h"
#include "model/image_file_access.h"

#include <QByteArray>
#include <QFileInfo>

#include <FreeImage.h>

#include <cstdio>

namespace {

// Pairs a metadata model with its section title. ReadMetadata takes the entries in table order, so
// when two models carry the same key, the later one decides the camera field.
struct SMetadataModel {
    FREE_IMAGE_MDMODEL model;
    const char* title;  // null: formed from the camera maker
};

// The models shown, in the order they are read. XMP is not shown.
constexpr SMetadataModel kShownModels[] = {
    {FIMD_COMMENTS, "Comments"},
    {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"},
    {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},
    {FIMD_GEOTIFF, "GEOTIFF"},
};

const char* const kTableStart = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";

// A tag's raw value as text, never past the tag's own bytes.
QByteArray rawTagText(FITAG* tag)
{
    const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
    if (!value)
        return QByteArray();
    // The tag's length bounds the copy because the value need not end in a null byte; the cut
    // below drops a terminator and whatever follows it.
    QByteArray text(value, qsizetype(FreeImage_GetTagLength(tag)));
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return text;
}

QString fromFile(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// Read flags for the metadata load of a format; -1 for a format not read.
int metadataLoadFlags(int format)
{
    switch (format) {
    case FIF_RAW:
        // RAW_PREVIEW asks for the embedded preview picture with its Exif data, which spares
        // developing the sensor data.
        return RAW_PREVIEW;
    case FIF_JPEG:
    case FIF_TIFF:
    case FIF_PNG:
    case FIF_GIF:
        // A format that cannot be loaded without pixels gets 0, a normal full load.
        return FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)) ? FIF_LOAD_NOPIXELS : 0;
    default:
        return -1;
    }
}

}  // namespace

// Loads on the first call and hands out pointers to the exposure's own maps, so they are valid
// only while the exposure lives.
std::pair<const QMap<unsigned int, QString>*, const QMap<unsigned int, QString>*> CExposure::GetExifData()
{
    if (!m_bExifRead)
        LoadExif();
    return {&m_mapExifTitle, &m_mapExifTable};
}

// Goes from the path to the format, then to the load flags, then to a bitmap that exists only for
// ReadMetadata and is unloaded here. A step that fails leaves the metadata fields and maps as they
// were.
void CExposure::LoadExif()
{
    const double start = MP_GetTimeStamp();
    const QString path = GetFilePath();
    // Opening a FIFO or a device would block or read without end.
    if (QFileInfo(path).isFile()) {
        const int format = FiGetReadableFormat(path);
        if (format != FIF_UNKNOWN) {
            const int flags = metadataLoadFlags(format);
            if (flags >= 0) {
                if (FIBITMAP* bitmap = FiLoad(format, path, flags)) {
                    ReadMetadata(bitmap);
                    FreeImage_Unload(bitmap);
                }
            }
        }
    }
    // Set even when nothing could be read, so that GetExifData does not open a failing file again
    // at each call.
    m_bExifRead = true;
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms LoadExif()\n", MP_GetElapsedMs(start));
}

void CExposure::ReadMetadata(FIBITMAP* bitmap)
{
    // 72 dpi stands when the bitmap gives no resolution; resolution tags read further down may
    // still replace it.
    m_iSourceDpi = 72;
    m_iDestDpi = 72;
    // Dots per metre become dots per inch, rounded by the added half: 11811 per metre is 118.11
    // per centimetre, about 300.0 per inch, and gives 300.
    const int dpiX = MP_TruncToInt(float(FreeImage_GetDotsPerMeterX(bitmap)) / 100.0f * 2.54f + 0.5f);
    const int dpiY = MP_TruncToInt(float(FreeImage_GetDotsPerMeterY(bitmap)) / 100.0f * 2.54f + 0.5f);
    const int dpi = MP_MaxInt(dpiX, dpiY);
    if (dpi > 0) {
        m_iSourceDpi = dpi;
        m_iDestDpi = dpi;
    }

    for (const SMetadataModel& shown : kShownModels) {
        // A model without tags is not entered in the maps at all, so users of the maps must not
        // expect a key for each model.
        if (FreeImage_GetMetadataCount(shown.model, bitmap) == 0)
            continue;
        if (shown.title) {
            ReadMetadataModel(bitmap, shown.title, shown.model);
            continue;
        }
        FITAG* make = nullptr;
        // The makernote's title needs the maker's name from the main Exif model; without that tag
        // the whole makernote section is left out.
        if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
            continue;
        // The named array keeps the bytes alive that constData points to during the call.
        const QByteArray title = rawTagText(make) + " Makernote";
        ReadMetadataModel(bitmap, title.constData(), shown.model);
    }
}

// Walks the model's tags once. Each tag becomes text, is compared by its exact key with the known
// camera fields, and ends as one table row.
void CExposure::ReadMetadataModel(FIBITMAP* bitmap, const char* title, unsigned int model)
{
    const FREE_IMAGE_MDMODEL mdModel = FREE_IMAGE_MDMODEL(model);
    QString modelTitle;
    QString table;
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(mdModel, bitmap, &tag);
    // Without a first tag there is nothing to walk or close; title and table then stay empty but
    // are still stored under the model.
    if (search) {
        modelTitle = QString::fromUtf8(title);
        table = QLatin1String(kTableStart);
        do {
            const QString tagText = fromFile(FreeImage_TagToString(mdModel, tag, nullptr));
            const QString key = fromFile(FreeImage_GetTagKey(tag));
            // Only the exposure time changes this text; the other fields take it as FreeImage
            // formed it.
            QString value = tagText;

            // The field must be stored before the rewrite, as it keeps the original text. For
            // "1/190 sec" it holds just that, while the row shows "1/200 sec" and m_fExposureTime
            // becomes about 0.00526.
            if (key == QLatin1String("ExposureTime")) {
                m_strExposureTime = value;
                value = RewriteExposureTime(value, m_fExposureTime);
            }
            if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                m_iSourceDpi = value.toInt();
                m_iDestDpi = m_iSourceDpi;
            }
            // Either key fills the same field; when both occur, the one read last stays.
            if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832"))
                m_iISO = value.toInt();
            if (key == QLatin1String("Make"))
                m_strMake = value;
            if (key == QLatin1String("DateTime"))
                m_strDateTime = value;
            if (key == QLatin1String("DateTimeOriginal"))
                m_strDateTimeOriginal = value;
            if (key == QLatin1String("Model"))
                m_strModel = value;
            if (key == QLatin1String("FNumber"))
                m_strFNumber = value;
            if (key == QLatin1String("FocalLength"))
                m_strFocalLength = value;
            // Each of these calls passes one text and leaves the others empty, which SetGPS takes
            // as no change, so the position builds up from the four tags in whatever order they
            // come.
            if (key == QLatin1String("GPSLatitudeRef"))
                SetGPS(value, QString(), QString(), QString());
            if (key == QLatin1String("GPSLongitudeRef"))
                SetGPS(QString(), value, QString(), QString());
            if (key == QLatin1String("GPSLatitude"))
                SetGPS(QString(), QString(), value, QString());
            if (key == QLatin1String("GPSLongitude"))
                SetGPS(QString(), QString(), QString(), value);

            const char* description = FreeImage_GetTagDescription(tag);
            // Passing the texts to one arg call fills the placeholders in a single pass, so a "%1"
            // inside a file's text is not taken for a placeholder.
            const QString row = description
                                    ? QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD>"
                                                     "<TD width=\"200\">%3</TD></TR>")
                                          .arg(key.toHtmlEscaped(), value.toHtmlEscaped(),
                                               fromFile(description).toHtmlEscaped())
                                    : QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD>"
                                                     "<TD width=\"200\">&nbsp;</TD></TR>")
                                          .arg(key.toHtmlEscaped(), tagText.toHtmlEscaped());
            table += row;
        } while (FreeImage_FindNextMetadata(search, &tag));
        table += QLatin1String("</table>");
        FreeImage_FindCloseMetadata(search);
    }
    // Inserting replaces an earlier entry of the same model, so a second read does not double a
    // section.
    m_mapExifTitle.insert(model, modelTitle);
    m_mapExifTable.insert(model, table);
}

void CExposure::SetGPS(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                       const QString& longitude)
{
    // Only the exact lower-case letter is mapped; other text, such as an "N", is stored as it
    // comes.
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef == QLatin1String("n")   ? QStringLiteral("N")
                              : latitudeRef == QLatin1String("s") ? QStringLiteral("S")
                                                                  : latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef == QLatin1String("w")   ? QStringLiteral("W")
                               : longitudeRef == QLatin1String("e") ? QStringLiteral("E")
                                                                    : longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}

// The stored text stays in degrees, minutes and seconds and is converted at each call:
// "12:30:00.00" gives "12.50000000".
QString CExposure::GetGPSLatitudeDecimal() const { return DecimalDegrees(m_strGPSLatitude); }

QString CExposure::GetGPSLongitudeDecimal() const { return DecimalDegrees(m_strGPSLongitude); }

// Reads this one tag from the caller's bitmap, without the second file load and without touching
// the maps or m_bExifRead.
void CExposure::ReadCaptureTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iCaptureTime = -1;
        return;
    }
    m_iCaptureTime = CaptureTimeFromText(QString::fromUtf8(rawTagText(tag)));
}
