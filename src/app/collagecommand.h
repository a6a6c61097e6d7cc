#pragma once

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include "text/textarguments.h"

#include <array>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace pictavo {

// A collage made from the command line, without a window: the page settings, the photos and
// what to write.
struct CollageCommand {
  std::optional<QString> exportPath;  // set, even to an empty name, when --export was given
  std::optional<QString> dumpPath;    // "-" for standard output
  std::optional<QString> saveProjectPath;  // --save-project: where to write the collage
  // A project file (NAME.pictavo) among the positional arguments: the collage to start from.
  QString projectPath;
  QString style = QStringLiteral("grid");
  int rows = 4;
  int cols = 5;
  int count = 20;
  int preset = 0;
  QSize customSize;
  bool pageSizeGiven = false;  // --preset or --size was given
  QSize window;  // invalid: the page fitted into a 1200 x 800 view
  int spacing = 5;
  std::array<int, 4> margins{};
  std::optional<QRgb> backgroundColor;
  QString backgroundImage;
  int pattern = 0;
  bool transparent = false;
  std::optional<int> borderWidth;
  std::optional<QRgb> borderColor;
  bool noBorder = false;
  std::optional<QPoint> shadowOffset;
  std::optional<QRgb> shadowColor;
  std::optional<unsigned> seed;
  bool inOrder = false;
  std::vector<TextArgument> texts;
  QStringList inputs;
};

class Canvas;

// Gives `canvas` the background (colour, image or pattern), border and shadow of the command;
// the transparent page is left to the caller.
void ApplyDecoration(Canvas& canvas, const CollageCommand& command);

// Adds the options of the command line to `parser`.
void AddCollageOptions(QCommandLineParser& parser);

// True when the options ask for a file to be made rather than the editor to start: --export,
// --dump or --save-project.
bool WantsCollageCommand(const QCommandLineParser& parser);

// Reads and checks the options; on a bad value returns nothing and sets `error`.
std::optional<CollageCommand> ReadCollageCommand(const QCommandLineParser& parser, QString& error);

// Makes the collage, from the project file when one is given, else from the options and the
// photos, and writes what was asked; reports on standard error. Returns the exit code: 0 when
// everything asked for was written, 1 when a project cannot be read or a file not written.
int RunCollageCommand(const CollageCommand& command);

}  // namespace pictavo
