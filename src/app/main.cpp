#include "app/collagecommand.h"
#include "app/screenshot.h"
#include "app/windowoptions.h"
#include "document/projectfile.h"
#include "shell/mainframe.h"
#include "shell/pictavoapp.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Modes that produce a file or print text need no window: they run on the offscreen platform, so they work
// without a display and never flash a window on the desktop.
bool RunsWithoutDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"--screenshot", "--export", "--dump", "--save-project", "--help",
                               "-h", "--help-all", "--version", "-v"}) {
      const size_t length = std::strlen(option);
      if (std::strncmp(argv[i], option, length) == 0 &&
          (argv[i][length] == '\0' || argv[i][length] == '=')) {
        return true;
      }
    }
  }
  return false;
}

// QApplication would take "--style NAME" as the widget style; the collage style is ours.
std::vector<char*> WithoutStyleOption(int argc, char** argv) {
  std::vector<char*> kept;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--style") == 0 || std::strcmp(argv[i], "-style") == 0) {
      ++i;
    } else if (std::strncmp(argv[i], "--style=", 8) != 0 && std::strncmp(argv[i], "-style=", 7) != 0) {
      kept.push_back(argv[i]);
    }
  }
  kept.push_back(nullptr);
  return kept;
}

}  // namespace

int main(int argc, char** argv) {
  if (RunsWithoutDisplay(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  std::vector<char*> qtArguments = WithoutStyleOption(argc, argv);
  int qtArgc = static_cast<int>(qtArguments.size()) - 1;
  pictavo::CPictavoApp app(qtArgc, qtArguments.data());

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Pictavo, a photo-collage editor. With --export, --dump or --save-project "
                     "it makes the collage without a window, from the options and photos or from "
                     "a project file (NAME.pictavo)."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshotOption(
      QStringLiteral("screenshot"),
      QStringLiteral("Start, save a picture of the main window to <file> and exit."),
      QStringLiteral("file"));
  parser.addOption(screenshotOption);
  pictavo::AddCollageOptions(parser);
  parser.addPositionalArgument(
      QStringLiteral("photos"),
      QStringLiteral("Photos or folders of photos to put on the page, or one project file "
                     "(NAME.pictavo) to open."),
      QStringLiteral("[PHOTO|FOLDER...|PROJECT.pictavo]"));
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "pictavo: %s\n\n%s", qUtf8Printable(parser.errorText()),
                 qUtf8Printable(parser.helpText()));
    return 2;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();

  QString error;
  const std::optional<pictavo::CollageCommand> command = pictavo::ReadCollageCommand(parser, error);
  if (!command) {
    std::fprintf(stderr, "pictavo: %s\nTry 'pictavo --help' for the options.\n",
                 qUtf8Printable(error));
    return 2;
  }
  if (pictavo::WantsCollageCommand(parser)) return pictavo::RunCollageCommand(*command);

  app.InitInstance();
  pictavo::CMainFrame frame;
  // The window lays itself out first, so that the page is made at the size it is shown at.
  frame.show();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  if (parser.isSet(screenshotOption)) {
    if (command->projectPath.isEmpty()) {
      pictavo::ApplyCollageOptions(frame, *command);
    } else if (std::optional<pictavo::Collage> project =
                   pictavo::ReadProjectFile(command->projectPath).collage) {
      // Nobody is there to answer questions: the project as it reads, missing photos empty.
      frame.View().ShowCollage(std::move(*project));
    }
    return pictavo::SaveWindowScreenshot(frame, parser.value(screenshotOption)) ? 0 : 1;
  }
  // The work of a run that ended without saving comes first; the command line adds to it or
  // opens a project in its place, asking first.
  frame.OfferAutosaveRestore();
  if (command->projectPath.isEmpty()) {
    pictavo::ApplyCollageOptions(frame, *command);
  } else {
    frame.OpenProject(command->projectPath);
  }
  return QApplication::exec();
}
