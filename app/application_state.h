#pragma once

// The program-wide application state: the two mode switches the model reads,
// the selected locale and the translator of the user interface.

#include <QString>
#include <QTranslator>

class CApplicationState
{
public:
    // The one instance, created with the defaults on first use.
    static CApplicationState* Instance();
    // Deletes the instance; a later Instance() makes a fresh one.
    static void Release();

    // Chooses the locale ("language.ini", else the system locale), loads the
    // translator with the fall-back through the locale table and Qt's own
    // translation of that language, and stores the choice. Installs neither.
    void LoadLanguage();
    // Installs Qt's own translator and the program's, which is asked first.
    void InstallTranslators();
    // Back to the start of a document: preview mode only in batch mode,
    // real-time on, the locale read again. Loads no translator.
    void Init();
    // Stores a locale of the table in "language.ini"; others are ignored.
    void SetLocale(const QString& locale);
    // True when "translation_<locale>" in "/translations/" is a valid file.
    static bool IsTranslationAvailable(const QString& locale);
    // Loads the translation of the locale LoadLanguage would choose from
    // `folder` into `translator`, storing nothing: for what a start says
    // before the program's translator is loaded.
    static bool LoadChosenTranslation(QTranslator* translator, const QString& folder);

    // The document's own flags (CDocumentState), reached from here as well.
    bool& m_bPreviewMode;
    bool& m_bRealTimeMode;
    QString m_strLocale;
    QTranslator m_Translator;
    // Qt's own texts (standard buttons, file dialogs) in the chosen language.
    QTranslator m_QtTranslator;

private:
    // Both flags start true.
    CApplicationState();
};
