#pragma once

// The options window's progress-display choice, the current index of its
// combo box m_pProgressBarComboBox, kept in "options.ini" under the key
// "ProgressBar/m_pProgressBarComboBox".

enum ProgressBarChoice {
    ProgressBarNever = 0,       // "ProgressBar Nie": no progress display at all
    ProgressBarHalfSecond = 1,  // "ProgressBar nach 1/2 Sekunden"
    ProgressBarOneSecond = 2,   // "ProgressBar nach 1 Sekunden"
    ProgressBarAlways = 3,      // "ProgressBar Immer": the caller's delay
};

// True once the options window has been built.
bool HasOptionsWindow();

// Current index of the progress combo box; ProgressBarAlways while the
// options window has not been built.
int GetProgressBarComboIndex();

// What building the options window does for this option: selects index 3,
// then restores the stored index from "options.ini" in the user folder when
// the key exists. A stored value outside 0..3 keeps index 3.
void LoadProgressBarOption();

// The user's choice in the combo box (index 0..3; other values are ignored).
void SetProgressBarComboIndex(int index);

// Forgets the options window again (program end; tests).
void ReleaseOptionsWindow();
