/*
 * Builds a ribbon panel: each Add method creates an element, Adopt forwards its signals to the
 * panel's own, and AddLarge or AddSmall places it. Columns sit in a horizontal layout; small
 * elements stack up to three in a vertical column, and a large element ends the current column so
 * the next small one starts a fresh column. Labelled elements in the same small column share one
 * label width so their controls line up. The layout's bottom margin leaves room for the caption
 * that paintEvent draws, along with a separator line at the right edge.
 */
#include "shell/ribbon/ribbonpanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribbonbuttongroup.h"
#include "shell/ribbon/ribboncheckbox.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonfontcombobox.h"
#include "shell/ribbon/ribbongallerybutton.h"
#include "shell/ribbon/ribbonlook.h"
#include "shell/ribbon/ribbonslider.h"

namespace pictavo::ribbon {

namespace {

constexpr int kSmallPerColumn = 3;

}  // namespace

RibbonPanel::RibbonPanel(const QString& caption, const RibbonImageStrips* strips, QWidget* parent)
    : QWidget(parent), caption_(caption), strips_(strips), columns_(new QHBoxLayout(this)) {
  // The bottom margin equals kCaptionHeight, so elements never overlap the caption strip that
  // paintEvent draws.
  columns_->setContentsMargins(4, 3, 5, look::kCaptionHeight);
  columns_->setSpacing(3);
  // The width comes from sizeHint; the height follows the panel row.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

template <class T>
T* RibbonPanel::Adopt(T* element) {
  connect(element, &T::CommandTriggered, this, &RibbonPanel::CommandTriggered);
  // Only element types that declare ListItemHighlighted get this connection; the requires
  // expression is checked at compile time, so other types compile without it.
  if constexpr (requires { &T::ListItemHighlighted; })
    connect(element, &T::ListItemHighlighted, this, &RibbonPanel::ListItemHighlighted);
  return element;
}

void RibbonPanel::AddLarge(QWidget* element) {
  // Dropping the current column makes the next small element open a new column after this large
  // one, so a small column never straddles it.
  smallColumn_ = nullptr;
  smallColumnLabelled_.clear();
  columns_->addWidget(element);
}

void RibbonPanel::AddSmall(QWidget* element) {
  // count() includes every widget added, so a fourth small element finds 3 items and starts a new
  // column.
  if (!smallColumn_ || smallColumn_->count() >= kSmallPerColumn) {
    smallColumn_ = new QVBoxLayout;
    smallColumn_->setSpacing(2);
    smallColumn_->setAlignment(Qt::AlignTop);
    columns_->addLayout(smallColumn_);
    // Label widths are shared only within one column, so the list starts empty for each new
    // column.
    smallColumnLabelled_.clear();
  }
  smallColumn_->addWidget(element, 0, Qt::AlignLeft);
  if (auto* labelled = qobject_cast<RibbonLabelled*>(element)) {
    smallColumnLabelled_.append(labelled);
    // Realigns after every labelled addition, so earlier labels widen when a later one needs more
    // room.
    AlignLabels();
  }
}

// Every labelled element in the column gets the widest hint; for example, hints of 40 and 55 set
// both to 55.
void RibbonPanel::AlignLabels() {
  int width = 0;
  for (const RibbonLabelled* element : smallColumnLabelled_)
    width = qMax(width, element->LabelWidthHint());
  for (RibbonLabelled* element : smallColumnLabelled_) element->SetLabelWidth(width);
}

RibbonButton* RibbonPanel::AddLargeButton(int id, const QString& text, int imageIndex,
                                          QChar keyTip) {
  auto* button =
      Adopt(new RibbonButton(id, text, imageIndex, RibbonButton::Size::Large, strips_, this));
  button->SetKeyTip(keyTip);
  AddLarge(button);
  return button;
}

RibbonButton* RibbonPanel::AddSmallButton(int id, const QString& text, int imageIndex,
                                          QChar keyTip) {
  auto* button =
      Adopt(new RibbonButton(id, text, imageIndex, RibbonButton::Size::Small, strips_, this));
  button->SetKeyTip(keyTip);
  AddSmall(button);
  return button;
}

RibbonButtonGroup* RibbonPanel::AddButtonGroup() {
  auto* group = Adopt(new RibbonButtonGroup(strips_, this));
  AddSmall(group);
  return group;
}

RibbonEdit* RibbonPanel::AddEdit(int id, const QString& label, int width, bool spin, int min,
                                 int max, const QString& text) {
  auto* edit = Adopt(new RibbonEdit(id, label, width, spin, min, max, text, this));
  AddSmall(edit);
  return edit;
}

RibbonComboBox* RibbonPanel::AddComboBox(int id, const QString& label, int width, bool editable) {
  auto* combo = Adopt(new RibbonComboBox(id, label, width, editable, this));
  AddSmall(combo);
  return combo;
}

RibbonFontComboBox* RibbonPanel::AddFontComboBox(int id, int width) {
  auto* combo = Adopt(new RibbonFontComboBox(id, width, this));
  AddSmall(combo);
  return combo;
}

RibbonSlider* RibbonPanel::AddSlider(int id, const QString& label, int width, int min, int max,
                                     int position) {
  auto* slider = Adopt(new RibbonSlider(id, label, width, min, max, position, this));
  AddSmall(slider);
  return slider;
}

RibbonCheckBox* RibbonPanel::AddCheckBox(int id, const QString& text) {
  auto* box = Adopt(new RibbonCheckBox(id, text, this));
  AddSmall(box);
  return box;
}

RibbonColorButton* RibbonPanel::AddColorButton(int id, const QString& text, int imageIndex,
                                               bool large) {
  const auto size = large ? RibbonButton::Size::Large : RibbonButton::Size::Small;
  auto* button = Adopt(new RibbonColorButton(id, text, imageIndex, size, strips_, this));
  // A large colour button takes a column of its own, just like a large button.
  if (large)
    AddLarge(button);
  else
    AddSmall(button);
  return button;
}

RibbonGalleryButton* RibbonPanel::AddGalleryButton(int id, const QString& text, int imageIndex,
                                                   QSize itemSize) {
  auto* button = Adopt(new RibbonGalleryButton(id, text, imageIndex, itemSize, strips_, this));
  AddLarge(button);
  return button;
}

QSize RibbonPanel::sizeHint() const {
  const QSize content = QWidget::sizeHint();
  // Widens the panel to the caption text plus 14 pixels, so at its natural size the caption is not
  // cut off.
  return {qMax(content.width(), fontMetrics().horizontalAdvance(caption_) + 14), content.height()};
}

void RibbonPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.setPen(look::Border(pal));
  // The separator is one pixel in from the right edge and stops 4 pixels short of the top and
  // bottom.
  painter.drawLine(width() - 1, 4, width() - 1, height() - 4);
  painter.setPen(look::CaptionText(pal));
  // The caption box stops short of the separator column and sits in the strip that the layout
  // margin reserves.
  const QRect caption(0, height() - look::kCaptionHeight, width() - 1, look::kCaptionHeight - 1);
  // The caption is elided at the right only when the panel is narrower than its text.
  painter.drawText(caption, Qt::AlignCenter,
                   fontMetrics().elidedText(caption_, Qt::ElideRight, caption.width()));
}

}  // namespace pictavo::ribbon
