#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace pictavo {

// "Set Wallpaper": asks whether to make the collage the wallpaper and in which folder to keep
// its picture. OK takes the edited folder into savePath.
class Wall : public QDialog {
  Q_OBJECT

 public:
  explicit Wall(const QString& folder, QWidget* parent = nullptr);

  QString savePath;

  // "Browse...": a chosen folder replaces the edited one.
  void OnBrowse();
  void accept() override;

 private:
  QLineEdit* pathEdit_;  // child
};

}  // namespace pictavo
