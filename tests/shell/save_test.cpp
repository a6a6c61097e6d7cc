/*
 * Tests "Save as image" on CPictavoView by answering its modal dialogs with ModalAnswers.
 * ModalAnswers takes either a callback, which receives each modal dialog, or a list of answers
 * applied in order, and it records the title of each dialog in titles. Each test builds its own
 * view, while the shared temporary folder holds the files being written.
 */
#include "shell/pictavoview.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using testsupport::ChooseFile;
using testsupport::CloseDialog;
using testsupport::ModalAnswers;
using testsupport::Press;

// "Save as image" from the editor: the file dialog, the replace question, the result.
class SaveCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  // init runs before every test, so no test runs without a usable temporary folder.
  void init() { QVERIFY(dir_.isValid()); }

  void fileDialogOffersTheFiveFormats() {
    CPictavoView view;
    QStringList filters;
    QString suffix;
    // The callback records the dialog's filters and default suffix and then rejects the dialog,
    // which ends the save without writing anything.
    ModalAnswers script([&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      filters = files->nameFilters();
      suffix = files->defaultSuffix();
      files->reject();
    });
    view.OnButtonSave();
    QCOMPARE(filters, QStringList({"JPG (*.jpg)", "BMP (*.bmp)", "PNG (*.png)", "GIF (*.gif)",
                                   "TIFF (*.tiff)"}));
    QCOMPARE(suffix, QStringLiteral("jpg"));
  }

  void existingFileIsReplacedOnYesAndKeptOnNo() {
    CPictavoView view;
    view.resize(400, 300);
    const QString path = fixtures::WritePhoto(dir_.path(), QStringLiteral("Photo.png"), 10, 10);
    {
      // The answers are: pick the existing file, answer No to the replace question, then close the
      // result box.
      ModalAnswers script({ChooseFile(path), Press(QMessageBox::No), CloseDialog});
      view.OnButtonSave();
      // mid(1) drops the file dialog's title, leaving the replace question and the success box in
      // that order.
      QCOMPARE(script.titles.mid(1), QStringList({"Information", "Save Success !"}));
    }
    QCOMPARE(QImageReader(path).size(), QSize(10, 10));  // untouched
    // Answering No writes the image beside the original under the next free numbered name,
    // Photo(1).png.
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("Photo(1).png"))));
    {
      ModalAnswers script({ChooseFile(path), Press(QMessageBox::Yes), CloseDialog});
      view.OnButtonSave();
    }
    // Answering Yes overwrites the file itself, so its size is no longer 10 x 10, and no
    // Photo(2).png is made.
    QVERIFY(QImageReader(path).size() != QSize(10, 10));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("Photo(2).png"))));
  }

  void cancelWritesNothing() {
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    CPictavoView view;
    ModalAnswers script([](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); });
    view.OnButtonSave();
    // Only the file dialog appeared: no question and no result box.
    QCOMPARE(script.titles.size(), 1);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
  }
};

PICTAVO_TEST(SaveCommandTest);
#include "save_test.moc"
