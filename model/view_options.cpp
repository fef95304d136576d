/*
 * Passes option requests on to the installed object through one shared atomic pointer.
 */
#include "model/view_options.h"

#include <atomic>

namespace {
std::atomic<IViewOptions*> g_pViewOptions{nullptr};
}

void SetViewOptions(IViewOptions* options) { g_pViewOptions = options; }

void ApplyOptionsLuminanceWeights()
{
    if (IViewOptions* options = g_pViewOptions.load())
        options->ApplyLuminanceWeights();
}

bool IsGammaViewChecked()
{
    // One load serves both test and call.
    IViewOptions* options = g_pViewOptions.load();
    return options && options->IsGammaViewChecked();
}
