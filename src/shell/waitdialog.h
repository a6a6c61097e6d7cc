#pragma once

#include <QProgressBar>
#include <QWidget>

namespace pictavo {

// The wait window of Fill: a borderless window in which only a progress bar shows, centred on
// the screen. Positions run 0..90; anything above shows a full bar.
class CWaitDlg : public QWidget {
  Q_OBJECT

 public:
  explicit CWaitDlg(QWidget* parent = nullptr);

  void SetPosition(int percent);
  int Position() const { return bar_.value(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QProgressBar bar_;
};

}  // namespace pictavo
