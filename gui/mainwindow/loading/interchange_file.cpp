#include "gui/mainwindow/loading/interchange_file.h"

#include "engine/helper/helper_files.h"
#include "gui/mainwindow/main_window_log.h"

#include <QTextDocumentFragment>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// Element text goes through HTML as the host means it: entities decoded,
// markup dropped, white space collapsed.
QString plainText(QXmlStreamReader& reader)
{
    return QTextDocumentFragment::fromHtml(reader.readElementText()).toPlainText();
}

// The number of an "Image%04d" element, -1 for any other name. Read from the
// name itself, so that a huge ImageCount costs nothing per element.
int imageNumber(QStringView name)
{
    if (!name.startsWith(u"Image") || name.size() < 9)
        return -1;
    const QStringView digits = name.mid(5);
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || QString::asprintf("Image%04d", number) != name)
        return -1;
    return number;
}

}  // namespace

bool ReadInterchangeText(const QString& path, QString* text)
{
    text->clear();
    QByteArray bytes;
    if (Helper::ReadRegularFile(path, kMaxInterchangeBytes, &bytes) != Helper::EReadResult::eRead)
        return false;
    // Qt reads UTF-8 and follows a byte-order mark when there is one.
    QTextStream stream(bytes);
    *text = stream.readAll();
    return true;
}

SInterchangeFile ParseInterchangeText(const QString& text)
{
    SInterchangeFile lif;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            MainWindowLog("Invalid token found");
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"SourceApplication") {
            lif.sourceApplication = plainText(reader);
        } else if (name == u"ImageCount") {
            lif.imageCount = plainText(reader).toInt(nullptr, 10);
        } else if (name == u"ImportPath") {
            lif.importPath = plainText(reader);
        } else if (name == u"ExportPath") {
            lif.exportPath = plainText(reader);
        } else if (name == u"PluginType") {
            lif.pluginType = plainText(reader);
        } else if (name == u"ExportImage") {
            lif.exportImage = plainText(reader);
        } else if (name == u"SourcePath") {
            const QString folder = plainText(reader);
            lif.sourcePath = folder == "NA" ? QString() : folder + "/";
        } else {
            const int number = imageNumber(name);
            if (number >= 0 && number < lif.imageCount)
                lif.images.append(lif.importPath + "/" + plainText(reader));
        }
    }
    return lif;
}
