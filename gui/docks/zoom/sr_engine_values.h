#pragma once

// The window's side of a super-resolution run: the memory question before a
// still is enlarged. The values and the runs themselves live in the
// enlargement layer, which reads no widget.

#include "enlargement/sr_calc.h"

#include <functional>

class HDRPostProcessingDockWidget;
class QWidget;

// The still save's memory question: true when the estimate does not exceed
// the available memory, else the user's answer to "Speicher Warnung" ("Ja"
// is the default); anything but "Ja" is false.
bool ConfirmSRMemory(QWidget* parent, double estimateMB);
// The still save's run: the memory question, then one run on the image.
// False, with nothing computed, when the user did not answer "Ja".
bool SRCalcStillConfirmed(const HDRPostProcessingDockWidget& dock, QWidget* parent, const SSRSource& image);

// Test seam: the available memory in MB (empty: the engine's memory status).
void SetSRAvailableMemoryProbe(std::function<float()> probe);
