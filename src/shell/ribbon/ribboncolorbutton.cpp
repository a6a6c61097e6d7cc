/*
 * Adds a colour choice to the ribbon button. The colour is stored as a 24-bit value or
 * kAutomaticColor and shown as a bar under the image, or as a swatch when there is no image. Each
 * click builds a new palette popup. Every way of choosing ends in Choose, which closes the popup,
 * stores the colour and fires the command, while grid highlights and the popup closing are sent on
 * as ListItemHighlighted for previews.
 */
#include "shell/ribbon/ribboncolorbutton.h"

#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonitemgrid.h"
#include "shell/ribbon/ribbonlook.h"
#include "shell/ribbon/ribbonpopup.h"

namespace pictavo::ribbon {

namespace {

// Clearing alpha keeps stored colours as non-negative ints, so none can equal kAutomaticColor;
// OR-ing with ~kRgbMask gives back opaque alpha.
constexpr QRgb kRgbMask = 0x00FFFFFF;

QImage SwatchImage(QRgb color, const QColor& border) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(QRect(2, 2, 12, 12), QColor(color));
  painter.setPen(border);
  // drawRect with a one-pixel pen covers one pixel more than its size, so an 11 x 11 rect outlines
  // the 12 x 12 fill exactly.
  painter.drawRect(QRect(2, 2, 11, 11));
  return image;
}

}  // namespace

RibbonColorButton::RibbonColorButton(int commandId, const QString& text, int imageIndex, Size size,
                                     const RibbonImageStrips* strips, QWidget* parent)
    : RibbonButton(commandId, text, imageIndex, size, strips, parent),
      otherLabel_(tr("More Colors...")) {}

void RibbonColorButton::AddColorGroup(const QString& title,
                                      const QList<QPair<QRgb, QString>>& colors, int columns,
                                      bool contiguousColumns) {
  groups_.append({title, colors, columns, contiguousColumns});
}

void RibbonColorButton::SetAutomaticColor(QRgb color, const QString& label) {
  automaticColor_ = color | ~kRgbMask;
  automaticLabel_ = label;
  hasAutomatic_ = true;
  update();
}

void RibbonColorButton::SetOtherColorsLabel(const QString& label) { otherLabel_ = label; }

QRgb RibbonColorButton::EffectiveColor() const {
  return color_ == kAutomaticColor ? automaticColor_ : QRgb(color_) | ~kRgbMask;
}

void RibbonColorButton::SetColor(QRgb color) {
  color_ = int(color & kRgbMask);
  update();
}

void RibbonColorButton::SelectAutomatic() {
  color_ = kAutomaticColor;
  update();
}

void RibbonColorButton::PaintIcon(QPainter& painter, const QRect& rect) {
  const QColor shown = QColor(EffectiveColor());
  if (CurrentImage().isNull()) {
    // No image: a swatch of the colour stands in for it.
    const QRect swatch = rect.adjusted(1, 1, -1, -1);
    painter.fillRect(swatch, shown);
    painter.setPen(look::Border(palette()));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    return;
  }
  RibbonButton::PaintIcon(painter, rect);
  // A bar of the current colour across the bottom of the image.
  const int bar = rect.height() / 5;
  // The bar is a fifth of the icon height, so 6 pixels for 32 and 3 for 16, placed along the
  // image's bottom edge.
  painter.fillRect(QRect(rect.left(), rect.bottom() - bar + 1, rect.width(), bar), shown);
}

void RibbonColorButton::ShowPopup() {
  QFrame* popup = NewPopup(this, popup_);
  // Watching Hide means that closing the popup by any route reports kListClosed.
  popup->installEventFilter(this);
  QVBoxLayout* layout = PopupLayout(popup);

  if (hasAutomatic_) {
    // Command id 0: the entry calls Choose directly instead of firing a command of its own.
    auto* automatic = new RibbonButton(0, automaticLabel_, -1, Size::Small, nullptr, popup);
    automatic->SetImage(SwatchImage(automaticColor_, look::Border(palette())));
    automatic->setObjectName(QStringLiteral("automaticColor"));
    connect(automatic, &QAbstractButton::clicked, this, [this] { Choose(kAutomaticColor); });
    layout->addWidget(automatic);
  }
  // This counts the swatches in earlier groups, so highlight indices run across all groups: with
  // groups of 10 and 50, item 3 of the second reports 13.
  int first = 0;
  for (const Group& group : groups_) {
    if (!group.title.isEmpty()) {
      auto* title = new QLabel(group.title, popup);
      QFont bold = title->font();
      bold.setBold(true);
      title->setFont(bold);
      layout->addWidget(title);
    }
    QList<RibbonItemGrid::Item> items;
    for (const auto& [rgb, name] : group.colors) items.append({QColor(rgb), QImage(), name});
    auto* grid = new RibbonItemGrid(items, swatchSize_, group.columns,
                                    QSize(2, group.contiguousColumns ? 0 : 2), popup);
    const QList<QPair<QRgb, QString>> colors = group.colors;
    connect(grid, &RibbonItemGrid::Highlighted, this, [this, colors, first](int index) {
      // A negative index means the pointer left the grid, and the last highlighted colour is kept.
      if (index >= 0) highlightedColor_ = colors[index].first | ~kRgbMask;
      Q_EMIT ListItemHighlighted(CommandId(), index < 0 ? -1 : first + index);
    });
    connect(grid, &RibbonItemGrid::Chosen, this,
            [this, colors](int index) { Choose(int(colors[index].first & kRgbMask)); });
    layout->addWidget(grid);
    first += int(group.colors.size());
  }
  if (!otherLabel_.isEmpty()) {
    auto* other = new RibbonButton(0, otherLabel_, -1, Size::Small, nullptr, popup);
    other->setObjectName(QStringLiteral("otherColors"));
    connect(other, &QAbstractButton::clicked, this, &RibbonColorButton::ChooseOther);
    layout->addWidget(other);
  }
  ShowPopupBelow(popup, this);
}

bool RibbonColorButton::eventFilter(QObject* watched, QEvent* event) {
  // Only the palette popups are watched. The popup is not compared with popup_: one that is
  // being taken down is no longer a QFrame.
  if (event->type() == QEvent::Hide) Q_EMIT ListItemHighlighted(CommandId(), kListClosed);
  return RibbonButton::eventFilter(watched, event);
}

void RibbonColorButton::Choose(int color) {
  if (popup_) popup_->close();
  color_ = color;
  update();
  // The command fires after color_ is set, so handlers read the new Color(), which may be
  // kAutomaticColor.
  Q_EMIT CommandTriggered(CommandId());
}

void RibbonColorButton::ChooseOther() {
  if (popup_) popup_->close();
  // The palette closes before the modal dialog opens; a cancelled dialog returns an invalid colour
  // and nothing changes.
  const QColor chosen = QColorDialog::getColor(QColor(EffectiveColor()), this);
  if (chosen.isValid()) Choose(int(chosen.rgb() & kRgbMask));
}

}  // namespace pictavo::ribbon
