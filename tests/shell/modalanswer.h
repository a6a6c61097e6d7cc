#pragma once

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace testsupport {

// Answers the next modal dialog that opens (a command's question or message) with `answer`,
// once, and keeps its object name; meanwhile the command runs that dialog's event loop.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A progress window comes and goes by itself.
      if (!modal || answered || qobject_cast<QProgressDialog*>(modal)) return;
      answered = true;
      answeredName = modal->objectName();
      answer_(modal);
    });
    timer_.start();
  }

  bool answered = false;
  QString answeredName;

 private:
  std::function<void(QWidget*)> answer_;
  QTimer timer_;
};

inline void CloseDialog(QWidget* dialog) { dialog->close(); }

}  // namespace testsupport
