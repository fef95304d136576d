/*
 * Puts a memory question in front of a still enlargement. The dock's estimate is compared with the
 * available megabytes, and only a larger estimate opens the message box; the run then starts only
 * if the check returned true, with values read after the answer. The available figure comes from a
 * replaceable probe when one is set, otherwise from the engine.
 */
#include "gui/docks/zoom/sr_engine_values.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/widgets/message_box.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// A function-local static is built on first use, so setter and reader share one object whatever
// the initialization order of other files.
std::function<float()>& availableMemoryProbe()
{
    static std::function<float()> probe;
    return probe;
}

float availableMemoryMB()
{
    if (availableMemoryProbe())
        return availableMemoryProbe()();
    // Starts at 0, so if the call wrote nothing, a positive estimate would still ask.
    float available = 0.0f;
    MP_GetMemoryStatus(nullptr, &available);
    return available;
}

}  // namespace

// Equality passes without a question: an estimate of 4096 against 4096 available returns true.
bool ConfirmSRMemory(QWidget* parent, double estimateMB)
{
    // Compared at the precision the memory status has.
    if (!(static_cast<float>(estimateMB) > availableMemoryMB()))
        return true;
    HDRMessageBox box(parent, QMessageBox::Question, QCoreApplication::translate("HDRMainWindow", "Speicher Warnung"),
                      QCoreApplication::translate("HDRMainWindow", "Zoom Hoher Speicherbedarf - fortfahren?"),
                      QCoreApplication::translate("HDRMainWindow", "Ja"),
                      QCoreApplication::translate("HDRMainWindow", "Nein"));
    box.setYesDefault();
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
    box.exec();
    return box.isYes();
}

bool SRCalcStillConfirmed(const HDRPostProcessingDockWidget& dock, QWidget* parent, const SSRSource& image)
{
    if (!ConfirmSRMemory(parent, dock.EstimateSRMemory()))
        return false;
    SRCalcStill(dock.GetSRValues(), image);
    return true;
}

void SetSRAvailableMemoryProbe(std::function<float()> probe) { availableMemoryProbe() = std::move(probe); }
