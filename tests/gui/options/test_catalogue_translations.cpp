// Every text key of the built-in effect catalogue has a finished entry in each
// translation the program ships, and tool tip keys read as sentences there.

#include "gui/docks/postprocessing/effect_catalogue.h"

#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Gathers the distinct attribute texts of the operators and their parameters in document order,
// and adds a "tooltip <kernel>" key for operators of version "0".
QStringList catalogueKeys()
{
    QFile file(":/operators/PPOperators.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const SCatalogueDocument document = ReadCatalogueDocument(file.readAll());
    QStringList keys;
    const auto addKeys = [&keys](const QHash<QString, QString>& attributes) {
        for (const char* name : {"name", "low", "high", "tooltip"}) {
            const QString key = attributes.value(name);
            // An absent attribute reads as an empty text, so an operator without "low" or "high"
            // adds nothing for them.
            if (!key.trimmed().isEmpty() && !keys.contains(key))
                keys << key;
        }
    };
    for (const SCatalogueOperator& op : document.operators) {
        addKeys(op.attributes);
        if (op.text("version") == "0")
            keys << "tooltip " + op.text("kernel");
        for (const SCatalogueElement& parameter : op.parameters)
            addKeys(parameter.attributes);
    }
    return keys;
}

TEST(CatalogueTranslations, EveryKeyIsTranslatedInEveryLanguage)
{
    const QStringList keys = catalogueKeys();
    // Guards the loops below, which would pass without checking anything if the catalogue came
    // back empty.
    ASSERT_GT(keys.size(), 200);
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_" + locale + ".qm"));
        for (const QString& key : keys) {
            // The context has to be the one the keys are filed under in the .qm file. A key it
            // lacks there comes back as an empty text.
            const QString text = translator.translate("PPOperators.xml", key.toUtf8().constData());
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            // An entry that merely repeats its key is not empty, so tool tips are also compared
            // with the key.
            if (key.startsWith("tooltip ")) {
                EXPECT_TRUE(text != key && text.endsWith('.')) << key.toStdString() << " -> " << text.toStdString();
            }
        }
    }
}

}  // namespace
