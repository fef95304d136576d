// Names the series proposes: the camera of its master exposure (for the RAW
// module's profiles) and the default result file name (for the save dialogs
// and the batch results).

#include "model/exposure_series.h"

#include "model/series_host.h"

#include <QStringList>

#include <algorithm>

namespace {

// Known makers; the order decides which name wins.
const QStringList& makerNames()
{
    // Built once, on the first call. The first maker found in the make wins, so "Sony Ericsson"
    // ends as "Sony", which stands earlier in the list.
    static const QStringList names = {
        "Canon",  "Fujifilm", "Leica", "Nikon",          "Olympus",   "Panasonic", "Pentax",        "Ricoh",
        "Samsung", "Sigma",   "Sony",  "Apple",          "Asus",      "BenQ",      "Casio",         "Epson",
        "Hewlett Packard",    "HTC",   "JVC",            "Kodak",     "Konica",    "Kyocera",       "LG Electronics",
        "Maxell", "Medion",   "Minolta", "Motorola",     "Sanyo",     "Sony Ericsson", "Toshiba",
    };
    return names;
}

constexpr int kMaxModelLength = 25;
constexpr int kMaxMakeLength = 20;

const QString kFileNameSafeCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

}  // namespace

// Joins maker, model and ISO without naming the maker twice. Make "NIKON CORPORATION" with model
// "NIKON D850" and ISO 100: the make becomes "Nikon", is cleared because the model already holds
// it, and the last loop turns "NIKON D850 - ISO 100" into "Nikon D850 - ISO 100". Without a master
// the result is empty.
QString CExposureSeries::GetCameraInfo(bool addIso) const
{
    const auto master = std::find_if(m_vecExposures.begin(), m_vecExposures.end(),
                                     [](const CExposure* exposure) { return exposure && exposure->m_bMaster; });
    if (master == m_vecExposures.end())
        return QString();
    QString make = (*master)->GetMake().trimmed();
    QString model = (*master)->GetModel().trimmed();
    const int iso = (*master)->m_iISO;

    for (const QString& maker : makerNames())
        if (make.contains(maker, Qt::CaseInsensitive))
            make = maker;
    for (const QString& maker : makerNames())
        if (model.contains(maker, Qt::CaseInsensitive))
            make.clear();
    // Cut before the ISO part is added, so a long model name cannot push the ISO out.
    model.truncate(kMaxModelLength);
    make.truncate(kMaxMakeLength);

    QString text;
    if (make.length() > 1)
        text += make + QLatin1Char(' ');
    if (model.length() > 1) {
        text += model;
        if (addIso && iso > 0)
            text += QString::asprintf(" - ISO %d", iso);
    }
    // This search is case-sensitive: only names written wholly in capitals are changed.
    for (const QString& maker : makerNames()) {
        const QString upper = maker.toUpper();
        if (text.contains(upper))
            text.replace(upper, maker);
    }
    return text;
}

QString CExposureSeries::GetCameraName(bool fileNameSafe) const
{
    QString text = GetCameraInfo(true);
    if (text.isEmpty())
        return QStringLiteral("Unknown");
    if (!fileNameSafe)
        return text;
    // Replaces characters one for one, dots and slashes included. Spaces are allowed, hence the
    // trim afterwards.
    for (QChar& character : text)
        if (!kFileNameSafeCharacters.contains(character))
            character = QLatin1Char('_');
    return text.trimmed();
}

// Builds one name from all real exposures: the first in full, then what each further name has
// after the common prefix. IMG_0001, IMG_0002 and IMG_0003 share "IMG_000" and give
// "IMG_0001_2_3".
QString CExposureSeries::GetDefaultFileName(int maxLength, bool addSuffix) const
{
    QStringList names;
    for (const CExposure* exposure : m_vecExposures) {
        if (!exposure || exposure->m_bSynthetic)
            continue;
        const QString fileName = exposure->GetFileName();
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        names.append(dot < 0 ? fileName : fileName.left(dot));
    }
    if (names.isEmpty())
        return QString();

    const ISeriesHost* host = GetSeriesHost();
    const bool descending = host && host->GetImportApplication() == QLatin1String("Lightroom");
    // Case is ignored, and the stable sort keeps names that differ only in case in series order.
    std::stable_sort(names.begin(), names.end(), [descending](const QString& a, const QString& b) {
        return descending ? b.toLower() < a.toLower() : a.toLower() < b.toLower();
    });

    const QString& first = names.first();
    // The shortest name bounds the prefix, which then shrinks until every name starts with it. At
    // 0 the tails are whole names.
    qsizetype prefix = first.length();
    for (const QString& name : names)
        prefix = std::min(prefix, name.length());
    while (prefix > 0 && !std::all_of(names.begin(), names.end(), [&](const QString& name) {
               return name.startsWith(first.left(prefix));
           }))
        --prefix;

    QStringList tails;
    for (const QString& name : names)
        tails.append(name.mid(prefix));

    QString result = first;
    for (int i = 1; i < names.size(); ++i)
        result += QLatin1Char('_') + tails[i];
    if (addSuffix && names.size() == 1)
        result += QStringLiteral("_QUORVEL");
    if (result.length() <= maxLength)
        return result;

    // Keeps only the first, second and last name: five images give "IMG_0001_2___5". This form is
    // returned whatever its length.
    QString shortForm = first;
    if (names.size() >= 2)
        shortForm += QLatin1Char('_') + tails[1];
    if (names.size() >= 3)
        shortForm += QStringLiteral("___") + tails.last();
    return shortForm;
}
