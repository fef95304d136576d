#pragma once

// The command line as the main window and a running instance receive it.

#include <QString>
#include <QStringList>

// The arguments after the program name, joined by single blanks. An argument
// that names an existing file or folder relative to the folder the program
// was started in becomes absolute: the program changes its current folder to
// its own, and a running instance has a current folder of its own.
QString JoinedArguments(const QStringList& arguments);
