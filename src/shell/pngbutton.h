#pragma once

#include <QImage>
#include <QWidget>

namespace pictavo {

// A push button drawn from one image that holds its four looks side by side, each a quarter of
// the image wide: normal, hover, pressed, disabled. Transparent pixels show dark red. A click
// is sent to the parent as a ButtonClickedEvent (3028) carrying the control id. The button has
// its own enabled flag, set by its owner: while it is off the button shows the disabled look
// and sends no clicks, but it still receives the pointer (and shows its tooltip).
class CPngButton : public QWidget {
  Q_OBJECT

 public:
  CPngButton(int controlId, QWidget* parent);

  int ControlId() const { return controlId_; }

  // Reads the state strip; a missing or unreadable file leaves the button blank but working.
  void SetImagePath(const QString& path);
  void SetTipText(const QString& text);

  void SetButtonEnabled(bool enabled);
  bool IsButtonEnabled() const { return enabled_; }

  // The index of the look drawn now: 3 when disabled, else 1 when hovered, else 2 when
  // pressed, else 0.
  int FrameIndex() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetHovered(bool hovered);

  const int controlId_;
  bool enabled_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  QImage strip_;
};

}  // namespace pictavo
