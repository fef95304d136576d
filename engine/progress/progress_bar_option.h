#pragma once

// The options window's progress-display choice, the current index of its
// combo box m_pProgressBarComboBox (kept in "options.ini" under the key
// "ProgressBar/m_pProgressBarComboBox"). The window hands every change over
// here; a progress display reads it once when it starts, from whatever
// thread, and never touches the widget.

enum ProgressBarChoice {
    ProgressBarNever = 0,       // "ProgressBar Nie": no progress display at all
    ProgressBarHalfSecond = 1,  // "ProgressBar nach 1/2 Sekunden"
    ProgressBarOneSecond = 2,   // "ProgressBar nach 1 Sekunden"
    ProgressBarAlways = 3,      // "ProgressBar Immer": the caller's delay
};

// True once the options window has handed over a choice.
bool HasOptionsWindow();

// The choice last handed over; ProgressBarAlways without an options window.
int GetProgressBarComboIndex();

// The options window's choice (index 0..3; other values are ignored).
void SetProgressBarComboIndex(int index);

// Forgets the options window again (its destructor; tests).
void ReleaseOptionsWindow();
