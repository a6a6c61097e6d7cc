#pragma once

#include <QIcon>
#include <QString>

namespace pictavo {

// Files that ship with the program. In the build tree they lie beside the executable; installed,
// they lie in the data folder (share/pictavo), found relative to the executable's folder so that
// any install prefix works.

// The first of programFolder/name and programFolder/<bin to share>/pictavo/name that exists;
// empty when neither does.
QString FindProgramFile(const QString& programFolder, const QString& name);

// Background pattern `number` (Skins/pattern/N.png) of the running program; the path it would
// have beside the executable when it is missing, so a message can name it.
QString PatternPath(int number);

// The help page (help.html) of the running program; empty when it is missing.
QString HelpPagePath();

// The program's icon: "pictavo" from the icon theme when installed, else pictavo.svg beside the
// executable in the build tree; a null icon when neither is there.
QIcon ApplicationIcon();

}  // namespace pictavo
