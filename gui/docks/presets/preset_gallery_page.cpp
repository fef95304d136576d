#include "gui/docks/presets/preset_gallery_page.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/helper_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QUrl>

namespace {

// The longest file name this platform's file systems take, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

// Gives the free functions below the HDRPresetsDockWidget translation context.
class GalleryPageText
{
    Q_DECLARE_TR_FUNCTIONS(HDRPresetsDockWidget)
};

// The product's name and edition.
QString productText()
{
    return QString("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL"),
                                QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL"));
}

// A relative link to a picture: every character that is not plain in a URL
// path is percent-encoded, the folder separators stay.
QString pictureLink(const QString& imageFolder, const QString& fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(imageFolder + fileName, "/"));
}

QString cameraLine(const SPresetGalleryPage& page)
{
    const bool model = page.cameraModel.size() > 1;
    const bool iso = page.iso > 0;
    if (!model && !iso)
        return QString();
    QString line = "    <p align=\"center\">" + GalleryPageText::tr("Kamera") + ": ";
    if (model)
        line += page.cameraModel.toHtmlEscaped();
    if (model && iso)
        line += " - ";
    if (iso)
        line += GalleryPageText::tr("ISO") + QString(" %1").arg(page.iso);
    return line + "</p>\n\n";
}

}  // namespace

QString PresetGalleryFileNamePart(const QString& text)
{
    QString part = text;
    return part.replace('/', '_').replace('\\', '_');
}

QString PresetGalleryFileName(int index, const QString& title)
{
    // A file name holds 255 bytes: a long title in a script of several bytes
    // a letter is cut between two letters, so that its picture is written.
    const QString prefix = QString::asprintf("%03d_", index);
    const QString suffix = ".jpg";
    const qsizetype room = kMaxFileNameBytes - prefix.toUtf8().size() - suffix.size();
    return prefix + Helper::LeftWithinUtf8Bytes(PresetGalleryFileNamePart(title), room) + suffix;
}

QString BuildPresetGalleryPage(const SPresetGalleryPage& page)
{
    const QString product = productText();
    const QString gallery = GalleryPageText::tr("Gallery");
    QString html;
    html += "<!DOCTYPE html>\n";
    html += "    <html>\n";
    html += "    <font face=\"Arial\">\n";
    html += "    <head>\n";
    html += "        <title>" + product + " - " + gallery + "</title>\n";
    html += "    </head>\n";
    html += "\n";
    html += "    <h1 align=\"center\">" + product + " - " + gallery + " '" + page.galleryName.toHtmlEscaped() +
            "'</h1>\n";
    html += "    <hr>\n";
    html += "\n";
    html += cameraLine(page);
    html += "    <body bgcolor=\"#bebebe\">\n";
    const qsizetype count = page.fileNames.size();
    for (qsizetype k = 0; k < count; ++k) {
        const QString& name = page.fileNames[k];
        const QString link = pictureLink(page.imageFolder, name);
        if (k % 4 == 0 && k != 0)
            html += "\n";
        if (k % 4 == 0) {
            html += "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">\n";
            html += "            <tr>\n";
        }
        html += "                <td align=\"center\"><a href=\"" + link + "\"><img border=\"0\" src=\"" + link +
                "\" alt=\"" + name.toHtmlEscaped() + "\" width=\"400\"></a>\n";
        html += "                    <br/> <a href=\"" + link + "\">" + name.mid(4, name.size() - 8).toHtmlEscaped() +
                "</a>\n";
        html += "                </td>\n";
        if (k % 4 == 3 || k == count - 1) {
            html += "            </tr>\n";
            html += "        </table>\n";
        }
    }
    html += "    </body>\n";
    html += "\n";
    html += "    <hr>\n";
    html += "    <p align=\"center\">" + GalleryPageText::tr("created with") + " <a href=\"" + page.siteAddress.toHtmlEscaped() + "\">" +
            product + " V1.16.03734</a> - " + page.date + "</p>\n";
    html += "\n";
    html += "</font>\n";
    html += "</html>\n";
    return html;
}

bool WritePresetGalleryPage(const QString& path, const SPresetGalleryPage& page)
{
    // Through the shared writer: complete or not at all, and never through a
    // link someone put at the name.
    return Helper::WriteFileReplacing(path, QByteArray("\xEF\xBB\xBF") + BuildPresetGalleryPage(page).toUtf8()) ==
           Helper::EReplaceResult::eWritten;
}
