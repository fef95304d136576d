#pragma once

// The camera fields' text forms: the exposure time as the EXIF dock shows it,
// a GPS position in decimal degrees and the capture time in seconds. Their
// input comes from image files, so every text is taken as it comes: nothing
// here can overflow or read outside the text.

#include <QString>

// The exposure time text (FreeImage writes '1/250 sec', '5/2 sec', '2 sec')
// with a fraction of a second snapped to the customary shutter steps and a
// longer time in whole seconds; `seconds` gets the time as a number.
QString RewriteExposureTime(const QString& text, float& seconds);

// 'd:m:s.hh' as unsigned decimal degrees with eight places; empty stays empty.
QString DecimalDegrees(const QString& dms);

// 'YYYY:MM:DD HH:MM:SS' as seconds since 1980-01-01 00:00:00; -1 for a year
// outside 1980..2054, a month outside 1..12 or a time outside the int range.
int CaptureTimeFromText(const QString& dateTime);
