#include "app/photoarguments.h"
#include "app/screenshot.h"
#include "shell/mainframe.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstring>

namespace {

// Modes that produce a file and need no window run on the offscreen platform, so they work
// without a display and never flash a window on the desktop.
bool RunsWithoutDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (RunsWithoutDisplay(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pictavo"));
  QApplication::setOrganizationName(QStringLiteral("Vantrel Photo Pictavo"));
  QApplication::setApplicationVersion(QStringLiteral(PICTAVO_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Pictavo, a photo-collage editor."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshotOption(
      QStringLiteral("screenshot"),
      QStringLiteral("Start, save a picture of the main window to <file> and exit."),
      QStringLiteral("file"));
  parser.addOption(screenshotOption);
  parser.addPositionalArgument(QStringLiteral("photos"),
                               QStringLiteral("Photos or folders of photos to put on the page."),
                               QStringLiteral("[PHOTO|FOLDER...]"));
  parser.process(app);

  pictavo::CMainFrame frame;
  pictavo::Canvas& canvas = frame.View().GetCanvas();
  canvas.DropPhotoList(pictavo::CollectPhotoArguments(canvas, parser.positionalArguments()), 0);
  if (parser.isSet(screenshotOption)) {
    return pictavo::SaveWindowScreenshot(frame, parser.value(screenshotOption)) ? 0 : 1;
  }
  frame.show();
  return QApplication::exec();
}
