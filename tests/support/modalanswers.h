#pragma once

#include "support/dialogwatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

// Answers the modal dialogs that a command opens (its questions, messages and file choosers)
// in turn, one answer each, and notes the title and object name of each dialog it answers;
// meanwhile the command runs that dialog's event loop. A dialog beyond the answers fails the
// test at once and is closed, so the command goes on.
class ModalAnswers {
 public:
  using Answer = std::function<void(QWidget*)>;

  explicit ModalAnswers(Answer answer) : ModalAnswers(std::vector<Answer>{std::move(answer)}) {}

  explicit ModalAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A progress window comes and goes by itself; a dialog still open after its answer is
      // not answered twice.
      if (!modal || qobject_cast<QProgressDialog*>(modal) || modal == lastAnswered_) return;
      lastAnswered_ = modal;
      if (next_ >= answers_.size()) {
        FailAndClose(modal, "was not expected");
        return;
      }
      titles.append(modal->windowTitle());
      names.append(modal->objectName());
      answers_[next_++](modal);
    });
    timer_.start();
  }

  QStringList titles;
  QStringList names;

 private:
  std::vector<Answer> answers_;
  size_t next_ = 0;
  // Null once that dialog is gone, so that a new one in its place is answered.
  QPointer<QWidget> lastAnswered_;
  QTimer timer_;
};

inline void CloseDialog(QWidget* dialog) { dialog->close(); }

// Chooses `path` in a file dialog and accepts it.
inline ModalAnswers::Answer ChooseFile(const QString& path) {
  return [path](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    QVERIFY(files);
    files->selectFile(path);
    QMetaObject::invokeMethod(files, "accept");
  };
}

// Clicks `button` of a message box.
inline ModalAnswers::Answer Press(QMessageBox::StandardButton button) {
  return [button](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    box->button(button)->click();
  };
}

}  // namespace testsupport
