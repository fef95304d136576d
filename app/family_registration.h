#pragma once

// The program's entry in the folder where the family of sibling image
// programs find each other: "KaltrinData/Quorvel 1.ini" in the home folder.

#include "engine/helper/settings_folder.h"

// The family folder, judged as the user folder is (Helper::HomeFolder): where
// it may not be used, nothing in it is read, started or written.
Helper::SHomeFolder FamilyFolder();

// Writes Path, Display_Name, Application and the version keys. Keys this
// program does not write are kept; a file that cannot be written is left out.
// False when the family folder may not be used or the file was not written.
bool WriteFamilyRegistration();
