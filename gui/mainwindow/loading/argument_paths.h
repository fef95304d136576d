#pragma once

// The command line as the main window and a running instance receive it, and
// what a start argument, a second start's message or a dropped file names,
// told by its extension.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The switch that asks for a RAW development of the files it comes with. It
// counts only as an argument of its own, never as part of a file name.
inline constexpr char kRawDevelopmentArgument[] = "-rawdevelopment";

// The arguments after the program name as one text, for the main window and
// for a running instance. Every name becomes absolute against the folder the
// start was made in (`startFolder`; empty: the current folder), whether or
// not it names a file there: the program changes its current folder to its
// own, and a running instance has a folder of its own, so a relative name
// would be looked up where it was not meant (and a missing one would be told
// as missing elsewhere). The folder is put in front of the name as it is:
// nothing of the name is tidied away, as "a/../b" need not be "b" when "a" is
// a link. An empty argument names nothing and is left out.
//
// The switch, wherever it stood, leads the text once, followed by a blank; a
// reader takes it only there. The names follow joined by single blanks, as
// starts have always sent them, wherever StartArguments gives each of them
// back whole from that. Where it would not (a name holding a blank after an
// image extension, several names that are not all pictures), each name
// stands in double quotes instead, a quote inside it doubled:
// "/a/b.jpg c.jpg" "/a/d.jpg".
QString JoinedArguments(const QStringList& arguments, const QString& startFolder = QString());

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

// ---- What a start can hand on exactly ----
// Why a start refuses one of its arguments: the name it would hand on would
// not be the one given, and so could open another file.
enum class EStartArgumentRefusal {
    eNONE,
    // Its bytes are no text in the system's encoding (UTF-8): decoded, they
    // would become other letters (U+FFFD), the name of another file.
    eNOT_TEXT,
    // A relative name while the folder the start was made in has no name
    // that leads back to it (it was removed, or its path cannot be walked):
    // it could not be made absolute, and taken elsewhere it names another
    // file.
    eNO_START_FOLDER,
};

// The folder the start was made in, by a name that leads back to it; empty
// when it has none.
QString StartFolder();

// Whether `argument`, a command-line argument's bytes, can be handed on as
// written from a start made in `startFolder` (StartFolder()).
EStartArgumentRefusal StartArgumentRefusal(const QByteArray& argument, const QString& startFolder);

// The argument as a user can read it: its text where its bytes are UTF-8,
// each other byte (and a control character) as \xHH.
QString ShownArgumentBytes(const QByteArray& argument);

// The message of a start that refuses its arguments, one line a name, for
// standard error: what is wrong with each, and that nothing was opened, in
// the language the program would speak (read before its translator is up).
QString StartRefusalText(const QList<QPair<QByteArray, EStartArgumentRefusal>>& refused);
// The same for the window of a first start, in the window's language: it
// opens without them and says which and why.
QString StartRefusalWindowText(const QList<QPair<QByteArray, EStartArgumentRefusal>>& refused);
