/*
 * Answers each switch from the value last reported through its setter or, while its optional is
 * empty, from the options file, which is opened anew on each such call.
 */
#include "gui/options/dialog_options.h"

#include "gui/options/options_file.h"

#include <QSettings>

#include <optional>

namespace {

std::optional<bool> g_securityQueries;
std::optional<bool> g_information;

bool storedOption(const char* key)
{
    QSettings settings(OptionsFileToRead(), QSettings::IniFormat);
    return settings.value(QLatin1String(key), true).toBool();
}

}  // namespace

bool AlwaysShowSecurityQueries()
{
    // Tests whether a value was reported, not the value itself: a reported false still wins over
    // the file.
    return g_securityQueries ? *g_securityQueries : storedOption("automatics/m_pAutoSafeBoxCheckBox");
}

bool AlwaysShowInformation()
{
    return g_information ? *g_information : storedOption("automatics/m_pAutoInfoBoxCheckBox");
}

void SetAlwaysShowSecurityQueries(bool show) { g_securityQueries = show; }

void SetAlwaysShowInformation(bool show) { g_information = show; }

void ForgetDialogOptions()
{
    g_securityQueries.reset();
    g_information.reset();
}
