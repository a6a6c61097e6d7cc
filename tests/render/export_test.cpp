/*
 * Tests exporting the canvas page to an image file. It covers the names chosen when a file already
 * exists, background colour, transparency and image handling per format, and refusing unknown
 * formats and oversized pages. It also checks the dialogs shown afterwards. Modal dialogs are
 * answered from zero-delay timers or ModalAnswers, and OpenedUrls catches desktop "open" requests
 * so nothing is launched. Each test builds its own CanvasFixture with a folder for its files.
 */
#include "render/autorename.h"
#include "render/saveddialog.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace pictavo;
using testsupport::CanvasFixture;

namespace {

// Creates or overwrites the file with a single byte so it exists for the rename checks.
QByteArray Touch(const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write("x");
  return path.toUtf8();
}

// Answers the next modal dialog with `answer` once it is shown.
template <typename Answer>
void WhenModalShown(Answer answer) {
  // A zero-delay timer fires once control reaches an event loop, such as the one a modal dialog
  // runs, so the lambda finds the dialog there; if none is up by then, nothing happens. The answer
  // is copied into the lambda because it runs after this function has returned.
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) answer(modal);
  });
}

}  // namespace

// Catches the desktop's "open" requests so the tests start no program.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public Q_SLOTS:
  // QDesktopServices calls the handler by its method name, so it has to be a slot.
  void Open(const QUrl& url) { urls.append(url); }
};

// Writing the page to an image file from the canvas.
class ExportTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void autoRenameCounts() {
    CanvasFixture f;
    const QString name = f.dir.filePath(QStringLiteral("Name.jpg"));
    QCOMPARE(MakeAutoRenamePath(name), name);  // free already
    Touch(name);
    // The counter goes before the extension and rises until a free name is found.
    QCOMPARE(MakeAutoRenamePath(name), f.dir.filePath(QStringLiteral("Name(1).jpg")));
    Touch(f.dir.filePath(QStringLiteral("Name(1).jpg")));
    QCOMPARE(MakeAutoRenamePath(name), f.dir.filePath(QStringLiteral("Name(2).jpg")));
  }

  void autoRenameKeepsFoldersAndNamesWithoutExtension() {
    CanvasFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("a.b")));
    const QString plain = f.dir.filePath(QStringLiteral("a.b/Name"));
    Touch(plain);
    // The dot in the folder a.b must not be taken for an extension, so the counter goes at the end
    // of the bare name.
    QCOMPARE(MakeAutoRenamePath(plain), f.dir.filePath(QStringLiteral("a.b/Name(1)")));
  }

  void exportBackgrounds_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QRgb>("gap");
    QTest::newRow("jpeg of a colour") << "jpg" << false << QRgb(0xFF2050A0);
    QTest::newRow("png keeps transparency, white") << "png" << true << QRgb(0x00FFFFFF);
    // Upper-case JPG is accepted. Formats without alpha get opaque white where the transparent
    // background would be.
    QTest::newRow("jpeg of a transparent page is white") << "JPG" << true << QRgb(0xFFFFFFFF);
    QTest::newRow("bmp of a transparent page is white") << "bmp" << true << QRgb(0xFFFFFFFF);
  }
  void exportBackgrounds() {
    QFETCH(QString, format);
    QFETCH(bool, transparent);
    QFETCH(QRgb, gap);
    CanvasFixture f(250, 250);
    f.canvas->SetBackgroundColor(0xFF2050A0);
    f.canvas->collage.transparentBackground = transparent ? 1 : 0;
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = f.canvas->collage.customHeight = 500;
    const QString path = f.dir.filePath(QStringLiteral("page.") + format);
    const ImageWriteResult result = f.canvas->SaveAsImage(path, format, 1);
    QVERIFY2(result.ok, qPrintable(result.error));
    // A lower-cased jpg is expected to be stored as jpeg; other formats are compared exactly as
    // given.
    QCOMPARE(f.canvas->exportFormat, format.toLower() == QLatin1String("jpg") ? QStringLiteral("jpeg") : format);
    const QImage page(path);
    QCOMPARE(page.size(), QSize(500, 500));
    // Alpha must match exactly, so a transparent PNG has to stay fully transparent and a JPEG or
    // BMP fully opaque.
    const QRgb shown = page.pixel(3, 3);
    QVERIFY2(fixtures::ColorNear(shown, gap, 6) && qAlpha(shown) == qAlpha(gap),
             qPrintable(QString::number(shown, 16)));
  }

  void backgroundImageComesFromTheFullFile() {
    CanvasFixture f(100, 100);
    f.canvas->SetBackgroundImage(f.Photo(QStringLiteral("bg.png"), 800, 800), false);
    QImage page(800, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    f.canvas->DrawExportBackground(painter, 800, 800);
    painter.end();
    // The 100-pixel marker of the 800-pixel file is sharp at full size.
    QVERIFY(fixtures::ColorNear(page.pixel(98, 50), 0xFFFF0000, 30));
    // Pixel 102 is just past the marker's edge at x = 100, so it must no longer be red; a softened
    // edge would fail here.
    QVERIFY(!fixtures::ColorNear(page.pixel(102, 50), 0xFFFF0000, 60));
  }

  void tiledBackgroundRepeatsAtItsOwnSize() {
    CanvasFixture f(100, 100);
    f.canvas->SetBackgroundImage(f.Photo(QStringLiteral("tile.png"), 64, 64), true);
    QImage page(256, 256, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    f.canvas->DrawExportBackground(painter, 256, 256);
    painter.end();
    // Each 64-pixel tile starts with a red marker, so x = 2, 66, 130 and 194 must all be red.
    for (int x : {0, 64, 128, 192}) QVERIFY(fixtures::ColorNear(page.pixel(x + 2, 2), 0xFFFF0000));
    // x = 40 lies between two markers and must not be red.
    QVERIFY(!fixtures::ColorNear(page.pixel(40, 2), 0xFFFF0000));
  }

  void unknownFormatWritesNothing_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("unknown") << "xyz";
    QTest::newRow("none") << "";
  }
  void unknownFormatWritesNothing() {
    QFETCH(QString, format);
    CanvasFixture f;
    const QString path = f.dir.filePath(QStringLiteral("page.") + format);
    const ImageWriteResult result = f.canvas->SaveAsImage(path, format, 1);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(path));
    // No file may be left behind, not even an empty one.
    QVERIFY(!QFile::exists(path));
  }

  void tooLargeAPageIsAnErrorNotACrash() {
    CanvasFixture f;
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = f.canvas->collage.customHeight = 1000000;
    const QString path = f.dir.filePath(QStringLiteral("huge.png"));
    const ImageWriteResult result = f.canvas->SaveAsImage(path, QStringLiteral("png"), 1);
    QVERIFY(!result.ok);
    // A page 1,000,000 pixels square must come back as a "too large" error instead of crashing
    // while allocating.
    QVERIFY(result.error.contains(QLatin1String("too large")));
    QVERIFY(!QFile::exists(path));
  }

  void successOffersToOpenTheImageOrItsFolder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("folder");
    QTest::newRow("image") << "openImage" << false;
    QTest::newRow("folder") << "openFolder" << true;
  }
  void successOffersToOpenTheImageOrItsFolder() {
    QFETCH(QString, button);
    QFETCH(bool, folder);
    CanvasFixture f;
    OpenedUrls opened;
    // The file handler takes the open request so no viewer or file manager starts; it is removed
    // right after the save.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    const QString path = f.dir.filePath(QStringLiteral("shown.png"));
    QString title;
    WhenModalShown([&](QWidget* dialog) {
      title = dialog->windowTitle();
      // The buttons are found by object name, so renaming them breaks these tests.
      dialog->findChild<QPushButton*>(button)->click();
    });
    QVERIFY(f.canvas->SaveAsImage(path, QStringLiteral("png"), 0).ok);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(title, QStringLiteral("Save Success !"));
    // The image button must open the file itself and the folder button the folder it was saved in.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder ? f.dir.path() : path)});
  }

  // After the export, one message names the photos drawn from their smaller copy; then the
  // success.
  void photosDrawnFromTheReducedCopyAreNamed() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("moved.png"), 188, 236);
    const QString moved = f.canvas->collage.gridPhotos[0]->path;
    // Moving the original away leaves only the reduced copy to draw from.
    QVERIFY(QFile::rename(moved, f.dir.filePath(QStringLiteral("elsewhere.png"))));
    QString text;
    // Answers go to the dialogs in the order they are shown: the first, a message box, gives up
    // its text and closes, and the second is just closed.
    testsupport::ModalAnswers answers({[&text](QWidget* dialog) {
                                         text = qobject_cast<QMessageBox*>(dialog)->text();
                                         dialog->close();
                                       },
                                       testsupport::CloseDialog});
    QVERIFY(f.canvas->SaveAsImage(f.dir.filePath(QStringLiteral("page.png")),
                                  QStringLiteral("png"), 0)
                .ok);
    QCOMPARE(answers.names.value(0), QStringLiteral("outputShortfalls"));
    QCOMPARE(answers.titles.value(1), QStringLiteral("Save Success !"));
    QVERIFY2(text.contains(moved), qPrintable(text));
  }

  void failureIsShownAndNoSuccess() {
    CanvasFixture f;
    // The subfolder is never created, so the save must fail.
    const QString path = f.dir.filePath(QStringLiteral("missing-folder/page.png"));
    QString title;
    QString text;
    WhenModalShown([&](QWidget* dialog) {
      title = dialog->windowTitle();
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) text = box->text();
      dialog->close();
    });
    QVERIFY(!f.canvas->SaveAsImage(path, QStringLiteral("png"), 0).ok);
    QVERIFY(title != QLatin1String("Save Success !"));
    // The error shown must contain the path that could not be written.
    QVERIFY2(text.contains(path), qPrintable(text));
  }
};

PICTAVO_TEST(ExportTest);
#include "export_test.moc"
