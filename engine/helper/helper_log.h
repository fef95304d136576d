#pragma once

// Sends the process's standard output into a log file of the user folder for
// the length of a long job, so that its diagnostics can be read afterwards.
// The redirection works on file descriptor 1: printf lines and iostream lines
// both land in the file. GUI thread only.

#include <QString>

namespace Helper {

// Writes "Helper::StartLogging() -> " and the name, ends any redirection that
// is active, and with a non-empty name redirects standard output into
// "<home>/Quorvel 1/<name>.log" (created or truncated). When that file cannot
// be opened, standard output stays as it was and one line says so.
void StartLogging(const QString& name);

// Writes "Helper::StopLogging()" when log is set (into the log while it is
// active), then restores standard output and closes the log file.
void StopLogging(bool log);

// The redirection under both: ends any active one, then points descriptor 1
// at the file (created or truncated). False, with standard output as it was
// and the reason in *error, when the file cannot be opened.
bool RedirectStandardOutput(const QString& path, QString* error);

// Points descriptor 1 back where it was and closes the file; harmless when no
// redirection is active.
void RestoreStandardOutput();

}  // namespace Helper
