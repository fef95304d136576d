// The translation sources against the code: the extraction the build's
// update_translations step runs, on a copy, must find every text of the code
// already there and finished; and no entry may read like a key.

#include "tests/support/test_support.h"
#include "tests/translations/ts_file.h"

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

using namespace tsfile;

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
