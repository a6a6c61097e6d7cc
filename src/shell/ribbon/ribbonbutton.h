#pragma once

#include <QAbstractButton>
#include <QImage>

#include "shell/ribbon/ribbonlook.h"

namespace pictavo::ribbon {

class RibbonImageStrips;

// A ribbon button painted from its category's image strip: large (32 x 32 image over up to two
// lines of text, full panel height), small (16 x 16 image left of the text, one row) or icon
// only. A click fires the command; a checkable button does not toggle itself, its state comes
// from the program's update rule (RibbonBar::SetCommandChecked).
class RibbonButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum class Size { Large, Small, IconOnly };

  RibbonButton(int commandId, const QString& text, int imageIndex, Size size,
               const RibbonImageStrips* strips, QWidget* parent = nullptr);

  int CommandId() const { return commandId_; }
  void SetCommandId(int commandId);
  Size ButtonSize() const { return size_; }

  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // An image of its own in place of the strip's (quick-access buttons, popup entries).
  void SetImage(const QImage& image);
  // The image drawn now: the explicit one, else the strip's at ImageIndex().
  QImage CurrentImage() const;

  // The text as drawn: an '&' marking an access key (as in menu texts) is not shown.
  QString ShownText() const;

  QChar KeyTip() const { return keyTip_; }
  void SetKeyTip(QChar keyTip) { keyTip_ = keyTip; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 Q_SIGNALS:
  void CommandTriggered(int commandId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override {}
  // Called on a click; fires the command. Drop-down buttons open their popup instead.
  virtual void Activate();
  // Whether the button reserves room for an image.
  virtual bool HasIcon() const;
  // Draws the image into `rect` (32 or 16 square) in a saved painter state; subclasses add
  // marks of their own.
  virtual void PaintIcon(QPainter& painter, const QRect& rect);
  // Whether a drop-down arrow follows the text.
  virtual bool HasDropArrow() const { return false; }
  // Which highlight frame is drawn behind the button now.
  virtual look::ElementState FrameState() const;

 private:
  QStringList LargeTextLines() const;

  int commandId_;
  int imageIndex_;
  Size size_;
  const RibbonImageStrips* strips_;  // the category's; may be null
  QImage image_;
  QChar keyTip_;
};

}  // namespace pictavo::ribbon
