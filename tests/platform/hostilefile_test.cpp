#include "platform/decodebudget.h"
#include "platform/imageloader.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <new>
#include <thread>
#include <vector>


using pictavo::DecodeBudget;
using pictavo::LoadImage;
using pictavo::ReadImageSize;
using fixtures::FixedSize;

Q_DECLARE_METATYPE(fixtures::RepeatedScan)

namespace {

QString WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

QByteArray EncodedWithQt(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return QImageWriter(&buffer, format).write(image) ? bytes : QByteArray();
}

}  // namespace

// Files made to hurt or broken in transit: each gives a null image (the placeholder), quickly,
// without taking the program down.
class HostileFileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void endlessTailAfterAProgressiveJpeg_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loads");
    QTest::newRow("whole photo, then the tail")
        << fixtures::WriteProgressiveJpeg(dir_.path(), "tail-whole.jpg", 320, 240) << true;
    QTest::newRow("photo cut after its DC scans, then the tail")
        << fixtures::WriteTruncatedJpeg(dir_.path(), "tail-cut.jpg",
                                        fixtures::JpegScans::Progressive)
        << false;
  }
  // A small decode of a progressive JPEG skips the scans it does not need by looking for their
  // end, and the data must reach the end-of-image marker. A sparse 64 GiB file takes a few KB on
  // disk; the decode must neither read its tail into memory nor walk all of it.
  void endlessTailAfterAProgressiveJpeg() {
    QFETCH(QString, path);
    QFETCH(bool, loads);
    QFile file(path);
    if (!file.resize(qint64(64) << 30)) QSKIP("this file system has no sparse files");
    const QImage image = LoadImage(path, FixedSize(QSize(40, 30)));
    QCOMPARE(!image.isNull(), loads);
    if (loads) QCOMPARE(image.size(), QSize(40, 30));
  }

  void repeatedScans_data() {
    QTest::addColumn<fixtures::RepeatedScan>("repeated");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("fullLoads");
    QTest::addColumn<bool>("smallLoads");
    // Every decode reads the DC scans, however small.
    QTest::newRow("DC refinement sent twice")
        << fixtures::RepeatedScan::DcRefinement << 2 << false << false;
    QTest::newRow("AC scan sent 2000 times")
        << fixtures::RepeatedScan::LastAcScan << 2000 << false << false;
    QTest::newRow("AC scan sent twice still loads")
        << fixtures::RepeatedScan::LastAcScan << 2 << true << true;
  }
  // Every scan walks the blocks of the whole image, so thousands of them kept the decoder busy
  // for minutes. A scan that breaks the progression, or too many scans, make the file broken.
  void repeatedScans() {
    QFETCH(fixtures::RepeatedScan, repeated);
    QFETCH(int, times);
    QFETCH(bool, fullLoads);
    QFETCH(bool, smallLoads);
    const QString path = fixtures::WriteJpegRepeatingScan(
        dir_.path(), QStringLiteral("scans-%1.jpg").arg(QTest::currentDataTag()).remove(' '), 256,
        192, repeated, times);
    QVERIFY(!path.isEmpty());
    QCOMPARE(!LoadImage(path).isNull(), fullLoads);
    QCOMPARE(!LoadImage(path, FixedSize(QSize(32, 24))).isNull(), smallLoads);
  }

  // An AV1 photo whose colour description names primaries libheif does not know: libheif
  // refuses the description yet hands it over, and it must still be freed (found by fuzzing;
  // the leak shows under the sanitizers' leak check). The photo loads without it.
  void unknownColourPrimariesAreFreed() {
    const QByteArray avif = QByteArray::fromHex(
        "0000001c667479706176696600000000617669666d6966316d696166000000ea6d6574610000000000000021"
        "68646c72000000000000000070696374000000000000000000000000000000000e7069746d00000000000100"
        "000022696c6f630000000044400001000100000000010e000100000000000000b50000002369696e66000000"
        "00000100000015696e6665020000000001000061763031000000006a697072700000004b6970636f00000013"
        "636f6c726e636c7800020002007f800000000c6176314381000c000000001469737065000000000000002800"
        "00001e000000107069786900000000030808080000001769706d610000000000000001000104818203840000"
        "00bd6d64617412000a09181527eb0408081a1032a5011180000050f16094c15fa23bef433e9280de32a511c1"
        "ba0addf7cdc673d9fa9cef2cbee7e72fe7fbc371b4fa1846e49ab3459a2572919a9befdda2c2853322268d91"
        "899696f074e6775f0a6536543417632bf8af575750272747a3f17fe7a4389433198561c72c2186c6bfa422ba"
        "59dcf6a922cbec6d01b7c3a6e955b6699ad61463fd3703fce73927f12de94a4960c82687b53d42213aedbabd"
        "28f7dd3a7b4a5b685b86fe6c");
    const QString path = WriteBytes(dir_.filePath(QStringLiteral("primaries.avif")), avif);
    QVERIFY(!path.isEmpty());
    QVERIFY(!LoadImage(path).isNull());
  }

  void disguisedFormatsAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QString other = fixtures::WritePhoto(dir_.path(), "private.png", 64, 48);
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"64\" height=\"48\"><image width=\"64\" height=\"48\" xlink:href=\"" +
        QFile::encodeName(other) + "\"/></svg>\n";
    const QImage photo = fixtures::GradientPhoto(32, 24);
    QTest::newRow("svg drawing another file") << svg;
    QTest::newRow("ppm") << EncodedWithQt(photo, "ppm");
    QTest::newRow("ico") << EncodedWithQt(photo, "ico");
    QTest::newRow("xpm") << EncodedWithQt(photo, "xpm");
  }
  // Qt reads each of these from its content whatever the name says; Pictavo reads only the
  // formats it names, and never one that can pull in other files.
  void disguisedFormatsAreRefused() {
    QFETCH(QByteArray, bytes);
    const QString path = WriteBytes(dir_.filePath(QStringLiteral("photo-%1.jpg")
                                                      .arg(QTest::currentDataTag())
                                                      .remove(' ')),
                                    bytes);
    QVERIFY(!path.isEmpty());
    QImageReader byContent(path);
    byContent.setDecideFormatFromContent(true);
    if (byContent.read().isNull()) QSKIP("Qt has no plugin for this format here");
    QVERIFY(LoadImage(path).isNull());
    QVERIFY(LoadImage(path, FixedSize(QSize(16, 12))).isNull());
    QCOMPARE(ReadImageSize(path), QSize());
  }

  void truncatedFilesAreRefused_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"cut.gif", "cut.bmp", "cut.png", "cut.tif", "cut.webp"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  // Qt's GIF and BMP readers drew the part they got over a black image of full size.
  void truncatedFilesAreRefused() {
    QFETCH(QString, name);
    const QString path = fixtures::WriteTruncatedPhoto(dir_.path(), name, 200, 150);
    if (path.isEmpty()) QSKIP("no encoder for this format here");
    QVERIFY(LoadImage(path).isNull());
    QVERIFY(LoadImage(path, FixedSize(QSize(50, 40))).isNull());
  }

  // A decode that throws (a rule, an allocation) gives a null image, also on the pool's threads,
  // where an exception would end the program.
  void exceptionsStayInsideTheLoader() {
    const QString path = fixtures::WritePhoto(dir_.path(), "throws.jpg", 64, 48);
    const pictavo::TargetSizeRule throwing = [](QSize) -> QSize { throw std::bad_alloc(); };
    QVERIFY(LoadImage(path, throwing).isNull());
    const QList<QImage> images = pictavo::LoadImages(QStringList(8, path), throwing);
    QCOMPARE(images.size(), 8);
    for (const QImage& image : images) QVERIFY(image.isNull());
  }

 private:
  QTemporaryDir dir_;
};

// One memory budget for all decodes in flight, however many threads decode.
class DecodeBudgetTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void requestsBeyondTheWholeBudgetAreRefused() {
    DecodeBudget budget(100);
    QVERIFY(!budget.Reserve(101));
    QVERIFY(!budget.Reserve(-1));
    QVERIFY(budget.Reserve(100));
    QVERIFY(budget.Reserve(100));  // the first was given back
  }

  void reservationsNeverExceedTheBudget() {
    DecodeBudget budget(100);
    std::atomic<int> holding{0};
    std::atomic<int> most{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&] {
        for (int i = 0; i < 50; ++i) {
          const DecodeBudget::Reservation reservation = budget.Reserve(40);
          const int now = ++holding;
          for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
          }
          std::this_thread::yield();
          --holding;
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    QVERIFY(most >= 1);
    QVERIFY2(most <= 2, qPrintable(QString::number(most)));
  }

  // The loader's decodes go through the shared budget: while it is all held, a decode waits,
  // and goes on once it is given back.
  void decodesWaitForTheSharedBudget() {
    QTemporaryDir dir;
    const QString path = fixtures::WritePhoto(dir.path(), "waits.png", 64, 48);
    DecodeBudget& shared = DecodeBudget::Shared();
    DecodeBudget::Reservation all = shared.Reserve(shared.Capacity());
    QVERIFY(all);
    QFuture<QImage> decode = QtConcurrent::run([path] { return LoadImage(path); });
    QTRY_COMPARE(shared.Waiting(), 1);
    QVERIFY(!decode.isFinished());
    all = DecodeBudget::Reservation();
    QCOMPARE(decode.result().size(), QSize(64, 48));
  }
};

PICTAVO_TEST(HostileFileTest);
PICTAVO_TEST(DecodeBudgetTest);

#include "hostilefile_test.moc"
