/*
 * Pointers are tested first in each condition, so a null pixmap or button set yields false without
 * being dereferenced.
 */
#include "gui/widgets/pixmap_button_checks.h"

#include <QPixmap>

bool GUI::IsValidPixmap(const QPixmap* pixmap) { return pixmap && !pixmap->isNull(); }

bool GUI::IsLeftButton(int button) { return button == Qt::LeftButton; }

bool GUI::IsRightButton(int button) { return button == Qt::RightButton; }

bool GUI::HasLeftButton(const Qt::MouseButtons* buttons) { return buttons && buttons->testFlag(Qt::LeftButton); }
