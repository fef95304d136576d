#pragma once

// The options window's two switches for the shared boxes: "Sicherheitsabfragen
// immer anzeigen" (key "automatics/m_pAutoSafeBoxCheckBox") and
// "Informationsdialoge immer anzeigen" (key "automatics/m_pAutoInfoBoxCheckBox").
// While the options window exists its check boxes decide; before that (and in
// programs without the window) the stored value in "options.ini" of the user
// folder does, on when missing.

bool AlwaysShowSecurityQueries();
bool AlwaysShowInformation();

// The options window reports its check boxes' state here.
void SetAlwaysShowSecurityQueries(bool show);
void SetAlwaysShowInformation(bool show);
// The options window is gone: the stored values decide again.
void ForgetDialogOptions();
