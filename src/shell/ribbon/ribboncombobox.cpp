/*
 * Wraps a QComboBox as a labelled ribbon control and fires one command for each user commit:
 * picking an item, pressing Enter, or leaving the edit box with changed text. committed_ holds the
 * text as of the last commit or programmatic selection, so an unchanged edit does not fire.
 * inEnter_ mutes the combo's own signals while Enter is handled, so the command fires once. List
 * hover, leave and close are sent on through ListItemHighlighted.
 */
#include "shell/ribbon/ribboncombobox.h"

#include "shell/ribbon/ribboncommands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace pictavo::ribbon {

namespace {

QComboBox* NewCombo(bool editable) {
  auto* combo = new QComboBox;
  combo->setEditable(editable);
  // NoInsert keeps typed text out of the item list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

}  // namespace

RibbonComboBox::RibbonComboBox(int commandId, const QString& label, int width, bool editable,
                               QWidget* parent)
    : RibbonComboBox(commandId, label, width, NewCombo(editable), parent) {}

RibbonComboBox::RibbonComboBox(int commandId, const QString& label, int width, QComboBox* combo,
                               QWidget* parent)
    : RibbonLabelled(commandId, label, parent), combo_(combo) {
  // The combo is made without a parent, so this reparenting is what makes the control own it.
  combo_->setParent(this);
  SetControl(combo_, width);
  connect(combo_, &QComboBox::activated, this, [this] {
    if (!inEnter_) Commit();
  });
  connect(combo_, &QComboBox::highlighted, this,
          [this](int index) { Q_EMIT ListItemHighlighted(CommandId(), index); });
  if (QLineEdit* edit = combo_->lineEdit()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, [this] {
      if (!inEnter_ && Text() != committed_) Commit();
      // Moving the cursor to the start lets a long text in a narrow box show its beginning.
      ShowTextStart();
    });
    connect(combo_, &QComboBox::currentIndexChanged, this, &RibbonComboBox::ShowTextStart);
  }
  // The list's viewport reports the pointer leaving; its popup window reports closing.
  combo_->view()->viewport()->installEventFilter(this);
  combo_->view()->window()->installEventFilter(this);
  committed_ = Text();
}

// Taking the widget down moves the focus out of the edit box, which would report a finished
// edit to a half-destroyed box.
RibbonComboBox::~RibbonComboBox() {
  if (QLineEdit* edit = combo_->lineEdit()) edit->disconnect(this);
}

bool RibbonComboBox::eventFilter(QObject* watched, QEvent* event) {
  QLineEdit* edit = combo_->lineEdit();
  if (edit && watched == edit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Let the edit and the combo settle the text first (that may activate a matching item),
    // then fire once for the Enter.
    inEnter_ = true;
    // The event goes straight to the edit while inEnter_ is set, so any activated or
    // editingFinished it causes is ignored; returning true keeps the event from being delivered
    // twice.
    static_cast<QObject*>(edit)->event(event);
    inEnter_ = false;
    Commit();
    return true;
  }
  if (watched == combo_->view()->viewport() && event->type() == QEvent::Leave) {
    Q_EMIT ListItemHighlighted(CommandId(), -1);
  }
  if (watched == combo_->view()->window() && event->type() == QEvent::Hide) {
    Q_EMIT ListItemHighlighted(CommandId(), kListClosed);
  }
  return false;
}

void RibbonComboBox::AddItem(const QString& text) {
  const bool wasEmpty = combo_->count() == 0;
  combo_->addItem(text);
  // Adding the first item makes it current, and recording it as committed keeps it from counting
  // as an edit.
  if (wasEmpty) committed_ = Text();
  FitListToItems();
}

void RibbonComboBox::FitListToItems() {
  QAbstractItemView* view = combo_->view();
  // The list is as wide as its widest item, plus the width of a scroll bar when there are more
  // items than fit.
  const int scrollBar = combo_->count() > combo_->maxVisibleItems()
                            ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
                            : 0;
  view->setMinimumWidth(view->sizeHintForColumn(0) + scrollBar + 2 * view->frameWidth());
}

void RibbonComboBox::ShowTextStart() {
  if (QLineEdit* edit = combo_->lineEdit()) edit->setCursorPosition(0);
}

int RibbonComboBox::Count() const { return combo_->count(); }

int RibbonComboBox::SelectedIndex() const { return combo_->currentIndex(); }

QString RibbonComboBox::ItemText(int index) const { return combo_->itemText(index); }

void RibbonComboBox::SelectItem(int index) {
  combo_->setCurrentIndex(index);
  // A programmatic selection also resets committed_, so a later focus-out does not fire for it.
  committed_ = Text();
}

bool RibbonComboBox::SelectByText(const QString& text) {
  const int index = combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (index < 0) return false;
  SelectItem(index);
  return true;
}

QString RibbonComboBox::Text() const { return combo_->currentText(); }

void RibbonComboBox::SetDropDownHeight(int pixels) {
  const int row =
      combo_->count() > 0 ? combo_->view()->sizeHintForRow(0) : combo_->fontMetrics().height() + 4;
  // For example, 300 pixels at 20 per row shows 15 items; the qMax calls keep at least one item
  // and a non-zero divisor.
  combo_->setMaxVisibleItems(qMax(1, pixels / qMax(1, row)));
  FitListToItems();
}

void RibbonComboBox::Commit() {
  committed_ = Text();
  Fire();
}

}  // namespace pictavo::ribbon
