#pragma once

// The value model that the opacity slider and the extended spin box share:
// the owner hears of a value once, never from the control's own setValue.

#include <QSignalBlocker>

#include <algorithm>

namespace GUI {

// Sets the bounded value without the control's own signal and emits
// SigValueChanged for a value the owner has not heard yet (unless silent).
// False when the bounded value is the current one.
template <class Control>
bool SetValueReported(Control& control, int value, bool silent, int& lastReported)
{
    const int bounded = std::clamp(value, control.minimum(), control.maximum());
    if (bounded == control.value())
        return false;
    {
        const QSignalBlocker blocker(&control);
        control.setValue(bounded);
    }
    if (bounded != lastReported) {
        if (!silent)
            emit control.SigValueChanged();
        lastReported = bounded;
    }
    return true;
}

}  // namespace GUI
