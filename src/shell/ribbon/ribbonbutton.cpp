/*
 * Draws and sizes the ribbon's push buttons from a command id, a label and an image, taken from an
 * image set on the button or else from the shared strips by index. sizeHint and paintEvent lay out
 * each Size the same way, so a change to padding or arrow room in one must be made in the other. A
 * click goes through the virtual Activate, and the HasIcon, PaintIcon, HasDropArrow and FrameState
 * hooks let subclasses change what is drawn without touching the layout.
 */
#include "shell/ribbon/ribbonbutton.h"

#include <QPainter>

#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonimagestrips.h"

namespace pictavo::ribbon {

namespace {

// Pixels between the edge, icon, text and arrow; the arrow gets its own room, and a large button
// is never narrower than 42 pixels.
constexpr int kPad = 3;
constexpr int kArrowWidth = 9;
constexpr int kLargeMinWidth = 42;

}  // namespace

RibbonButton::RibbonButton(int commandId, const QString& text, int imageIndex, Size size,
                           const RibbonImageStrips* strips, QWidget* parent)
    : QAbstractButton(parent),
      commandId_(commandId),
      imageIndex_(imageIndex),
      size_(size),
      strips_(strips) {
  setText(text);
  // RibbonBar::Find and FindAll match on this property, so it must stay equal to commandId_, which
  // SetCommandId keeps in step.
  setProperty(kCommandIdProperty, commandId);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::TabFocus);
  // An icon-only button draws no text, so its label becomes the tooltip.
  if (size == Size::IconOnly || text.isEmpty()) setToolTip(text);
  // Large buttons may grow to fill the panel's height; every size keeps its hinted width.
  setSizePolicy(QSizePolicy::Fixed,
                size == Size::Large ? QSizePolicy::Expanding : QSizePolicy::Fixed);
  // Activate is virtual, so a subclass decides what a click does.
  connect(this, &QAbstractButton::clicked, this, [this] { Activate(); });
}

void RibbonButton::SetCommandId(int commandId) {
  commandId_ = commandId;
  setProperty(kCommandIdProperty, commandId);
}

void RibbonButton::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  updateGeometry();
  update();
}

void RibbonButton::SetImage(const QImage& image) {
  image_ = image;
  updateGeometry();
  update();
}

QImage RibbonButton::CurrentImage() const {
  // With no strips and no image of its own, the result is a null image, which PaintIcon skips.
  if (!image_.isNull()) return image_;
  return strips_ ? strips_->Image(imageIndex_, size_ == Size::Large) : QImage();
}

QString RibbonButton::ShownText() const {
  QString shown;
  const QString label = text();
  for (int i = 0; i < label.size(); ++i) {
    // A trailing '&' has nothing after it and is shown as is.
    if (label[i] == u'&' && i + 1 < label.size()) ++i;  // "&x" shows x, "&&" shows &
    shown += label[i];
  }
  return shown;
}

void RibbonButton::Activate() { Q_EMIT CommandTriggered(commandId_); }

bool RibbonButton::HasIcon() const { return imageIndex_ >= 0 || !image_.isNull(); }

QStringList RibbonButton::LargeTextLines() const {
  const QString label = ShownText();
  // Two lines when that makes the button narrower: split at the blank nearest the middle.
  int best = -1;
  for (int i = 0; i < label.size(); ++i) {
    if (label[i] != u' ') continue;
    // Only a strictly closer blank replaces the best one, so ties keep the earlier blank: for
    // "Paste Special Text" (length 18, middle 9), the blanks at 5 and 13 are both 4 away, and the
    // split falls after "Paste".
    if (best < 0 || qAbs(i - label.size() / 2) < qAbs(best - label.size() / 2)) best = i;
  }
  if (best < 0) return {label};
  return {label.left(best), label.mid(best + 1)};
}

QSize RibbonButton::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  const int arrow = HasDropArrow() ? kArrowWidth : 0;
  switch (size_) {
    case Size::Large: {
      const QStringList lines = LargeTextLines();
      int width = look::kLargeIcon;
      for (int i = 0; i < lines.size(); ++i)
        width = qMax(width, fm.horizontalAdvance(lines[i]) + (i == lines.size() - 1 ? arrow : 0));
      // If the widest line is 40 pixels and the icon is narrower, the width is 40 + 6 + 4 = 50,
      // which is above the 42 minimum.
      return {qMax(kLargeMinWidth, width + 2 * kPad + 4),
              look::kPanelRowHeight - look::kCaptionHeight - 6};
    }
    case Size::Small: {
      int width = kPad;
      if (HasIcon()) width += look::kSmallIcon + kPad;
      if (!text().isEmpty()) width += fm.horizontalAdvance(ShownText()) + kPad;
      // Each part that is present adds its own pad: no icon, 50-pixel text and no arrow give 3 +
      // 50 + 3 + 0 + 3 = 59.
      return {width + arrow + kPad, look::kSmallRowHeight};
    }
    case Size::IconOnly:
      return {look::kSmallRowHeight + arrow, look::kSmallRowHeight};
  }
  return {};
}

look::ElementState RibbonButton::FrameState() const {
  // A disabled button draws the plain frame even when it is checked or under the pointer.
  if (!isEnabled()) return look::ElementState::Normal;
  const bool hovered = underMouse() || hasFocus();
  if (isDown()) return look::ElementState::Pressed;
  if (isChecked())
    return hovered ? look::ElementState::CheckedHovered : look::ElementState::Checked;
  return hovered ? look::ElementState::Hovered : look::ElementState::Normal;
}

void RibbonButton::PaintIcon(QPainter& painter, const QRect& rect) {
  const QImage image = CurrentImage();
  if (image.isNull()) return;
  // The opacity stays in the painter's state, which is why the callers save and restore around
  // PaintIcon.
  if (!isEnabled()) painter.setOpacity(0.35);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect, image);
}

void RibbonButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  look::PaintElementFrame(painter, rect(), pal, FrameState());
  const QColor textColor =
      pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
  painter.setPen(textColor);
  const QFontMetrics fm = fontMetrics();

  if (size_ == Size::Large) {
    const QRect icon((width() - look::kLargeIcon) / 2, 4, look::kLargeIcon, look::kLargeIcon);
    painter.save();
    PaintIcon(painter, icon);
    painter.restore();
    const QStringList lines = LargeTextLines();
    int y = icon.bottom() + 4;
    for (int i = 0; i < lines.size(); ++i) {
      const bool last = i == lines.size() - 1;
      // Each line is centred together with its arrow, and only the last line has one.
      const int arrow = last && HasDropArrow() ? kArrowWidth : 0;
      const int w = fm.horizontalAdvance(lines[i]) + arrow;
      const QRect line((width() - w) / 2, y, w, fm.height());
      painter.drawText(line.adjusted(0, 0, -arrow, 0), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
      if (arrow)
        look::PaintDropArrow(painter, QRect(line.right() - arrow, y, arrow, fm.height()),
                             textColor);
      y += fm.height();
    }
    if (lines.size() == 1 && HasDropArrow() && lines[0].isEmpty())
      look::PaintDropArrow(painter, QRect(0, y, width(), fm.height()), textColor);
    return;
  }

  int x = kPad;
  const int iconSide = look::kSmallIcon;
  if (size_ == Size::IconOnly) x = (look::kSmallRowHeight - iconSide) / 2;
  if (HasIcon()) {
    painter.save();
    PaintIcon(painter, QRect(x, (height() - iconSide) / 2, iconSide, iconSide));
    painter.restore();
    x += iconSide + kPad;
  }
  if (size_ == Size::Small && !text().isEmpty()) {
    const QString shown = ShownText();
    const int w = fm.horizontalAdvance(shown);
    painter.drawText(QRect(x, 0, w, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    x += w + kPad;
  }
  if (HasDropArrow()) look::PaintDropArrow(painter, QRect(x, 0, kArrowWidth, height()), textColor);
}

}  // namespace pictavo::ribbon
