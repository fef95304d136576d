#pragma once

// The program's entry in the folder where the family of sibling image
// programs find each other: "KaltrinData/Quorvel 1.ini" in the home folder.

// Writes Path, Display_Name, Application and the version keys. Keys this
// program does not write are kept; a file that cannot be written is left out.
void WriteFamilyRegistration();
