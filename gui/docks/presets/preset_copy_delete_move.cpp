// Least form of copying, deleting and moving presets: the dock says that they
// are not built yet. The full form replaces this file's content.

#include "gui/docks/presets_dock.h"

#include <cstdio>

namespace {

void logNotBuilt(const char* what)
{
    std::printf("HDRPresetsDockWidget::%s() -> not available yet\n", what);
    std::fflush(stdout);
}

}  // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    logNotBuilt("createNewPresetFilePath");
    return QString();
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString) { logNotBuilt("createNewPresetFromFilePath"); }

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox*, QString) { logNotBuilt("copyPresetClicked"); }

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox*) { logNotBuilt("deletePresetClicked"); }

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox*) { logNotBuilt("movePresetUpClicked"); }

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox*) { logNotBuilt("movePresetDownClicked"); }
