/*
 * Constructs the texture selector as a plain dialog under its parent.
 */
#include "gui/windows/small_windows.h"

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent) {}
