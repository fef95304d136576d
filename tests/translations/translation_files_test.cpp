// The translation sources against the code: the extraction the build's
// update_translations step runs, on a copy, must find every text of the code
// already there and finished; and no entry may read like a key.

#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const char* const kLocales[] = {"de_DE", "en_GB", "fr_FR"};

struct STsMessage {
    QString context;
    QString source;
    QStringList translations;  // one, or the numerus forms
    bool unfinished = false;
};

QList<STsMessage> readTs(const QString& path)
{
    QList<STsMessage> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    STsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = STsMessage{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            message.unfinished = type == "unfinished" || type == "vanished" || type == "obsolete";
            // A numerus entry holds its forms as children; a plain one its text.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.translations.isEmpty())
                message.translations << text;
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString tsPath(const QString& folder, const char* locale)
{
    return folder + "/translation_" + locale + ".ts";
}

QString describe(const STsMessage& message)
{
    return "[" + message.context + "] \"" + message.source + "\"";
}

bool finished(const STsMessage& message)
{
    if (message.unfinished)
        return false;
    for (const QString& text : message.translations)
        if (text.trimmed().isEmpty())
            return false;
    return true;
}

TEST(TranslationFiles, ExtractionFindsEveryTextOfTheCodeFinished)
{
    const QString shipped = QString(QUORVEL_SOURCE_DIR) + "/data/translations";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const char* locale : kLocales)
        ASSERT_TRUE(QFile::copy(tsPath(shipped, locale), tsPath(scratch.path(), locale)));

    QProcess update;
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QUORVEL_CMAKE, {"-DSOURCE_DIR=" QUORVEL_SOURCE_DIR, "-DLUPDATE=" QUORVEL_LUPDATE,
                                 "-DTS_DIR=" + scratch.path(), "-DWORK_DIR=" + scratch.path() + "/work", "-P",
                                 QUORVEL_SOURCE_DIR "/cmake/UpdateTranslations.cmake"});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAll().toStdString();

    for (const char* locale : kLocales) {
        const QString file = "translation_" + QString(locale) + ".ts";
        QHash<QString, bool> present;
        for (const STsMessage& message : readTs(tsPath(shipped, locale)))
            present.insert(message.context + '\n' + message.source, true);
        const QList<STsMessage> extracted = readTs(tsPath(scratch.path(), locale));
        EXPECT_GT(extracted.size(), 1000) << file.toStdString();
        for (const STsMessage& message : extracted) {
            if (!present.contains(message.context + '\n' + message.source))
                ADD_FAILURE() << "missing from " << file.toStdString() << ": " << describe(message).toStdString();
            else if (!finished(message))
                ADD_FAILURE() << "unfinished in " << file.toStdString() << ": " << describe(message).toStdString();
        }
    }
}

// The series tools' removal question gets the number of unused images and of
// exposures, for the translations that show them.
const QSet<QString> kTextsFilledWithMarkersTheTranslationAdds = {
    "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?",
    "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?",
};

TEST(TranslationFiles, EveryEntryIsFinishedWithRealWords)
{
    // Translations that read like a key: a tool tip key, a widget name, an
    // internal "SR"/"KEY_"/"PATH_" key, a shortcut key, a "... Title" key, or
    // a caption ending in a doubled colon.
    const QRegularExpression keyLike(
        "^(tooltip |Tooltip |m_p[A-Z]|SR[a-z]* |SR[a-z]+\\d|KEY_|PATH_|Category \\[|\\[\\w+\\]\\w+$)|"
        " Title$|::$|[A-Za-z]+_[A-Z]{2,}");
    for (const char* locale : kLocales) {
        const QString file = "translation_" + QString(locale) + ".ts";
        const QList<STsMessage> messages = readTs(tsPath(QString(QUORVEL_SOURCE_DIR) + "/data/translations", locale));
        ASSERT_FALSE(messages.isEmpty()) << file.toStdString();
        for (const STsMessage& message : messages) {
            if (!finished(message)) {
                ADD_FAILURE() << "unfinished or empty in " << file.toStdString() << ": "
                              << describe(message).toStdString();
                continue;
            }
            for (const QString& text : message.translations) {
                // The home page address keeps the token the program fills in.
                const QString words = QString(text).remove("CODE_HOMEPAGEURL");
                EXPECT_FALSE(keyLike.match(words).hasMatch())
                    << file.toStdString() << ": " << describe(message).toStdString() << " -> \""
                    << text.toStdString() << "\"";
                // Placeholders the code fills must survive translation. A few
                // texts are filled with numbers their German original leaves
                // out: there a translation may add the markers.
                const bool mayAddMarkers = kTextsFilledWithMarkersTheTranslationAdds.contains(message.source);
                for (const QString& marker : {QString("%1"), QString("%2"), QString("%3"), QString("%n")})
                    if (!mayAddMarkers || message.source.contains(marker))
                        EXPECT_EQ(message.source.contains(marker), text.contains(marker))
                        << file.toStdString() << ": " << describe(message).toStdString() << " -> \""
                        << text.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
