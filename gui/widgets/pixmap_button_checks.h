#pragma once

// Small tests the widgets share: a usable pixmap, which mouse button.

#include <Qt>

class QPixmap;

namespace GUI {

// The pointer is set and the pixmap is not null.
bool IsValidPixmap(const QPixmap* pixmap);
bool IsLeftButton(int button);
bool IsRightButton(int button);
// The left button is among the buttons held down (mouse-move handlers).
bool HasLeftButton(const Qt::MouseButtons* buttons);

}  // namespace GUI
