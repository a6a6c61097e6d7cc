// Draws the program's and the collage file's icons at the sizes of the hicolor icon theme
// from their SVG drawings: OUTDIR/NxN/NAME.png for each SVG given.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: make_icons OUTDIR ICON.svg...\n");
    return 2;
  }
  const QDir out(args.at(1));
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1x%1").arg(size);
    if (!out.mkpath(folder)) return 1;
    for (const QString& svg : args.mid(2)) {
      QImageReader reader(svg, "svg");
      reader.setScaledSize(QSize(size, size));
      const QImage icon = reader.read();
      const QString target =
          out.filePath(folder + QLatin1Char('/') + QFileInfo(svg).completeBaseName() + ".png");
      if (icon.isNull() || !icon.save(target, "png")) {
        std::fprintf(stderr, "make_icons: cannot draw %s at %d px: %s\n", qPrintable(svg), size,
                     qPrintable(reader.errorString()));
        return 1;
      }
    }
  }
  return 0;
}
