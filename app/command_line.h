#pragma once

// The command line as the main window and a running instance receive it.

#include <QString>
#include <QStringList>

// The switch that asks for a RAW development of the files it comes with. It
// counts only as an argument of its own, never as part of a file name.
inline constexpr char kRawDevelopmentArgument[] = "-rawdevelopment";

// The arguments after the program name, joined by single blanks. An argument
// that names an existing file or folder relative to the folder the program
// was started in becomes absolute: the program changes its current folder to
// its own, and a running instance has a current folder of its own.
//
// The joined text no longer shows where one argument ends, and a file name
// may hold the switch's text between blanks. So the switch, wherever it
// stood, leads the text once, followed by a blank, and a reader takes it
// only there: whatever follows is the files' names as written.
QString JoinedArguments(const QStringList& arguments);
