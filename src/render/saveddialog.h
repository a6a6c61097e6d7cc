#pragma once

#include <QDialog>
#include <QString>

namespace pictavo {

// "Save Success !": offers to open the written image or its folder with the desktop's
// programs.
class CSaved : public QDialog {
  Q_OBJECT

 public:
  explicit CSaved(const QString& path, QWidget* parent = nullptr);

  void OnOpenImage();
  void OnOpenFolder();

 private:
  QString path_;
};

}  // namespace pictavo
