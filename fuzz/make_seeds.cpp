// Writes the seed corpus of one fuzz target into a folder: `pictavo_fuzz_seeds TARGET FOLDER`.
// Seeds are small, valid (or typically broken) files of every kind the target reads, made by the
// tests' fixtures, so the fuzzer starts from inputs that reach deep into each reader.
#include "document/projectfile.h"
#include "model/canvas.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

void WriteLoaderSeeds(const QString& dir) {
  for (const char* name : {"photo.jpg", "photo.png", "photo.bmp", "photo.gif", "photo.tif",
                           "photo.webp", "photo.heic", "photo.avif"}) {
    fixtures::WritePhoto(dir, QString::fromLatin1(name), 40, 30);
  }
  fixtures::WritePhoto(dir, QStringLiteral("large.jpg"), 320, 240);
  fixtures::WriteProgressiveJpeg(dir, QStringLiteral("progressive.jpg"), 64, 48);
  fixtures::WriteProgressiveJpeg(dir, QStringLiteral("progressive-large.jpg"), 320, 240);
  fixtures::WriteJpegWithOrientation(dir, QStringLiteral("turned.jpg"), 40, 30, 6);
  fixtures::WriteJpegWithOrientation(dir, QStringLiteral("mirrored-mm.jpg"), 40, 30, 5,
                                     fixtures::ExifByteOrder::Motorola);
  QImage thumbnail(16, 12, QImage::Format_RGB32);
  thumbnail.fill(Qt::blue);
  fixtures::WriteJpegWithExifThumbnail(dir, QStringLiteral("exif-thumbnail.jpg"), 64, 48,
                                       thumbnail, 8);
  fixtures::WriteTruncatedJpeg(dir, QStringLiteral("truncated.jpg"));
  fixtures::WriteTruncatedJpeg(dir, QStringLiteral("truncated-progressive.jpg"),
                               fixtures::JpegScans::Progressive);
  fixtures::WriteJpegClaimingSize(dir, QStringLiteral("claims-large.jpg"), 6000, 4000);
  fixtures::WritePngHeaderOnly(dir, QStringLiteral("header-only.png"), 4000, 3000);
}

// A small project of each style with captions, and a few broken ones, written by a canvas.
void WriteProjectSeeds(const QString& dir) {
  const QString photo = fixtures::WritePhoto(dir, QStringLiteral("photo.png"), 40, 30);
  pictavo::Canvas canvas;
  canvas.resize(300, 200);
  canvas.DropPhotoList({photo}, 0);
  canvas.AppendText(QStringLiteral("caption"));
  pictavo::WriteProjectFile(canvas.collage, dir + QStringLiteral("/grid.pictavo"));
  canvas.EnterClassic(5);
  canvas.DropPhotoList({photo, photo}, 0);
  pictavo::WriteProjectFile(canvas.collage, dir + QStringLiteral("/classic.pictavo"));
  canvas.collage.heartShape = 1;
  canvas.EnterFree(6);
  pictavo::WriteProjectFile(canvas.collage, dir + QStringLiteral("/heart.pictavo"));
  QFile::remove(photo);
  QFile truncated(dir + QStringLiteral("/truncated.pictavo"));
  QFile whole(dir + QStringLiteral("/classic.pictavo"));
  if (truncated.open(QIODevice::WriteOnly) && whole.open(QIODevice::ReadOnly)) {
    truncated.write(whole.read(whole.size() / 2));
  }
}

// Targets by name.
const std::map<std::string, std::function<void(const QString&)>>& SeedWriters() {
  static const std::map<std::string, std::function<void(const QString&)>> writers = {
      {"loader", WriteLoaderSeeds},
      {"project", WriteProjectSeeds},
  };
  return writers;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the project seeds are made by a canvas
  if (argc != 3 || !SeedWriters().count(argv[1])) {
    std::fprintf(stderr, "usage: pictavo_fuzz_seeds TARGET FOLDER (TARGET: loader or project)\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[2]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "pictavo_fuzz_seeds: cannot make %s\n", argv[2]);
    return 1;
  }
  SeedWriters().at(argv[1])(dir);
  return 0;
}
