/*
 * Drives the real main window on the offscreen platform by emitting ribbon command ids. Each modal
 * dialog a command opens is answered through ModalAnswers, which also records the dialogs' object
 * names in order. The tests then check the window title, the modified flag, the project path, the
 * files on disk and the collage JSON. Frame wraps the window, and its Settle lets the deferred
 * change check run after an edit. Three test classes cover the document commands, the recent
 * documents list and menu, and finding moved photos. Their init clears the RecentDocuments
 * settings so each test starts with an empty list.
 */
#include "document/projectfile.h"
#include "model/missingphotos.h"
#include "platform/privatemessages.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/recentdocuments.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonedit.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QFileDialog>
#include <QTest>

#include <functional>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::ChooseFile;
using testsupport::ModalAnswers;
using testsupport::PhotoNames;
using testsupport::Press;

namespace {

// windowTitle returns the title with its "[*]" placeholder as set, so every expected title ends
// this way whether or not the window is marked modified.
const QString kTitleEnd = QStringLiteral("[*] - Vantrel Photo Pictavo");

// The real main window, shown on the offscreen platform.
struct Frame {
  // WA_DontShowOnScreen lets show() run layout and events without putting a window on screen;
  // Settle then lets the start-up work finish.
  Frame() {
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    Settle();
  }
  Canvas& canvas() { return frame.View().GetCanvas(); }
  // Emits the ribbon's signal directly, as a button press would, so the test needs no button
  // geometry.
  void Fire(int id) { Q_EMIT frame.Ribbon().CommandTriggered(id); }
  // Lets the change check that follows commands, gestures and drops run.
  static void Settle() { QTest::qWait(20); }
  // Looked up by object name; the tests dereference it without a null check, so the window must
  // create a menu with this name.
  QMenu* RecentMenu() { return frame.findChild<QMenu*>(QStringLiteral("recentDocumentsMenu")); }
  // Saves the collage through Save As at `path`.
  void SaveAs(const QString& path) {
    // The script lives until SaveAs returns. Fire returns only after the file dialog's own event
    // loop has ended, so the answer is used within that time.
    const ModalAnswers script(ChooseFile(path));
    Fire(ID_FILE_SAVE_AS);
  }

  CMainFrame frame;
};

// Answers a message box by closing it and keeps its text.
ModalAnswers::Answer KeepText(QString& text) {
  // Captures the string by reference, so the caller's string must outlive the answer.
  return [&text](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    text = box->text();
    box->close();
  };
}

ModalAnswers::Answer CancelDialog() {
  // Called through the meta-object because only a QWidget pointer is at hand; this works for any
  // dialog that has a reject slot.
  return [](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "reject"); };
}

}  // namespace

// New, Open, Save and Save As, the title and the question about unsaved changes.
class DocumentCommandsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Every photo is 120×80 in the shared temporary folder; asking for a name twice writes the same
  // file again.
  QString Photo(const QString& name) {
    return fixtures::WritePhoto(dir_.path(), name, 120, 80);
  }

 private Q_SLOTS:
  void init() {
    QVERIFY(dir_.isValid());
    // Clears the stored list so menus and list checks start empty.
    QSettings().remove(QStringLiteral("RecentDocuments"));
  }

  // The project dialogs open in the Documents folder (home without one) until the collage has
  // a file, then in its folder; never in the folder the program was started from.
  void projectDialogsOpenWhereProjectsLive() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no Documents folder. The following check makes
    // sure the current folder differs from it, otherwise the test could not tell the two apart.
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QVERIFY(QDir::current() != QDir(expected));
    Frame f;
    QString openedIn;
    // Records the folder the dialog opened in, then rejects it, so nothing is saved or opened.
    const auto noteFolder = [&openedIn](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      QVERIFY(files);
      openedIn = files->directory().absolutePath();
      files->reject();
    };
    for (const int command : {ID_FILE_SAVE_AS, ID_FILE_OPEN}) {
      const ModalAnswers script(noteFolder);
      f.Fire(command);
      QCOMPARE(openedIn, QDir(expected).absolutePath());
    }
    // After this Save As the collage has a file in a subfolder, so Open must start there and no
    // longer in Documents.
    const QString path = dir_.filePath(QStringLiteral("sub/trip.pictavo"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
      const ModalAnswers script(ChooseFile(path));
      f.Fire(ID_FILE_SAVE_AS);
    }
    QVERIFY(QFile::exists(path));
    const ModalAnswers script(noteFolder);
    f.Fire(ID_FILE_OPEN);
    QCOMPARE(openedIn, QFileInfo(path).absolutePath());
  }

  void saveNewAndOpenGiveTheCollageBack() {
    Frame f;
    QCOMPARE(f.frame.windowTitle(), QStringLiteral("Untitled") + kTitleEnd);
    QVERIFY(!f.frame.isWindowModified());
    // Two photos into the first cells plus a shadow toggle; after Settle the change check has
    // marked the window modified.
    f.canvas().DropPhotoList({Photo(QStringLiteral("a.png")), Photo(QStringLiteral("b.png"))}, 0);
    f.Fire(ID_CHECK_SHADOW);
    Frame::Settle();
    QVERIFY(f.frame.isWindowModified());
    // A snapshot of the edited collage, compared with what Open brings back from the file.
    const QByteArray edited = testsupport::JsonText(f.canvas().collage);

    // Save asks for a name the first time; the extension is added.
    const QString chosen = dir_.filePath(QStringLiteral("holiday"));
    {
      const ModalAnswers script(ChooseFile(chosen));
      f.Fire(ID_FILE_SAVE);
      // Only the save dialog opened, because an untitled collage asks for a name and a saved one
      // has nothing to ask about.
      QCOMPARE(script.names, QStringList{QStringLiteral("saveProjectDialog")});
    }
    const QString path = chosen + QStringLiteral(".pictavo");
    QVERIFY(QFile::exists(path));
    QCOMPARE(f.frame.windowTitle(), QStringLiteral("holiday") + kTitleEnd);
    QVERIFY(!f.frame.isWindowModified());

    // Nothing unsaved: New asks nothing and starts as the program does.
    f.Fire(ID_FILE_NEW);
    Frame::Settle();
    // A second, freshly built window gives the state New must reproduce.
    Frame fresh;
    QCOMPARE(testsupport::JsonText(f.canvas().collage), testsupport::JsonText(fresh.canvas().collage));
    QCOMPARE(f.frame.windowTitle(), QStringLiteral("Untitled") + kTitleEnd);

    {
      const ModalAnswers script(ChooseFile(path));
      f.Fire(ID_FILE_OPEN);
      QCOMPARE(script.names, QStringList{QStringLiteral("openProjectDialog")});
    }
    Frame::Settle();
    QCOMPARE(testsupport::JsonText(f.canvas().collage), edited);
    QCOMPARE(f.frame.windowTitle(), QStringLiteral("holiday") + kTitleEnd);
    QVERIFY(!f.frame.isWindowModified());
    // Opening sets the project path to the file, so a later Save writes there without asking.
    QCOMPARE(f.frame.Project().Path(), path);
  }

  // Classic and Free keep no Grid rows and columns: opening one leaves the Grid edits showing
  // a size the Grid button can build, not the model's -1.
  void openedMosaicLeavesTheGridEditsUsable() {
    // Classic style is written to disk by WriteProjectFile, which returns an empty string on
    // success.
    Frame saved;
    saved.Fire(ID_BUTTON_CLASSIC);
    Frame::Settle();
    const QString path = dir_.filePath(QStringLiteral("mosaic.pictavo"));
    QCOMPARE(WriteProjectFile(saved.canvas().collage, path), QString());

    Frame f;
    {
      const ModalAnswers script(ChooseFile(path));
      f.Fire(ID_FILE_OPEN);
    }
    Frame::Settle();
    QCOMPARE(f.canvas().collage.style, CollageStyle::Classic);
    for (const int id : {ID_SPIN_GRID_ROW, ID_SPIN_GRID_COL}) {
      // toInt gives 0 for text that is not a number, so "> 0" rejects both an empty edit and "-1".
      QVERIFY2(f.frame.Ribbon().Find<ribbon::RibbonEdit>(id)->Text().toInt() > 0,
               qPrintable(f.frame.Ribbon().Find<ribbon::RibbonEdit>(id)->Text()));
    }
  }

  // Each way the collage changes is seen, wherever the event went; the layout following the
  // window's size is no change.
  void everyKindOfChangeMarksTheProject_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("modified");
    QTest::newRow("command") << "command" << true;
    QTest::newRow("pointer gesture") << "pointer" << true;
    QTest::newRow("key") << "key" << true;
    QTest::newRow("drop") << "drop" << true;
    QTest::newRow("caption edited in its dialog") << "caption" << true;
    QTest::newRow("key without a change") << "plain key" << false;
    QTest::newRow("window resized") << "resize" << false;
  }
  void everyKindOfChangeMarksTheProject() {
    QFETCH(QString, way);
    QFETCH(bool, modified);
    Frame f;
    Canvas& canvas = f.canvas();
    // The caption is kept by reference so its text and box can be checked after the double-click.
    const CTextPanel& caption = *canvas.AppendText(QStringLiteral("Hello"));
    // Each row saves to a file named after the row, so the title is that name and the window
    // starts unmodified.
    f.SaveAs(dir_.filePath(way + QStringLiteral(".pictavo")));
    QVERIFY(!f.frame.isWindowModified());
    const QPoint middle = canvas.rect().center();
    if (way == QLatin1String("command")) {
      f.Fire(ID_CHECK_SHADOW);
    } else if (way == QLatin1String("pointer")) {
      // What a gesture does to the collage, then the release that ends it.
      canvas.collage.gridPhotos[0]->source.translate(3, 0);
      QTest::mouseRelease(&canvas, Qt::LeftButton, {}, middle);
    } else if (way == QLatin1String("key")) {
      // Changed directly, like the gesture; the key release is the event after which the change is
      // expected to be seen.
      canvas.collage.backgroundColor = 0xFF102030;
      QTest::keyRelease(&canvas, Qt::Key_Right);
    } else if (way == QLatin1String("drop")) {
      canvas.dropTargetIndex = 0;
      // The drop is posted rather than sent, so it is handled during the wait below, into the cell
      // set as the drop target.
      QCoreApplication::postEvent(&canvas, new PhotosDroppedEvent(Photo(QStringLiteral("c.png"))));
    } else if (way == QLatin1String("caption")) {
      // The words change only once the dialog the double-click opened is closed.
      const ModalAnswers script([](QWidget* dialog) {
        auto* edit = dialog->findChild<QPlainTextEdit*>();
        QVERIFY(edit);
        edit->setPlainText(QStringLiteral("Hello again"));
        QMetaObject::invokeMethod(dialog, "accept");
      });
      // The double-click lands at the caption box's centre, converted to whole pixels.
      const QPoint inside(int(caption.box.x + caption.box.width / 2),
                          int(caption.box.y + caption.box.height / 2));
      QTest::mouseDClick(&canvas, Qt::LeftButton, {}, inside);
      QCOMPARE(caption.text, QStringLiteral("Hello again"));
    } else if (way == QLatin1String("plain key")) {
      // Releases with the model untouched must leave the window unmodified, so the check compares
      // the collage rather than marking every event.
      QTest::keyRelease(&canvas, Qt::Key_Right);
      QTest::mouseRelease(&canvas, Qt::LeftButton, {}, middle);
    } else {
      const QSize before = canvas.size();
      // Shrinks the window by 200×150 and waits until the canvas has followed; that relayout must
      // not count as a change.
      f.frame.resize(f.frame.size() - QSize(200, 150));
      QTRY_VERIFY(canvas.size() != before);
    }
    // A check that came due while a dialog was open waits for it to close, then a moment more.
    QTest::qWait(200);
    QCOMPARE(f.frame.isWindowModified(), modified);
    // The title still names the file saved at the start of the row.
    QCOMPARE(f.frame.windowTitle(), way + kTitleEnd);
  }

  // "Save changes to NAME?" before New, Open and closing: Save saves first, Don't Save goes
  // on without, Cancel stops.
  void unsavedChangesAreAskedFor_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    // Three commands by three answers gives nine rows, tagged like "open, cancel".
    for (const auto& [command, commandName] : {std::pair{ID_FILE_NEW, "new"},
                                                std::pair{ID_FILE_OPEN, "open"},
                                                std::pair{ID_APP_EXIT, "close"}}) {
      for (const auto& [answer, answerName] :
           {std::pair{QMessageBox::Save, "save"}, std::pair{QMessageBox::Discard, "don't save"},
            std::pair{QMessageBox::Cancel, "cancel"}}) {
        QTest::addRow("%s, %s", commandName, answerName) << command << int(answer);
      }
    }
  }
  void unsavedChangesAreAskedFor() {
    QFETCH(int, command);
    QFETCH(int, answer);
    // dir_ is shared by all rows, so files left by an earlier row are removed first.
    const QString path = dir_.filePath(QStringLiteral("asked.pictavo"));
    const QString other = dir_.filePath(QStringLiteral("other.pictavo"));
    QFile::remove(path);
    QFile::remove(other);
    Frame f;
    f.SaveAs(path);
    // The copy is taken before the shadow toggle, so both files hold the shadow off; Open uses it
    // as the file to load.
    QVERIFY(QFile::copy(path, other));
    f.Fire(ID_CHECK_SHADOW);
    Frame::Settle();
    QVERIFY(f.frame.isWindowModified());

    const bool goesOn = answer != QMessageBox::Cancel;
    std::vector<ModalAnswers::Answer> answers{Press(QMessageBox::StandardButton(answer))};
    // Open asks for a file only after the question has let it go on, so that dialog is answered
    // second.
    if (goesOn && command == ID_FILE_OPEN) answers.push_back(ChooseFile(other));
    QString question;
    {
      ModalAnswers script(answers);
      if (command == ID_APP_EXIT) {
        // close() returns false when Cancel keeps the window, and true otherwise.
        QCOMPARE(f.frame.close(), goesOn);
      } else {
        f.Fire(command);
      }
      QCOMPARE(script.names.value(0), QStringLiteral("saveChangesQuestion"));
      // The number of dialogs must equal the number of answers, so no further dialog opened.
      QCOMPARE(script.names.size(), int(answers.size()));
    }
    Frame::Settle();

    const ProjectReadResult saved = ReadProjectFile(path);
    QVERIFY2(saved.collage, qPrintable(saved.error));
    // Only Save writes the toggled shadow (1) into the file; Don't Save and Cancel leave the copy
    // written before the toggle (0).
    QCOMPARE(saved.collage->shadowOn, answer == QMessageBox::Save ? 1 : 0);
    if (!goesOn) {
      // Cancel leaves the edited collage, its flag and its path just as they were.
      QCOMPARE(f.canvas().collage.shadowOn, 1);
      QVERIFY(f.frame.isWindowModified());
      QVERIFY(f.frame.isVisible());
      QCOMPARE(f.frame.Project().Path(), path);
    } else if (command == ID_FILE_NEW) {
      QCOMPARE(f.canvas().collage.shadowOn, 0);
      QCOMPARE(f.frame.Project().Path(), QString());
    } else if (command == ID_FILE_OPEN) {
      QCOMPARE(f.canvas().collage.shadowOn, 0);
      QCOMPARE(f.frame.Project().Path(), other);
    } else {
      QVERIFY(!f.frame.isVisible());
    }
    // Skipped for closing, where the window has gone away instead.
    if (goesOn && command != ID_APP_EXIT) QVERIFY(!f.frame.isWindowModified());
  }

  // Save on an untitled collage asks for a name; cancelling that cancels the whole command.
  void cancelledSaveAsStopsTheCommand() {
    Frame f;
    f.Fire(ID_CHECK_SHADOW);
    Frame::Settle();
    {
      // Save on an untitled collage leads to the save dialog; rejecting it must stop New as well.
      const ModalAnswers script({Press(QMessageBox::Save), CancelDialog()});
      f.Fire(ID_FILE_NEW);
      QCOMPARE(script.names, QStringList({"saveChangesQuestion", "saveProjectDialog"}));
    }
    QCOMPARE(f.canvas().collage.shadowOn, 1);
    QVERIFY(f.frame.isWindowModified());
  }

  // A project that cannot be written: the writer's sentence, and the changes stay unsaved.
  void failedSaveIsToldAndKeepsTheChanges() {
    Frame f;
    f.Fire(ID_CHECK_SHADOW);
    Frame::Settle();
    // The folder does not exist, so writing fails and a second dialog reports it.
    const QString path = dir_.filePath(QStringLiteral("no such folder/x.pictavo"));
    QString message;
    {
      const ModalAnswers script({ChooseFile(path), KeepText(message)});
      f.Fire(ID_FILE_SAVE_AS);
      QCOMPARE(script.names.value(1), QStringLiteral("saveFailedMessage"));
    }
    QVERIFY2(message.contains(QStringLiteral("x.pictavo")), qPrintable(message));
    QVERIFY(f.frame.isWindowModified());
    // A failed save gives the collage no path.
    QCOMPARE(f.frame.Project().Path(), QString());
  }

  // A file that is no project: the reader's sentence, and the collage stays.
  void unreadableProjectIsToldAndChangesNothing() {
    const QString path = dir_.filePath(QStringLiteral("broken.pictavo"));
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Truncated JSON, so reading fails with the reader's message.
    broken.write("{\"format\": ");
    broken.close();
    Frame f;
    const QByteArray before = testsupport::JsonText(f.canvas().collage);
    QString message;
    {
      const ModalAnswers script({ChooseFile(path), KeepText(message)});
      f.Fire(ID_FILE_OPEN);
      QCOMPARE(script.names.value(1), QStringLiteral("openFailedMessage"));
    }
    QVERIFY2(message.contains(QStringLiteral("broken.pictavo")), qPrintable(message));
    // A failed open leaves the collage and the title as they were.
    QCOMPARE(testsupport::JsonText(f.canvas().collage), before);
    QCOMPARE(f.frame.windowTitle(), QStringLiteral("Untitled") + kTitleEnd);
  }
};

PICTAVO_TEST(DocumentCommandsTest);

// The Recent Documents list and submenu.
class RecentDocumentsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  void init() {
    QVERIFY(dir_.isValid());
    QSettings().remove(QStringLiteral("RecentDocuments"));
  }

  void listKeepsOrderOnceEachAndTen_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    // Rows: a new entry goes first; an existing one moves to the front; a path that normalises to
    // an entry already listed is not added again; the list is capped at kMaxRecentDocuments.
    QTest::newRow("new first") << QStringList{"/p/a.pictavo", "/p/b.pictavo"} << "/p/c.pictavo"
                               << QStringList{"/p/c.pictavo", "/p/a.pictavo", "/p/b.pictavo"};
    QTest::newRow("again moves to the front")
        << QStringList{"/p/a.pictavo", "/p/b.pictavo", "/p/c.pictavo"} << "/p/b.pictavo"
        << QStringList{"/p/b.pictavo", "/p/a.pictavo", "/p/c.pictavo"};
    QTest::newRow("same file spelt otherwise")
        << QStringList{"/p/a.pictavo"} << "/p/./q/../a.pictavo" << QStringList{"/p/a.pictavo"};
    QStringList ten;
    for (int i = 0; i < kMaxRecentDocuments; ++i) ten.append(QStringLiteral("/p/%1.pictavo").arg(i));
    // With ten entries 0 to 9, adding "new" gives new, 0, …, 8; entry 9 falls off the end.
    QStringList capped = ten.mid(0, kMaxRecentDocuments - 1);
    capped.prepend(QStringLiteral("/p/new.pictavo"));
    QTest::newRow("at most ten") << ten << "/p/new.pictavo" << capped;
  }
  void listKeepsOrderOnceEachAndTen() {
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    QCOMPARE(WithRecentDocument(before, added), after);
  }

  void menuOpensEntriesAndDropsMissingOnes() {
    {
      Frame empty;
      // With the list empty the submenu is disabled.
      QVERIFY(!empty.RecentMenu()->isEnabled());
    }
    const QString kept = dir_.filePath(QStringLiteral("kept.pictavo"));
    const QString gone = dir_.filePath(QStringLiteral("gone.pictavo"));
    {
      Frame saver;
      saver.Fire(ID_CHECK_SHADOW);
      // Saving adds kept to the list. gone is added after it, so it is first, but it never exists
      // on disk.
      saver.SaveAs(kept);
    }
    AddRecentDocument(gone);
    QCOMPARE(RecentDocuments(), QStringList({gone, kept}));

    Frame f;
    QVERIFY(f.RecentMenu()->isEnabled());
    QList<QAction*> entries = f.RecentMenu()->actions();
    QCOMPARE(entries.size(), 2);
    // Entries are numbered with a mnemonic and show only the file name.
    QCOMPARE(entries[0]->text(), QStringLiteral("&1 gone.pictavo"));
    QString message;
    {
      const ModalAnswers script(KeepText(message));
      entries[0]->trigger();
      // Polled, since the message may open after trigger has returned.
      QTRY_COMPARE(script.names, QStringList{QStringLiteral("recentMissingMessage")});
    }
    QCOMPARE(message, gone + QStringLiteral(" could not be found."));
    // The missing entry is removed from the list and from the menu, which now has one entry.
    QCOMPARE(RecentDocuments(), QStringList{kept});
    entries = f.RecentMenu()->actions();
    QCOMPARE(entries.size(), 1);

    entries[0]->trigger();
    QTRY_COMPARE(f.frame.Project().Path(), kept);
    // The reopened file carries the shadow that saver toggled before saving.
    QCOMPARE(f.canvas().collage.shadowOn, 1);
  }
};

PICTAVO_TEST(RecentDocumentsTest);

// Photos of a project that moved: found again by name, with their crops.
class MissingPhotosTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QString Make(const QString& relative) {
    const QString path = dir_.filePath(relative);
    // Creates the parent folders, then writes a 40×30 photo there and returns its path.
    QDir().mkpath(QFileInfo(path).path());
    return fixtures::WritePhoto(QFileInfo(path).path(), QFileInfo(path).fileName(), 40, 30);
  }

 private Q_SLOTS:
  void init() { QVERIFY(dir_.isValid()); }

  void searchTakesTheNearestWithinItsLimits() {
    const QString deep = Make(QStringLiteral("root/a/b/near.png"));
    // Two files named near.png: one two folders below root and one a single folder below it; the
    // nearer one must win.
    const QString near = Make(QStringLiteral("root/z/near.png"));
    const QString deeper = Make(QStringLiteral("root/1/2/3/4/far.png"));
    // A link back up the tree must not trap the search.
    QVERIFY(QFile::link(dir_.filePath(QStringLiteral("root")),
                        dir_.filePath(QStringLiteral("root/a/loop"))));
    const QString root = dir_.filePath(QStringLiteral("root"));
    const QStringList missing{QStringLiteral("/gone/near.png"), QStringLiteral("/gone/far.png"),
                              QStringLiteral("/gone/nowhere.png")};

    // Keys are the missing paths and values the files found; a name found nowhere has no key.
    QHash<QString, QString> found = FindPhotosByName(missing, root);
    QCOMPARE(found.value(QStringLiteral("/gone/near.png")), near);
    QCOMPARE(found.value(QStringLiteral("/gone/far.png")), deeper);
    QVERIFY(!found.contains(QStringLiteral("/gone/nowhere.png")));
    // deep exists only as the farther duplicate that must not be chosen.
    Q_UNUSED(deep);

    PhotoSearchLimits shallow;
    shallow.maxDepth = 3;
    found = FindPhotosByName(missing, root, shallow);
    // far.png lies four folders below root, so a depth limit of 3 leaves it unfound.
    QVERIFY(!found.contains(QStringLiteral("/gone/far.png")));
  }

  void movedPhotosAreFoundWithTheirCrops() {
    CanvasFixture original;
    original.FillCell(0, QStringLiteral("first.png"), 120, 80);
    original.FillCell(3, QStringLiteral("second.png"), 60, 90);
    CImgRect& cropped = *original.canvas->collage.gridPhotos[0];
    // Moves the crop's left edge in by 4, its top by 2, its right by 6 and its bottom by 3; width
    // shrinks by 10 and height by 5, and this must survive the move.
    cropped.source = cropped.source.adjusted(4, 2, -6, -3);
    const QString project = dir_.filePath(QStringLiteral("project/album.pictavo"));
    QVERIFY(QDir().mkpath(QFileInfo(project).path()));
    QCOMPARE(WriteProjectFile(original.canvas->collage, project), QString());

    // The photos go elsewhere, into a subfolder; the project stays.
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/2024/trip")));
    for (const QString& name : {QStringLiteral("first.png"), QStringLiteral("second.png")}) {
      // The photos move into a nested folder under elsewhere, so the search must go down into it
      // while the project file stays put.
      QVERIFY(QFile::rename(original.dir.filePath(name),
                            elsewhere + QStringLiteral("/2024/trip/") + name));
    }
    ProjectReadResult read = ReadProjectFile(project);
    QVERIFY2(read.collage, qPrintable(read.error));
    QCOMPARE(read.missingPhotos.size(), 2);

    const QHash<QString, QString> found = FindPhotosByName(read.missingPhotos, elsewhere);
    QCOMPARE(found.size(), 2);
    // Returns how many cells got a new path: both.
    QCOMPARE(RelinkPhotos(*read.collage, found), 2);
    CanvasFixture reopened;
    // Loading the relinked collage into a new canvas must bring back the images along with the
    // saved crop and frame.
    reopened.canvas->SetCollage(std::move(*read.collage));
    for (const int cell : {0, 3}) {
      const CImgRect& before = *original.canvas->collage.gridPhotos[size_t(cell)];
      const CImgRect& after = *reopened.canvas->collage.gridPhotos[size_t(cell)];
      QCOMPARE(after.path, elsewhere + QStringLiteral("/2024/trip/") + QFileInfo(before.path).fileName());
      QVERIFY(after.HasImage());
      QCOMPARE(after.source, before.source);
      QVERIFY(after.frame == before.frame);
    }
  }

  // Opening a project whose photos moved: one message names them and offers the search; the
  // photos found come back, and the new places are a change to save.
  void openingOffersTheSearch() {
    const QString first = Make(QStringLiteral("photos/first.png"));
    const QString second = Make(QStringLiteral("photos/second.png"));
    const QString project = dir_.filePath(QStringLiteral("offered.pictavo"));
    {
      Frame saver;
      saver.canvas().DropPhotoList({first, second}, 0);
      saver.SaveAs(project);
    }
    const QString moved = dir_.filePath(QStringLiteral("moved"));
    QVERIFY(QDir().mkpath(moved + QStringLiteral("/sub")));
    QVERIFY(QFile::rename(first, moved + QStringLiteral("/sub/first.png")));
    QVERIFY(QFile::rename(second, moved + QStringLiteral("/sub/second.png")));

    Frame f;
    QString message;
    {
      // Three dialogs in turn: choose the project, press the search button on the missing photos
      // message, then pick the moved folder. The photos sit one level deeper, in sub.
      const ModalAnswers script(
          {ChooseFile(project),
           [&message](QWidget* dialog) {
             auto* box = qobject_cast<QMessageBox*>(dialog);
             QVERIFY(box);
             message = box->text();
             for (QAbstractButton* button : box->buttons()) {
               if (button->text() == QStringLiteral("Find missing photos...")) button->click();
             }
           },
           [&moved](QWidget* dialog) {
             auto* files = qobject_cast<QFileDialog*>(dialog);
             QVERIFY(files);
             files->setDirectory(moved);
             files->selectFile(moved);
             QMetaObject::invokeMethod(files, "accept");
           }});
      f.Fire(ID_FILE_OPEN);
      QCOMPARE(script.names, QStringList({"openProjectDialog", "missingPhotosMessage",
                                          "missingPhotosFolderDialog"}));
    }
    QVERIFY2(message.contains(QStringLiteral("first.png")) &&
                 message.contains(QStringLiteral("second.png")),
             qPrintable(message));
    Frame::Settle();
    const PhotoList& cells = f.canvas().collage.gridPhotos;
    QCOMPARE(cells[0]->path, moved + QStringLiteral("/sub/first.png"));
    QCOMPARE(cells[1]->path, moved + QStringLiteral("/sub/second.png"));
    QVERIFY(cells[0]->HasImage() && cells[1]->HasImage());
    // The relinked paths differ from the file, so the project now has a change to save.
    QVERIFY(f.frame.isWindowModified());
  }

  // Many missing photos: ten are named, the rest counted.
  void longListsAreCut() {
    CanvasFixture made;
    QStringList names;
    for (int i = 0; i < 14; ++i) {
      // Zero-padded names p00 to p13, so the message's order can be compared with this list.
      const QString name = QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
      made.FillCell(i, name, 30, 20);
      names.append(name);
    }
    const QString project = made.dir.filePath(QStringLiteral("many.pictavo"));
    QCOMPARE(WriteProjectFile(made.canvas->collage, project), QString());
    // All fourteen photos are removed, so every cell is missing when the project opens.
    for (const QString& name : names) QVERIFY(QFile::remove(made.dir.filePath(name)));

    Frame f;
    QString message;
    {
      const ModalAnswers script({ChooseFile(project), KeepText(message)});
      f.Fire(ID_FILE_OPEN);
    }
    const QStringList lines = message.split(QLatin1Char('\n'));
    // The first line counts them and uses the project's name without extension; the next ten name
    // the first ten photos; the last counts the other 14 − 10 = 4.
    QCOMPARE(lines.value(0), QStringLiteral("14 photos of many could not be found:"));
    QCOMPARE(lines.mid(1, 10), names.mid(0, 10));
    QCOMPARE(lines.value(11), QStringLiteral("and 4 more"));
  }
};

PICTAVO_TEST(MissingPhotosTest);
#include "document_test.moc"
