#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace pictavo {

// "Edit Text": a multi-line edit where Enter starts a new line, with OK and Cancel. The caller
// sets `text` before running the dialog and reads it after OK.
class TextEdit : public QDialog {
  Q_OBJECT

 public:
  explicit TextEdit(QWidget* parent = nullptr);

  QString text;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* edit_;
};

}  // namespace pictavo
