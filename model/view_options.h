#pragma once

// What the pictures and conversions read of the options window: its
// luminance weights and its gamma-view switch. The options window installs
// itself here; without it the engine's weights stay as they are and the
// display gamma is off.

class IViewOptions
{
public:
    virtual ~IViewOptions() = default;
    // Hands the window's luminance weights to the engine.
    virtual void ApplyLuminanceWeights() = 0;
    // The gamma-view check box ("gamma/view").
    virtual bool IsGammaViewChecked() const = 0;
};

// Installs the options (not owned); null removes them.
void SetViewOptions(IViewOptions* options);
void ApplyOptionsLuminanceWeights();
bool IsGammaViewChecked();
