#pragma once

// The start folder of the file dialogs of the stencil painter's corrections
// file and of the colour module's layer files. Built ahead of the stencil
// painter, whose corrections file is its first home; it is complete.

#include <QString>

// The options window's project-files folder (the current folder when that
// folder does not exist); when that setting is empty, the last dialog folder
// stored under "lastDialogPath".
QString GetDefaultDialogPath();
