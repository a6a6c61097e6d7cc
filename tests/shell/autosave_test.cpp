/*
 * Runs the editor binary as a child process, with its data and config homes in a temporary folder
 * and a short autosave period. It waits until the autosave file holds the two photos given on the
 * command line, then kills the process. A main window built in this process on the same data
 * folder then answers the restore question. The two data rows cover accepting and declining it.
 * The test overwrites XDG_DATA_HOME for that second start, so initTestCase keeps the old value and
 * cleanupTestCase puts it back.
 */
#include "document/collagejson.h"
#include "document/projectfile.h"
#include "shell/autosave.h"
#include "shell/mainframe.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/programnames.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pictavo;
using testsupport::ModalAnswers;
using testsupport::PhotoNames;
using testsupport::Press;

// The collage of a program killed while it had unsaved changes is offered at the next start.
class AutosaveRecoveryTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QByteArray dataHome_;
  // Lives for the whole test case and is reset in cleanupTestCase before the environment is
  // restored.
  std::unique_ptr<testsupport::ProgramNames> names_;

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Kept because the test later sets this variable for its own process, and cleanupTestCase
    // writes this value back.
    dataHome_ = qgetenv("XDG_DATA_HOME");
    // The program's own names give its data folder, where it keeps the autosave.
    names_ = std::make_unique<testsupport::ProgramNames>();
  }
  void cleanupTestCase() {
    names_.reset();
    qputenv("XDG_DATA_HOME", dataHome_);
  }

  void killedProgramsCollageIsOffered_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
  }
  void killedProgramsCollageIsOffered() {
    QFETCH(bool, restore);
    // Each data row works in its own folder, named by its tag ("restored" or "declined"), so the
    // rows never share photos or an autosave file.
    const QString run = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(run));
    const QString a = fixtures::WritePhoto(run, QStringLiteral("a.png"), 90, 60);
    const QString b = fixtures::WritePhoto(run, QStringLiteral("b.png"), 60, 90);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    const QString data = run + QStringLiteral("/data");

    // The editor, started with photos and settings on its command line: unsaved changes.
    QProcess editor;
    // The child gets its own data and config folders, the offscreen platform (so no display is
    // needed) and the autosave period variable set to 200.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), run + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PICTAVO_AUTOSAVE_MS"), QStringLiteral("200"));
    editor.setProcessEnvironment(environment);
    // Two rows by three columns gives six cells, which is the size keepsBothPhotos waits for, with
    // a in cell 0 and b in cell 1. The shadow offsets 3 and 4 are checked again after the restore.
    editor.start(QStringLiteral(PICTAVO_BINARY),
                 {QStringLiteral("--rows"), QStringLiteral("2"), QStringLiteral("--cols"),
                  QStringLiteral("3"), QStringLiteral("--shadow"), QStringLiteral("3,4"), a, b});
    QVERIFY(editor.waitForStarted());
    const QString autosave = data + QStringLiteral("/Vantrel Photo Pictavo/Pictavo/autosave.pictavo");
    // The editor may keep a collage while it is still placing the photos; it keeps the whole
    // one soon after.
    const auto keepsBothPhotos = [&autosave, &a, &b] {
      const ProjectReadResult kept = ReadProjectFile(autosave);
      return kept.collage && kept.collage->gridPhotos.size() == 6 &&
             kept.collage->gridPhotos[0]->path == a && kept.collage->gridPhotos[1]->path == b;
    };
    // Polls for up to 30000 ms, reading the file afresh on each try, because the editor writes it
    // on its own schedule.
    QTRY_VERIFY_WITH_TIMEOUT(keepsBothPhotos(), 30000);
    // Killed rather than asked to quit, so the editor gets no chance to clean up, and the autosave
    // must still be there afterwards.
    editor.kill();
    QVERIFY(editor.waitForFinished());
    QVERIFY(QFile::exists(autosave));

    // The next start, on the same data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    // The environment change makes this process resolve the same autosave path the child wrote to.
    QCOMPARE(AutosaveFilePath(), autosave);
    const ProjectReadResult kept = ReadProjectFile(autosave);
    QVERIFY2(kept.collage, qPrintable(kept.error));
    CMainFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    QTest::qWait(20);
    {
      // The scripted answer is active only inside this block; exactly one dialog, the restore
      // question, may open.
      const ModalAnswers script(Press(restore ? QMessageBox::Yes : QMessageBox::No));
      frame.OfferAutosaveRestore();
      QCOMPARE(script.names, QStringList{QStringLiteral("restoreQuestion")});
    }
    QTest::qWait(20);
    const Collage& collage = frame.View().GetCanvas().collage;
    if (restore) {
      // Restoring also gives back the canvas size stored with the collage, and the whole collage
      // JSON must match what the child kept.
      QCOMPARE(frame.View().GetCanvas().size(), kept.collage->windowSize);
      QCOMPARE(QJsonDocument(CollageToJson(collage)).toJson(),
               QJsonDocument(CollageToJson(*kept.collage)).toJson());
      QCOMPARE(PhotoNames(collage.gridPhotos), QStringList({"a.png", "b.png", "-", "-", "-", "-"}));
      QCOMPARE(collage.shadowOffsetX, 3);
      QCOMPARE(collage.shadowOffsetY, 4);
      // Restored but not saved: it stays kept until it is.
      QVERIFY(frame.isWindowModified());
      QVERIFY(QFile::exists(autosave));
    } else {
      // Declining removes the autosave and leaves a fresh collage: 20 cells rather than the kept
      // 2×3 grid of 6.
      QVERIFY(!QFile::exists(autosave));
      QVERIFY(!frame.isWindowModified());
      QCOMPARE(collage.gridRows * collage.gridCols, 20);
    }
  }
};

PICTAVO_TEST(AutosaveRecoveryTest);
#include "autosave_test.moc"
