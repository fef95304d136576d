#pragma once

// Who the program is: its id and version.

#include <QString>

inline constexpr int kProgramVersionMajor = 1;
inline constexpr int kProgramVersionMinor = 16;
inline constexpr int kProgramVersionBuild = 3734;

// "QUORVEL_1_2_" and a fixed suffix; it names the single-instance channel, so
// it never changes between versions.
QString ProgramId();

// "1.16.3734".
QString ProgramVersionText();

// "V1.16.03734", as titles and pages show it.
QString ProgramVersionLabel();

// Product and edition name, translated, then " - " and the version label:
// the program line of the information pages.
QString ProgramNameAndVersion();
