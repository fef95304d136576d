/*
 * Translates a text through one function-local translator, loaded on the first call from the
 * "translations" folder beside the running executable. A failed load and a text without a
 * translation both give back the source text, read as UTF-8.
 */
#include "app/start_words.h"

#include "app/application_state.h"

#include <QFile>
#include <QFileInfo>
#include <QTranslator>

QString StartWords(const char* text)
{
    return StartWords("Start", text);
}

QString StartWords(const char* context, const char* text)
{
    // No application object yet to ask for the program folder.
    static QTranslator translator;
    static const bool loaded = CApplicationState::LoadChosenTranslation(
        &translator, QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath() +
                         QStringLiteral("/translations/"));
    const QString translated = loaded ? translator.translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}
