#pragma once

// The RAW module's value record in its least form: the float values the
// series' RAW chain reads, numbered 0..101 and each stored relative (0..1)
// over its control's range, and the two switches. The RAW module owns the
// full record (names, header, INI form); it replaces this one in place.

struct SRawModuleData {
    static constexpr int kValueCount = 102;

    float fValues[kValueCount] = {};
    int iAutoFit = 0;       // "Automatisch einpassen"
    int iPanoramaMode = 0;  // "360-Grad Panorama-Modus"

    float Value(int index) const { return index >= 0 && index < kValueCount ? fValues[index] : 0.0f; }
    void SetValue(int index, float value)
    {
        if (index >= 0 && index < kValueCount)
            fValues[index] = value;
    }
    // Every value at the place where the RAW chain leaves the image alone.
    void SetNeutral();
};
