#pragma once

// The pick mode that routes the application's input to one receiver.
// Least form: only the shutdown's release exists yet; the pick mode itself
// replaces it here.

class CGlobalState
{
public:
    // Deletes the current pick mode, if any.
    static void Release();
};
