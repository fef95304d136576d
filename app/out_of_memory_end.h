#pragma once

// An exception for want of memory that nothing catches (the toolkit's own
// allocations while the window is built, under a capped address space) ends
// the program with one line in words and exit code 1, not with an abort. Any
// other exception that escapes aborts as before.

// Installs it; the line is put into words now, as there may be no memory
// for it then.
void InstallOutOfMemoryEnd();
