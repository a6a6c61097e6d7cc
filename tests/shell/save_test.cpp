#include "shell/pictavoview.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace pictavo;

namespace {

// Answers the modal dialogs of one command in turn, noting the title of each.
class DialogScript : public QObject {
 public:
  using Answer = std::function<void(QWidget*)>;

  explicit DialogScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A dialog can live where the last one did, so answered ones are marked.
      if (!modal || qobject_cast<QProgressDialog*>(modal) || modal->property("answered").toBool() ||
          next_ >= answers_.size()) {
        return;
      }
      modal->setProperty("answered", true);
      titles.append(modal->windowTitle());
      answers_[next_++](modal);
    });
    timer_.start();
  }

  QStringList titles;

 private:
  std::vector<Answer> answers_;
  size_t next_ = 0;
  QTimer timer_;
};

DialogScript::Answer ChooseFile(const QString& path) {
  return [path](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    QVERIFY(files);
    files->selectFile(path);
    QMetaObject::invokeMethod(files, "accept");
  };
}

DialogScript::Answer Press(QMessageBox::StandardButton button) {
  return [button](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    box->button(button)->click();
  };
}

void CloseIt(QWidget* dialog) { dialog->close(); }

}  // namespace

// "Save as image" from the editor: the file dialog, the replace question, the result.
class SaveCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  void init() { QVERIFY(dir_.isValid()); }

  void fileDialogOffersTheFiveFormats() {
    CPictavoView view;
    QStringList filters;
    QString suffix;
    DialogScript script({[&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      filters = files->nameFilters();
      suffix = files->defaultSuffix();
      files->reject();
    }});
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
      DialogScript script({ChooseFile(path), Press(QMessageBox::No), CloseIt});
      view.OnButtonSave();
      QCOMPARE(script.titles.mid(1), QStringList({"Information", "Save Success !"}));
    }
    QCOMPARE(QImageReader(path).size(), QSize(10, 10));  // untouched
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("Photo(1).png"))));
    {
      DialogScript script({ChooseFile(path), Press(QMessageBox::Yes), CloseIt});
      view.OnButtonSave();
    }
    QVERIFY(QImageReader(path).size() != QSize(10, 10));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("Photo(2).png"))));
  }

  void cancelWritesNothing() {
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    CPictavoView view;
    DialogScript script({[](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); }});
    view.OnButtonSave();
    QCOMPARE(script.titles.size(), 1);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
  }
};

PICTAVO_TEST(SaveCommandTest);
#include "save_test.moc"
