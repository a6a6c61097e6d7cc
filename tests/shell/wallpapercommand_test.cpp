/*
 * Drives the wallpaper command on a view whose only helper program is a fake gsettings. The tests
 * cover writing the page-sized BMP into a fixed sub-folder, making missing folders, rewriting the
 * same file on a second run, and never setting the desktop when the picture can't be written. They
 * also cover the folder dialog's typed and browsed paths. ModalAnswers answers each modal dialog
 * the code opens, and its names list records which dialogs came.
 */
#include "render/wallpaperfile.h"
#include "shell/commandids.h"
#include "shell/pictavoview.h"
#include "shell/walldialog.h"
#include "support/fakeprograms.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace pictavo;
using testsupport::CloseDialog;
using testsupport::FakePrograms;
using testsupport::ModalAnswers;

namespace {

// A view on GNOME whose only way to the desktop is a fake gsettings.
struct WallpaperFixture {
  WallpaperFixture() {
    QVERIFY(dir.isValid());
    fakes.Add(QStringLiteral("gsettings"));
    // The portal callback answers Unavailable for every request, so only the programs on the fake
    // PATH are left to the setter.
    view.wallpaperSetter = WallpaperSetter(fakes.Environment(QStringLiteral("GNOME")),
                                           [](const QString&) { return PortalAnswer::Unavailable; });
    view.resize(400, 300);
    // A 320 x 200 page; the written BMP must have exactly this size.
    view.GetCanvas().collage.pageSizePreset = 1;
    view.GetCanvas().collage.customWidth = 320;
    view.GetCanvas().collage.customHeight = 200;
    // The view is never shown here, so the canvas is fitted to the 400 x 300 view by hand.
    view.FitCanvas();
  }

  QTemporaryDir dir;
  FakePrograms fakes;
  CPictavoView view;
};

}  // namespace

// "Wallpaper": the dialog, the picture in its fixed place, the desktop told, the user told.
class WallpaperCommandTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A new account may have no Pictures folder yet: the folders needed are made.
  void setsTheWrittenPictureAndSaysHow_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("folder exists") << true;
    QTest::newRow("folder made") << false;
  }
  void setsTheWrittenPictureAndSaysHow() {
    QFETCH(bool, folderExists);
    WallpaperFixture f;
    const QString folder = f.dir.filePath(QStringLiteral("home/My Pictures"));
    // In the "folder made" row neither the folder nor its parent "home" exists before the call.
    if (folderExists) QVERIFY(QDir().mkpath(folder));
    QSignalSpy status(&f.view, &CPictavoView::StatusMessage);
    f.view.SetWallpaperFromFolder(folder);

    const QString picture = folder + QStringLiteral("/Vantrel Photo Pictavo/zozaro.bmp");
    QImageReader reader(picture);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    QCOMPARE(reader.size(), QSize(320, 200));
    // The URI is percent-encoded, so the space in "My Pictures" appears as %20 in the expected
    // argument.
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(picture).toEncoded());
    // Only the first call is checked here; the rewrite test counts all of them.
    QCOMPARE(f.fakes.Calls(QStringLiteral("gsettings")).value(0),
             (QStringList{"set", "org.gnome.desktop.background", "picture-uri", uri}));
    // Exactly one status message, naming both the way the desktop was told and the picture's path.
    QCOMPARE(status.size(), 1);
    const QString note = status.at(0).at(0).toString();
    QVERIFY2(note.contains(QStringLiteral("GNOME (gsettings)")) && note.contains(picture),
             qPrintable(note));
  }

  void secondRunRewritesTheSameFile() {
    WallpaperFixture f;
    f.view.GetCanvas().SetBackgroundColor(0xFF0000FF);
    f.view.SetWallpaperFromFolder(f.dir.path());
    f.view.GetCanvas().SetBackgroundColor(0xFF00FF00);
    f.view.SetWallpaperFromFolder(f.dir.path());
    const QDir sub(f.dir.filePath(QStringLiteral("Vantrel Photo Pictavo")));
    // Hidden files are listed too, so no temporary or second file may be left beside the picture.
    QCOMPARE(sub.entryList(QDir::Files | QDir::Hidden), QStringList{"zozaro.bmp"});
    // The pixel shows the second background colour, so the file was written again, not kept from
    // the first run.
    QCOMPARE(QImage(sub.filePath(QStringLiteral("zozaro.bmp"))).pixel(5, 5), 0xFF00FF00u);
    QCOMPARE(f.fakes.Calls(QStringLiteral("gsettings")).size(), 4);  // light and dark, twice
  }

  void pictureThatCannotBeWrittenIsNeverSet_data() {
    QTest::addColumn<QString>("folder");  // inside the temporary folder unless absolute
    QTest::addColumn<bool>("subFolderNameTaken");
    QTest::newRow("read-only file system") << "/proc" << false;
    QTest::newRow("sub-folder's name taken by a file") << "." << true;
  }

  void pictureThatCannotBeWrittenIsNeverSet() {
    QFETCH(QString, folder);
    QFETCH(bool, subFolderNameTaken);
    WallpaperFixture f;
    // QDir::filePath keeps an absolute path as it stands, so "/proc" is used as is and "." becomes
    // the temporary folder itself.
    folder = QDir(f.dir.path()).filePath(folder);
    if (subFolderNameTaken) {
      // A plain file holding the sub-folder's name makes creating that sub-folder fail.
      QFile file(f.dir.filePath(QStringLiteral("Vantrel Photo Pictavo")));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSignalSpy status(&f.view, &CPictavoView::StatusMessage);
    QString message;
    {
      ModalAnswers answer([&message](QWidget* dialog) {
        // qt_msgbox_label is the object name of the QMessageBox text label, so this reads the
        // message shown.
        message = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        dialog->close();
      });
      f.view.SetWallpaperFromFolder(folder);
      // Exactly one dialog, the failure message box; the block ends the answering before the
      // checks below.
      QCOMPARE(answer.names, QStringList({QStringLiteral("wallpaperFailure")}));
    }
    QVERIFY2(message.contains(QStringLiteral("Choose")), qPrintable(message));
    QVERIFY(f.fakes.Calls(QStringLiteral("gsettings")).isEmpty());
    // No status message either: the failure is told only through the dialog.
    QVERIFY(status.isEmpty());
  }

  void dialogOffersThePicturesFolder() {
    Wall dialog(DefaultWallpaperFolder());
    const auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("savePath"));
    QCOMPARE(edit->text(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Wallpaper"));
  }

  void typedFolderIsTakenAsItStands() {
    Wall dialog(QStringLiteral("/somewhere"));
    // The typed text is kept on accept without being checked or cleaned, spaces included.
    dialog.findChild<QLineEdit*>(QStringLiteral("savePath"))->setText(QStringLiteral("/typed/by hand"));
    dialog.accept();
    QCOMPARE(dialog.savePath, QStringLiteral("/typed/by hand"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void browseReplacesTheFolder() {
    QTemporaryDir chosen;
    Wall dialog(QStringLiteral("/somewhere"));
    ModalAnswers answer([&chosen](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      QVERIFY(files);
      QCOMPARE(files->windowTitle(), QStringLiteral("Select Image Folder\uFF1A"));
      files->setDirectory(chosen.path());
      files->selectFile(chosen.path());
      // The file dialog is accepted with the temporary folder selected, which is what OnBrowse
      // must then take.
      QMetaObject::invokeMethod(files, "accept");
    });
    dialog.OnBrowse();
    // The paths are compared as QDir, so a different spelling of the same folder still matches.
    QCOMPARE(QDir(dialog.savePath), QDir(chosen.path()));
    QCOMPARE(QDir(dialog.findChild<QLineEdit*>(QStringLiteral("savePath"))->text()),
             QDir(chosen.path()));
  }

  void cancelDoesNothing() {
    WallpaperFixture f;
    ModalAnswers answer([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    // The command opens the dialog named wallDialog; rejecting it must leave the desktop
    // untouched.
    f.view.OnCommand(ID_BUTTON_DESKWALL);
    QCOMPARE(answer.names, QStringList({QStringLiteral("wallDialog")}));
    QVERIFY(f.fakes.Calls(QStringLiteral("gsettings")).isEmpty());
  }

  void okInTheDialogSetsTheWallpaper() {
    WallpaperFixture f;
    ModalAnswers answer([&f](QWidget* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("savePath"))->setText(f.dir.path());
      qobject_cast<QDialog*>(dialog)->accept();
    });
    f.view.OnCommand(ID_BUTTON_DESKWALL);
    QVERIFY(QFile::exists(WallpaperFilePath(f.dir.path())));
    // One run makes two gsettings calls, matching the four the rewrite test counts for two runs.
    QCOMPARE(f.fakes.Calls(QStringLiteral("gsettings")).size(), 2);
  }
};

PICTAVO_TEST(WallpaperCommandTest);
#include "wallpapercommand_test.moc"
