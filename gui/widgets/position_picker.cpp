#include "gui/widgets/position_picker.h"

int g_iPickMode = 0;
