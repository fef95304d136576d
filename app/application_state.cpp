#include "app/application_state.h"

#include "model/document_state.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <iostream>

namespace {

CApplicationState* g_pInstance = nullptr;

// Their order decides the fall-back when a translation is missing.
const char* const kLocales[] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};

struct RegionalMapping {
    const char* replaced;
    const char* by;
};

const RegionalMapping kRegionalMappings[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"},
    {"en_AU", "en_GB"}, {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"},
    {"en_IN", "en_GB"}, {"en_IE", "en_GB"}, {"en_JM", "en_GB"}, {"en_NZ", "en_GB"},
    {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
    {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};

bool IsKnownLocale(const QString& locale)
{
    for (const char* known : kLocales)
        if (locale == QLatin1String(known))
            return true;
    return false;
}

QString LanguageIniPath()
{
    return Helper::UserFolder() + QStringLiteral("language.ini");
}

QString TranslationFileName(const QString& locale)
{
    return QStringLiteral("translation_") + locale;
}

QString TranslationFolder()
{
    return QDir::currentPath() + QStringLiteral("/translations/");
}

QString SystemLocaleCandidate()
{
    QString name = QLocale::system().name();
    for (const RegionalMapping& mapping : kRegionalMappings)
        name.replace(QLatin1String(mapping.replaced), QLatin1String(mapping.by), Qt::CaseInsensitive);
    return name;
}

// The stored choice, else the system's locale; a locale outside the table
// gives English. A file that names no locale (empty, cut, unreadable) is no
// choice: the system's locale holds, as on a first start.
QString ChosenLocale()
{
    QString candidate;
    if (QFileInfo::exists(LanguageIniPath()) || QFileInfo(LanguageIniPath()).isSymLink())
        candidate = QSettings(Helper::SettingsFileToRead(LanguageIniPath()), QSettings::IniFormat)
                        .value(QStringLiteral("locale"))
                        .toString();
    if (candidate.isEmpty())
        candidate = SystemLocaleCandidate();
    if (!IsKnownLocale(candidate))
        candidate = QStringLiteral("en_GB");
    return candidate;
}

}  // namespace

CApplicationState::CApplicationState()
    : m_bPreviewMode(CDocumentState::Instance().m_bPreviewMode),
      m_bRealTimeMode(CDocumentState::Instance().m_bRealTimeMode)
{
    m_bPreviewMode = true;
    m_bRealTimeMode = true;
}

CApplicationState* CApplicationState::Instance()
{
    if (!g_pInstance)
        g_pInstance = new CApplicationState;
    return g_pInstance;
}

void CApplicationState::Release()
{
    delete g_pInstance;
    g_pInstance = nullptr;
}

void CApplicationState::Init()
{
    // Preview buffers only while batch mode is on.
    m_bPreviewMode = MP_UI_GetBatchMode() != 0;
    m_bRealTimeMode = true;
    m_strLocale = ChosenLocale();
}

void CApplicationState::LoadLanguage()
{
    Init();
    QString candidate = m_strLocale;

    (void)m_Translator.load(TranslationFileName(candidate), TranslationFolder());
    if (m_Translator.translate("Program", "VERSION_NAME_NEUTRAL QUORVEL").isEmpty()) {
        for (const char* locale : kLocales) {
            if (IsTranslationAvailable(QLatin1String(locale))) {
                candidate = QLatin1String(locale);
                (void)m_Translator.load(TranslationFileName(candidate), TranslationFolder());
                break;
            }
        }
    }

    // Missing for English, whose texts Qt already has.
    (void)m_QtTranslator.load(QLocale(candidate), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    std::cout << "Selected Locale: " << candidate.toLatin1().constData() << std::endl;
    // Only the first start stores what it chose; a file already there is
    // rewritten only by the user's own choice, never by what a load fell
    // back to.
    const QFileInfo stored(LanguageIniPath());
    if (stored.exists() || stored.isSymLink())
        m_strLocale = candidate;
    else
        SetLocale(candidate);
}

bool CApplicationState::LoadChosenTranslation(QTranslator* translator, const QString& folder)
{
    return translator->load(TranslationFileName(ChosenLocale()), folder);
}

void CApplicationState::InstallTranslators()
{
    // The last installed is asked first: the program's words stand before
    // the toolkit's, and fill the toolkit's gaps (see toolkit_dialogs.cpp).
    QCoreApplication::installTranslator(&m_QtTranslator);
    QCoreApplication::installTranslator(&m_Translator);
}

void CApplicationState::SetLocale(const QString& locale)
{
    if (!IsKnownLocale(locale))
        return;
    if (!Helper::WriteSettingsFile(LanguageIniPath(), [&](QSettings& settings) {
            settings.setValue(QStringLiteral("locale"), locale);
        }))
        std::cout << "CApplicationState::SetLocale() -> could not write " << LanguageIniPath().toStdString()
                  << std::endl;
    m_strLocale = locale;
}

bool CApplicationState::IsTranslationAvailable(const QString& locale)
{
    QTranslator translator;
    if (!translator.load(TranslationFileName(locale), TranslationFolder()) || translator.isEmpty())
        return false;
    return !translator.translate("Program", "VERSION_NAME QUORVEL").isEmpty();
}
