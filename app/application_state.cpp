// Least form: the language choice arrives with the start-up work.
#include "app/application_state.h"

namespace {
CApplicationState* g_pInstance = nullptr;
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

void CApplicationState::LoadLanguage() {}
void CApplicationState::SetLocale(const QString&) {}
bool CApplicationState::IsTranslationAvailable(const QString&) { return false; }
