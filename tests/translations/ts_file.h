/*
 * Parses a translation source into a flat list of messages and judges whether each one is
 * complete. The tests build a path per locale, read it, then check or print the entries. Read
 * failures are reported as test expectations and don't stop the caller, which then gets whatever
 * was parsed so far.
 */
#pragma once

// Reading the translation sources (.ts) for the translation tests.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace tsfile {

inline const char* const kLocales[] = {"de_DE", "en_GB", "fr_FR"};

struct STsMessage {
    QString context;
    QString source;
    QStringList translations;  // one, or the numerus forms
    bool unfinished = false;
};

// A message joins the list when its translation element ends, so one without that element is left
// out.
inline QList<STsMessage> readTs(const QString& path)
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
            // A context's name comes before its messages and holds for them until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the previous message's forms and flag from leaking into this
            // one.
            message = STsMessage{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            // Entries marked vanished or obsolete count as unfinished too.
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
            // With numerus forms, the text gathered is just the whitespace between them and is
            // dropped. An empty translation still adds one empty string, which finished() relies
            // on to reject it.
            if (message.translations.isEmpty())
                message.translations << text;
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

inline QString tsPath(const QString& folder, const char* locale)
{
    return folder + "/translation_" + locale + ".ts";
}

inline QString describe(const STsMessage& message)
{
    return "[" + message.context + "] \"" + message.source + "\"";
}

// One blank form is enough to fail the whole entry.
inline bool finished(const STsMessage& message)
{
    if (message.unfinished)
        return false;
    for (const QString& text : message.translations)
        if (text.trimmed().isEmpty())
            return false;
    return true;
}

}  // namespace tsfile
