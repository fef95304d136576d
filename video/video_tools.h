#pragma once

// Where the external video tools are found: the program folder's "FFmpeg"
// first, then the folders of PATH.

#include <QString>

// Folder below the program folder that may carry its own ffmpeg and ffprobe.
extern const char* const kVideoToolFolder;

// Full path of the tool `name` ("ffmpeg", "ffprobe"): programDir/FFmpeg/name
// when that is an executable file, else the executable of that name on PATH.
// When neither exists the program-folder path is returned, so that callers
// that ask whether the file exists learn that the tool is missing.
QString FindVideoTool(const QString& programDir, const QString& name);

// The same for the folder of the running executable.
QString FindVideoTool(const QString& name);
