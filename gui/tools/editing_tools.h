#pragma once

// The editing tools the main window builds: the crop window lives in
// gui/tools/crop/, the geometry painter in gui/tools/geometry/, the stencil
// painter in gui/tools/stencil/.

#include "gui/tools/stencil/stencil_painter.h"
