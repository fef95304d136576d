/*
 * Turns the film-type XML into a catalogue in one walk through the stream. Each accepted entry is
 * appended to items; one that is no separator also puts a record in table, so items keeps the
 * listed order and table the values.
 */
#include "postprocessing/film_types.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Must stay in the order of the SFilmType enum, as the same index k picks the name and the slot.
const char* const kValueNames[SFilmType::ValueCount] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red", "pal_ora", "pal_yel", "pal_grn", "pal_cya", "pal_blu", "pal_pur", "pal_mag",
    "infrared", "colorize_i", "colorize_r", "colorize_g", "colorize_b", "aura", "vignette", "blackpoint",
    "whitepoint"};

}  // namespace

SFilmTypeCatalogue ReadFilmTypeCatalogue(const QString& path)
{
    SFilmTypeCatalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString listed;
    int id = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("operator"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // A missing version converts to 0 and passes, while a missing visible fails.
        if (attributes.value("visible") != QLatin1String("1") || attributes.value("version").toInt() > 200
            || id >= SFilmTypeCatalogue::kMaxFilmTypes)
            continue;
        SFilmTypeItem item;
        item.name = attributes.value("name").toString();
        item.separator = item.name.contains("Separator");
        if (!item.separator) {
            // The id equals the record's index in table; separators take no number and keep id 0.
            item.id = id++;
            SFilmType filmType;
            // An absent or malformed number is stored as 0.
            for (int k = 0; k < SFilmType::ValueCount; ++k)
                filmType.values[k] = attributes.value(kValueNames[k]).toFloat();
            catalogue.table.append(filmType);
        }
        catalogue.items.append(item);
        listed += item.name + ", ";
    }
    if (xml.hasError())
        printf("ERROR in filmtypes.xml: %s at line %lld column %lld\n", qPrintable(xml.errorString()),
               xml.lineNumber(), xml.columnNumber());
    printf("filmtypes: %s\n", qPrintable(listed));
    return catalogue;
}
