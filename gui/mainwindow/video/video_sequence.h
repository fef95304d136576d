#pragma once

// A video turned into a folder of numbered stills beside it: the folder's
// name, ffmpeg's output pattern for it, and which of the written stills are
// loaded for a step.

#include <QString>
#include <QStringList>

// The folder beside the video, named after the video's file name with every
// "." made "_" plus the format suffix ("_bmp"), ending with "/".
QString VideoSequenceFolder(const QString& videoPath, const QString& formatSuffix);

// ffmpeg's output pattern "<folder>frame_%05d<extension>". A "%" of the folder
// is doubled, so that ffmpeg writes into the folder as named and never reads
// it as a number field.
QString VideoSequencePattern(const QString& folder, const QString& extension);

// The file names at positions 0, step, 2 x step, ... of the listed names, as
// folder + name, in descending order (case ignored).
QStringList VideoSequenceFramesToLoad(const QString& folder, const QStringList& names, int step);
