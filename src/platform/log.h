#pragma once

#include <QString>

namespace pictavo {

// The program's log: start, end and every status change, one time-stamped line per call.
// The file is pictavo.log in the application's local data folder
// (QStandardPaths::AppLocalDataLocation, e.g. ~/.local/share/Vantrel Photo Pictavo/Pictavo/),
// so the organisation and application names must be set before the first line is written.

// Appends "<local ISO time with milliseconds and UTC offset> <line>" to the log. Safe to call
// from any thread; lines from different threads never interleave. Line breaks inside `line`
// become blanks so that each call stays one line. Never fails the caller: a log that cannot be
// written is skipped, and the first such failure is kept for LogFirstFailure().
void WriteLogLine(const QString& line);

// Where the next line goes.
QString LogFilePath();

// Why the log could first not be written, with the path; empty while every write worked.
QString LogFirstFailure();

}  // namespace pictavo
