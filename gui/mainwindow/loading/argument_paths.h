#pragma once

// The command line as the main window and a running instance receive it, and
// what a start argument, a second start's message or a dropped file names,
// told by its extension.

#include <QString>
#include <QStringList>

// The switch that asks for a RAW development of the files it comes with. It
// counts only as an argument of its own, never as part of a file name.
inline constexpr char kRawDevelopmentArgument[] = "-rawdevelopment";

// The arguments after the program name as one text, for the main window and
// for a running instance. Every name becomes absolute against the folder the
// start was made in, whether or not it names a file there: the program
// changes its current folder to its own, and a running instance has a folder
// of its own, so a relative name would be looked up where it was not meant
// (and a missing one would be told as missing elsewhere). An empty argument
// names nothing and is left out.
//
// The switch, wherever it stood, leads the text once, followed by a blank; a
// reader takes it only there. The names follow joined by single blanks, as
// starts have always sent them, wherever StartArguments gives each of them
// back whole from that. Where it would not (a name holding a blank after an
// image extension, several names that are not all pictures), each name
// stands in double quotes instead, a quote inside it doubled:
// "/a/b.jpg c.jpg" "/a/d.jpg".
QString JoinedArguments(const QStringList& arguments);

// The names a joined text holds once a leading switch is taken off: each
// whole in the quoted form. A text in the plain form (as starts of earlier
// versions send any) is cut at every blank that follows an image extension,
// and what follows the last cut is one more name. An empty text holds none.
QStringList StartArguments(const QString& joined);

// The names with an image extension, in their order.
QStringList ImagePaths(const QStringList& names);

// The argument ends with an image extension (any case).
bool HasImageExtension(const QString& path);
// The path ends with a video extension (any case).
bool HasVideoExtension(const QString& path);
