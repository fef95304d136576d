#pragma once

// The animation movie: the wipe frames fitted into a black 800 x 600 canvas
// and the finished JPEG files packed, unchanged, into a QuickTime movie whose
// one video track uses the photo-JPEG codec. No encoder is involved.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

inline constexpr int kAnimationMovieWidth = 800;
inline constexpr int kAnimationMovieHeight = 600;

// The size a w x h frame takes inside the canvas.
QSize AnimationMovieFitSize(int width, int height);

// Clears the 800 x 600 canvas to black and puts the fitted picture (size
// fitted) in its middle.
void PlaceOnAnimationCanvas(const uint16_t* fitted, QSize fitted_size, uint16_t* canvas);

// The "moov" atom for these sample sizes (736 bytes for 14 samples).
QByteArray AnimationMovieHeader(const QList<uint32_t>& sampleSizes);

// Writes the movie: head, every frame file byte for byte (a file that cannot
// be read counts 0 bytes), "moov". A movie that cannot be written leaves an
// older file of that name as it was. False when nothing was written.
bool WriteAnimationMovie(const QString& moviePath, const QStringList& frameFiles);
// The same for fileName (no "/") in the folder open at `folder`, which
// `folderName` names in texts: the movie ends in that folder wherever it is
// by now.
bool WriteAnimationMovie(int folder, const QString& folderName, const QString& fileName,
                         const QStringList& frameFiles);
