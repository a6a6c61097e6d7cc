// Writes the files of the Skins folder that the program reads beside its executable:
// pattern/1.png .. pattern/34.png and the photo pane's four button strips.
#include "library/panebuttonimages.h"
#include "shell/patterns.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_skins SKINS_FOLDER\n");
    return 2;
  }
  const QDir skins(QString::fromLocal8Bit(argv[1]));
  if (!skins.mkpath(QStringLiteral("pattern"))) return 1;
  for (int n = 1; n <= pictavo::kPatternCount; ++n) {
    const QString path = skins.filePath(QStringLiteral("pattern/%1.png").arg(n));
    if (!pictavo::DrawPattern(n).save(path)) {
      std::fprintf(stderr, "make_skins: cannot write %s\n", qUtf8Printable(path));
      return 1;
    }
  }
  for (const pictavo::PaneButtonImage& button : pictavo::DrawPaneButtonImages()) {
    const QString path = skins.filePath(button.fileName);
    if (!button.strip.save(path)) {
      std::fprintf(stderr, "make_skins: cannot write %s\n", qUtf8Printable(path));
      return 1;
    }
  }
  return 0;
}
