#pragma once

// The start-up log: standard output is pointed at "startup.log" in the user
// folder at the file-descriptor level, so stream and printf output both land
// there, until it is closed again.

// Creates the user folder when needed, truncates "startup.log" and redirects
// standard output into it. A log that cannot be opened leaves standard output
// as it was and says so in one line.
void OpenStartupLog();

// Points standard output back where it was and closes the log; harmless when
// no log is open.
void CloseStartupLog();

class QString;

// One line on standard output in its Latin-1 form, flushed.
void LogLine(const QString& text);

// The log's separator line of 61 underscores.
void LogSeparator();
