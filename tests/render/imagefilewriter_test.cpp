/*
 * Tests for saving a premultiplied page to image files through WriteImageFile, for
 * ImageFileFormatFromWord, and for the WriteFileSafely helper. Each data-driven slot's rows come
 * from its _data twin. The helpers build a page with transparent and half-transparent bands,
 * average 5 x 5 blocks so that lossy encoders can be compared, and read files back with Qt, or
 * with giflib where palette indices matter. ReadOnlyFolder and TinyDisk create a failure condition
 * only for their own lifetime. The failure tests compare the folder listing and the old file's
 * bytes before and after a failed write.
 */
#include "render/imagefilewriter.h"

#include <gif_lib.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "support/filesizelimit.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

using namespace pictavo;
using testsupport::FileSizeLimit;

// Lets ImageFileFormat be used as a QTest data column in transparency_data.
Q_DECLARE_METATYPE(ImageFileFormat)

namespace {

// Written to the target before a write, so that after a failure ReadBytes can show the old content
// was left byte for byte.
const QByteArray kOldBytes = "the picture saved before";

QImage Premultiplied(const QImage& image) {
  // The writer is handed premultiplied pixels, the same format that HalfTransparentPage builds.
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Bands of 60 columns, left to right: transparent, red at alpha 64, red at alpha 160, then the
// gradient photo (opaque, many colours).
QImage HalfTransparentPage() {
  // The first band, x 0 to 59, gets no loop of its own: it keeps the transparent fill.
  QImage page(300, 120, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::transparent);
  const QImage photo = Premultiplied(fixtures::GradientPhoto(120, 120));
  for (int y = 0; y < page.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(page.scanLine(y));
    // Pixels are stored raw into the premultiplied scanline, so each one must be premultiplied
    // itself: red at alpha 64 is stored as (64, 0, 0, 64).
    for (int x = 60; x < 120; ++x) line[x] = qPremultiply(qRgba(255, 0, 0, 64));
    for (int x = 120; x < 180; ++x) line[x] = qPremultiply(qRgba(255, 0, 0, 160));
    // The photo is opaque, so its premultiplied and straight values are the same, and copying
    // pixel() raw is correct.
    for (int x = 180; x < 300; ++x) line[x] = photo.pixel(x - 180, y);
  }
  return page;
}

// The mean colour (straight alpha) of the 5 x 5 block around (x, y), so that dithering and JPEG
// noise average out.
QRgb BlockMean(const QImage& image, int x, int y) {
  // Averaging straight rather than premultiplied channels keeps colour and alpha separate. The
  // alpha-64 band averages to (255, 0, 0, 64), not (64, 0, 0, 64).
  const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
  int r = 0, g = 0, b = 0, a = 0, n = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      // Clamping repeats edge pixels instead of leaving the image, so n is always 25. At (0, 0)
      // the window reads columns 0, 0, 0, 1, 2.
      const QPoint p(qBound(0, x + dx, image.width() - 1), qBound(0, y + dy, image.height() - 1));
      const QRgb c = straight.pixel(p);
      r += qRed(c), g += qGreen(c), b += qBlue(c), a += qAlpha(c), ++n;
    }
  }
  // Integer division truncates, so a mean can be up to one step below the exact average.
  return qRgba(r / n, g / n, b / n, a / n);
}

// Transparent expectations (alpha 0) only check the alpha: the colour there means nothing.
bool LooksLike(QRgb actual, QRgb expected, int tolerance) {
  if (qAlpha(expected) == 0) return qAlpha(actual) == 0;
  return fixtures::ColorNear(actual, expected, tolerance);
}

QString Describe(QRgb c) {
  return QStringLiteral("(%1, %2, %3, alpha %4)")
      .arg(qRed(c))
      .arg(qGreen(c))
      .arg(qBlue(c))
      .arg(qAlpha(c));
}

// The format is taken before read(), so roundTrip can compare the file's detected format with the
// expected format name.
QImage ReadBack(const QString& path, QByteArray* format = nullptr) {
  QImageReader reader(path);
  if (format) *format = reader.format();
  return reader.read();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // True only when the file opened and every byte was written.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  // Gives an empty array when the file cannot be opened, and that never equals kOldBytes.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
  // Hidden and System entries are included, so a leftover dot-file or special file still changes
  // the listing the failure tests compare.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

// A folder made read-only for as long as this lives.
class ReadOnlyFolder {
 public:
  // Mode 0555 removes write permission for everyone, so a non-root user cannot create files in the
  // folder.
  explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
    ::chmod(qPrintable(path_), 0555);
  }
  // Restores write permission, so that QTemporaryDir can later delete the folder's contents.
  ~ReadOnlyFolder() { ::chmod(qPrintable(path_), 0755); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False for a user (root) whom permission bits do not stop.
  bool StopsWriting() const {
    // Creating a real file is the only dependable test. If it works, the probe is removed again so
    // the compared listing is unchanged.
    QFile probe(QDir(path_).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
  }

 private:
  QString path_;
};

// A 64 KiB tmpfs mounted on `path` for as long as this lives; needs the right to mount (root).
class TinyDisk {
 public:
  explicit TinyDisk(QString path) : path_(std::move(path)) {
    // mkpath runs first because mount needs an existing mount point. mounted_ is true only if both
    // steps succeed, so the destructor unmounts only what this object mounted.
    mounted_ =
        QDir().mkpath(path_) && ::mount("tmpfs", qPrintable(path_), "tmpfs", 0, "size=64k") == 0;
  }
  ~TinyDisk() {
    // A lazy detach unmounts even if something still holds the mount open.
    if (mounted_) ::umount2(qPrintable(path_), MNT_DETACH);
  }
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;

  bool Mounted() const { return mounted_; }

 private:
  QString path_;
  bool mounted_ = false;
};

struct GifFileClose {
  // Closes the giflib handle however the test returns, including early returns from a failed
  // QVERIFY.
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFilePtr = std::unique_ptr<GifFileType, GifFileClose>;

// Selects which setup failureKeepsTheOldFile performs before the write.
enum class Failure {
  MissingFolder,
  ParentIsFile,
  ReadOnly,
  DiskFull,
  FileTooLarge,
  GifTooWide,
  UnknownFormat
};

}  // namespace

Q_DECLARE_METATYPE(Failure)

// Writing the rendered page to JPEG, PNG, BMP, TIFF and GIF files.
class ImageFileWriterTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Words are matched without regard to case and without a leading dot. Surrounding spaces, a dot
  // or an empty word give no format.
  void formatWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("format");  // -1: not a format
    QTest::newRow("JPG") << "JPG" << int(ImageFileFormat::Jpeg);
    QTest::newRow("jpeg") << "jpeg" << int(ImageFileFormat::Jpeg);
    QTest::newRow("Tif") << "Tif" << int(ImageFileFormat::Tiff);
    QTest::newRow("TIFF") << "TIFF" << int(ImageFileFormat::Tiff);
    QTest::newRow("png") << "png" << int(ImageFileFormat::Png);
    QTest::newRow("PNG") << "PNG" << int(ImageFileFormat::Png);
    QTest::newRow("gif") << "gif" << int(ImageFileFormat::Gif);
    QTest::newRow("bmp") << "bmp" << int(ImageFileFormat::Bmp);
    QTest::newRow("xyz") << "xyz" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("trailing space") << "jpg " << -1;
    QTest::newRow("with dot") << ".png" << -1;
  }
  void formatWords() {
    QFETCH(QString, word);
    QFETCH(int, format);
    const std::optional<ImageFileFormat> found = ImageFileFormatFromWord(word);
    // A missing result maps to -1, so one int column covers both outcomes.
    QCOMPARE(found ? int(*found) : -1, format);
  }

  void roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("readAs");
    QTest::addColumn<int>("tolerance");
    // The upper-case suffix must still select JPEG. JPEG is lossy (tolerance 6), GIF is limited to
    // a palette (8), and the other formats must match exactly.
    QTest::newRow("jpeg") << "page.JPG" << QByteArray("jpeg") << 6;
    QTest::newRow("png") << "page.png" << QByteArray("png") << 0;
    QTest::newRow("bmp") << "page.bmp" << QByteArray("bmp") << 0;
    QTest::newRow("tiff") << "page.tif" << QByteArray("tiff") << 0;
    QTest::newRow("gif") << "page.gif" << QByteArray("gif") << 8;
  }
  // An odd size catches row padding mistakes; the existing file is replaced.
  void roundTrip() {
    QFETCH(QString, name);
    QFETCH(QByteArray, readAs);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // A file already at the path makes the test prove that it is replaced rather than appended to
    // or kept.
    QVERIFY(WriteBytes(path, kOldBytes));
    const QImage photo = fixtures::GradientPhoto(301, 199);

    const ImageWriteResult result = WriteImageFile(Premultiplied(photo), path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.error.isEmpty());
    // Exactly one entry remains, so no temporary file was left beside the target.
    QCOMPARE(Entries(dir.path()), QStringList{name});

    QByteArray format;
    const QImage read = ReadBack(path, &format);
    QCOMPARE(format, readAs);
    QCOMPARE(read.size(), photo.size());
    for (const QPoint p :
         {QPoint(5, 5), QPoint(150, 100), QPoint(40, 180), QPoint(298, 196), QPoint(250, 20)}) {
      const QRgb expected = BlockMean(photo, p.x(), p.y());
      const QRgb actual = BlockMean(read, p.x(), p.y());
      QVERIFY2(LooksLike(actual, expected, tolerance),
               qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                              .arg(p.x())
                              .arg(p.y())
                              .arg(Describe(actual), Describe(expected))));
    }
  }

  void transparency_data() {
    QTest::addColumn<ImageFileFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("clear");   // where the page is transparent
    QTest::addColumn<QRgb>("faint");   // red at alpha 64
    QTest::addColumn<QRgb>("strong");  // red at alpha 160
    QTest::addColumn<int>("tolerance");
    // Formats without alpha are expected to lay the page over white. Green and blue are 255 * (1 -
    // 64/255) = 191 for the faint band and 255 * (1 - 160/255) = 95 for the strong band.
    QTest::newRow("jpeg on white") << ImageFileFormat::Jpeg << "p.jpg" << qRgb(255, 255, 255)
                                   << qRgb(255, 191, 191) << qRgb(255, 95, 95) << 6;
    QTest::newRow("bmp on white") << ImageFileFormat::Bmp << "p.bmp" << qRgb(255, 255, 255)
                                  << qRgb(255, 191, 191) << qRgb(255, 95, 95) << 1;
    QTest::newRow("png straight alpha") << ImageFileFormat::Png << "p.png" << qRgba(0, 0, 0, 0)
                                        << qRgba(255, 0, 0, 64) << qRgba(255, 0, 0, 160) << 1;
    QTest::newRow("tiff straight alpha") << ImageFileFormat::Tiff << "p.tif" << qRgba(0, 0, 0, 0)
                                         << qRgba(255, 0, 0, 64) << qRgba(255, 0, 0, 160) << 1;
    // GIF has only on/off transparency. Alpha 64 falls below the half cut and becomes transparent,
    // and alpha 160 becomes opaque red.
    QTest::newRow("gif cut at half") << ImageFileFormat::Gif << "p.gif" << qRgba(0, 0, 0, 0)
                                     << qRgba(0, 0, 0, 0) << qRgb(255, 0, 0) << 8;
  }
  void transparency() {
    QFETCH(ImageFileFormat, format);
    QFETCH(QString, name);
    QFETCH(QRgb, clear);
    QFETCH(QRgb, faint);
    QFETCH(QRgb, strong);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QImage page = HalfTransparentPage();

    const ImageWriteResult result = WriteImageFile(page, path, format);
    QVERIFY2(result.ok, qPrintable(result.error));
    const QImage read = ReadBack(path);
    QCOMPARE(read.size(), page.size());
    // Row 60 is mid-height. x 30, 90 and 150 are band centres, so each 5 x 5 block stays inside
    // one band.
    const int y = 60;
    for (const auto& [x, expected] :
         {std::pair{30, clear}, std::pair{90, faint}, std::pair{150, strong}}) {
      const QRgb actual = BlockMean(read, x, y);
      QVERIFY2(LooksLike(actual, expected, tolerance),
               qPrintable(QStringLiteral("at x %1: %2, expected %3")
                              .arg(x)
                              .arg(Describe(actual), Describe(expected))));
    }
    // The photo band is compared with the source page itself, since its colours vary.
    QVERIFY(LooksLike(BlockMean(read, 240, y), BlockMean(page, 240, y), tolerance));
  }

  // One palette entry marks every transparent pixel, and no opaque pixel uses it, even where
  // the dithering runs next to a transparent area. Qt hands GIFs over as ARGB32, so the file's
  // palette and indices are read with giflib.
  void gifSharesOneTransparentEntry() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.gif"));
    const QImage page = HalfTransparentPage();
    QVERIFY(WriteImageFile(page, path, ImageFileFormat::Gif).ok);

    int error = 0;
    // Qt decodes GIFs to ARGB32, so giflib is used here to see the palette indices themselves.
    const GifFilePtr gif(DGifOpenFileName(qPrintable(path), &error));
    QVERIFY(gif);
    QCOMPARE(DGifSlurp(gif.get()), GIF_OK);
    QCOMPARE(gif->ImageCount, 1);
    // The palette is the file's global colour map, which a GIF limits to 256 entries.
    QVERIFY(gif->SColorMap && gif->SColorMap->ColorCount <= 256);
    GraphicsControlBlock control{};
    QCOMPARE(DGifSavedExtensionToGCB(gif.get(), 0, &control), GIF_OK);
    // A non-negative TransparentColor means the graphics control block names a transparent index.
    QVERIFY(control.TransparentColor >= 0);
    const GifByteType* indices = gif->SavedImages[0].RasterBits;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        // The same half cut as in transparency: the alpha-64 band must be transparent and the
        // alpha-160 band opaque.
        const bool transparent = qAlpha(page.pixel(x, y)) < 128;
        // The index lookup assumes the single image covers the full page width, with indices
        // stored row by row.
        if ((indices[y * page.width() + x] == control.TransparentColor) != transparent) {
          QFAIL(qPrintable(
              QStringLiteral("pixel (%1, %2) has the wrong transparency").arg(x).arg(y)));
        }
      }
    }
  }

  void gifSmallPalettes_data() {
    QTest::addColumn<QImage>("page");
    QImage blue(7, 5, QImage::Format_ARGB32_Premultiplied);
    blue.fill(qRgb(0, 0, 255));
    QImage clear(7, 5, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(qRgb(10, 200, 30));
    // Transparent except one opaque pixel, so the palette needs the transparent entry plus one
    // colour.
    QImage twoTone = clear.copy();
    twoTone.setPixel(3, 2, qRgb(250, 250, 0));
    QTest::newRow("one colour") << blue;
    QTest::newRow("all transparent") << clear;
    QTest::newRow("one pixel") << dot;
    QTest::newRow("one opaque pixel") << twoTone;
  }
  // Palettes of one or two entries; the quantizer may round a colour by one step.
  void gifSmallPalettes() {
    QFETCH(QImage, page);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.gif"));
    const ImageWriteResult result = WriteImageFile(page, path, ImageFileFormat::Gif);
    QVERIFY2(result.ok, qPrintable(result.error));
    const QImage read = ReadBack(path);
    QCOMPARE(read.size(), page.size());
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        QVERIFY2(LooksLike(read.pixel(x, y), page.pixel(x, y), 1),
                 qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                .arg(x)
                                .arg(y)
                                .arg(Describe(read.pixel(x, y)), Describe(page.pixel(x, y)))));
      }
    }
  }

  void failureKeepsTheOldFile_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << Failure::MissingFolder << "missing/p.png"
                                    << "does not exist";
    QTest::newRow("parent is a file") << Failure::ParentIsFile << "file/p.png"
                                      << "is not a folder";
    QTest::newRow("read-only folder") << Failure::ReadOnly << "p.png"
                                      << "permission denied";
    QTest::newRow("disk full") << Failure::DiskFull << "p.bmp"
                               << "the disk is full";
    QTest::newRow("file too large") << Failure::FileTooLarge << "p.bmp"
                                    << "file too large";
    // A GIF stores its width in 16 bits, so 70000 cannot be represented.
    QTest::newRow("gif too wide") << Failure::GifTooWide << "p.gif"
                                  << "at most 65535 pixels";
    QTest::newRow("unknown format") << Failure::UnknownFormat << "p.xyz"
                                    << "unknown image format \"xyz\"";
  }
  // Whatever fails, the file that was there stays byte for byte, no temporary file is left, and
  // the message names the file and the reason.
  void failureKeepsTheOldFile() {
    QFETCH(Failure, failure);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString folder = dir.path();
    // At 300 x 300 a 24-bit BMP needs about 270000 bytes, well over the 64 KiB disk.
    QImage page = Premultiplied(fixtures::GradientPhoto(300, 300));
    std::unique_ptr<TinyDisk> disk;
    // A regular file named "file" makes "file/p.png" a path whose parent is not a folder.
    if (failure == Failure::ParentIsFile) QVERIFY(WriteBytes(dir.filePath("file"), kOldBytes));
    if (failure == Failure::DiskFull) {
      folder = dir.filePath(QStringLiteral("disk"));
      // The folder moves onto the mount, so both the target and the listing before and after are
      // on the tiny disk.
      disk = std::make_unique<TinyDisk>(folder);
      if (!disk->Mounted()) QSKIP("cannot mount a small tmpfs here (needs root)");
    }
    if (failure == Failure::GifTooWide) {
      // One row of 70000 white pixels makes only the width exceed the GIF limit.
      page = QImage(70000, 1, QImage::Format_ARGB32_Premultiplied);
      page.fill(Qt::white);
    }
    const QString path = QDir(folder).filePath(name);
    // No old file is written where the folder is missing, or where the parent is the file made
    // above.
    const bool hasOldFile =
        QFileInfo(path).absoluteDir().exists() && failure != Failure::ParentIsFile;
    if (hasOldFile) QVERIFY(WriteBytes(path, kOldBytes));
    // Snapshot taken after the old file is written, so any extra entry after the write is a
    // leftover.
    const QStringList before = Entries(folder);

    ImageWriteResult result;
    if (failure == Failure::ReadOnly) {
      // The lock lasts only for this branch, so write permission is back before the later checks
      // and the cleanup.
      const ReadOnlyFolder locked(folder);
      if (!locked.StopsWriting()) QSKIP("permission bits do not stop this user (root)");
      result = WriteImageFile(page, path);
    } else if (failure == Failure::FileTooLarge) {
      // The limit is held only while this one write runs.
      const FileSizeLimit limit;
      result = WriteImageFile(page, path);
    } else {
      result = WriteImageFile(page, path);
    }

    QVERIFY(!result.ok);
    // Every failure message has the form "Cannot write <path>: <reason>." with the reason found in
    // any case.
    QVERIFY2(result.error.startsWith(QStringLiteral("Cannot write %1: ").arg(path)),
             qPrintable(result.error));
    QVERIFY2(result.error.contains(reason, Qt::CaseInsensitive), qPrintable(result.error));
    QVERIFY(result.error.endsWith(QLatin1Char('.')));
    if (hasOldFile) QCOMPARE(ReadBytes(path), kOldBytes);
    QCOMPARE(Entries(folder), before);
  }

  void refusesTargetsThatAreNotFiles_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("pipe") << true;
    QTest::newRow("folder") << false;
  }
  // Replacing them would turn a device, pipe or folder into a regular file.
  void refusesTargetsThatAreNotFiles() {
    QFETCH(bool, pipe);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.png"));
    if (pipe) {
      // lstat below confirms afterwards that the target is still a pipe or folder, not a regular
      // file written over it.
      QCOMPARE(::mkfifo(qPrintable(path), 0644), 0);
    } else {
      QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.png")));
    }

    const ImageWriteResult result =
        WriteImageFile(fixtures::GradientPhoto(10, 10), path, ImageFileFormat::Png);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    struct stat status {};
    QCOMPARE(::lstat(qPrintable(path), &status), 0);
    QVERIFY(pipe ? S_ISFIFO(status.st_mode) : S_ISDIR(status.st_mode));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("target.png")});
  }

  void safeWriterFailures_data() {
    QTest::addColumn<int>("outcome");  // 0 the writer fails, 1 it throws bad_alloc, 2 it throws
    QTest::addColumn<QString>("reason");
    QTest::newRow("writer fails") << 0 << "the encoder gave up";
    QTest::newRow("out of memory") << 1 << "not enough memory";
    QTest::newRow("other exception") << 2 << "failed unexpectedly";
  }
  // Whatever the writer does, a failure leaves the old file and no temporary file, and an
  // exception does not leave the writer.
  void safeWriterFailures() {
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A non-image name shows that WriteFileSafely accepts any content the callback writes.
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    QVERIFY(WriteBytes(path, kOldBytes));
    const ImageWriteResult result =
        pictavo::WriteFileSafely(path, [outcome](QIODevice& device, QString& failure) {
          device.write("half of the new content");
          if (outcome == 1) throw std::bad_alloc();
          // An exception of a type outside the standard library, expected to be reported as
          // failing unexpectedly.
          if (outcome == 2) throw 42;
          failure = QStringLiteral("the encoder gave up");
          return false;
        });
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QCOMPARE(ReadBytes(path), kOldBytes);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("layout.json")});
  }

  void safeWriterNamesTheTargetPrintably_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    // An empty path gets its own message with no file name in it.
    QTest::newRow("no name") << QString() << "Cannot write the file: no file name was given.";
    // Control characters are written out as \x1b and \n escapes, and the named folder is
    // everything before the last slash.
    QTest::newRow("control characters in the name")
        << "/nonexistent\x1b[2J/p\n.png"
        << "Cannot write /nonexistent\\x1b[2J/p\\n.png: the folder /nonexistent\\x1b[2J does "
           "not exist.";
  }
  void safeWriterNamesTheTargetPrintably() {
    QFETCH(QString, path);
    QFETCH(QString, error);
    const ImageWriteResult result =
        WriteImageFile(fixtures::GradientPhoto(4, 4), path, ImageFileFormat::Png);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
  }
};

PICTAVO_TEST(ImageFileWriterTest);

#include "imagefilewriter_test.moc"
