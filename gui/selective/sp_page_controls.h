#pragma once

// The bottom row of the selective painter: take the painted picture or
// leave the window.

#include "gui/widgets/panel_frames.h"

class CSelectivePainter;

class CSePa_PageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(CSelectivePainter* pWindow);
};
